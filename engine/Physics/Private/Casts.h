#pragma once

#include <optional>

#include "engine/Physics/Private/Shape.h"

namespace engine::simulation {

struct ShapeHit {
    float distance = 0;
    Vec3 point;
    Vec3 normal;
    int triangle = -1;
    bool overlapsAtStart = false;
};

// In both, `direction` has length 1 and `maxDistance` may be infinite.

/// Misses a solid that it starts in or on, and the back of a triangle.
std::optional<ShapeHit> castRayAt(const Shape& target, Vec3 origin, Vec3 direction, float maxDistance);
/// Moves the convex `shape` until it touches `target`. Where it starts on a triangle of a mesh, the whole mesh is met
/// at the start; with `passesWhatItLeaves`, only where its way leads into that triangle, and a triangle that it leaves
/// or moves along is passed over, so that it still meets the rest of the mesh ahead.
std::optional<ShapeHit> castShapeAt(const Shape& target, const Shape& shape, Vec3 direction, float maxDistance,
                                    bool passesWhatItLeaves = false);

}  // namespace engine::simulation
