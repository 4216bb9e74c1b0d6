#include "framework/Weapons/playerWeaponsManager.h"

#include "engine/Scene/Scene.h"
#include "framework/Weapons/playerWeaponSystem.h"

namespace Velmora {

using namespace engine;

bool playerWeaponsManager::pickWeapon(const std::string&) {
    notBuilt();
    return false;
}

void playerWeaponsManager::addWeaponToListInRunTime(Ref<SceneObject>, bool, bool, bool) {
    notBuilt();
}

void playerWeaponsManager::setCurrentRightIkWeaponByName(const std::string&) {
    notBuilt();
}

void playerWeaponsManager::setCurrentLeftIKWeaponByName(const std::string&) {
    notBuilt();
}

void playerWeaponsManager::disableDualWeaponStateOnWeapons() {
    notBuilt();
}

void playerWeaponsManager::setWeaponRemainAmmoFromInventory(Ref<playerWeaponSystem> weaponToCheck) {
    if (!weaponToCheck->isUseRemainAmmoFromInventoryActive()) return;
    notBuilt();
}

void playerWeaponsManager::checkIfDisableCurrentWeapon() {
    notBuilt();
}

bool playerWeaponsManager::isPlayerUsingWeapon(const std::string& weaponName) {
    if (weaponName == currentWeaponName) return true;
    return usingDualWeapon && (weaponName == currentRighWeaponName || weaponName == currentLeftWeaponName);
}

}  // namespace Velmora
