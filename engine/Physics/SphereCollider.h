#pragma once

#include "engine/Physics/Collider.h"

namespace engine {

/// Stays round on an unevenly scaled object: the largest scale counts.
class SphereCollider : public Collider {
public:
    Vec3 center() const { return middle; }
    void setCenter(Vec3 center);
    float radius() const { return roundness; }
    void setRadius(float radius);

protected:
    simulation::Shape makeShape(Vec3 scale) const override;

private:
    Vec3 middle;
    float roundness = 0.5f;
};

}  // namespace engine
