/*
 * Takes objects into a slot-based inventory and keeps the slot records and their menu views in
 * step. A pickup passes a weight check, is stacked onto a slot of the same kind or put in free
 * slots, and then has oversized stacks split. Steps that refuse units record them in
 * inventoryAmountNotTaken, and the amount reported as taken is the requested amount minus that
 * count. Slots live in inventoryList, where an amount of 0 marks a free one, and their views are
 * matched to them by position through menuIconElementList. With infiniteSlots the list grows on
 * each store and is trimmed of empty slots, otherwise it is topped up to inventorySlotAmount.
 */
#include "engine/Core/Format.h"
#include "engine/Core/Scalar.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RawPicture.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryMenuIconElement.h"
#include "framework/Inventory/inventoryObject.h"
#include "framework/Inventory/inventoryWeightManager.h"
#include "framework/Inventory/useInventoryObject.h"
#include "framework/LocalizationSystem/gameLanguageSelector.h"
#include "framework/LocalizationSystem/inventoryLocalizationManager.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

// Placeholder texts for a fresh slot. Code that looks for a free slot tests the amount, not this
// name, yet a lookup by name does compare against it.
const char* const emptySlotName = "Empty Slot";
const char* const emptySlotDescription = "It is an empty slot";
/// A kind with its own stack limit is stored in at most this many portions at once.
constexpr int maximumPortionsOfOnePickup = 101;

// Parts of a view may be unset, so callers hand them over untested and a null one is skipped.
void show(const Ref<SceneObject>& object, bool state) {
    if (object) object->setActive(state);
}

// As with show, a null label is ignored. The text is taken by value so that temporaries can be
// moved into the label.
void write(const Ref<Label>& label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

// Picking up

int inventoryManager::tryToPickUpObject(const inventoryInfo& inventoryObjectToPickup) {
    // Both results of the previous pickup are reset first, because the refusal count is only added
    // to in several places and would otherwise carry over.
    lastInventoryObjectPickedName.clear();
    inventoryAmountNotTaken = 0;
    const Shared<inventoryInfo> copy = makeShared<inventoryInfo>(inventoryObjectToPickup);
    // While this is set, addObjectToInventory and reOrderInventoryList charge units they can't
    // place to inventoryAmountNotTaken. It must be set before anything is stored and cleared once
    // the count has been read.
    currentPickUpObjectInfo = copy;
    if (showDebugPrint) {
        Log::debug("current object to pick {} with amount {}", copy->Name, copy->amount);
        Log::debug("durability info {} {}", toText(copy->useDurability), toText(copy->durabilityAmount));
    }

    // Example: 10 units are offered and the weight allows 7, so 3 are refused here. With two free
    // slots holding 3 each, one more is refused while storing, and the method returns 10 - 4 = 6.
    int amountToTake = copy->amount;
    if (checkIfPickupFitsTheWeightLimit(*copy, amountToTake)) storePickedUnits(*copy, amountToTake);

    // Storing may leave a stack above its limit, so this split has to run before the taken amount
    // is worked out: it can still refuse units.
    checkInventoryAmountPerSpace();
    checkRemainigEmptyInventorySlots();

    const int amountTaken = copy->amount - inventoryAmountNotTaken;
    if (showDebugPrint)
        Log::debug("total amount picked {} of inventory object {} which has {}", amountTaken, copy->Name, copy->amount);
    // Stays empty when nothing was taken, so the name also tells whether the last pickup had any
    // effect.
    if (amountTaken > 0) lastInventoryObjectPickedName = copy->Name;
    currentPickUpObjectInfo = nullptr;

    // New slots get their views before checkEmptySlots reorders the list, since that call hands
    // out views again by position and removes the slots with amount 0.
    if (infiniteSlots) {
        createViewsForTheLastSlotsWithoutView();
        checkEmptySlots();
    }
    updateAmountsInventoryPanel();
    checkCurrentUseInventoryObject();
    equipPickedWeapon(inventoryObjectToPickup, amountTaken);
    if (examiningObject) examineCurrentObject(false);

    eventOnClickInventoryChange();
    checkIfWeaponUseAmmoFromInventory();
    if (isShowWeaponSlotsAlwaysActive()) updateAllQuickAccessSlotsAmount();
    eventOnInventoryListChange();
    return amountTaken;
}

// Returns true when storing may go on, with amountToTake lowered to what the weight allows. On
// false the whole amount is counted as not taken and the caller must not use amountToTake. Without
// the weight option or a weight manager there is no limit and amountToTake is left alone.
bool inventoryManager::checkIfPickupFitsTheWeightLimit(const inventoryInfo& copy, int& amountToTake) {
    if (!checkWeightLimitToPickObjects || !mainInventoryWeightManager) return true;
    inventoryWeightManager& weight = *mainInventoryWeightManager;

    const int fitting = weight.checkIfCanCarryObjectWeight(copy);
    if (showDebugPrint) Log::debug("amount which can be taken {}", fitting);
    std::string refusal;
    bool refused = fitting < 1;
    if (refused) {
        refusal = weightLimitReachedMessage;
    } else {
        amountToTake = fitting;
        // A partial fit is not a refusal: with 10 offered and 7 fitting, 3 are noted here and
        // storing adds its own refusals on top.
        inventoryAmountNotTaken = copy.amount - fitting;
        if (showDebugPrint) Log::debug("amount not taken {}", inventoryAmountNotTaken);
        // Even when some units fit, the object can be turned down for its single weight, with a
        // different message.
        if (!weight.checkIfCanCarrySingleObjectWeight(copy)) {
            refused = true;
            refusal = objectTooMuchHeavyToCarryMessage;
            if (showDebugPrint) Log::debug("object too much heavy");
        }
        if (showDebugPrint) Log::debug("total amount taken {}", fitting);
    }
    if (!refused) return true;

    // Assigned rather than added, because it replaces the partial count that may have been set
    // above.
    inventoryAmountNotTaken = copy.amount;
    if (!refusal.empty()) showObjectMessage(refusal, usedObjectMessageTime, usedObjectMessage);
    if (showDebugPrint) Log::debug("this object can't be carried");
    return false;
}

// Chooses between growing an existing stack and filling free slots. Units that find no place end
// up in inventoryAmountNotTaken, which may already hold the units refused for weight.
void inventoryManager::storePickedUnits(const inventoryInfo& copy, int amountToTake) {
    if (infiniteAmountPerSlot) {
        // The -1 is a filler: with infiniteAmountPerSlot, addAmountToInventorySlot does not
        // compare slot amounts.
        addAmountToInventorySlot(copy, -1, amountToTake);
        return;
    }
    // Zero means a full stack of this kind exists, which still takes the stacking path; only a
    // negative result leads on to the free slots.
    const int room = freeSpaceInSlot(copy.inventoryGameObject);
    if (room >= 0) {
        // The whole amount goes onto the stack; normalising splits off what exceeds its limit.
        if (showDebugPrint) Log::debug("same slot type, full or with space");
        // Limit minus room gives back the amount the found slot holds, which is how the callee
        // recognises it. Example: with a limit of 10 and 4 units in the slot, room is 6 and the
        // search is for 4. Adding 9 makes 13, later split into 10 and 3.
        addAmountToInventorySlot(copy, getMaximumAmountPerSlot(copy) - room, amountToTake);
        return;
    }
    if (getNumberOfFreeSlots() < 1) {
        if (showDebugPrint) Log::debug("no slots available");
        // Nothing is stored on this path, so the full offered amount replaces any count left by
        // the weight check.
        inventoryAmountNotTaken = copy.amount;
        return;
    }
    if (showDebugPrint) Log::debug("empty slots available");
    // Without a limit of its own the kind goes into one slot whole, and
    // checkInventoryAmountPerSpace later splits it by the general amountPerSlot.
    if (!copy.setMaximumAmountPerSlot) {
        addObjectToInventory(copy, amountToTake, -1);
        return;
    }
    // Example: 7 units with a limit of 3 are stored as 3, 3 and 1, one free slot each.
    const int portionSize = copy.maximumAmountPerSlot;
    int remaining = amountToTake;
    for (int portion = 0; portion < maximumPortionsOfOnePickup && remaining > 0; ++portion) {
        if (getNumberOfFreeSlots() < 1) break;
        const int units = std::min(remaining, portionSize);
        // A limit of zero or less gives no usable portion, so the loop ends and the units count as
        // not taken.
        if (units < 1) break;
        addObjectToInventory(copy, units, -1);
        remaining -= units;
    }
    // Units left over, also beyond the last portion, stay with the giver rather than vanish.
    inventoryAmountNotTaken += remaining;
}

// Equips a weapon straight after pickup, provided at least one unit was taken. With
// equipPickedWeaponOnlyItNotPreviousWeaponEquipped set, a weapon of the same class, melee or not,
// must not be in use already, and the manager for that class must be present to tell.
void inventoryManager::equipPickedWeapon(const inventoryInfo& picked, int amountTaken) {
    if (!equipWeaponsWhenPicked || equipWeaponsWhenPickedPaused) return;
    const bool allowed = !equipPickedWeaponOnlyItNotPreviousWeaponEquipped || !picked.isWeapon ||
                         (picked.isMeleeWeapon && mainMeleeWeaponsGrabbedManager &&
                          !mainMeleeWeaponsGrabbedManager->characterIsCarryingWeapon()) ||
                         (!picked.isMeleeWeapon && weaponsManager && !weaponsManager->isUsingWeapons());
    if (!allowed || amountTaken < 1 || !picked.canBeEquiped || !picked.isWeapon) return;

    if (picked.isMeleeWeapon) {
        // The selection becomes a separate copy of the picked record, not the slot in
        // inventoryList, so changes made through it do not reach the stored slot.
        currentInventoryObject = makeShared<inventoryInfo>(picked);
        equipCurrentObject();
        return;
    }
    if (!weaponsManager || !weaponsManager->drawWeaponWhenPicked) return;
    currentInventoryObject = makeShared<inventoryInfo>(picked);
    // The flag is raised only around equipCurrentObject, so that code running inside the call can
    // tell an equip caused by a pickup from another one.
    weaponsManager->equippingPickedWeaponActive = true;
    equipCurrentObject();
    weaponsManager->equippingPickedWeaponActive = false;
}

// Uses customAmountToUse as the amount for one pickup and then puts it back to 1. An unknown name
// returns before that, so the custom amount stays set for the next call.
void inventoryManager::tryToPickUpObjectByName(const std::string& objectName) {
    const Shared<inventoryInfo> record = getInventoryInfoByName(objectName);
    if (!record) return;
    if (showDebugPrint) Log::debug("{}", customAmountToUse);
    record->amount = customAmountToUse;
    tryToPickUpObject(*record);
    customAmountToUse = 1;
}

// Returns -1 for a name that has no record, which differs from 0, where the object is known but
// nothing was taken.
int inventoryManager::tryToPickUpObjectByName(const std::string& objectName, int objectAmount) {
    const Shared<inventoryInfo> record = getInventoryInfoByName(objectName);
    if (!record) return -1;
    record->amount = objectAmount;
    return tryToPickUpObject(*record);
}

void inventoryManager::setCustomAmountToUse(float customAmount) {
    customAmountToUse = toInt(customAmount);
}

// Storing and stacking

void inventoryManager::addObjectToInventory(const inventoryInfo& objectToAdd, int amountToTake, int index) {
    if (infiniteSlots) {
        // An unlimited inventory gets its slot just before use, so the search below finds an empty
        // one. If the store is then refused, checkEmptySlots drops the unused slot at the end of
        // the pickup.
        addNewInventorySlot();
        createViewsForSlotsWithoutButton(inventoryList.count());
    }
    const int target =
        index >= 0 ? index
                   : inventoryList.indexWhere([](const Shared<inventoryInfo>& slot) { return slot->amount == 0; });
    const Shared<inventoryInfo> catalogueRecord =
        target >= 0 && inventoryList.hasIndex(target) && mainInventoryListManager
            ? mainInventoryListManager->getInventoryInfoFromInventoryGameObject(objectToAdd.inventoryGameObject)
            : nullptr;
    if (!catalogueRecord) {
        if (currentPickUpObjectInfo) inventoryAmountNotTaken += amountToTake;
        return;
    }

    const Shared<inventoryInfo> slot = inventoryList[target];
    const inventoryInfo catalogueCopy(*catalogueRecord);
    // The general data comes from the catalogue, but amount, amount per unit and durability belong
    // to this particular object and so must be written after the copy.
    slot->copyInventoryObject(*slot, catalogueCopy);
    slot->amount = amountToTake;
    // When the kind stores a total, a positive amount per unit is written as 0, which makes the
    // view show the plain amount without a per-unit part.
    slot->amountPerUnit =
        slot->storeTotalAmountPerUnit && objectToAdd.amountPerUnit > 0 ? 0 : objectToAdd.amountPerUnit;
    slot->durabilityAmount = objectToAdd.durabilityAmount;
    refreshSlotView(slot);
}

// Adds to the first slot of this kind whose amount equals currentSlotAmount, and falls back to a
// new slot if none matches. The limit is not checked here, so a caller must run
// checkInventoryAmountPerSpace afterwards. Of two stacks with equal amounts, the earlier one
// grows.
void inventoryManager::addAmountToInventorySlot(const inventoryInfo& objectInfo, int currentSlotAmount,
                                                int extraAmount) {
    for (int index = 0; index < inventoryList.count(); ++index) {
        const Shared<inventoryInfo> slot = inventoryList[index];
        if (slot->inventoryGameObject != objectInfo.inventoryGameObject) continue;
        if (!infiniteAmountPerSlot && slot->amount != currentSlotAmount) continue;
        slot->amount += extraAmount;
        slot->amountPerUnit =
            slot->storeTotalAmountPerUnit && objectInfo.amountPerUnit > 0 ? 0 : objectInfo.amountPerUnit;
        updateAmount(slot, slot->amount);
        return;
    }
    addObjectToInventory(objectInfo, extraAmount, -1);
}

// Looks from the end, so the answer is about the last stack of this kind, usually the partly
// filled one. Returns -1 when the kind is not in the list.
int inventoryManager::freeSpaceInSlot(Ref<SceneObject> inventoryObjectMesh) {
    for (int index = inventoryList.count() - 1; index >= 0; --index) {
        const inventoryInfo& slot = *inventoryList[index];
        if (slot.inventoryGameObject == inventoryObjectMesh) return getMaximumAmountPerSlot(slot) - slot.amount;
    }
    return -1;
}

// Cuts each stack above its limit down to the limit and passes the excess to reOrderInventoryList.
// The number of slots is read once, so slots inserted during the pass do not lengthen it.
void inventoryManager::checkInventoryAmountPerSpace() {
    if (infiniteAmountPerSlot) return;
    loop = 0;
    const int slotCount = inventoryList.count();
    int position = 0;
    while (position < slotCount && inventoryList.hasIndex(position)) {
        const Shared<inventoryInfo> slot = inventoryList[position];
        const int limit = getMaximumAmountPerSlot(*slot);
        if (slot->amount <= limit) {
            ++position;
            continue;
        }
        // A pass stops once it has split more stacks than there are slots.
        if (++loop > inventorySlotAmount) return;
        // Example: a stack of 13 with a limit of 10 keeps 10 and hands on 3. The early return
        // above comes before this cut, so a stack it leaves alone still holds its units.
        const int excess = slot->amount - limit;
        slot->amount = limit;
        position = reOrderInventoryList(slot, excess, position) + 1;
    }
}

// Finds a place for the excess of a stack that the caller has already cut, and returns the index
// after which the caller goes on. It inserts a new slot right behind the stack while the list may
// grow, and otherwise uses an empty slot.
int inventoryManager::reOrderInventoryList(Shared<inventoryInfo> objectInfo, int amount, int index) {
    // A limited list may grow only up to inventorySlotAmount. With infinite slots the bound rises
    // with the list itself, so any inventorySlotAmount above 1 leaves room.
    const int capacity = inventorySlotAmount * (infiniteSlots ? inventoryList.count() : 1);
    if (inventoryList.count() < capacity) {
        duplicateObject = makeShared<inventoryInfo>(*objectInfo);
        duplicateObject->amount = amount;
        inventoryList.insertAt(index + 1, duplicateObject);
        return index + 1;
    }
    bool placed = false;
    if (getNumberOfFreeSlots() > 0) {
        // The stack itself and slots still tied to the same object are passed over, even when
        // their amount is 0.
        const int target = inventoryList.indexWhere([&](const Shared<inventoryInfo>& slot) {
            return slot != objectInfo && slot->amount == 0 &&
                   slot->inventoryGameObject != objectInfo->inventoryGameObject;
        });
        if (target >= 0) {
            addObjectToInventory(*objectInfo, amount, target);
            // Set whatever addObjectToInventory does, because during a pickup that method counts
            // its own refusals and the units would otherwise be charged twice.
            placed = true;
        }
    }
    // An excess of the kind being picked up stays with the giver when it finds no slot. Moving the units of
    // another kind, which were in the inventory already, takes nothing from the giver.
    if (!placed && currentPickUpObjectInfo &&
        currentPickUpObjectInfo->inventoryGameObject == objectInfo->inventoryGameObject)
        inventoryAmountNotTaken += amount;
    return index;
}

// The kind's own limit wins over the general amountPerSlot, even when it is smaller.
int inventoryManager::getMaximumAmountPerSlot(const inventoryInfo& slot) const {
    return slot.setMaximumAmountPerSlot ? slot.maximumAmountPerSlot : amountPerSlot;
}

// The slot model

void inventoryManager::checkEmptySlots() {
    List<Shared<inventoryInfo>> filled;
    List<Shared<inventoryInfo>> empty;
    for (const Shared<inventoryInfo>& slot : inventoryList) (slot->amount == 0 ? empty : filled).add(slot);
    for (Shared<inventoryInfo>& slot : empty) filled.add(std::move(slot));
    inventoryList = std::move(filled);
    updateFullInventorySlots();
}

// Gives each slot the view at its own position and redraws it. With infinite slots it then removes
// the empty ones together with their views, so that both lists keep matching positions.
void inventoryManager::updateFullInventorySlots() {
    const int slotCount = inventoryList.count();
    for (int index = 0; index < slotCount; ++index) {
        const Shared<inventoryInfo> slot = inventoryList[index];
        // A character without a menu has no views; a slot never keeps the view of another place.
        slot->menuIconElement = menuIconElementList.hasIndex(index) ? menuIconElementList[index] : nullptr;
        slot->button = slot->menuIconElement ? slot->menuIconElement->button : nullptr;
        refreshSlotView(slot);
    }
    if (!infiniteSlots) return;
    // Runs backwards because a removal shifts only the later entries, which have been visited
    // already.
    for (int index = inventoryList.count() - 1; index >= 0; --index) {
        const Shared<inventoryInfo> slot = inventoryList[index];
        if (slot->amount != 0) continue;
        if (const Ref<inventoryMenuIconElement> view = slot->menuIconElement) {
            if (view->button) destroy(Ref<SceneNode>(view->button->object()));
            menuIconElementList.remove(view);
        }
        inventoryList.removeAt(index);
    }
}

// Tops a limited inventory up to inventorySlotAmount and never shortens a longer list. The added
// slots get no view here, so a caller that enlarges the inventory must create them.
void inventoryManager::checkRemainigEmptyInventorySlots() {
    if (infiniteSlots) return;
    const int missing = inventorySlotAmount - inventoryList.count();
    if (missing <= 0) return;
    if (showDebugPrint) Log::debug("adding {} empty inventory objects", missing);
    for (int added = 0; added < missing; ++added) addNewInventorySlot();
}

void inventoryManager::addNewInventorySlot() {
    const Shared<inventoryInfo> slot = makeShared<inventoryInfo>();
    slot->Name = emptySlotName;
    slot->objectInfo = emptySlotDescription;
    inventoryList.add(slot);
}

int inventoryManager::getNumberOfFreeSlots() {
    // Not a real count: an unlimited inventory can always add a slot, and 1 is enough to pass the
    // callers' tests for less than one free slot.
    if (infiniteSlots) return 1;
    int free = 0;
    for (const Shared<inventoryInfo>& slot : inventoryList)
        if (slot->amount == 0) ++free;
    return free;
}

void inventoryManager::addInventoryExtraSpace(int amount) {
    if (infiniteSlots) return;
    // The limit is raised first because the top-up measures against it. Going from 20 to 25 with
    // 20 slots in the list adds 5 empty slots, which then receive views.
    inventorySlotAmount += amount;
    checkRemainigEmptyInventorySlots();
    createViewsForSlotsWithoutButton(inventorySlotAmount);
}

void inventoryManager::createViewsForSlotsWithoutButton(int slotsToLookAt) {
    // A character without a slot template has no menu to show its slots in.
    if (!objectIcon) return;
    // The requested number may exceed the list, so it is cut to the slots that exist.
    const int last = std::min(slotsToLookAt, inventoryList.count());
    for (int index = 0; index < last; ++index)
        if (!inventoryList[index]->button) createInventoryIcon(inventoryList[index], index);
}

// Counts the slots without a view and creates views for that many positions at the end, which
// relies on those slots being the last ones. Example: with 8 slots, 2 of them without a view, it
// handles indexes 6 and 7.
void inventoryManager::createViewsForTheLastSlotsWithoutView() {
    if (!objectIcon) return;
    int withoutView = 0;
    for (const Shared<inventoryInfo>& slot : inventoryList)
        if (!slot->menuIconElement) ++withoutView;
    for (int index = inventoryList.count() - withoutView; index < inventoryList.count(); ++index)
        createInventoryIcon(inventoryList[index], index);
}

// Slot views

void inventoryManager::refreshSlotView(const Shared<inventoryInfo>& entry) {
    inventoryInfo& slot = *entry;
    if (const Ref<inventoryMenuIconElement> view = slot.menuIconElement) {
        // Stays empty when names are switched off, which wipes a name written earlier.
        std::string name;
        if (showInventoryObjectsName)
            name = gameLanguageSelector::isCheckLanguageActive()
                       ? Localization::inventoryLocalizationManager::GetLocalizedValue(slot.Name)
                       : slot.Name;
        write(view->iconName, std::move(name));
        if (view->icon) view->icon->texture = slot.icon;
        show(view->activeSlotContent, slot.amount >= 1);
        show(view->emptySlotContent, slot.amount < 1);
    }
    showAmountOnView(slot, slot.amount);
    if (const Ref<inventoryMenuIconElement> view = slot.menuIconElement) show(view->equipedIcon, slot.isEquipped);
    linkSlotToItsWeapon(slot);
    if (checkDurabilityOnObjectEnabled && slot.menuIconElement)
        checkDurabilityStateOnInventoryIcon(entry, slot.menuIconElement);
}

// Writes the amount in one of three forms: total of all units, infinite, or plain count. The
// amount is a parameter of its own, so the text follows the caller's value rather than
// slot.amount.
void inventoryManager::showAmountOnView(const inventoryInfo& slot, int amount) {
    const Ref<inventoryMenuIconElement> view = slot.menuIconElement;
    if (!view) return;
    if (slot.amountPerUnit > 0 && slot.showAmountPerUnitInAmountText) {
        // The infinite icon stays as it is.
        write(view->amount, std::to_string(amount * slot.amountPerUnit));
        show(view->amountPerUnitPanel, false);
        return;
    }
    show(view->amountPerUnitPanel, slot.amountPerUnit > 0);
    if (slot.amountPerUnit > 0) write(view->amountPerUnitText, std::to_string(slot.amountPerUnit));
    if (slot.infiniteAmount) {
        write(view->amount, "");
        show(view->infiniteAmountIcon, true);
        return;
    }
    // A single unit gets no number unless showObjectAmountIfEqualOne is set; with it, 0 is written
    // out too.
    write(view->amount, amount > 1 || showObjectAmountIfEqualOne ? std::to_string(amount) : "");
    show(view->infiniteAmountIcon, false);
}

// Looks the weapon up by the slot's name in the manager for its class. A slot that holds no
// weapon, or whose manager is absent, has its link cleared, so a reused slot does not keep the
// previous weapon.
void inventoryManager::linkSlotToItsWeapon(inventoryInfo& slot) {
    if (!slot.isWeapon) {
        slot.mainWeaponObjectInfo = nullptr;
    } else if (slot.isMeleeWeapon) {
        slot.mainWeaponObjectInfo =
            mainMeleeWeaponsGrabbedManager
                ? Ref<weaponObjectInfo>(mainMeleeWeaponsGrabbedManager->getWeaponGrabbedByName(slot.Name))
                : nullptr;
    } else {
        slot.mainWeaponObjectInfo =
            weaponsManager ? Ref<weaponObjectInfo>(weaponsManager->getIKWeaponSystem(slot.Name)) : nullptr;
    }
}

// The light version of refreshSlotView: it touches only the amount and durability display, so it
// does not suit a slot whose object has changed.
void inventoryManager::updateAmount(Shared<inventoryInfo> inventoryInfoToUpdate, int amount) {
    showAmountOnView(*inventoryInfoToUpdate, amount);
    if (checkDurabilityOnObjectEnabled && inventoryInfoToUpdate->menuIconElement)
        checkDurabilityStateOnInventoryIcon(inventoryInfoToUpdate, inventoryInfoToUpdate->menuIconElement);
}

void inventoryManager::updateAmountsInventoryPanel() {
    for (int index = 0; index < inventoryList.count(); ++index)
        updateAmount(inventoryList[index], inventoryList[index]->amount);
}

// Empties a slot in place and drops the current selection. The view is switched to its empty look
// while the record still refers to it, before the reset.
void inventoryManager::removeButton(Shared<inventoryInfo> currentObj) {
    disableCurrentObjectInfo();
    if (const Ref<inventoryMenuIconElement> view = currentObj->menuIconElement) {
        show(view->activeSlotContent, false);
        show(view->emptySlotContent, true);
        show(view->amountPerUnitPanel, false);
    }
    currentObj->resetInventoryInfo();
    enableRotation = false;
    destroyObjectInCamera();
    setMenuIconElementPressedState(false);
    currentInventoryObject = nullptr;
    currentInventoryObjectManager = nullptr;
    // Raised last, when the selection is already null, so listeners see the finished state.
    eventOnInventorySlotUnSelected();
}

// Simple queries on the slots

bool inventoryManager::existInventoryInfoFromName(const std::string& objectName) {
    return mainInventoryListManager && mainInventoryListManager->existInventoryInfoFromName(objectName);
}

Shared<inventoryInfo> inventoryManager::getInventoryInfoByName(const std::string& objectName) {
    return mainInventoryListManager ? mainInventoryListManager->getInventoryInfoFromName(objectName) : nullptr;
}

// Compares names only, so a slot with amount 0 that still bears the name counts as a match. Use
// inventoryContainsObject when at least one unit must be there.
bool inventoryManager::existInPlayerInventoryFromName(const std::string& objectName) {
    return inventoryList.indexWhere([&](const Shared<inventoryInfo>& slot) { return slot->Name == objectName; }) >= 0;
}

// Returns the stored slot itself, not a copy, so changes by the caller alter the inventory. An
// index outside the list gives null.
Shared<inventoryInfo> inventoryManager::getInventoryInfoByIndex(int objectIndex) {
    return inventoryList.hasIndex(objectIndex) ? inventoryList[objectIndex] : nullptr;
}

bool inventoryManager::inventoryContainsObject(Ref<SceneObject> objectToCheck) {
    return inventoryList.indexWhere([&](const Shared<inventoryInfo>& slot) {
        return slot->inventoryGameObject == objectToCheck && slot->amount >= 1;
    }) >= 0;
}

// Selects a slot by name first and by object only if the name is empty or not found. The old
// selection is cleared up front, so a failed search leaves nothing selected.
void inventoryManager::setCurrenObjectByPrefab(Ref<SceneObject> objectToSearch,
                                               const std::string& inventoryObjectName) {
    currentInventoryObject = nullptr;
    if (!inventoryObjectName.empty())
        if (const Shared<inventoryInfo>* slot =
                inventoryList.find([&](const Shared<inventoryInfo>& it) { return it->Name == inventoryObjectName; })) {
            currentInventoryObject = *slot;
            return;
        }
    if (!objectToSearch) return;
    if (const Shared<inventoryInfo>* slot = inventoryList.find(
            [&](const Shared<inventoryInfo>& it) { return it->inventoryGameObject == objectToSearch; }))
        currentInventoryObject = *slot;
}

void inventoryManager::setCurrenInventoryInfoByPickup(Shared<inventoryInfo> newObject) {
    currentInventoryObject = std::move(newObject);
}

Ref<inventoryObject> inventoryManager::getInventoryObjectComponentByInventoryGameObject(
    Ref<SceneObject> inventoryGameObjectToSearch) {
    return mainInventoryListManager
               ? mainInventoryListManager->getInventoryObjectComponentByInventoryGameObject(inventoryGameObjectToSearch)
               : nullptr;
}

// Checks amounts instead of the length of the list, because a limited inventory keeps its empty
// slots.
bool inventoryManager::isInventoryEmpty() {
    return inventoryList.indexWhere([](const Shared<inventoryInfo>& slot) { return slot->amount > 0; }) < 0;
}

bool inventoryManager::isAnyInventoryWeaponEquipped() {
    return inventoryList.indexWhere(
               [](const Shared<inventoryInfo>& slot) { return slot->isEquipped && slot->isWeapon; }) >= 0;
}

void inventoryManager::checkCurrentUseInventoryObject() {
    if (currentUseInventoryObject) currentUseInventoryObject->selectObjectOnInventory();
}

}  // namespace Velmora
