#include "framework/Weapons/playerWeaponsManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void playerWeaponsManager::inputDrawWeapon() {
    notBuilt();
}

void playerWeaponsManager::inputAimWeapon() {
    notBuilt();
}

void playerWeaponsManager::drawOrKeepWeaponInput() {
    notBuilt();
}

void playerWeaponsManager::aimCurrentWeaponInput() {
    notBuilt();
}

void playerWeaponsManager::drawOrKeepWeapon(bool) {
    notBuilt();
}

void playerWeaponsManager::drawOrKeepWeaponThirdPerson(bool) {
    notBuilt();
}

void playerWeaponsManager::drawOrKeepWeaponFirstPerson(bool) {
    notBuilt();
}

void playerWeaponsManager::aimCurrentWeapon(bool) {
    notBuilt();
}

void playerWeaponsManager::aimOrDrawWeaponThirdPerson(bool) {
    notBuilt();
}

void playerWeaponsManager::aimOrDrawWeaponFirstPerson(bool) {
    notBuilt();
}

void playerWeaponsManager::quickDrawWeaponThirdPersonAction() {
    notBuilt();
}

void playerWeaponsManager::quickKeepWeaponThirdPersonAction() {
    notBuilt();
}

void playerWeaponsManager::checkIfWeaponUseAmmoFromInventory() {
    notBuilt();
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

void playerWeaponsManager::grabWeaponWithNoDrawHand() {
    notBuilt();
}

void playerWeaponsManager::checkForDisableFreeFireModeAfterStopFiring() {
    notBuilt();
}

void playerWeaponsManager::disableFreeFireModeAfterStopFiring() {
    notBuilt();
}

void playerWeaponsManager::disableFreeFireModeState() {
    notBuilt();
}

void playerWeaponsManager::setOriginalCameraBodyWeightValue() {
    notBuilt();
}

void playerWeaponsManager::resetWeaponFiringAndAimingIfPlayerDisabled() {
    notBuilt();
}

void playerWeaponsManager::drawCurrentWeaponWhenItIsReady(bool) {
    notBuilt();
}

void playerWeaponsManager::keepCurrentWeaponWhenItIsReady(bool) {
    notBuilt();
}

void playerWeaponsManager::aimCurrentWeaponWhenItIsReady(bool) {
    notBuilt();
}

void playerWeaponsManager::stopAimCurrentWeaponWhenItIsReady(bool) {
    notBuilt();
}

void playerWeaponsManager::drawWeaponAIInput() {
    notBuilt();
}

void playerWeaponsManager::keepWeaponAIInput() {
    notBuilt();
}

bool playerWeaponsManager::isUsingWeapons() {
    notBuilt();
    return false;
}

void playerWeaponsManager::setRunningState(bool) {
    notBuilt();
}

bool playerWeaponsManager::isPlayerRunning() {
    notBuilt();
    return false;
}

bool playerWeaponsManager::isPlayerCrouching() {
    notBuilt();
    return false;
}

void playerWeaponsManager::activateCrouch() {
    notBuilt();
}

void playerWeaponsManager::checkIfStopAimIfPlayerCantGetUpFromCrouch() {
    notBuilt();
}

void playerWeaponsManager::checkPlayerCanJumpWhenAimingState() {
    notBuilt();
}

void playerWeaponsManager::setWeaponsJumpStartPositionState(bool) {
    notBuilt();
}

void playerWeaponsManager::setWeaponsJumpEndPositionState(bool) {
    notBuilt();
}

void playerWeaponsManager::disableWeaponJumpState() {
    notBuilt();
}

}  // namespace Velmora
