#include "framework/Weapons/playerWeaponsManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void playerWeaponsManager::enableOrDisableWeaponsHUD(bool) {
    notBuilt();
}

void playerWeaponsManager::updateWeaponHUDInfo() {
    notBuilt();
}

void playerWeaponsManager::updateAmmo() {
    notBuilt();
}

void playerWeaponsManager::checkToUpdateInventoryWeaponAmmoText() {
    notBuilt();
}

void playerWeaponsManager::enableOrDisableGeneralWeaponCursor(bool) {
    notBuilt();
}

void playerWeaponsManager::enableOrDisableWeaponCursor(bool) {
    notBuilt();
}

void playerWeaponsManager::enableOrDisableWeaponsCamera(bool) {
    notBuilt();
}

void playerWeaponsManager::activateOrDeactivateAimMode(bool) {
    notBuilt();
}

void playerWeaponsManager::setAimAssistInThirdPersonState() {
    notBuilt();
}

void playerWeaponsManager::setAimAssistInFirstPersonState() {
    notBuilt();
}

void playerWeaponsManager::changeCameraFov(bool) {
    notBuilt();
}

void playerWeaponsManager::changeWeaponsCameraFov(bool, float, float) {
    notBuilt();
}

}  // namespace Velmora
