/*
 * Builds the collision shape from the mesh set here, or else from the one in a MeshSource on the
 * object. Without either the shape is empty, and onStart() logs an error.
 */
#include "engine/Physics/MeshCollider.h"

#include "engine/Assets/MeshSource.h"
#include "engine/Core/Log.h"
#include "engine/Physics/Private/MeshGeometry.h"
#include "engine/Physics/Private/Shape.h"

namespace engine {

using namespace simulation;

Shared<Mesh> MeshCollider::mesh() const {
    if (ownMesh) return ownMesh;
    const Ref<MeshSource> source = getComponent<MeshSource>();
    return source ? source->mesh : nullptr;
}

void MeshCollider::setMesh(Shared<Mesh> mesh) {
    ownMesh = std::move(mesh);
    // Done even for the same mesh, since its contents may have been edited.
    reshape();
}

void MeshCollider::setConvex(bool convex) {
    if (std::exchange(hull, convex) != convex) reshape();
}

void MeshCollider::onStart() {
    if (!mesh()) Log::error("{} has no mesh: set `mesh`, or put it on the object that draws one", describe());
}

Shape MeshCollider::makeShape(Vec3 scale) const {
    const Shared<Mesh> source = mesh();
    return source ? Shape::mesh(MeshGeometry::of(*source, scale), hull) : Shape();
}

}  // namespace engine
