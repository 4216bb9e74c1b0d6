#include "framework/Vehicles/IKDrivingSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void IKDrivingSystem::setPlayerToStartGameOnThisVehicle(Ref<SceneObject>) {
    notBuilt();
}

void IKDrivingSystem::setCameraAndWeaponsPauseState(bool) {
    notBuilt();
}

void IKDrivingSystem::setDriverExternally(Ref<SceneObject>) {
    notBuilt();
}

void IKDrivingSystem::stopCameraTranslationByPlayerCamera(Ref<playerCamera>) {
    notBuilt();
}

void IKDrivingSystem::checkCameraTranslationByPlayerCamera(bool, Ref<playerCamera>) {
    notBuilt();
}

Ref<SceneObject> IKDrivingSystem::getCurrentDriver() {
    notBuilt();
    return nullptr;
}

}  // namespace Velmora
