#pragma once

#include <functional>
#include <optional>

#include "engine/Physics/Private/Shape.h"

namespace engine::simulation {

/// How one shape lies to another.
struct Gap {
    float distance = 0;  ///< Negative: the depth of their overlap.
    Vec3 normal;  ///< The way that takes the first away from the second.
    Vec3 point;  ///< On the second.
};

/// For two convex shapes. Spheres and capsules, which nearly every query and character is, are solved exactly: the
/// general algorithm is slower and loses its footing on ground hundreds of metres wide.
Gap gapBetween(const Shape& first, const Shape& second);

/// The same as `gapBetween(Shape::point(point), shape).distance`, sooner for a box, a sphere or a capsule.
float distanceBetween(Vec3 point, const Shape& shape);

/// For any two shapes; nothing when they are more than `limit` apart. Of two meshes the first counts as its hull.
std::optional<Gap> gapWithin(const Shape& first, const Shape& second, float limit);

/// `point` itself when it lies inside.
Vec3 closestPointOn(const Shape& shape, Vec3 point);

/// Visits the shape itself when it is convex, or else those of its triangles that may touch `area`.
void visitConvexPieces(const Shape& shape, const Bounds& area, const std::function<void(const Shape&)>& visit);

/// One triangle of a mesh shape, in the world.
Shape triangleOf(const Shape& mesh, int index);

}  // namespace engine::simulation
