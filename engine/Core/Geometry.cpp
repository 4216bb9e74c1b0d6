/*
 * Finds where a ray meets a plane, inverts placements and boxes them along the axes.
 */
#include "engine/Core/Geometry.h"

namespace engine {

std::optional<float> Plane::intersect(const Ray& ray) const {
    const float approach = dot(normal, ray.direction.normalized());
    if (std::abs(approach) < 1e-7f) return std::nullopt;
    const float distance = -signedDistance(ray.origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

Affine Affine::inverse() const {
    const float determinant = dot(x, cross(y, z));
    if (std::abs(determinant) < 1e-25f) return {Vec3::zero, Vec3::zero, Vec3::zero, Vec3::zero};

    const Vec3 a = cross(y, z) / determinant;
    const Vec3 b = cross(z, x) / determinant;
    const Vec3 c = cross(x, y) / determinant;
    // a, b and c are the rows of the inverse, while Affine stores columns, so they are transposed
    // here.
    return {{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, -Vec3(dot(a, origin), dot(b, origin), dot(c, origin))};
}

Bounds Affine::bounds(const Bounds& local) const {
    const Vec3 half = local.extents;
    // Absolute axes add up the farthest reach: half sizes (1, 2, 3) turned 90 degrees about z
    // become (2, 1, 3).
    return {point(local.center), absPerAxis(x) * half.x + absPerAxis(y) * half.y + absPerAxis(z) * half.z};
}

}  // namespace engine
