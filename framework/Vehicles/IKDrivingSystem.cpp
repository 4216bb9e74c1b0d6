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

bool IKDrivingSystem::isVehicleFull() const {
    notBuilt();
    return false;
}

Vec3 IKDrivingSystem::getPassengerGetOffPosition(Ref<SceneObject>) {
    notBuilt();
    return {-1, -1, -1};
}

bool IKDrivingSystem::startOrStopVehicle(Ref<SceneObject>, Ref<Transform>, Vec3, Vec3) {
    notBuilt();
    return false;
}

void IKDrivingSystem::checkTriggerInfo(Ref<Collider>, bool) {
    notBuilt();
}

void IKDrivingSystem::getOffFromVehicle() {
    notBuilt();
}

void IKDrivingSystem::applySeatsForces() {
    notBuilt();
}

void IKDrivingSystem::setNewAngularDirection(Vec3) {
    notBuilt();
}

void IKDrivingSystem::setCollisionForceDirectionToPassengers(Vec3) {
    notBuilt();
}

void IKDrivingSystem::disableVehicle() {
    notBuilt();
}

void IKDrivingSystem::destroyVehicle() {
    notBuilt();
}

void IKDrivingSystem::ejectVehiclePassengersOnSelfDestruct(float) {
    notBuilt();
}

void IKDrivingSystem::setActivateFreeFloatingModeOnEjectEnabledState(bool) {
    notBuilt();
}

bool IKDrivingSystem::setUnlockCursorState(bool) {
    notBuilt();
    return false;
}

void IKDrivingSystem::setPlayerCameraParentAndPosition(Ref<Transform>, Ref<playerCamera>) {
    notBuilt();
}

void IKDrivingSystem::inputOpenOrCloseControlsMenu(bool) {
    notBuilt();
}

}  // namespace Velmora
