#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// How this run was started. Filled in before the first frame.
struct Options {
    std::string dataFolder;  ///< Where saves and preferences are kept.
    std::string contentFolder;  ///< The authored files.
    std::string bakedFolder;  ///< The art that the build bakes from them, under the same relative paths.
    std::uint64_t seed = 0;
    bool headless = true;  ///< No window and no sound device; the clocks advance by a fixed amount a frame.
    bool touch = false;  ///< This is a touch device, and the mouse is a finger.
    int width = 1280;  ///< Of the picture, in pixels. The window keeps both up to date.
    int height = 720;
    float dotsPerInch = 160;
};

Options& options();

}  // namespace engine
