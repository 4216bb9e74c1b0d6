/*
 * Keeps the measures of a capsule in unscaled space and calls `reshape` when an accepted value
 * differs from the old one.
 */
#include "engine/Physics/CapsuleCollider.h"

#include "engine/Physics/Private/Finite.h"
#include "engine/Physics/Private/Shape.h"

namespace engine {

using namespace simulation;

void CapsuleCollider::setCenter(Vec3 center) {
    if (center == middle || !accepts(*this, "center", center.isFinite())) return;
    middle = center;
    reshape();
}

void CapsuleCollider::setRadius(float radius) {
    if (radius == roundness || !accepts(*this, "radius", std::isfinite(radius))) return;
    roundness = radius;
    reshape();
}

void CapsuleCollider::setHeight(float height) {
    if (height == length || !accepts(*this, "height", std::isfinite(height))) return;
    length = height;
    reshape();
}

void CapsuleCollider::setAxis(CapsuleAxis axis) {
    // The exchange stores the axis and compares the old one in a single step.
    if (std::exchange(lengthwise, axis) != axis) reshape();
}

Shape CapsuleCollider::makeShape(Vec3 scale) const {
    // The axis goes in as 0, 1 or 2 for X, Y or Z, and the scale is handed on unapplied.
    return Shape::capsule(middle, roundness, length, static_cast<int>(lengthwise), scale);
}

}  // namespace engine
