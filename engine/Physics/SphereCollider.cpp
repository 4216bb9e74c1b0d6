/*
 * Keeps a sphere's centre and radius, and rebuilds the shape only when an accepted value differs
 * from the old one.
 */
#include "engine/Physics/SphereCollider.h"

#include "engine/Physics/Private/Finite.h"
#include "engine/Physics/Private/Shape.h"

namespace engine {

using namespace simulation;

void SphereCollider::setCenter(Vec3 center) {
    if (center == middle || !accepts(*this, "center", center.isFinite())) return;
    middle = center;
    reshape();
}

void SphereCollider::setRadius(float radius) {
    if (radius == roundness || !accepts(*this, "radius", std::isfinite(radius))) return;
    roundness = radius;
    reshape();
}

Shape SphereCollider::makeShape(Vec3 scale) const {
    // A negative scale still gives a positive size: radius 0.5 at scale (1, -3, 2) becomes 1.5.
    const Vec3 radii = absPerAxis(scale * roundness);
    return Shape::round(middle * scale, {}, std::max({radii.x, radii.y, radii.z}));
}

}  // namespace engine
