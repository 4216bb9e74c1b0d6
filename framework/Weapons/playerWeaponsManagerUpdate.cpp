#include "framework/Weapons/playerWeaponsManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

bool playerWeaponsManager::playerIsBusy() {
    notBuilt();
    return false;
}

void playerWeaponsManager::checkTypeView() {
    notBuilt();
}

bool playerWeaponsManager::isAimingWeapons() {
    notBuilt();
    return false;
}

bool playerWeaponsManager::weaponsAreMoving() {
    notBuilt();
    return false;
}

bool playerWeaponsManager::canUseInput() {
    notBuilt();
    return false;
}

bool playerWeaponsManager::isPlayerCarringWeapon() {
    notBuilt();
    return false;
}

bool playerWeaponsManager::currentWeaponIsMoving() {
    notBuilt();
    return false;
}

bool playerWeaponsManager::checkIfWeaponStateIsBusy() {
    notBuilt();
    return false;
}

bool playerWeaponsManager::checkPlayerIsNotCarringWeapons() {
    notBuilt();
    return false;
}

bool playerWeaponsManager::currentWeaponWithHandsInPosition() {
    notBuilt();
    return false;
}

bool playerWeaponsManager::currentDualWeaponWithHandsInPosition(bool) {
    notBuilt();
    return false;
}

bool playerWeaponsManager::isCameraTypeFree() {
    notBuilt();
    return false;
}

bool playerWeaponsManager::isPlayerOnGround() {
    notBuilt();
    return false;
}

bool playerWeaponsManager::isPlayerOnGroundForWeapons() {
    notBuilt();
    return false;
}

bool playerWeaponsManager::isPlayerMoving() {
    notBuilt();
    return false;
}

bool playerWeaponsManager::isObstacleToAvoidMovementFound() {
    notBuilt();
    return false;
}

void playerWeaponsManager::setReloadingWithAnimationActiveState(bool) {
    notBuilt();
}

void playerWeaponsManager::setLastTimeReload() {
    notBuilt();
}

bool playerWeaponsManager::isReloadingWithAnimationActive() {
    notBuilt();
    return false;
}

float playerWeaponsManager::getLastTimeReload() {
    notBuilt();
    return 0;
}

bool playerWeaponsManager::reloadingActionNotActive() {
    notBuilt();
    return false;
}

void playerWeaponsManager::setLastTimeFired() {
    notBuilt();
}

float playerWeaponsManager::getLastTimeFired() {
    notBuilt();
    return 0;
}

void playerWeaponsManager::setLastTimeUsed() {
    notBuilt();
}

void playerWeaponsManager::setLastTimeMoved() {
    notBuilt();
}

void playerWeaponsManager::setGamePausedState(bool) {
    notBuilt();
}

void playerWeaponsManager::setUsingDeviceState(bool) {
    notBuilt();
}

void playerWeaponsManager::setWeaponSway() {
    notBuilt();
}

}  // namespace Velmora
