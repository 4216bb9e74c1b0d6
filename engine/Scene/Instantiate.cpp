/*
 * Copies an object's tree, places the copy, lets the caller prepare it and only then wakes it, so
 * the components wake with their final pose and settings.
 */
#include "engine/Scene/Instantiate.h"

#include "engine/Scene/Private/TreeCopier.h"
#include "engine/Scene/SharedByCopies.h"

namespace engine {
namespace {

void place(Transform& transform, const Placement& placement) {
    // The parent comes first: a world position set before it would shift with the new parent, as
    // the local pose is what is kept.
    transform.setParent(placement.parent, Keep::LocalPose);
    if (placement.position) transform.setPosition(*placement.position);
    if (placement.rotation) transform.setRotation(*placement.rotation);
}

}  // namespace

SceneNode& instantiateNode(const SceneNode& original, const Placement& placement,
                           const std::function<void(SceneObject&)>& prepare) {
    TreeCopier copier;
    SceneObject& copy = copier.copy(original.object());
    SceneNode* counterpart = Ref<SceneNode>::fromId(copier.counterpartOf(original.id())).get();
    try {
        // Tested inside the `try`, so that the copy is destroyed in this case too.
        if (!counterpart || counterpart == &original) throw Error(original.describe() + " has no copy");
        place(copy.transform(), placement);
        if (prepare) prepare(copy);
    } catch (...) {
        // A copy that was not fully placed and prepared is removed before it can wake, and the
        // caller gets the error.
        destroyNow(copy);
        throw;
    }
    SceneObject::wake({copy});
    return *counterpart;
}

void keepSharedByCopies(const std::shared_ptr<void>& record) {
    TreeCopier::neverCopy(record);
}

}  // namespace engine
