#include "framework/Vehicles/VLMSimpleRiderSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void VLMSimpleRiderSystem::setPlayerToStartGameOnThisVehicle(Ref<SceneObject>) {
    notBuilt();
}

Ref<SceneObject> VLMSimpleRiderSystem::getCurrentDriver() {
    notBuilt();
    return nullptr;
}

}  // namespace Velmora
