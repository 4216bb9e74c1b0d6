#include "framework/Vehicles/vehicleHUDManager.h"

#include "engine/Scene/Scene.h"
#include "framework/Vehicles/IKDrivingSystem.h"

namespace Velmora {

using namespace engine;

Ref<SceneObject> vehicleHUDManager::getCurrentDriver() {
    return IKDrivingManager ? IKDrivingManager->getCurrentDriver() : nullptr;
}

bool vehicleHUDManager::checkIfDetectSurfaceBelongToVehicle(Ref<Collider> surfaceFound) const {
    return surfaceFound && colliderParts.contains(surfaceFound);
}

bool vehicleHUDManager::isVehicleFull() {
    notBuilt();
    return false;
}

Ref<Collider> vehicleHUDManager::getVehicleCollider() {
    notBuilt();
    return nullptr;
}

void vehicleHUDManager::setPlayerCameraParentAndPosition(Ref<Transform>, Ref<playerCamera>) {
    notBuilt();
}

void vehicleHUDManager::setVehicleInteractionTriggerState(bool) {
    notBuilt();
}

void vehicleHUDManager::ejectFromVehicle() {
    notBuilt();
}

void vehicleHUDManager::activateSelfDestructionOnVehicleExternally(float) {
    notBuilt();
}

void vehicleHUDManager::setNewVehicleGravityForce(float) {
    notBuilt();
}

void vehicleHUDManager::setOriginalGravityForce() {
    notBuilt();
}

void vehicleHUDManager::setReducedVehicleSpeed(float) {
    notBuilt();
}

void vehicleHUDManager::destroyVehicle() {
    notBuilt();
}

bool vehicleHUDManager::canSetTurnOnState() {
    notBuilt();
    return false;
}

Ref<AudioSource> vehicleHUDManager::getAudioSourceElement(const std::string&) {
    notBuilt();
    return nullptr;
}

}  // namespace Velmora
