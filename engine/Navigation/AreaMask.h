#pragma once

namespace engine {

/// Every piece of the navigation mesh, and every link, belongs to one of 16 areas. A game gives the rest their meaning.
namespace NavigationAreas {
inline constexpr int count = 16;
inline constexpr int walkable = 0;
inline constexpr int blocked = 1;  ///< Gets no mesh at all.
inline constexpr int jump = 2;
}  // namespace NavigationAreas

/// A set of areas, one bit for each.
using AreaMask = int;
inline constexpr AreaMask allAreas = -1;

constexpr AreaMask areaBit(int area) {
    return 1 << (area & (NavigationAreas::count - 1));
}

}  // namespace engine
