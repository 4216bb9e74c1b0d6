#include "framework/Gravity/parentAssignedSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

Ref<Transform> parentAssignedSystem::getAssignedParentTransform() {
    if (!parentGameObject) parentGameObject = Ref(object());
    return parentGameObject ? Ref(parentGameObject->transform()) : nullptr;
}

}  // namespace Velmora
