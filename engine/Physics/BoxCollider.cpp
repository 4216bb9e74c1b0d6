/*
 * Keeps a box in the object's unscaled space, set by hand or fitted to meshes. Each accepted
 * change calls `reshape`, and scale enters only in `makeShape`.
 */
#include "engine/Physics/BoxCollider.h"

#include "engine/Assets/MeshSource.h"
#include "engine/Physics/Private/Finite.h"
#include "engine/Physics/Private/Shape.h"
#include "engine/Scene/Scene.h"

namespace engine {

using namespace simulation;

void BoxCollider::setCenter(Vec3 center) {
    // An unchanged value returns before the check and spares the reshape.
    if (center == middle || !accepts(*this, "center", center.isFinite())) return;
    middle = center;
    reshape();
}

void BoxCollider::setSize(Vec3 size) {
    if (size == dimensions || !accepts(*this, "size", size.isFinite())) return;
    dimensions = size;
    reshape();
}

void BoxCollider::onCreate() {
    if (fit) fitToMeshes();
}

void BoxCollider::fitToMeshes() {
    std::optional<Bounds> all;
    // Goes by local poses and switches, which also holds at scale 0 and while the object is dormant.
    const std::function<void(const Transform&, const Affine&)> include = [&](const Transform& part,
                                                                             const Affine& placement) {
        // `placement` leads from the part to the collider's object. The root gets the identity, so
        // the object's own pose and scale stay out of the box.
        if (const Ref<MeshSource> source = part.getComponent<MeshSource>(); source && source->mesh) {
            const Bounds box = placement.bounds(source->mesh->bounds());
            // The first box seeds the bounds; starting from a default would draw in the origin.
            if (!all) all = box;
            all->include(box);
        }
        for (const Transform* child : part.childrenView())
            if (child->object().active())
                include(*child,
                        placement * Affine::from(child->localPosition(), child->localRotation(), child->localScale()));
    };
    include(transform(), {});
    if (!all) return;

    setCenter(all->center);
    setSize(all->size());
}

Shape BoxCollider::makeShape(Vec3 scale) const {
    // The box takes half sizes: a size of 2 at scale 3 gives 3.
    return Shape::box(middle * scale, dimensions * scale / 2);
}

}  // namespace engine
