/*
 * Passes requests about the quick-access bar from the inventory manager to
 * mainInventoryQuickAccessSlotsSystem, so callers reach the bar through the manager. Every path
 * checks that reference first: without a bar, the void methods do nothing and the one query
 * returns an empty string. Nothing is stored here and arguments go on unchanged, so what an index,
 * a name or a flag leads to is decided by the bar.
 */
#include "engine/Scene/Scene.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryQuickAccessSlotsSystem.h"

namespace Velmora {

using namespace engine;

// What the weapon managers, the vehicles and the scene's callback lists ask of the quick-access bar.

void inventoryManager::updateQuickAccessSlotInfo(
    int weaponSlotIndex, Shared<inventoryInfo> currentWeaponSlotToMove,
    Shared<inventoryQuickAccessSlotElement::quickAccessSlotInfo> weaponSlotToUnEquip,
    Ref<playerWeaponSystem> secondaryWeaponToEquip) {
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->updateQuickAccessSlotInfo(weaponSlotIndex, currentWeaponSlotToMove,
                                                                       weaponSlotToUnEquip, secondaryWeaponToEquip);
}

void inventoryManager::updateAllQuickAccessSlotsAmount() {
    if (mainInventoryQuickAccessSlotsSystem) mainInventoryQuickAccessSlotsSystem->updateAllQuickAccessSlotsAmount();
}

// Ammunition has no refresh of its own: it goes through updateAllQuickAccessSlotsAmount, so a
// change to that method also changes what happens after an ammo update.
void inventoryManager::updateAllWeaponSlotAmmo() {
    updateAllQuickAccessSlotsAmount();
}

// Picks the slot by index, which is passed on as given; refreshQuickAccessSlotOf picks it by
// object name instead.
void inventoryManager::updateQuickAccesSlotAmount(int slotIndex) {
    if (mainInventoryQuickAccessSlotsSystem) mainInventoryQuickAccessSlotsSystem->updateQuickAccesSlotAmount(slotIndex);
}

// The right weapon comes first and the left second, the same order as firstElementName and
// secondElementName in quickAccessSlotInfo. Both are plain strings, so swapped arguments still
// compile.
void inventoryManager::updateDualWeaponSlotInfo(const std::string& rightWeaponName, const std::string& leftWeaponName) {
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->updateDualWeaponSlotInfo(rightWeaponName, leftWeaponName);
}

void inventoryManager::updateSingleWeaponSlotInfo(const std::string& rightWeaponName,
                                                  const std::string& leftWeaponName) {
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->updateSingleWeaponSlotInfo(rightWeaponName, leftWeaponName);
}

// Takes a single name, where updateSingleWeaponSlotInfo takes the right and left weapons of a
// pair.
void inventoryManager::updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(const std::string& weaponName) {
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(weaponName);
}

std::string inventoryManager::getFirstSingleWeaponSlot(const std::string& weaponNameToAvoid) {
    // An empty result must be expected, since it is the answer when there is no bar; test it
    // before using it as a weapon name.
    return mainInventoryQuickAccessSlotsSystem
               ? mainInventoryQuickAccessSlotsSystem->getFirstSingleWeaponSlot(weaponNameToAvoid)
               : std::string();
}

void inventoryManager::disableCurrentlySelectedIcon() {
    if (mainInventoryQuickAccessSlotsSystem) mainInventoryQuickAccessSlotsSystem->disableCurrentlySelectedIcon();
}

void inventoryManager::checkQuickAccessSlotToSelectByName(const std::string& objectName) {
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->checkQuickAccessSlotToSelectByName(objectName);
}

// Fire weapons, melee weapons and the general case in
// checkToEnableOrDisableWeaponSlotsParentOutOfInventory each have their own method on the bar, so
// a rule changed for one does not reach the others from here.
void inventoryManager::checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeapon(bool state) {
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem
            ->checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeaponsMode(state);
}

void inventoryManager::checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromMeleeWeaponsMode(bool state) {
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem
            ->checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromMeleeWeaponsMode(state);
}

// The manager says weapon slot in several names where the bar says quick-access slot, as here, so
// a search for one name misses the other. The object passed is the slot's own, which identifies
// the slot for buttons.
void inventoryManager::selectWeaponByPressingSlotWeapon(Ref<SceneObject> buttonToCheck) {
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->selectQuickAccessSlotByPressingSlot(buttonToCheck);
}

void inventoryManager::checkToEnableOrDisableWeaponSlotsParentOutOfInventory(bool state) {
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->checkToEnableOrDisableQuickAccessSlotsParentOutOfInventory(state);
}

void inventoryManager::enableOrDisableHUD(bool state) {
    if (mainInventoryQuickAccessSlotsSystem) mainInventoryQuickAccessSlotsSystem->enableOrDisableHUD(state);
}

void inventoryManager::stopShowWeaponSlotsParentWhenWeaponSelectedCoroutuine() {
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->stopShowQuickAccessSlotsParentWhenSlotSelectedCoroutuine();
}

// Neither this nor moveWeaponSlotsOutOfInventory records in the manager where the slots now are.
void inventoryManager::moveWeaponSlotsToInventory() {
    if (mainInventoryQuickAccessSlotsSystem) mainInventoryQuickAccessSlotsSystem->moveQuickAccessSlotsToInventory();
}

void inventoryManager::moveWeaponSlotsOutOfInventory() {
    if (mainInventoryQuickAccessSlotsSystem) mainInventoryQuickAccessSlotsSystem->moveQuickAccessSlotsOutOfInventory();
}

void inventoryManager::resetDragAndDropWeaponSlotState() {
    if (mainInventoryQuickAccessSlotsSystem) mainInventoryQuickAccessSlotsSystem->resetDragAndDropSlotState();
}

void inventoryManager::setWeaponSlotsBackgroundColorAlphaValue(float newAlphaValue) {
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->setQuickAccessSlotsBackgroundColorAlphaValue(newAlphaValue);
}

void inventoryManager::changeToMeleeWeapons(const std::string& meleeWeaponName) {
    if (mainInventoryQuickAccessSlotsSystem) mainInventoryQuickAccessSlotsSystem->changeToMeleeWeapons(meleeWeaponName);
}

void inventoryManager::setShowWeaponSlotsPausedState(bool state) {
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->setShowQuickAccessSlotsPausedState(state);
}

}  // namespace Velmora
