/*
 * Resolves the parent that followers use, with both getters sharing one stored reference.
 */
#include "framework/Gravity/parentAssignedSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

Ref<SceneObject> parentAssignedSystem::getAssignedParent() {
    // An empty reference is filled on the first call, so later calls return the same object.
    if (!parentGameObject) parentGameObject = Ref(object());
    return parentGameObject;
}

Ref<Transform> parentAssignedSystem::getAssignedParentTransform() {
    const Ref<SceneObject> parent = getAssignedParent();
    return parent ? Ref(parent->transform()) : nullptr;
}

}  // namespace Velmora
