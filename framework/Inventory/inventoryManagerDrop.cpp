/*
 * Takes objects out of the inventory and joins two of them into one. The drop methods work through
 * two shared members, currentInventoryObject and numberOfObjectsToUse: these are set first, then
 * dropCurrentObject(bool) lowers the amount, spawns the world object and refreshes the menu.
 * dropObject and fillDroppedPickup read the same members, so they must stay set until spawning is
 * over. Combining works on the pair in firstObjectToCombine and secondObjectToCombine. It either
 * makes the result at once or hands over to a custom behaviour, whose outcome is settled in
 * setCombineObjectsWithNewBehaviorResult.
 */
#include <algorithm>

#include "engine/Core/Random.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Layers.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Widget.h"
#include "framework/CharacterAspectCustomizationSystem/inventoryCharacterCustomizationSystem.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/Devices/deviceStringAction.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryMenuIconElement.h"
#include "framework/Inventory/inventoryObject.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

// The entry's own limit counts only while setMaximumAmountPerSlot is on. With an inventory limit
// of 10 and an entry limit of 4, the result is 4 with the flag and 10 without it.
int amountPerSlotOf(const inventoryInfo& entry, int inventoryAmountPerSlot) {
    return entry.setMaximumAmountPerSlot ? entry.maximumAmountPerSlot : inventoryAmountPerSlot;
}

// The search goes on after the inserted value, so a value that itself contains the placeholder
// cannot make the loop run for ever. The placeholder must not be empty, because an empty string is
// found at every position.
std::string replaceAll(std::string text, const std::string& placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

// Walks down from the root through the children, so a mesh nested at any depth gets the layer too.
void setLayerOnTree(Transform& root, int layer) {
    root.object().setLayer(layer);
    for (const Ref<Transform>& child : root.children()) setLayerOnTree(*child, layer);
}

}  // namespace

// Dropping

void inventoryManager::dropCurrentObject(bool instantiateInventoryObjectPrefab) {
    // Both currentInventoryObject and numberOfObjectsToUse must be set before the call. With no
    // entry, or an empty one, nothing changes, not even the count or the chooser menu.
    if (!currentInventoryObject || currentInventoryObject->amount <= 0) return;
    // Fixes the entry for the whole drop, even if a call below makes currentInventoryObject point
    // elsewhere.
    const Shared<inventoryInfo> entry = currentInventoryObject;

    entry->amount -= numberOfObjectsToUse;
    // An infinite entry of 1 that gives up one unit reaches 0 and is put back to 1, so it keeps
    // its slot. With dropSingleObjectOnInfiniteAmount it stays at 0 and is removed below. An
    // infinite entry of 5 that loses 2 simply becomes 3.
    if (entry->infiniteAmount && entry->amount < 1) entry->amount = dropSingleObjectOnInfiniteAmount ? 0 : 1;

    const Ref<SceneObject> dropTemplate = dropTemplateOf(*entry);
    if (instantiateInventoryObjectPrefab) {
        const Vec3 position = dropPositionOf(*entry);
        // For 3 units this spawns either one pickup that carries 3 or three pickups that carry 1
        // each.
        if (setTotalAmountWhenDropObject) {
            dropObject(dropTemplate, position, numberOfObjectsToUse);
        } else {
            for (int unit = 0; unit < numberOfObjectsToUse; unit++) dropObject(dropTemplate, position, 1);
        }
    }
    // The flag holds for one drop. Both dropTemplateOf and dropObject read it, so it is lowered
    // only after the spawning.
    dropOnlyObjectMeshActive = false;

    if (entry->amount < 1) {
        // Unequipping comes before the button is removed, because it still has to switch off the
        // icon on the entry's menu element.
        if (entry->canBeEquiped && entry->isEquipped) unequipLastUnitDropped(entry);
        removeButton(entry);
    } else {
        updateAmount(entry, entry->amount);
        // Topping up needs a limit to fill up to, so it is left out when a slot may hold any
        // amount.
        if (combineElementsAtDrop && !infiniteAmountPerSlot) topUpStackAfterDrop(entry);
    }

    checkInventoryAmountPerSpace();
    checkRemainigEmptyInventorySlots();
    checkEmptySlots();
    disableNumberOfObjectsToUseMenu();
    // Back to one unit for the next drop. This has to wait until the objects are spawned, since
    // dropObject uses the count to decide whether they scatter.
    numberOfObjectsToUse = 1;
    if (numberOfObjectsToUseText) numberOfObjectsToUseText->setText("1");
    checkCurrentUseInventoryObject();
    eventOnClickInventoryChange();
    checkIfWeaponUseAmmoFromInventory();
    updateAllQuickAccessSlotsAmount();
}

// The first case that applies wins: the bare mesh, then the entry's custom object, then the
// catalogue prefab. If the chosen source is null, emptyInventoryPrefab stands in. A custom drop
// with no object set therefore does not fall back to the catalogue.
Ref<SceneObject> inventoryManager::dropTemplateOf(const inventoryInfo& entry) {
    Ref<SceneObject> dropTemplate;
    if (dropOnlyObjectMeshActive)
        dropTemplate = entry.inventoryGameObject;
    else if (entry.useCustomObjectToDrop)
        dropTemplate = entry.customObjectToDrop;
    else if (mainInventoryListManager)
        dropTemplate = mainInventoryListManager->getInventoryPrefab(entry.inventoryGameObject);
    return dropTemplate ? dropTemplate : emptyInventoryPrefab;
}

Vec3 inventoryManager::dropPositionOf(const inventoryInfo& entry) const {
    const Transform& character = transform();
    const Vec3 offset = entry.dropObjectOffset;
    if (offset == Vec3{}) return character.position() + character.forward() + character.up();
    return character.position() + character.forward() * offset.z + character.up() * offset.y +
           character.right() * offset.x;
}

// Takes the object off the character when its last unit leaves. The flag, the stored slot index
// and the icon are reset at the end in every case, because the entry is about to be removed.
void inventoryManager::unequipLastUnitDropped(const Shared<inventoryInfo>& entry) {
    const Ref<SceneObject> player = Ref(object());
    if (entry->isWeapon) {
        if (!entry->isMeleeWeapon) {
            if (weaponsManager) weaponsManager->unequipWeapon(entry->Name, weaponsManager->usingDualWeapon, true);
        } else {
            if (mainMeleeWeaponsGrabbedManager) mainMeleeWeaponsGrabbedManager->unEquipMeleeWeapon(entry->Name, false);
            // Also clears the quick-access slot. It looks the entry up by name and takes the first
            // equipped match, which may be another slot, so the dropped entry is still reset by
            // itself below.
            unEquipObjectByName(entry->Name);
        }
        if (const Ref<inventoryObject> behaviour = catalogueInventoryObjectOf(*entry))
            behaviour->setObjectEquippedStateOnInventoryOnNewBehavior(player, false);
    } else {
        if (showDebugPrint) Log::info("function to unequip the future armor/cloth system");
        const Ref<inventoryObject> behaviour = catalogueInventoryObjectOf(*entry);
        // If the behaviour refuses, the quick-access slot is left as it is, but the entry still
        // ends up unequipped.
        if (behaviour && behaviour->setObjectEquippedStateOnInventoryOnNewBehavior(player, false)) {
            // Reading the category can switch the customizing mode on, so the mode is noted before
            // and put back after.
            const bool customizingBefore = isCustomizingCharacterActive();
            readPieceTemplateAndCategory(*entry);
            clearQuickAccessSlotOfUnequippedObject(*entry, true);
            restoreCustomizingCharacterMode(customizingBefore);
        }
    }
    entry->isEquipped = false;
    entry->quickAccessSlotIndex = -1;
    if (entry->menuIconElement && entry->menuIconElement->equipedIcon)
        entry->menuIconElement->equipedIcon->setActive(false);
}

// Refills the slot that was dropped from with units of the same name held in a later slot. Earlier
// slots are not touched.
void inventoryManager::topUpStackAfterDrop(const Shared<inventoryInfo>& entry) {
    // If the entry is not in the list, the position equals the list size, neither search runs, and
    // only the panel is refreshed.
    const int position = int(std::find(inventoryList.begin(), inventoryList.end(), entry) - inventoryList.begin());
    Shared<inventoryInfo> other;
    // Partly filled slots are used up first, the nearest one leading.
    for (int index = position + 1; index < int(inventoryList.size()) && !other; index++) {
        const Shared<inventoryInfo>& slot = inventoryList[index];
        if (slot->Name == entry->Name && slot->amount < amountPerSlotOf(*slot, amountPerSlot)) other = slot;
    }
    // Only when no partly filled slot exists is a full one broken into, starting from the end of
    // the list.
    for (int index = int(inventoryList.size()) - 1; index > position && !other; index--) {
        const Shared<inventoryInfo>& slot = inventoryList[index];
        if (slot->Name == entry->Name && slot->amount == amountPerSlotOf(*slot, amountPerSlot)) other = slot;
    }
    if (other) {
        // With a limit of 10 and 4 left here, there is room for 6. Another slot of 8 gives 6 and
        // keeps 2; another slot of 5 gives everything, making 9 here, and is removed.
        const int room = amountPerSlotOf(*entry, amountPerSlot) - entry->amount;
        if (room < other->amount) {
            entry->amount += room;
            other->amount -= room;
        } else {
            entry->amount += other->amount;
            other->amount = 0;
            removeButton(other);
        }
    }
    updateAmountsInventoryPanel();
}

// Spawns one world object that stands for the given amount. Spawning is skipped when there is no
// template.
void inventoryManager::dropObject(Ref<SceneObject> objectToDrop, Vec3 positionToInstantiate, int amount) {
    if (!objectToDrop) return;
    // The test is on the count of the whole drop, not on the amount passed in, so a single pickup
    // that carries 3 units also lands at a random point.
    if (numberOfObjectsToUse > 1) {
        // Several units scatter round the point ahead of the character; the object's own offset is not used then.
        const Transform& character = transform();
        positionToInstantiate = character.position() + character.forward() + character.up() +
                                Random::insideUnitSphere() * maxRadiusToInstantiate;
    }
    const Ref<SceneObject> dropped = instantiate(objectToDrop, positionToInstantiate, Quat{});
    dropped->setActive(true);
    // When a drop spawns several objects, this ends up holding the last of them, which
    // carryPhysicalObjectFromInventory and getLastObjectDropped rely on.
    lastObjectDropped = dropped;

    const Ref<inventoryObject> droppedRecord = dropped->getComponentInChildren<inventoryObject>(Inactive::Include);
    // An object with an inventory record is treated as a pickup and is finished here. The body and
    // layer steps below are for plain objects.
    if (droppedRecord) {
        if (currentInventoryObject) fillDroppedPickup(*dropped, *droppedRecord, amount);
        return;
    }
    // The children are searched too, inactive ones included, so a model that already has a body
    // further down does not get a second one on its root.
    if (!dropped->getComponentInChildren<Rigidbody>(Inactive::Include)) dropped->addComponent<Rigidbody>();
    if (dropOnlyObjectMeshActive) {
        if (weaponsManager)
            weaponsManager->setWeaponPartLayerFromCameraView(dropped, false);
        else
            setLayerOnTree(dropped->transform(), Layers::standard);
    }
}

// Makes the spawned pickup describe the entry it came from. currentInventoryObject must not be
// null, which dropObject checks before the call.
void inventoryManager::fillDroppedPickup(SceneObject& dropped, inventoryObject& droppedRecord, int amount) {
    const inventoryInfo& entry = *currentInventoryObject;
    // By now the entry's amount has already been lowered by the drop, so the copy shows what is
    // left. The number of units dropped reaches the pickup through setPickUpAmount instead.
    droppedRecord.inventoryObjectInfo = inventoryInfo(entry);
    if (droppedRecord.inventoryObjectInfo.storeTotalAmountPerUnit) droppedRecord.inventoryObjectInfo.amountPerUnit = 1;

    if (const Ref<pickUpObject> pickup = dropped.getComponent<pickUpObject>()) {
        pickup->amountPerUnit = entry.amountPerUnit;
        // With 30 per unit, the pickup multiplies by units only if storeTotalAmountPerUnit is off.
        // With it on, the record above says 1 per unit and this flag is false.
        pickup->useAmountPerUnit =
            entry.amountPerUnit > 0 && !droppedRecord.inventoryObjectInfo.storeTotalAmountPerUnit;
        pickup->setPickUpAmount(amount);
        if (checkDurabilityOnObjectEnabled && entry.useDurability)
            pickup->setDurabilityInfo(true, durabilityOfDroppedObject(entry), entry.maxDurabilityAmount);
    }

    dropped.setName(entry.Name + " (inventory)");
    if (const Ref<deviceStringAction> prompt = dropped.getComponentInChildren<deviceStringAction>(Inactive::Include))
        prompt->deviceName = entry.Name;
    droppedRecord.eventOnDropObjectNewBehaviour(Ref(object()));
    eventOnInventoryListChange();
}

// Asks the manager that holds the object for its present durability, as the value stored in the
// entry may be older. The drop calls this before it unequips anything.
float inventoryManager::durabilityOfDroppedObject(const inventoryInfo& entry) {
    float durability = entry.durabilityAmount;
    if (entry.isWeapon) {
        if (entry.isMeleeWeapon) {
            if (mainMeleeWeaponsGrabbedManager)
                durability = mainMeleeWeaponsGrabbedManager->getDurabilityAmountStateOnObjectByName(entry.Name);
        } else if (weaponsManager) {
            durability = weaponsManager->getDurabilityAmountStateOnObjectByName(entry.Name);
        }
    } else {
        if (entry.isArmorClothAccessory && mainInventoryCharacterCustomizationSystem)
            durability = mainInventoryCharacterCustomizationSystem->getDurabilityAmountStateOnObjectByName(entry.Name);
        // An entry flagged both as clothing and as a shield ends with the shield's value, because
        // this check runs last.
        if (entry.isMeleeShield && mainMeleeWeaponsGrabbedManager)
            durability = mainMeleeWeaponsGrabbedManager->getDurabilityAmountStateOnObjectShieldByName(entry.Name);
    }
    // A negative answer means that the manager has no value to give, so the stored one is used: -1
    // with 40 stored gives 40.
    return durability < 0 ? entry.durabilityAmount : durability;
}

void inventoryManager::dropCurrentObject(Ref<engine::Widget> menuPosition) {
    // A single unit leaves nothing to choose, so it is dropped at once even when the chooser is in
    // use.
    const bool chooseFirst =
        activeNumberOfObjectsToUseMenu && (!currentInventoryObject || currentInventoryObject->amount > 1);
    if (!chooseFirst) {
        dropCurrentObject(true);
        return;
    }
    // The first press opens the chooser beside the button; the second, at the same place, drops what it shows.
    const bool chooserShownThere = numberOfObjectsToUseMenu && numberOfObjectsToUseMenu->active() &&
                                   numberOfObjectsToUseMenuRectTransform && menuPosition &&
                                   numberOfObjectsToUseMenuRectTransform->offset() == menuPosition->offset();
    if (chooserShownThere) {
        dropCurrentObject(true);
        // dropCurrentObject closes the chooser too, but not when it returns early for a missing or
        // empty entry.
        disableNumberOfObjectsToUseMenu();
    } else {
        enableNumberOfObjectsToUseMenu(menuPosition);
    }
}

void inventoryManager::dropAllUnitsObjectAtOnce() {
    if (!currentInventoryObject) return;
    numberOfObjectsToUse = currentInventoryObject->amount;
    dropCurrentObject(true);
}

// Takes the full amount without spawning anything. An infinite entry still goes back to 1 unless
// dropSingleObjectOnInfiniteAmount is on.
void inventoryManager::discardCurrentObject() {
    if (!currentInventoryObject) return;
    numberOfObjectsToUse = currentInventoryObject->amount;
    dropCurrentObject(false);
}

// Drops the whole amount into the world and then picks the spawned object up in the character's
// hands. If the units were spawned one by one, only the last is carried.
void inventoryManager::carryPhysicalObjectFromInventory() {
    if (!currentInventoryObject || !currentInventoryObject->inventoryGameObject) return;
    numberOfObjectsToUse = currentInventoryObject->amount;
    dropCurrentObject(true);
    openOrCloseInventory(false);
    if (!lastObjectDropped) return;
    if (const Ref<inventoryObject> carried =
            lastObjectDropped->getComponentInChildren<inventoryObject>(Inactive::Include))
        carried->carryPhysicalObjectFromInventory(Ref(object()));
}

void inventoryManager::dropEquipByName(const std::string& equipName, int amount, bool instantiateInventoryObjectPrefab,
                                       bool dropOnlyObjectMesh) {
    // The last match: with the same object equipped twice, the later slot goes.
    Shared<inventoryInfo> entry;
    for (const Shared<inventoryInfo>& slot : inventoryList)
        if (slot->canBeEquiped && slot->isEquipped && slot->Name == equipName) entry = slot;
    if (!entry) return;
    // The entry found becomes the current object and stays so after the call, since the drop works
    // on that member.
    currentInventoryObject = entry;
    dropOnlyObjectMeshActive = dropOnlyObjectMesh;
    numberOfObjectsToUse = amount;
    dropCurrentObject(instantiateInventoryObjectPrefab);
}

void inventoryManager::dropAllInventory() {
    emptyInventory(true);
}

void inventoryManager::removeAllInventoryWithoutDrops() {
    emptyInventory(false);
}

// Drops the full amount of one slot after another, outside the editor's stopped state only.
// Infinite entries can survive this, as a drop may set them back to 1.
void inventoryManager::emptyInventory(bool instantiateInventoryObjectPrefab) {
    if (!Application::isPlaying()) return;
    // Goes from the end so that removing a slot does not shift the ones still to be visited.
    for (int index = int(inventoryList.size()) - 1; index >= 0; index--) {
        // One drop can remove more than its own slot, for example when topping up empties another,
        // so the index is checked against the present size.
        if (index >= int(inventoryList.size())) continue;
        currentInventoryObject = inventoryList[index];
        numberOfObjectsToUse = currentInventoryObject->amount;
        dropCurrentObject(instantiateInventoryObjectPrefab);
    }
    // An empty slot is skipped before the count goes back to 1, and the next drop would take nothing.
    numberOfObjectsToUse = 1;
}

// Raises the drop event for an object that did not come through fillDroppedPickup, which raises it
// by itself.
void inventoryManager::checkObjectDroppedEvent(Ref<SceneObject> currentObjectDropped) {
    if (!currentObjectDropped) return;
    if (const Ref<inventoryObject> dropped =
            currentObjectDropped->getComponentInChildren<inventoryObject>(Inactive::Include))
        dropped->eventOnDropObjectNewBehaviour(Ref(object()));
}

Ref<SceneObject> inventoryManager::getLastObjectDropped() {
    return lastObjectDropped;
}

Ref<SceneObject> inventoryManager::getInventoryPrefab(Ref<SceneObject> inventoryGameObject) {
    return mainInventoryListManager ? mainInventoryListManager->getInventoryPrefab(inventoryGameObject) : nullptr;
}

// Combining

void inventoryManager::setCombiningObjectsState(bool state) {
    // An entry that cannot be combined leaves the combining mode as it was, whichever state is
    // asked for.
    if (!currentInventoryObject || !currentInventoryObject->inventoryGameObject ||
        !currentInventoryObject->canBeCombined)
        return;
    combiningObjects = state;
    setCombineIcontPressedState(state, currentInventoryObject);
    checkInventoryOptionsOnSlot(false);
}

// Ends the choosing mode and tries the chosen pair. The local copies keep both entries at hand
// while tryToCombine clears the members.
void inventoryManager::combineCurrentObject() {
    combiningObjects = false;
    const Shared<inventoryInfo> first = firstObjectToCombine;
    const Shared<inventoryInfo> second = secondObjectToCombine;
    // With only one object chosen, that choice is kept.
    if (!first || !second) return;

    if (first->inventoryGameObject && second->inventoryGameObject && first != second) {
        const bool combined = tryToCombine(first, second);
        // True means that the pair needs no clearing here: it was used, handed to a behaviour, or
        // kept because there was no space.
        if (combined) return;
    }
    disableObjectsToCombineIcon();
    firstObjectToCombine = nullptr;
    secondObjectToCombine = nullptr;
}

// Returns false only when the two do not fit together, which tells the caller to clear the choice.
// A lack of space returns true, so the player can make room and try again.
bool inventoryManager::tryToCombine(const Shared<inventoryInfo>& first, const Shared<inventoryInfo>& second) {
    const bool newBehavior = first->useNewBehaviorOnCombine || second->useNewBehaviorOnCombine;
    // It is enough that one of the two names the other as its partner. A custom behaviour does not
    // need this match.
    const bool paired =
        first->objectToCombine == second->inventoryGameObject || first->inventoryGameObject == second->objectToCombine;
    Ref<inventoryObject> behaviour;
    Shared<inventoryInfo> result;
    bool able = first->canBeCombined && second->canBeCombined && (newBehavior || paired);

    if (able && newBehavior) {
        // If both have a custom behaviour, the first one chosen acts.
        const Shared<inventoryInfo> acting = first->useNewBehaviorOnCombine ? first : second;
        const Shared<inventoryInfo> other = acting == first ? second : first;
        // When both name a partner, the behaviour is read from the object that the other one
        // names. Otherwise the acting object's catalogue record supplies it.
        if (first->objectToCombine && second->objectToCombine) {
            if (other->objectToCombine)
                behaviour = other->objectToCombine->getComponentInChildren<inventoryObject>(Inactive::Include);
        } else {
            behaviour = catalogueInventoryObjectOf(*acting);
        }
        // Kept in members because setCombineObjectsWithNewBehaviorResult reads them later to know
        // which entry to charge and which name to show.
        firstObjectCombinedOnNewBehavior = acting;
        secondObjectCombinedOnNewBehavior = other;
        able = bool(behaviour);
    } else if (able) {
        // Only the first object's combinedObject is read, so the order of choosing matters when
        // just one of the two names a result.
        const Ref<inventoryObject> combinedRecord =
            first->combinedObject ? first->combinedObject->getComponentInChildren<inventoryObject>(Inactive::Include)
                                  : nullptr;
        // A pairing without a result is a catalogue set-up error: it combines into nothing.
        able = bool(combinedRecord);
        if (combinedRecord) result = makeShared<inventoryInfo>(combinedRecord->inventoryObjectInfo);
    }

    if (!able) {
        if (!unableToCombineMessage.empty())
            showObjectMessage(unableToCombineMessage, combineObjectMessageTime, combinedObjectMessage);
        checkCurrentUseInventoryObject();
        return false;
    }

    // A last unit frees its slot for the result, unless the object never runs out and keeps it.
    const auto freesItsSlot = [](const inventoryInfo& entry) { return entry.amount == 1 && !entry.infiniteAmount; };
    // With no free slots, two stacks of 3 have no room for the result, while a stack of 3 and a
    // last unit do.
    const bool room = infiniteSlots || freesItsSlot(*first) || freesItsSlot(*second) || getNumberOfFreeSlots() > 0;
    if (!room) {
        if (!notEnoughSpaceToCombineMessage.empty())
            showObjectMessage(notEnoughSpaceToCombineMessage, combineObjectMessageTime, combinedObjectMessage);
        checkCurrentUseInventoryObject();
        return true;  // The pair stays chosen.
    }

    if (!second->combinedObjectMessage.empty())
        showObjectMessage(second->combinedObjectMessage, combineObjectMessageTime, combinedObjectMessage);
    setCombineIcontPressedState(false, first);

    // No units are taken on this path; that happens in setCombineObjectsWithNewBehaviorResult once
    // the amount is known.
    if (behaviour) {
        behaviour->combineObjectsOnNewBehavior(Ref(object()), *firstObjectCombinedOnNewBehavior);
        return true;
    }

    // Each side pays one unit, and an infinite one never falls below 1. This runs before the
    // result is added, so that a used-up entry has already given its slot back.
    for (const Shared<inventoryInfo>& used : {first, second}) {
        used->amount = used->infiniteAmount ? std::max(1, used->amount - 1) : used->amount - 1;
        updateAmount(used, used->amount);
        if (used->amount <= 0) removeButton(used);
    }
    addObjectToInventory(*result, 1, -1);
    firstObjectToCombine = nullptr;
    secondObjectToCombine = nullptr;
    // Selects the first slot that holds the result by pressing its button, so the menu shows the
    // new object.
    for (const Shared<inventoryInfo>& slot : inventoryList) {
        if (slot->inventoryGameObject != result->inventoryGameObject) continue;
        if (slot->button) getPressedButton(slot->button);
        break;
    }
    eventOnClickInventoryChange();
    eventOnInventoryListChange();
    checkCurrentUseInventoryObject();
    return true;
}

// Settles a combination made by a custom behaviour: amountPicked is how much the other object
// took. The chosen pair is cleared whatever the outcome.
void inventoryManager::setCombineObjectsWithNewBehaviorResult(int amountPicked, bool combinedSuccessfully) {
    const Shared<inventoryInfo> acting = firstObjectCombinedOnNewBehavior;
    const Shared<inventoryInfo> other = secondObjectCombinedOnNewBehavior;
    if (showDebugPrint)
        Log::info("{} {} {}", acting ? acting->Name : "", amountPicked, combinedSuccessfully ? "True" : "False");

    if (combinedSuccessfully && acting) {
        // Success with nothing taken means that the other object is full, so the acting entry
        // loses no units.
        if (amountPicked < 1) {
            if (!canBeCombinedButObjectIsFullMessage.empty())
                showObjectMessage(
                    replaceAll(canBeCombinedButObjectIsFullMessage, "-OBJECTNAME-", other ? other->Name : ""),
                    usedObjectMessageTime, usedObjectMessage);
        } else {
            if (!acting->newBehaviorOnCombineMessage.empty()) {
                // With 30 per unit and 12 taken, the one-unit setting shows 30 and removes 1 unit.
                // Without it, the message shows 12 and 12 units are removed.
                const int shownAmount = acting->useOneUnitOnNewBehaviourCombine ? acting->amountPerUnit : amountPicked;
                std::string message =
                    replaceAll(acting->newBehaviorOnCombineMessage, "-OBJECT-", other ? other->Name : "");
                message = replaceAll(message, "-AMOUNT-", std::to_string(shownAmount));
                showObjectMessage(message, usedObjectMessageTime, usedObjectMessage);
            }
            acting->amount -= acting->useOneUnitOnNewBehaviourCombine ? 1 : amountPicked;
            if (acting->infiniteAmount && acting->amount < 1) acting->amount = 1;
            updateAmount(acting, acting->amount);
            if (acting->amount <= 0) removeButton(acting);
        }
        eventOnInventoryListChange();
    } else if (!combinedSuccessfully) {
        if (!unableToCombineMessage.empty())
            showObjectMessage(unableToCombineMessage, usedObjectMessageTime, usedObjectMessage);
    }
    firstObjectToCombine = nullptr;
    secondObjectToCombine = nullptr;
    eventOnClickInventoryChange();
}

void inventoryManager::setCombineIcontPressedState(bool state, Shared<inventoryInfo> inventoryObjectToCombine) {
    if (!inventoryObjectToCombine || !inventoryObjectToCombine->menuIconElement) return;
    // Only switching the icon on needs a game object; an icon can still be switched off without
    // one.
    if (!inventoryObjectToCombine->inventoryGameObject && state) return;
    if (const Ref<SceneObject> icon = inventoryObjectToCombine->menuIconElement->combineIcon) icon->setActive(state);
}

void inventoryManager::disableObjectsToCombineIcon() {
    for (const Shared<inventoryInfo>& entry : {firstObjectToCombine, secondObjectToCombine})
        if (entry && entry->inventoryGameObject) setCombineIcontPressedState(false, entry);
}

Shared<inventoryInfo> inventoryManager::getCurrentFirstObjectToCombine() {
    return firstObjectToCombine;
}

Shared<inventoryInfo> inventoryManager::getCurrentSecondObjectToCombine() {
    return secondObjectToCombine;
}

// Null while nothing is selected. The caller shares the entry itself and not a copy, so changes
// made through it are seen here.
Shared<inventoryInfo> inventoryManager::getCurrentInventoryObjectInfo() {
    return currentInventoryObject;
}

}  // namespace Velmora
