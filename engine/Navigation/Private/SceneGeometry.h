#pragma once

#include <optional>

#include "engine/Navigation/Private/TileSource.h"

namespace engine {

class NavigationObstacle;
class NavigationSurface;

/// The box round all the colliders that the surface bakes; nothing when there are none.
std::optional<Bounds> boundsOfGround(const NavigationSurface& surface);
/// The colliders within `region` that the surface bakes.
BakeGeometry gatherGround(const NavigationSurface& surface, const Bounds& region);
/// What the obstacle takes up as it stands now. No hole is thinner than `leastWidth` metres.
std::vector<Hole> holesOf(const NavigationObstacle& obstacle, float leastWidth);

}  // namespace engine
