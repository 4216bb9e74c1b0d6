#include "framework/Weapons/playerWeaponsManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void playerWeaponsManager::enableOrDisableIKOnHands(bool) {
    notBuilt();
}

void playerWeaponsManager::enableOrDisableIKOnWeaponsDuringAction(bool) {
    notBuilt();
}

void playerWeaponsManager::setActionActiveState(bool) {
    notBuilt();
}

void playerWeaponsManager::enableAllAttachmentsInCurrentWeapon() {
    notBuilt();
}

void playerWeaponsManager::useMeleeAttack() {
    notBuilt();
}

void playerWeaponsManager::checkMeleeAttackExternally() {
    notBuilt();
}

void playerWeaponsManager::enableOrDisableGrabObjectsManager(bool) {
    notBuilt();
}

void playerWeaponsManager::setCurrentWeaponID(int) {
    notBuilt();
}

void playerWeaponsManager::setCurrentCrouchID(int) {
    notBuilt();
}

void playerWeaponsManager::seIgnoreUpperBodyRotationSystem(bool) {
    notBuilt();
}

bool playerWeaponsManager::isActionActiveInPlayer() {
    notBuilt();
    return false;
}

void playerWeaponsManager::activateCustomAction(const std::string&) {
    notBuilt();
}

void playerWeaponsManager::setHeadBobShotShakeState(const IKWeaponSystem::weaponShotShakeInfo&) {
    notBuilt();
}

void playerWeaponsManager::setPauseCurrentWeaponSwayMovementInputActiveState(bool) {
    notBuilt();
}

void playerWeaponsManager::setCurrentWeaponsParent(bool) {
    notBuilt();
}

void playerWeaponsManager::setWeaponsParent(bool, bool, bool) {
    notBuilt();
}

void playerWeaponsManager::enableOrDisableWeaponsMesh(bool) {
    notBuilt();
}

void playerWeaponsManager::enableOrDisableCurrentWeaponsMesh(bool) {
    notBuilt();
}

void playerWeaponsManager::enableOrDisableAllWeaponsMeshes(bool) {
    notBuilt();
}

void playerWeaponsManager::enableOrDisableEnabledWeaponsMesh(bool) {
    notBuilt();
}

}  // namespace Velmora
