#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/Core/Asset.h"
#include "engine/Core/Color.h"
#include "engine/Core/Shared.h"

namespace engine {

/// A picture in memory: four bytes a pixel (sRGB red, green, blue and straight alpha), the bottom row first.
class Image : public Asset {
public:
    static constexpr int bytesPerPixel = 4;
    static constexpr int largestSide = 16384;

    bool repeats = true;  ///< Whether it tiles outside [0, 1], or its edge goes on.
    bool smooth = true;  ///< Whether it is filtered, or shows its pixels.

    Image() = default;
    Image(int width, int height, Color fill = Color::clear);

    /// From the bytes of a PNG or JPEG file. Throws when they are damaged.
    static Shared<Image> decode(std::span<const std::uint8_t> file);
    /// Throws an error that names the file.
    static Shared<Image> read(const std::filesystem::path& file);
    /// A magenta and black chequer that stands in for an image that cannot be read.
    static Shared<Image> placeholder();

    std::vector<std::uint8_t> encodePng() const;
    /// Throws an error that names the file.
    void writePng(const std::filesystem::path& file) const;

    int width() const { return columns; }
    int height() const { return rows; }
    /// From the lower left; clamped to the edges.
    Color pixel(int x, int y) const;
    /// Does nothing outside the image.
    void setPixel(int x, int y, Color color);
    std::span<const std::uint8_t> bytes() const { return data; }
    /// For writing many pixels at once. Raises the version, so do not keep it.
    std::span<std::uint8_t> editBytes();
    /// Differs after every edit.
    std::uint32_t version() const { return revision; }

private:
    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> data;
    std::uint32_t revision = 0;
};

}  // namespace engine
