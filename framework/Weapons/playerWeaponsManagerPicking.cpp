#include "framework/Weapons/playerWeaponsManager.h"

#include "engine/Scene/Scene.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/weaponListManager.h"

namespace Velmora {

using namespace engine;

bool playerWeaponsManager::pickWeapon(const std::string&) {
    notBuilt();
    return false;
}

void playerWeaponsManager::addWeaponToListInRunTime(Ref<SceneObject>, bool, bool, bool) {
    notBuilt();
}

void playerWeaponsManager::setCurrentRightIkWeaponByName(const std::string& weaponName) {
    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i) {
        const Ref<IKWeaponSystem> weapon = weaponsList[i];
        if (!weapon->weaponEnabled || weapon->getWeaponSystemName() != weaponName) continue;
        if (currentRightIKWeapon) currentRightIKWeapon->setCurrentWeaponState(false);
        currentRightIKWeapon = weapon;
        currentRightWeaponSystem = weapon->weaponSystemManager;
    }
}

void playerWeaponsManager::setCurrentLeftIKWeaponByName(const std::string& weaponName) {
    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i) {
        const Ref<IKWeaponSystem> weapon = weaponsList[i];
        if (!weapon->weaponEnabled || weapon->getWeaponSystemName() != weaponName) continue;
        if (currentLeftIkWeapon) currentLeftIkWeapon->setCurrentWeaponState(false);
        currentLeftIkWeapon = weapon;
        currentLeftWeaponSystem = weapon->weaponSystemManager;
    }
}

void playerWeaponsManager::disableDualWeaponStateOnWeapons() {
    if (mainWeaponListManager) mainWeaponListManager->usingDualWepaon = false;
    for (const Ref<IKWeaponSystem>& weapon : {currentRightIKWeapon, currentLeftIkWeapon}) {
        if (!weapon) continue;
        weapon->setUsingDualWeaponState(false);
        weapon->disableUsingDualWeaponState();
    }
    if (IKManager) IKManager->setUsingDualWeaponState(false);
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
