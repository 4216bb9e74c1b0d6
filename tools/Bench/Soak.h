#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct SoakResult {
    std::uint64_t endState = 0;  ///< A hash of every object's name and pose.
    std::map<std::string, int> tally;  ///< See `Monkey::tally`.
    std::vector<std::size_t> heapBetweenScenes;  ///< Bytes in use at each pass through the loading scene.
};

/// Starts the game in a clean engine and lets a `Monkey` play for that much game time. A pose that is not finite and a
/// unit below the world are logged as errors.
SoakResult soak(std::uint64_t seed, float gameSeconds);

}  // namespace bench
