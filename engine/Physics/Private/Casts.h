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
/// Moves the convex `shape` until it touches `target`.
std::optional<ShapeHit> castShapeAt(const Shape& target, const Shape& shape, Vec3 direction, float maxDistance);

}  // namespace engine::simulation
