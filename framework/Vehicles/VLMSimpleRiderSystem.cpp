#include "framework/Vehicles/VLMSimpleRiderSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void VLMSimpleRiderSystem::setPlayerToStartGameOnThisVehicle(Ref<SceneObject>) {
    notBuilt();
}

}  // namespace Velmora
