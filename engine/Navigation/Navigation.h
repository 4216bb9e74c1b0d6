#pragma once

#include <optional>

#include "engine/Core/Geometry.h"
#include "engine/Navigation/AreaMask.h"
#include "engine/Navigation/NavigationPath.h"

/// Questions to the scene's navigation mesh. Without a `NavigationSurface` they find nothing.
namespace engine::Navigation {

/// The ends may lie a few metres off the mesh.
NavigationPath findPath(Vec3 from, Vec3 to, AreaMask areas = allAreas);
/// The nearest point of the mesh within `radius` metres.
std::optional<Vec3> nearestPoint(Vec3 point, float radius, AreaMask areas = allAreas);

/// Bakes the mesh in `region` anew from the colliders that are there now, over the next few frames.
void rebake(const Bounds& region);
/// Whether the mesh still lags behind a `rebake`, an obstacle or a link.
bool isUpdating();

}  // namespace engine::Navigation
