#include "framework/Vehicles/IKDrivingSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void IKDrivingSystem::setPlayerToStartGameOnThisVehicle(Ref<SceneObject>) {
    notBuilt();
}

Ref<SceneObject> IKDrivingSystem::getCurrentDriver() {
    notBuilt();
    return nullptr;
}

}  // namespace Velmora
