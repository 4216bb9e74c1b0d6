/*
 * Puts inventory objects on the character and takes them off, and keeps the menu and the
 * quick-access slots in step. equipCurrentObject first hands the object to its owner, which is a
 * weapon manager or the object's own behaviour, and marks the entry only if that succeeds.
 * unEquipCurrentObject runs the other way. Both work on currentInventoryObject, so the methods
 * that go by name set it before calling. For clothing, readPieceTemplateAndCategory must run
 * before quick-access slots are matched, and the customizing mode it may switch on is restored
 * afterwards.
 */
#include "engine/Scene/Scene.h"
#include "engine/Ui/Picture.h"
#include "framework/CharacterAspectCustomizationSystem/armorClothPickup.h"
#include "framework/CharacterAspectCustomizationSystem/inventoryCharacterCustomizationSystem.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryMenuIconElement.h"
#include "framework/Inventory/inventoryObject.h"
#include "framework/Inventory/inventoryQuickAccessSlotsSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

using quickAccessSlotInfo = inventoryQuickAccessSlotElement::quickAccessSlotInfo;

bool isFireWeapon(const inventoryInfo& entry) {
    return entry.isWeapon && !entry.isMeleeWeapon;
}

// An entry with isMeleeWeapon but without isWeapon is neither a melee nor a fire weapon here, and
// is handled as an ordinary object.
bool isMeleeWeapon(const inventoryInfo& entry) {
    return entry.isWeapon && entry.isMeleeWeapon;
}

void showEquippedIcon(const inventoryInfo& entry, bool state) {
    if (entry.menuIconElement && entry.menuIconElement->equipedIcon)
        entry.menuIconElement->equipedIcon->setActive(state);
}

}  // namespace

// Equipping

void inventoryManager::equipCurrentObject() {
    // The checks run from the cheapest refusal to the one that may show a message, and nothing has
    // been changed on the character when one of them stops the method.
    if (isUsingGenericModelActive()) return;
    if (!currentInventoryObject || !currentInventoryObject->inventoryGameObject) return;
    // A broken object is also deselected, unlike the other refusals, which keep the selection.
    if (currentInventoryObject->objectIsBroken && brokenObjectsCantBeEquipped) {
        currentInventoryObject = nullptr;
        return;
    }
    if (!currentInventoryObject->canBeEquiped) return;
    if (currentInventoryObject->isWeapon && useMaxNumberOfWeaponsToEquip && checkLimitOnEquipWeapon()) return;

    // Set only for a melee weapon during start-up, when it is to be drawn although weapons are
    // normally not drawn then.
    bool drawWeaponAfterStart = false;
    // Everything below marks the object as equipped, so it must not run when the owner has refused
    // it.
    if (!handEquippedObjectToItsOwner(drawWeaponAfterStart)) return;

    // An object without a menu element is replaced by the first slot of the same name, so that the
    // flags below are set on the entry in the list. If there is no such slot, the method goes on
    // with the object it has.
    if (!currentInventoryObject->menuIconElement) {
        const std::string name = currentInventoryObject->Name;
        if (const Shared<inventoryInfo> slot = firstSlotNamed(name))
            currentInventoryObject = slot;
        else if (showDebugPrint)
            Log::warning(
                "WARNING: inventory object called {} not found, please check the inventory manager settings to "
                "assign a proper name to this inventory object",
                name);
    }
    const Shared<inventoryInfo> entry = currentInventoryObject;
    showEquippedIcon(*entry, true);
    entry->isEquipped = true;

    // Melee weapons always ask for a quick-access slot. Fire weapons do so only if picked weapons
    // are stored in the inventory, and other objects only if their entry allows it.
    bool takesQuickAccessSlot = false;
    if (!entry->isWeapon) {
        takesQuickAccessSlot = entry->canBePlaceOnQuickAccessSlot;
        if (takesQuickAccessSlot && showDebugPrint) Log::info("assign the object from the future armor/cloth system");
    } else if (entry->isMeleeWeapon) {
        if (mainMeleeWeaponsGrabbedManager)
            entry->mainWeaponObjectInfo = mainMeleeWeaponsGrabbedManager->getWeaponGrabbedByName(entry->Name);
        takesQuickAccessSlot = true;
    } else if (currentIKWeaponSystem && currentIKWeaponSystem->weaponGameObject) {
        entry->mainWeaponObjectInfo = currentIKWeaponSystem;
        takesQuickAccessSlot = storePickedWeaponsOnInventory;
    }

    // Must be read before the next call, which can switch the mode on, or the old state would be
    // lost.
    const bool customizingBefore = isCustomizingCharacterActive();
    readPieceTemplateAndCategory(*entry);

    if (takesQuickAccessSlot) {
        // Needs the category that was read just above, since clothing may only go to a slot that
        // fits it.
        assignQuickAccessSlotToEquippedObject(entry);
        if (entry->isWeapon && mainInventoryQuickAccessSlotsSystem)
            mainInventoryQuickAccessSlotsSystem->showQuickAccessSlotsParentWhenSlotSelectedByName(entry->Name);
    }

    // The object is now worn, so the menu offers to unequip it.
    setEquipButtonState(false);
    checkInventoryOptionsOnSlot(false);

    // During start-up, weapons go back to their places without being drawn, apart from the melee
    // case noted above. At other times the setting for the kind of weapon decides whether picking
    // it also selects it.
    if (entry->isWeapon && (!initializingInventory || drawWeaponAfterStart)) {
        const bool changeMode = entry->isMeleeWeapon ? changeToMeleeWeaponsModeWhenPickingMeleeWeapon
                                                     : changeToFireWeaponsModeWhenPickingFireWeapon;
        if (changeMode && mainInventoryQuickAccessSlotsSystem)
            mainInventoryQuickAccessSlotsSystem->checkQuickAccessSlotToSelectByName(entry->Name);
    }

    restoreCustomizingCharacterMode(customizingBefore);
    handDurabilityToEquippedObjectOwner(*entry);
}

// Returns false when the object could not be put on, and the caller then leaves the entry
// unmarked. For a fire weapon it also sets currentIKWeaponSystem, which the caller stores in the
// entry.
bool inventoryManager::handEquippedObjectToItsOwner(bool& drawWeaponAfterStart) {
    const Shared<inventoryInfo> entry = currentInventoryObject;
    const Ref<SceneObject> player = Ref(object());

    if (!entry->isWeapon) {
        if (showDebugPrint) Log::info("equipping regular object, like the future armor/cloth system");
        // The piece already worn in this category comes off first, before the new one is put on.
        // The current object is the same again when the call returns.
        checkIfEquippingArmorClothObjectOnSlotAlreadyOccupied();
        const Ref<inventoryObject> behaviour = catalogueInventoryObjectOf(*entry);
        // For ordinary objects the behaviour's answer decides. For weapons, below, the manager
        // decides and the behaviour is only informed.
        return behaviour && behaviour->setObjectEquippedStateOnInventoryOnNewBehavior(player, true);
    }

    if (entry->isMeleeWeapon) {
        if (!mainMeleeWeaponsGrabbedManager) return false;
        meleeWeaponsGrabbedManager& melee = *mainMeleeWeaponsGrabbedManager;
        // Checked before equipping, while the answer still concerns the weapons carried earlier. A
        // character who already carries one does not draw another.
        if (initializingInventory && melee.drawWeaponAtStartIfFoundOnInitializingInventory &&
            !melee.characterIsCarryingWeapon())
            drawWeaponAfterStart = melee.meleeWeaponsGrabbedManagerActive;
        if (!melee.equipMeleeWeapon(entry->Name, false)) return false;
        if (initializingInventory)
            melee.enableOrDisableMeleeWeaponMeshOnCharacterBodyByNameAndInstantiateMesh(true, entry->Name);
    } else {
        currentIKWeaponSystem =
            weaponsManager ? weaponsManager->equipWeapon(entry->Name, initializingInventory, activatingDualWeaponSlot,
                                                         currentRighWeaponName, currentLeftWeaponName)
                           : nullptr;
        // A null weapon system means that the manager is missing or did not equip a weapon of this
        // name.
        if (!currentIKWeaponSystem) {
            if (showDebugPrint)
                Log::warning(
                    "WARNING: weapon {} not found in the player weapons manager when player has tried to equip "
                    "it from the inventory, make sure the name of the weapon is the same on inventory as well",
                    entry->Name);
            return false;
        }
    }

    if (const Ref<inventoryObject> behaviour = catalogueInventoryObjectOf(*entry))
        behaviour->setObjectEquippedStateOnInventoryOnNewBehavior(player, true);
    if (showDebugPrint) Log::info("Weapon equipped correctly");
    return true;
}

// Puts the object in the first free slot that fits. If none fits, the object stays equipped
// without a slot.
void inventoryManager::assignQuickAccessSlotToEquippedObject(const Shared<inventoryInfo>& entry) {
    if (!mainInventoryQuickAccessSlotsSystem) return;
    // The list is read again on each use, because the quick-access system owns it and may have
    // changed it since.
    quickAccessSlotInfoList = mainInventoryQuickAccessSlotsSystem->currentQuickAccessList;
    // An object that already has an active slot does not get a second one.
    for (const Shared<quickAccessSlotInfo>& slot : quickAccessSlotInfoList)
        if (slot->slotActive && slot->Name == entry->Name) return;

    // The category is compared only for clothing whose template and category are both known.
    const bool matchCategory =
        entry->isArmorClothAccessory && inventoryObjectPrefabObtained && !currentObjectCategoryName.empty();
    for (int index = 0; index < int(quickAccessSlotInfoList.size()); index++) {
        const quickAccessSlotInfo& slot = *quickAccessSlotInfoList[index];
        if (slot.slotActive || slot.Name == entry->Name) continue;
        // At start-up a saved index is binding: with 3 saved, slots 0 to 2 are passed over, and if
        // slot 3 is taken the object gets none. An index of -1 means no saved place, so the first
        // fit will do.
        if (initializingInventory && entry->quickAccessSlotIndex != -1 && entry->quickAccessSlotIndex != index)
            continue;
        // A slot without a category accepts a piece of any category.
        if (matchCategory && !slot.slotCategoryName.empty() && slot.slotCategoryName != currentObjectCategoryName)
            continue;

        mainInventoryQuickAccessSlotsSystem->updateQuickAccessSlotInfo(index, entry, nullptr, nullptr);
        // A fire weapon's slot shows its ammo, which the weapon manager writes; the others show
        // the amount held in the inventory.
        if (isFireWeapon(*entry)) {
            if (weaponsManager) weaponsManager->checkToUpdateInventoryWeaponAmmoText();
        } else {
            mainInventoryQuickAccessSlotsSystem->updateQuickAccesSlotAmount(index);
        }
        return;
    }
}

// Gives the stored durability to the part that will wear the object down.
// durabilityOfDroppedObject asks the same parts for it again when the object is dropped.
void inventoryManager::handDurabilityToEquippedObjectOwner(const inventoryInfo& entry) {
    if (!checkDurabilityOnObjectEnabled || !entry.useDurability) return;
    if (isMeleeWeapon(entry)) {
        if (mainMeleeWeaponsGrabbedManager)
            mainMeleeWeaponsGrabbedManager->initializeDurabilityValue(entry.durabilityAmount, entry.Name);
        return;
    }
    if (isFireWeapon(entry)) {
        if (weaponsManager) weaponsManager->initializeDurabilityValue(entry.durabilityAmount, entry.Name);
        return;
    }
    // These two checks are separate, so an entry flagged as both clothing and shield is reported
    // to both owners.
    if (entry.isArmorClothAccessory && mainInventoryCharacterCustomizationSystem)
        mainInventoryCharacterCustomizationSystem->initializeDurabilityValue(entry.durabilityAmount, entry.Name);
    if (entry.isMeleeShield && mainMeleeWeaponsGrabbedManager)
        mainMeleeWeaponsGrabbedManager->initializeDurabilityValueOnShield(entry.durabilityAmount, entry.Name);
}

// Skipped at start-up, when the saved pieces are simply put back.
void inventoryManager::checkIfEquippingArmorClothObjectOnSlotAlreadyOccupied() {
    const Shared<inventoryInfo> piece = currentInventoryObject;
    if (!piece->isArmorClothAccessory || initializingInventory) return;

    const bool customizingBefore = isCustomizingCharacterActive();
    readPieceTemplateAndCategory(*piece);
    // A piece that takes no quick-access slot cannot clash here, because the clash is found by
    // looking at the slots.
    if (!piece->canBePlaceOnQuickAccessSlot) {
        restoreCustomizingCharacterMode(customizingBefore);
        return;
    }
    if (!currentObjectCategoryName.empty() && inventoryObjectPrefabObtained && mainInventoryQuickAccessSlotsSystem) {
        quickAccessSlotInfoList = mainInventoryQuickAccessSlotsSystem->currentQuickAccessList;
        Shared<quickAccessSlotInfo> occupied;
        for (const Shared<quickAccessSlotInfo>& slot : quickAccessSlotInfoList) {
            if (slot->slotActive && !slot->slotCategoryName.empty() &&
                slot->slotCategoryName == currentObjectCategoryName) {
                occupied = slot;
                break;
            }
        }
        if (occupied) {
            // Said always: one body category holds one piece at a time, and the old one goes first.
            Log::info("slot of same category already ocuppied {} {}", currentObjectCategoryName,
                      occupied->inventoryInfoAssigned ? occupied->inventoryInfoAssigned->Name : "");
            // unEquipCurrentObject works on the current object, so the old piece takes that place
            // for the call and the new one is put back afterwards. If the slot has no entry
            // assigned, the call returns at once.
            currentInventoryObject = occupied->inventoryInfoAssigned;
            unEquipCurrentObject();
            currentInventoryObject = piece;
        }
    }
    // The unequip call above restores the mode it found, which is the one switched on in this
    // method, so the state from before has to be restored here.
    restoreCustomizingCharacterMode(customizingBefore);
}

// Unequipping

void inventoryManager::unEquipCurrentObject() {
    if (!currentInventoryObject || !currentInventoryObject->inventoryGameObject) return;
    if (!currentInventoryObject->canBeEquiped) return;
    const Shared<inventoryInfo> entry = currentInventoryObject;
    const Ref<SceneObject> player = Ref(object());

    // Whether the object's quick-access slot should be emptied too. For a fire weapon this is the
    // same setting that gave it a slot when it was equipped.
    bool clearSlot = false;
    if (entry->isWeapon) {
        if (entry->isMeleeWeapon) {
            if (mainMeleeWeaponsGrabbedManager) mainMeleeWeaponsGrabbedManager->unEquipMeleeWeapon(entry->Name, false);
            clearSlot = true;
        } else {
            if (weaponsManager) weaponsManager->unequipWeapon(entry->Name, weaponsManager->usingDualWeapon, false);
            clearSlot = storePickedWeaponsOnInventory;
        }
        if (const Ref<inventoryObject> behaviour = catalogueInventoryObjectOf(*entry))
            behaviour->setObjectEquippedStateOnInventoryOnNewBehavior(player, false);
        if (showDebugPrint) Log::info("unequipped correctly");
    } else {
        if (showDebugPrint) Log::info("unequipping an object of the future armor/cloth system");
        const Ref<inventoryObject> behaviour = catalogueInventoryObjectOf(*entry);
        // If the behaviour refuses or is missing, the object stays on, so the entry and its slot
        // are left untouched.
        if (!behaviour || !behaviour->setObjectEquippedStateOnInventoryOnNewBehavior(player, false)) return;
        clearSlot = true;
    }

    const bool customizingBefore = isCustomizingCharacterActive();
    readPieceTemplateAndCategory(*entry);
    // Second weapons count as well, so taking off one weapon of a pair finds the slot that the two
    // share.
    if (clearSlot) clearQuickAccessSlotOfUnequippedObject(*entry, true);

    showEquippedIcon(*entry, false);
    entry->isEquipped = false;
    // -1 means no place on the quick-access bar, the value that start-up reads as free to go
    // anywhere.
    entry->quickAccessSlotIndex = -1;
    setEquipButtonState(true);
    checkInventoryOptionsOnSlot(false);

    restoreCustomizingCharacterMode(customizingBefore);
    // Comes last, when the slot is empty and the entry is no longer marked as equipped, so the
    // weapon manager sees the state after the removal.
    if (entry->isWeapon && clearSlot && weaponsManager) weaponsManager->checkEquipSingleWeaponAfterRemovingDualWeapon();
}

// Empties the first matching slot and stops. For clothing, readPieceTemplateAndCategory must have
// run for this same entry, since its results filter the slots.
void inventoryManager::clearQuickAccessSlotOfUnequippedObject(const inventoryInfo& entry, bool includeSecondWeapons) {
    if (!mainInventoryQuickAccessSlotsSystem) return;
    quickAccessSlotInfoList = mainInventoryQuickAccessSlotsSystem->currentQuickAccessList;
    const bool anyCategory =
        !entry.isArmorClothAccessory || !inventoryObjectPrefabObtained || currentObjectCategoryName.empty();
    for (const Shared<quickAccessSlotInfo>& slot : quickAccessSlotInfoList) {
        if (!slot->slotActive) continue;
        // In a slot with A as its main weapon and B as its second, B is found only when
        // includeSecondWeapons is true.
        const bool holdsIt = slot->Name == entry.Name || (includeSecondWeapons && slot->secondarySlotActive &&
                                                          slot->secondElementName == entry.Name);
        if (!holdsIt) continue;
        if (!anyCategory && !slot->slotCategoryName.empty() && slot->slotCategoryName != currentObjectCategoryName)
            continue;
        // Here the slot is given directly, so the index is -1 and no entry is passed, whereas
        // assigning passes an index and an entry.
        mainInventoryQuickAccessSlotsSystem->updateQuickAccessSlotInfo(-1, nullptr, slot, nullptr);
        return;
    }
}

// Updates the inventory's side only: no weapon manager or behaviour is told.
// unequipLastUnitDropped calls it after it has told the melee manager itself.
void inventoryManager::unEquipObjectByName(const std::string& objectToUnequipName) {
    Shared<inventoryInfo> entry;
    for (const Shared<inventoryInfo>& slot : inventoryList) {
        // Takes the first equipped match, while dropEquipByName takes the last.
        if (slot->canBeEquiped && slot->isEquipped && slot->Name == objectToUnequipName) {
            entry = slot;
            break;
        }
    }
    if (!entry) return;

    showEquippedIcon(*entry, false);
    entry->isEquipped = false;
    entry->quickAccessSlotIndex = -1;
    setEquipButtonState(true);
    // Such a weapon was given no quick-access slot by the inventory, so there is none to clear.
    if (isFireWeapon(*entry) && !storePickedWeaponsOnInventory) return;

    const bool customizingBefore = isCustomizingCharacterActive();
    readPieceTemplateAndCategory(*entry);
    clearQuickAccessSlotOfUnequippedObject(*entry, false);
    restoreCustomizingCharacterMode(customizingBefore);
}

// By name

void inventoryManager::equipObjectByName(const std::string& objectName) {
    for (const Shared<inventoryInfo>& slot : inventoryList) {
        if (!slot->canBeEquiped || slot->Name != objectName) continue;
        // With two slots of the same name and the first already worn, the second is equipped,
        // unless ignoreIfObjectEquippedActive lets the first be equipped again.
        if (slot->isEquipped && !ignoreIfObjectEquippedActive) continue;
        currentInventoryObject = slot;
        equipCurrentObject();
        return;
    }
}

// The flag is raised for this one call only, so later calls by name skip worn objects again.
void inventoryManager::equipObjectByNameWithoutCheckIfEquipped(const std::string& objectName) {
    ignoreIfObjectEquippedActive = true;
    equipObjectByName(objectName);
    ignoreIfObjectEquippedActive = false;
}

// Uses the first slot of this name and does not check that it is equipped. That slot also becomes
// the current object.
void inventoryManager::useEquippedObjectAction(const std::string& objectName) {
    const Shared<inventoryInfo> entry = firstSlotNamed(objectName);
    if (!entry) return;
    currentInventoryObject = entry;
    if (const Ref<inventoryObject> behaviour = catalogueInventoryObjectOf(*entry))
        behaviour->useObjectOnNewBehavior(Ref(object()), 1);
}

// The limit on weapons

bool inventoryManager::checkLimitOnEquipWeapon() {
    // True means that the weapon must not be equipped, and the player is told so if a message is
    // set. With a limit of 2, one weapon equipped gives false and two give true.
    if (!useMaxNumberOfWeaponsToEquip) return false;
    if (getNumberOfWeaponsEquipped() < maxNumberOfWeaponsToEquip) return false;
    if (!maxNumberOfWeaponsEquippedMessage.empty())
        showObjectMessage(maxNumberOfWeaponsEquippedMessage, usedObjectMessageTime, usedObjectMessage);
    return true;
}

int inventoryManager::getNumberOfWeaponsEquipped() {
    // While restoring, start-up counts the weapons that it equips again.
    if (initializingInventory) return currentNumberOfWeaponsEquipped;
    // Counted afresh from the list, fire and melee weapons together, so it cannot drift from the
    // equipped flags.
    currentNumberOfWeaponsEquipped = 0;
    for (const Shared<inventoryInfo>& slot : inventoryList)
        if (slot->isWeapon && slot->isEquipped) currentNumberOfWeaponsEquipped++;
    return currentNumberOfWeaponsEquipped;
}

// The menu's buttons and the body in use

void inventoryManager::setEquipButtonState(bool state) {
    // True means that the object can be equipped: the equip button is shown and the unequip button
    // hidden. False swaps the two.
    if (equipButton) equipButton->setActive(state);
    if (unequipButton) unequipButton->setActive(!state);
    if (equipButtonImage) equipButtonImage->setColor(state ? buttonUsable : buttonNotUsable);
    if (unequipButtonImage) unequipButtonImage->setColor(state ? buttonNotUsable : buttonUsable);
}

bool inventoryManager::isUsingGenericModelActive() {
    return playerControllerManager && playerControllerManager->usingGenericModelActive;
}

// Steps that equipping, unequipping and dropping share

Shared<inventoryInfo> inventoryManager::firstSlotNamed(const std::string& objectName) const {
    for (const Shared<inventoryInfo>& slot : inventoryList)
        if (slot->Name == objectName) return slot;
    return nullptr;
}

// Finds the record that carries the object's own behaviour, by its game object. The result can be
// null, so callers test it before use.
Ref<inventoryObject> inventoryManager::catalogueInventoryObjectOf(const inventoryInfo& entry) {
    if (!mainInventoryListManager) return nullptr;
    return mainInventoryListManager->getInventoryObjectComponentByInventoryGameObject(entry.inventoryGameObject);
}

// Fills inventoryObjectPrefabObtained and currentObjectCategoryName for the slot searches that
// follow. For clothing it also switches the customizing mode on, so callers note the mode first
// and restore it after.
void inventoryManager::readPieceTemplateAndCategory(const inventoryInfo& entry) {
    if (!entry.isArmorClothAccessory) {
        // Cleared so that values from an earlier piece of clothing cannot filter the slots for an
        // ordinary object.
        inventoryObjectPrefabObtained = nullptr;
        currentObjectCategoryName.clear();
        return;
    }
    inventoryObjectPrefabObtained =
        mainInventoryListManager ? mainInventoryListManager->getInventoryPrefabByName(entry.Name) : nullptr;
    if (inventoryObjectPrefabObtained) {
        // A template without the piece's pickup keeps the category read before.
        if (const Ref<armorClothPickup> piece =
                inventoryObjectPrefabObtained->getComponentInChildren<armorClothPickup>(Inactive::Include))
            currentObjectCategoryName = piece->categoryName;
    }
    if (mainInventoryQuickAccessSlotsSystem && !mainInventoryQuickAccessSlotsSystem->customizingCharacterActive)
        mainInventoryQuickAccessSlotsSystem->setCustomizingCharacterActiveState(true);
}

bool inventoryManager::isCustomizingCharacterActive() const {
    return mainInventoryQuickAccessSlotsSystem && mainInventoryQuickAccessSlotsSystem->customizingCharacterActive;
}

void inventoryManager::restoreCustomizingCharacterMode(bool customizingBefore) {
    // The setter is called only if the mode really differs, so a caller that changed nothing
    // triggers nothing.
    if (mainInventoryQuickAccessSlotsSystem &&
        mainInventoryQuickAccessSlotsSystem->customizingCharacterActive != customizingBefore)
        mainInventoryQuickAccessSlotsSystem->setCustomizingCharacterActiveState(customizingBefore);
}

// The quick-access bar, for the weapon managers, the vehicles and the scene's callbacks

void inventoryManager::showWeaponSlotsParentWhenWeaponSelectedByName(const std::string& objectName) {
    // This forward and the three after it do nothing when the inventory has no quick-access
    // system, so callers need not check for one.
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->showQuickAccessSlotsParentWhenSlotSelectedByName(objectName);
}

void inventoryManager::showWeaponSlotsParentWhenWeaponSelected(int weaponSlotIndex) {
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->showQuickAccessSlotsParentWhenSlotSelected(weaponSlotIndex);
}

void inventoryManager::updateWeaponCurrentlySelectedIcon(int weaponSlotIndex, bool activeCurrentWeaponSlot) {
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->updateCurrentlySelectedSlotIcon(weaponSlotIndex, activeCurrentWeaponSlot);
}

void inventoryManager::enableOrDisableWeaponSlotsParentOutOfInventory(bool state) {
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->enableOrDisableQuickAccessSlotsParentOutOfInventory(state);
}

void inventoryManager::checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeaponsMode(bool state) {
    // Adds nothing of its own, so a change in behaviour belongs in the method it calls.
    checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeapon(state);
}

bool inventoryManager::isShowWeaponSlotsAlwaysActive() {
    // Without a quick-access system the answer is false, as there are no slots to show.
    return mainInventoryQuickAccessSlotsSystem && mainInventoryQuickAccessSlotsSystem->showQuickAccessSlotsAlways;
}

}  // namespace Velmora
