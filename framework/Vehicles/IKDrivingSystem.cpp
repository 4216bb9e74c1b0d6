#include "framework/Vehicles/IKDrivingSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void IKDrivingSystem::setPlayerToStartGameOnThisVehicle(Ref<SceneObject>) {
    notBuilt();
}

}  // namespace Velmora
