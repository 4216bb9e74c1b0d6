#include "framework/Weapons/playerWeaponsManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void playerWeaponsManager::editWeaponAttachmentsByCheckingBusyState() {
    notBuilt();
}

void playerWeaponsManager::setGamePausedState(bool) {
    notBuilt();
}

void playerWeaponsManager::setLastTimeMoved() {
    notBuilt();
}

bool playerWeaponsManager::isPlayerCarringWeapon() {
    notBuilt();
    return false;
}

void playerWeaponsManager::checkIfDrawSingleOrDualWeapon() {
    notBuilt();
}

void playerWeaponsManager::checkIfKeepSingleOrDualWeapon() {
    notBuilt();
}

void playerWeaponsManager::selectWeaponByName(const std::string&, bool) {
    notBuilt();
}

bool playerWeaponsManager::isUsingWeapons() {
    notBuilt();
    return false;
}

void playerWeaponsManager::inputAimWeapon() {
    notBuilt();
}

bool playerWeaponsManager::isAimingWeapons() {
    notBuilt();
    return false;
}

bool playerWeaponsManager::checkIfWeaponStateIsBusy() {
    notBuilt();
    return false;
}

void playerWeaponsManager::enableOrDisableIKOnHands(bool) {
    notBuilt();
}

void playerWeaponsManager::setWeaponsJumpStartPositionState(bool) {
    notBuilt();
}

void playerWeaponsManager::setWeaponsJumpEndPositionState(bool) {
    notBuilt();
}

void playerWeaponsManager::enableOrDisableCurrentWeaponsMesh(bool) {
    notBuilt();
}

void playerWeaponsManager::enableOrDisableIKOnWeaponsDuringAction(bool) {
    notBuilt();
}

void playerWeaponsManager::setDeadState(bool) {
    notBuilt();
}

bool playerWeaponsManager::checkIfWeaponsAvailable() {
    notBuilt();
    return false;
}

void playerWeaponsManager::setWeaponsModeActive(bool) {
    notBuilt();
}

void playerWeaponsManager::setLastTimeFired() {
    notBuilt();
}

bool playerWeaponsManager::isCharacterShooting() {
    notBuilt();
    return false;
}

void playerWeaponsManager::resetWeaponFiringAndAimingIfPlayerDisabled() {
    notBuilt();
}

void playerWeaponsManager::setHoldShootWeaponState(bool) {
    notBuilt();
}

void playerWeaponsManager::setAimWeaponState(bool) {
    notBuilt();
}

void playerWeaponsManager::checkIfDisableCurrentWeapon() {
    notBuilt();
}

void playerWeaponsManager::resetWeaponHandIKWeight() {
    notBuilt();
}

void playerWeaponsManager::setActionActiveState(bool) {
    notBuilt();
}

void playerWeaponsManager::checkIfDrawWeaponWithAnimationAfterAction() {
    notBuilt();
}

bool playerWeaponsManager::currentWeaponIsMoving() {
    notBuilt();
    return false;
}

bool playerWeaponsManager::weaponsAreMoving() {
    notBuilt();
    return false;
}

void playerWeaponsManager::weaponReadyToMove() {
    notBuilt();
}

void playerWeaponsManager::weaponReadyToMoveDirectlyOnDrawHand() {
    notBuilt();
}

void playerWeaponsManager::dualWeaponReadyToMove(bool) {
    notBuilt();
}

void playerWeaponsManager::dualWeaponReadyToMoveDirectlyOnDrawHand(bool) {
    notBuilt();
}

bool playerWeaponsManager::isPlayerUsingWeapon(const std::string&) {
    notBuilt();
    return false;
}

bool playerWeaponsManager::currentWeaponUsesHeadLookWhenAiming() {
    notBuilt();
    return false;
}

float playerWeaponsManager::getCurrentWeaponHeadLookSpeed() {
    notBuilt();
    return 0;
}

Vec3 playerWeaponsManager::getCurrentHeadLookTargetPosition() {
    notBuilt();
    return {};
}

void playerWeaponsManager::setCurrentWeaponsParent(bool) {
    notBuilt();
}

void playerWeaponsManager::changeWeaponsCameraFov(bool, float, float) {
    notBuilt();
}

void playerWeaponsManager::enableOrDisableWeaponsMesh(bool) {
    notBuilt();
}

void playerWeaponsManager::enableOrDisableAllWeaponsMeshes(bool) {
    notBuilt();
}

void playerWeaponsManager::setWeaponList() {
    notBuilt();
}

void playerWeaponsManager::enableOrDisableWeaponsList(bool) {
    notBuilt();
}

void playerWeaponsManager::updateCanMoveValue() {
    notBuilt();
}

}  // namespace Velmora
