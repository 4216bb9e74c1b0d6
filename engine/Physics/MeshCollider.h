#pragma once

#include "engine/Physics/Collider.h"

namespace engine {

class Mesh;

/// Collides as the triangles of a mesh, or as their convex hull. On a dynamic body it is always the hull.
/// It is an error to have no mesh by the time it starts.
class MeshCollider : public Collider {
public:
    /// The mesh that was set, or else the one that the object draws.
    Shared<Mesh> mesh() const;
    /// Set it again after editing the mesh.
    void setMesh(Shared<Mesh> mesh);
    bool isConvex() const { return hull; }
    void setConvex(bool convex);

protected:
    void onStart() override;
    simulation::Shape makeShape(Vec3 scale) const override;

private:
    Shared<Mesh> ownMesh;
    bool hull = false;
};

}  // namespace engine
