/*
 * Answers questions about a character's weapons by name and hands out ammunition. Methods that
 * walk the list call updateWeaponListCount first and then loop up to weaponListCount, so the count
 * has to match weaponsList before an element is read. A weapon counts as owned when its
 * weaponEnabled flag is set; a listed weapon without that flag exists but isn't owned. Weapon
 * names are compared exactly, while ammo names ignore letter case. After ammunition is added, the
 * weapon's quick access slot is refreshed and updateAmmo runs last.
 */
#include <cctype>
#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

// Works on its own copy of the text. The cast to unsigned char is needed because std::tolower has
// no defined result for negative values, which a plain char can hold for letters outside ASCII.
std::string lowerCase(std::string text) {
    for (char& letter : text) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

bool playerWeaponsManager::checkIfWeaponEnabledByName(const std::string& weaponName) {
    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i)
        if (weaponsList[i]->weaponEnabled && weaponsList[i]->getWeaponSystemName() == weaponName) return true;
    return false;
}

bool playerWeaponsManager::checkIfWeaponExists(const std::string& weaponName) {
    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i)
        if (weaponsList[i]->getWeaponSystemName() == weaponName) return true;
    return false;
}

bool playerWeaponsManager::checkIfWeaponIsAvailable(const std::string& weaponName) {
    return checkIfWeaponEnabledByName(weaponName);
}

// Instantiation is asked for before the count is taken, so a weapon which that call adds to the
// list is seen by the loop. True needs a listed weapon that isn't owned yet.
bool playerWeaponsManager::checkIfWeaponCanBePicked(const std::string& weaponName) {
    if (useUsableWeaponPrefabInfoList) instantiateWeaponInRunTime(weaponName);
    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i)
        if (weaponsList[i]->getWeaponSystemName() == weaponName && !weaponsList[i]->weaponEnabled) return true;
    return false;
}

// A match without an ammo limit doesn't end the search, so a later owned entry of the same name
// can still give true.
bool playerWeaponsManager::hasAmmoLimit(const std::string& weaponName) {
    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i) {
        IKWeaponSystem& weapon = *weaponsList[i];
        if (weapon.weaponEnabled && weapon.getWeaponSystemName() == weaponName &&
            weapon.weaponSystemManager->hasAmmoLimit())
            return true;
    }
    return false;
}

bool playerWeaponsManager::hasMaximumAmmoAmount(const std::string& weaponName) {
    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i) {
        IKWeaponSystem& weapon = *weaponsList[i];
        if (weapon.weaponEnabled && weapon.getWeaponSystemName() == weaponName &&
            weapon.weaponSystemManager->hasMaximumAmmoAmount())
            return true;
    }
    return false;
}

// Returns -1 when no owned weapon has this name, so callers must test for it before using the
// result as an amount.
int playerWeaponsManager::getAmmoAmountToMaximumLimit(const std::string& weaponName) {
    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i) {
        IKWeaponSystem& weapon = *weaponsList[i];
        if (weapon.weaponEnabled && weapon.getWeaponSystemName() == weaponName)
            return weapon.weaponSystemManager->ammoAmountToMaximumLimit();
    }
    return -1;
}

// Ownership isn't checked, so the name of a weapon the character doesn't have can come back. The
// first match in list order wins, "9MM" matches "9mm", and no match gives an empty string.
std::string playerWeaponsManager::getWeaponNameByAmmoName(const std::string& ammoName) {
    updateWeaponListCount();
    const std::string asked = lowerCase(ammoName);
    for (int i = 0; i < weaponListCount; ++i) {
        IKWeaponSystem& weapon = *weaponsList[i];
        const std::string own = lowerCase(weapon.getWeaponSystemAmmoName());
        if (showDebugLog) Log::info("{} {}", own, asked);
        if (own == asked) return weapon.getWeaponSystemName();
    }
    return {};
}

bool playerWeaponsManager::moreThanOneWeaponAvailable() {
    updateWeaponListCount();
    int owned = 0;
    for (int i = 0; i < weaponListCount; ++i)
        if (weaponsList[i]->weaponEnabled) ++owned;
    return owned > 1;
}

bool playerWeaponsManager::checkIfUsableWeaponsPrefabListActive() {
    return useUsableWeaponPrefabInfoList && !usableWeaponPrefabInfoList.empty();
}

bool playerWeaponsManager::canStoreAnyNumberSameWeaponState() {
    return canStoreAnyNumberSameWeapon;
}

std::string playerWeaponsManager::getCurrentWeaponName() {
    return currentWeaponName;
}

bool playerWeaponsManager::canUseWeapons() {
    return weaponsModeActive;
}

bool playerWeaponsManager::isFirstPersonActive() {
    return playerCameraManager && playerCameraManager->isFirstPersonActive();
}

bool playerWeaponsManager::canWeaponsBeStolenFromCharacter() {
    return weaponsCanBeStolenFromCharacter;
}

void playerWeaponsManager::setCanWeaponsBeStolenFromCharacter(bool state) {
    weaponsCanBeStolenFromCharacter = state;
}

void playerWeaponsManager::checkEventOnWeaponStolen() {
    if (useEventOnWeaponStolen) eventOnWeaponStolen();
}

// Reaches listed weapons whether owned or not, and stops after the first match. An unknown name
// changes nothing and skips updateAmmo.
void playerWeaponsManager::AddAmmo(int amount, const std::string& weaponName) {
    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i) {
        IKWeaponSystem& weapon = *weaponsList[i];
        if (weapon.getWeaponSystemName() != weaponName) continue;
        weapon.weaponSystemManager->getAmmo(amount);
        refreshQuickAccessSlotAmount(weapon);
        updateAmmo();
        return;
    }
}

void playerWeaponsManager::addAmmoToCurrentWeapon(float amount) {
    // Truncation goes toward zero: 7.9 gives 7 rounds and -2.5 gives -2.
    const int rounds = int(std::trunc(amount));
    // Each weapon of a pair gets the full amount, so 10 rounds add 10 to the right and 10 to the
    // left.
    if (usingDualWeapon && currentRightIKWeapon && currentLeftIkWeapon) {
        currentRightWeaponSystem->getAmmo(rounds);
        currentLeftWeaponSystem->getAmmo(rounds);
        refreshQuickAccessSlotAmount(*currentRightIKWeapon);
        refreshQuickAccessSlotAmount(*currentLeftIkWeapon);
    } else if (currentIKWeaponLocated && currentWeaponSystem) {
        currentWeaponSystem->getAmmo(rounds);
        refreshQuickAccessSlotAmount(*currentIKWeapon);
    } else {
        return;
    }
    updateAmmo();
}

void playerWeaponsManager::addAmmoForAllWeapons(float amount) {
    const int rounds = int(std::trunc(amount));
    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i) {
        IKWeaponSystem& weapon = *weaponsList[i];
        if (!weapon.weaponEnabled) continue;
        weapon.weaponSystemManager->getAmmo(rounds);
        refreshQuickAccessSlotAmount(weapon);
    }
    updateAmmo();
}

// Slots are addressed from zero while key numbers are one higher, so key 3 refreshes slot 2.
void playerWeaponsManager::refreshQuickAccessSlotAmount(IKWeaponSystem& weapon) {
    if (playerInventoryManager)
        playerInventoryManager->updateQuickAccesSlotAmount(weapon.getWeaponSystemKeyNumber() - 1);
}

// Covers the whole list, so a weapon picked up later already has the state.
void playerWeaponsManager::setKillInOneShootToAllWeaponsState(bool state) {
    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i) weaponsList[i]->weaponSystemManager->setKillOneShotState(state);
}

void playerWeaponsManager::enableWeaponByName(const std::string& weaponName) {
    // With inventory storage on, the pickup goes through the inventory alone; pickWeapon isn't
    // called here even when there is no inventory manager.
    if (storePickedWeaponsOnInventory) {
        if (playerInventoryManager) playerInventoryManager->tryToPickUpObjectByName(weaponName);
        return;
    }
    pickWeapon(weaponName);
}

}  // namespace Velmora
