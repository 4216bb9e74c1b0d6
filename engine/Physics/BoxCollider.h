#pragma once

#include "engine/Physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    /// Takes centre and size from the meshes at and below the object when the collider is created.
    bool fit = false;

    Vec3 center() const { return middle; }
    void setCenter(Vec3 center);
    Vec3 size() const { return dimensions; }
    void setSize(Vec3 size);
    /// Encloses the meshes of the object and its active descendants. Without any, nothing changes.
    void fitToMeshes();

protected:
    void onCreate() override;
    simulation::Shape makeShape(Vec3 scale) const override;

private:
    Vec3 middle;
    Vec3 dimensions = Vec3::one;
};

}  // namespace engine
