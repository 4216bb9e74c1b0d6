#include "framework/PickUps/pickUpObject.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void pickUpObject::getComponents() {
    notBuilt();
}

void pickUpObject::checkTriggerInfoByGameObject(Ref<SceneObject>) {
    notBuilt();
}

void pickUpObject::setCurrentUser(Ref<SceneObject>) {
    notBuilt();
}

}  // namespace Velmora

namespace Velmora {

using namespace engine;

void pickUpObject::activateObjectTrigger() {
    notBuilt();
}

}  // namespace Velmora
