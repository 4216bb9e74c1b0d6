/*
 * Defines checkCollisionType's manual trigger report as a body that only calls notBuilt.
 */
#include "framework/Devices/checkCollisionType.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void checkCollisionType::checkTriggerWithGameObject(Ref<SceneObject> /*objectToCheck*/, bool /*isEnter*/) {
    notBuilt();
}

}  // namespace Velmora
