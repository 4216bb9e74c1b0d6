/*
 * Answers questions about the inventory by object name or slot position, takes units out of slots,
 * and passes bank, vendor, icon, first-person and repair requests on to the component that handles
 * them. Most name-based calls first turn the name into a position in inventoryList and then work
 * on that one slot. Removal and unequipping share currentInventoryObject: it has to be set before
 * unEquipCurrentObject runs, and removal clears it when it finishes. Bank, vendor, player and list
 * components are checked for null, so a call without them does nothing or returns a fallback
 * value.
 */
#include "engine/Scene/Scene.h"
#include "engine/Ui/Slider.h"
#include "framework/CharacterAspectCustomizationSystem/inventoryCharacterCustomizationSystem.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/Inventory/inventoryBankUISystem.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryMenuIconElement.h"
#include "framework/Player/playerController.h"
#include "framework/VendorSystem/vendorUISystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

// Amounts and places by name

int inventoryManager::getInventoryObjectAmountByName(const std::string& inventoryObjectName) {
    // One object can fill several slots, so the amounts are summed: slots of 30 and 12 give 42. A
    // total of zero is returned as -1, so callers can't tell an object that is absent from one
    // whose slots are empty.
    int total = 0;
    for (const Shared<inventoryInfo>& slot : inventoryList)
        if (slot->Name == inventoryObjectName) total += slot->amount;
    return total > 0 ? total : -1;
}

// Gives the position of a single slot even when several carry the name, and a negative value when
// none does. Slots with an amount of 0 still match.
int inventoryManager::getInventoryObjectIndexByName(const std::string& inventoryObjectName) {
    return inventoryList.indexWhere(
        [&](const Shared<inventoryInfo>& slot) { return slot->Name == inventoryObjectName; });
}

// Looks at all slots with this name, so one equipped stack is enough even if the others are not
// equipped.
bool inventoryManager::checkIfInventoryObjectEquipped(const std::string& inventoryObjectName) {
    return inventoryList.indexWhere([&](const Shared<inventoryInfo>& slot) {
        return slot->Name == inventoryObjectName && slot->isEquipped;
    }) >= 0;
}

// Returns -1 while nothing is selected, which includes the time after a removal has cleared the
// selection.
int inventoryManager::getCurrentInventoryObjectIndex() {
    return currentInventoryObject ? inventoryList.indexOf(currentInventoryObject) : -1;
}

Shared<engine::Texture> inventoryManager::getInventoryObjectIconByName(const std::string& inventoryObjectName) {
    return mainInventoryListManager ? mainInventoryListManager->getInventoryObjectIconByName(inventoryObjectName)
                                    : nullptr;
}

// The figure comes from the list manager's data rather than from a slot, so the object need not be
// carried. 0 is the answer when there is no list manager.
int inventoryManager::getInventoryObjectAmountPerUnitByName(const std::string& inventoryObjectName) {
    return mainInventoryListManager
               ? mainInventoryListManager->getInventoryObjectAmountPerUnitByName(inventoryObjectName)
               : 0;
}

Ref<SceneObject> inventoryManager::getInventoryPrefabByName(const std::string& objectName) {
    return mainInventoryListManager ? mainInventoryListManager->getInventoryPrefabByName(objectName) : nullptr;
}

Ref<SceneObject> inventoryManager::getInventoryMeshByName(const std::string& objectName) {
    return mainInventoryListManager ? mainInventoryListManager->getInventoryMeshByName(objectName) : nullptr;
}

// Room

bool inventoryManager::isInventoryFull() {
    // Either infinite setting means there is always room, so the slots are not examined.
    if (infiniteSlots || infiniteAmountPerSlot) return false;
    // A list without slots has nowhere to put an object and counts as full.
    if (inventoryList.empty()) return true;
    // Full means that no slot is empty or below its own maximum. The test is not tied to one
    // object: a part-filled stack of anything makes the inventory not full, so use
    // checkIfObjectCanBeStored for a particular object.
    return inventoryList.indexWhere([&](const Shared<inventoryInfo>& slot) {
        return slot->amount == 0 || slot->amount < getMaximumAmountPerSlot(*slot);
    }) < 0;
}

int inventoryManager::getRealAmountOfFreeSlots() {
    int free = 0;
    for (const Shared<inventoryInfo>& slot : inventoryList)
        if (slot->amount == 0) ++free;
    return free;
}

// A held object uses the limit worked out for its slot; one that matches no slot falls back to the
// general amountPerSlot.
int inventoryManager::getAmountPerSlotFromInventoryObject(Ref<SceneObject> inventoryObjectMesh) {
    const Shared<inventoryInfo>* slot = inventoryList.find(
        [&](const Shared<inventoryInfo>& it) { return it->inventoryGameObject == inventoryObjectMesh; });
    return slot ? getMaximumAmountPerSlot(**slot) : amountPerSlot;
}

// Decides whether the whole amount fits, counting empty slots and the room left in stacks of the
// same object. It changes nothing.
bool inventoryManager::checkIfObjectCanBeStored(Ref<SceneObject> inventoryObjectMesh, int amountToStore) {
    if (infiniteSlots) return true;
    const int free = getRealAmountOfFreeSlots();
    const int room = freeSpaceInSlot(inventoryObjectMesh);
    const bool heldAlready = inventoryList.indexWhere([&](const Shared<inventoryInfo>& slot) {
        return slot->inventoryGameObject == inventoryObjectMesh;
    }) >= 0;
    const int perSlot = getAmountPerSlotFromInventoryObject(inventoryObjectMesh);
    // With no empty slot, everything must go into a stack already held. Requiring at least 1 unit
    // of room also refuses a request for 0 units when the stack is full.
    if (free == 0) return heldAlready && room >= amountToStore && perSlot >= amountToStore && room >= 1;
    // Without a limit per slot the amount no longer matters: one usable stack or one empty slot
    // takes it all.
    if (infiniteAmountPerSlot) return (heldAlready && room >= 1) || free >= 1;
    // With 10 per slot, 2 empty slots and room for 4 in a held stack, up to 4 + 2 * 10 = 24 units
    // fit; if the object is not held yet, the limit is 20.
    return amountToStore <= (heldAlready ? room : 0) + free * perSlot;
}

// Adding and removing units

void inventoryManager::addObjectAmountToInventoryByName(const std::string& objectName, int amountToMove) {
    const Shared<inventoryInfo> record = getInventoryInfoByName(objectName);
    if (!record) return;
    // Works on a copy so that setting the amount leaves the record that was looked up unchanged. A
    // name without a record is ignored.
    inventoryInfo copy(*record);
    copy.amount = amountToMove;
    tryToPickUpObject(copy);
}

// Takes units from one slot only and does not carry on into other stacks of the same object. The
// position is used unchecked, so callers must pass a valid one.
void inventoryManager::removeObjectAmountFromInventory(int objectToMoveIndex, int amountToMove) {
    currentInventoryObject = inventoryList[objectToMoveIndex];
    // The selection is set because unEquipCurrentObject takes no argument. The local pointer keeps
    // hold of the slot whatever the calls below do to the selection.
    const Shared<inventoryInfo> slot = currentInventoryObject;
    // A request for 2 or more is all or nothing: asking for 5 from a slot of 3 removes none and
    // shows the message, if one is set. Requests below 2 and infinite slots always go through.
    if (amountToMove < 2 || slot->amount >= amountToMove || slot->infiniteAmount) {
        // A slot never goes below empty, whatever a caller asks of it.
        slot->amount = std::max(0, slot->amount - amountToMove);
        // An infinite slot keeps at least 1 unit, so it never reaches the emptying branch below: 5
        // taken from an infinite 3 is floored to 0, then raised to 1.
        if (slot->infiniteAmount && slot->amount < 1) slot->amount = 1;
        updateAmount(slot, slot->amount);
        if (slot->amount == 0) {
            // Unequipping comes before the button goes, while the slot is still the current
            // object.
            if (slot->canBeEquiped && slot->isEquipped) unEquipCurrentObject();
            removeButton(slot);
        }
        checkInventoryAmountPerSpace();
        checkRemainigEmptyInventorySlots();
        checkEmptySlots();
    } else if (!nonNeededAmountAvaliable.empty()) {
        showObjectMessage(nonNeededAmountAvaliable, usedObjectMessageTime, usedObjectMessage);
    }
    // Cleared on the refused path too, so a selection made before the call does not survive it.
    currentInventoryObject = nullptr;
}

// Draws on a single matching slot, so a request larger than that stack is refused even if several
// stacks together would cover it. Unknown names are ignored.
void inventoryManager::removeObjectAmountFromInventoryByName(const std::string& objectName, int amountToMove) {
    const int index = getInventoryObjectIndexByName(objectName);
    if (index >= 0) removeObjectAmountFromInventory(index, amountToMove);
}

void inventoryManager::useAmmoFromInventory(const std::string& weaponName, int amountToUse) {
    removeObjectAmountFromInventoryByName(weaponName, amountToUse);
}

// Only takes the units out of the inventory. The ammo check and the quick-access amounts come
// afterwards so that they run against the reduced slot.
void inventoryManager::sellObjectOnVendorSystem(int objectToMoveIndex, int amountToMove) {
    removeObjectAmountFromInventory(objectToMoveIndex, amountToMove);
    checkIfWeaponUseAmmoFromInventory();
    updateAllQuickAccessSlotsAmount();
}

void inventoryManager::moveObjectToBank(int objectToMoveIndex, int amountToMove) {
    removeObjectAmountFromInventory(objectToMoveIndex, amountToMove);
    checkIfWeaponUseAmmoFromInventory();
    updateAllQuickAccessSlotsAmount();
}

// Passing null clears the selection.
void inventoryManager::setCurrentInventoryObject(Shared<inventoryInfo> newObject) {
    currentInventoryObject = std::move(newObject);
}

void inventoryManager::setNewInventoryList(const List<Shared<inventoryInfo>>& newInventoryList) {
    // The number of slots stays as it is: 12 new records for 10 slots fill 10 and the last 2 are
    // ignored, while fewer records leave the remaining slots untouched.
    const int positions = std::min(inventoryList.count(), newInventoryList.count());
    for (int index = 0; index < positions; ++index)
        inventoryList[index] = makeShared<inventoryInfo>(*newInventoryList[index]);
    checkEmptySlots();
    updateFullInventorySlots();
}

// Bank and vendor menus

void inventoryManager::setCurrentInventoryBankSystem(Ref<SceneObject> inventoryBankGameObject) {
    if (mainInventoryBankUISystem) mainInventoryBankUISystem->setCurrentInventoryBankSystem(inventoryBankGameObject);
}

void inventoryManager::setCurrentVendorSystem(Ref<SceneObject> inventoryBankGameObject) {
    if (mainVendorUISystem) mainVendorUISystem->setCurrentVendorSystem(inventoryBankGameObject);
}

void inventoryManager::setCurrentInventoryBankObject(Ref<SceneObject> inventoryBankGameObject) {
    if (mainInventoryBankUISystem) mainInventoryBankUISystem->currentInventoryBankObject = inventoryBankGameObject;
}

void inventoryManager::setCurrentVendorObject(Ref<SceneObject> inventoryBankGameObject) {
    if (mainVendorUISystem) mainVendorUISystem->currentInventoryBankObject = inventoryBankGameObject;
}

void inventoryManager::openOrCloseInventoryBankMenu(bool state) {
    if (mainInventoryBankUISystem) mainInventoryBankUISystem->openOrCloseInventoryBankMenu(state);
}

// The player controller

bool inventoryManager::isFirstPersonActive() {
    return playerControllerManager && playerControllerManager->firstPersonActive;
}

void inventoryManager::setPausePlayerRotateToCameraDirectionOnFirstPersonActiveState(bool state) {
    if (playerControllerManager)
        playerControllerManager->setPausePlayerRotateToCameraDirectionOnFirstPersonActiveState(state);
}

void inventoryManager::setAnimatorState(bool state) {
    if (playerControllerManager) playerControllerManager->setAnimatorState(state);
}

// Durability

void inventoryManager::addOrRemoveDurabilityAmountToObjectByName(const std::string& objectName, float newAmount,
                                                                 bool setAmountAsCurrentValue) {
    // With durability checks switched off, the stored value is left alone.
    if (!checkDurabilityOnObjectEnabled) return;
    const int index = getInventoryObjectIndexByName(objectName);
    if (showDebugPrint)
        Log::debug("addOrRemoveDurabilityAmountToObjectByName {} {} {}", objectName, toText(newAmount),
                   toText(setAmountAsCurrentValue));
    if (index < 0) return;
    const Shared<inventoryInfo> slot = inventoryList[index];
    if (!slot->useDurability) return;

    // The amount is either the new value or a signed change: with 20 stored, -5 gives 15, or
    // counts as worn out when it is to be set as the value.
    const float durability = setAmountAsCurrentValue ? newAmount : slot->durabilityAmount + newAmount;
    if (durability <= 0) {
        slot->durabilityAmount = 0;
        // The outcomes at zero have an order: destroying wins over dropping, and both return
        // before the broken flag, the unequipping and the icon update. The last two settings can
        // apply together.
        if (destroyObjectsOnEmptyDurability) {
            removeObjectAmountFromInventoryByName(objectName, 1);
            return;
        }
        if (dropObjectsOnEmptyDurability) {
            dropEquipByName(objectName, 1, true, false);
            return;
        }
        if (setObjectsAsBrokenOnEmptyDurability) slot->objectIsBroken = true;
        if (unequipObjectOnEmptyDurability && slot->isEquipped) {
            // unEquipCurrentObject acts on the selection, so the worn-out slot has to become
            // current first. It stays selected afterwards.
            currentInventoryObject = slot;
            unEquipCurrentObject();
        }
    } else {
        slot->durabilityAmount = durability;
        // Any value above zero ends the broken state, not just a full repair.
        if (setObjectsAsBrokenOnEmptyDurability) slot->objectIsBroken = false;
    }

    if (const Ref<inventoryMenuIconElement> view = slot->menuIconElement) {
        if (view->durabilitySlider) {
            view->durabilitySlider->setValue(slot->durabilityAmount);
            if (view->objectBrokenIconGameObject) view->objectBrokenIconGameObject->setActive(slot->objectIsBroken);
        }
    }
}

// -1 means there is no value to report, because checks are off, the object is not held or it does
// not use durability. 0 is a real reading.
float inventoryManager::getDurabilityValueOnObjectByName(const std::string& objectName) {
    if (!checkDurabilityOnObjectEnabled) return -1;
    const int index = getInventoryObjectIndexByName(objectName);
    if (index < 0 || !inventoryList[index]->useDurability) return -1;
    return inventoryList[index]->durabilityAmount;
}

float inventoryManager::getMaxDurabilityValueOnObjectByName(const std::string& objectName) {
    if (!checkDurabilityOnObjectEnabled || !mainInventoryListManager) return -1;
    return mainInventoryListManager->getMaxDurabilityValueOnObjectByName(objectName);
}

// Objects that do not use durability are never reported as broken, whatever their flag says.
bool inventoryManager::isObjectBroken(int objectIndex) {
    if (!inventoryList.hasIndex(objectIndex)) return false;
    const inventoryInfo& slot = *inventoryList[objectIndex];
    return slot.useDurability && slot.objectIsBroken;
}

// Answers true when there is nothing to repair, which covers invalid positions and objects without
// durability. A slot at 80 of 100 gives false.
bool inventoryManager::isObjectDurabilityComplete(int objectIndex) {
    if (!inventoryList.hasIndex(objectIndex)) return true;
    const inventoryInfo& slot = *inventoryList[objectIndex];
    return !(slot.useDurability && slot.durabilityAmount < slot.maxDurabilityAmount);
}

// True means the object uses durability and the request was handled; it is also returned when the
// owning manager is absent and nothing was called.
bool inventoryManager::repairDurabilityObjectByIndex(int objectIndex) {
    if (!inventoryList.hasIndex(objectIndex)) return false;
    const inventoryInfo& slot = *inventoryList[objectIndex];
    if (showDebugPrint) Log::debug("check object to repair fully by index {}", slot.Name);
    if (!slot.useDurability) return false;

    // The owners report the full value back through the durability operation above.
    const std::string name = slot.Name;
    // A weapon has one owner, melee or otherwise, and returns here. The two tests below are
    // independent, so an object flagged as both armor and shield goes to both owners.
    if (slot.isWeapon) {
        if (slot.isMeleeWeapon) {
            if (mainMeleeWeaponsGrabbedManager) mainMeleeWeaponsGrabbedManager->repairObjectFully(name);
        } else if (weaponsManager) {
            weaponsManager->repairObjectFully(name);
        }
        return true;
    }
    if (slot.isArmorClothAccessory && mainInventoryCharacterCustomizationSystem) {
        if (showDebugPrint) Log::debug("repairing regular object {}", name);
        mainInventoryCharacterCustomizationSystem->repairObjectFully(name);
    }
    if (slot.isMeleeShield && mainMeleeWeaponsGrabbedManager)
        mainMeleeWeaponsGrabbedManager->repairObjectShieldFully(name);
    return true;
}

// Reports the result of a repair attempt: a failure only raises its event, while a success
// refreshes the selected object's icon before raising its own. Both events depend on
// useEventOnRepairCurrentObject, and neither is raised while durability checks are off.
void inventoryManager::updateUIAfterRepairingCurrentObjectSelectedOnInventoryMenu(bool state) {
    if (!checkDurabilityOnObjectEnabled) return;
    if (!state) {
        if (useEventOnRepairCurrentObject) eventOnUnableToRepairCurrentObject();
        return;
    }
    if (currentInventoryObject) {
        if (currentInventoryObject->menuIconElement)
            checkDurabilityStateOnInventoryIcon(currentInventoryObject, currentInventoryObject->menuIconElement);
        Log::info("update UI after repairing object {}", currentInventoryObject->Name);
    }
    if (useEventOnRepairCurrentObject) eventOnRepairCurrentObject();
}

}  // namespace Velmora
