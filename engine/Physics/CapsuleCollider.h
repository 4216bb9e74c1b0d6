#pragma once

#include "engine/Physics/Collider.h"

namespace engine {

enum class CapsuleAxis { X, Y, Z };

class CapsuleCollider : public Collider {
public:
    Vec3 center() const { return middle; }
    void setCenter(Vec3 center);
    float radius() const { return roundness; }
    void setRadius(float radius);
    /// From tip to tip. Below twice the radius the capsule is a sphere.
    float height() const { return length; }
    void setHeight(float height);
    CapsuleAxis axis() const { return lengthwise; }
    void setAxis(CapsuleAxis axis);

protected:
    simulation::Shape makeShape(Vec3 scale) const override;

private:
    Vec3 middle;
    float roundness = 0.5f;
    float length = 2;
    CapsuleAxis lengthwise = CapsuleAxis::Y;
};

}  // namespace engine
