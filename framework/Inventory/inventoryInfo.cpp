/*
 * Fills inventory records from one another in three ways: the copy constructor leaves out the view
 * and templates, the defaulted assignment takes every field, and the field-by-field copy puts
 * catalogue data into a slot that keeps its own amounts. A reset builds an empty record, carries
 * the slot's button, view and templates into it and assigns it back whole. The reset and the
 * field-by-field copy also refresh the slot's view when it has one.
 */
#include "framework/Inventory/inventoryInfo.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RawPicture.h"
#include "framework/Inventory/inventoryMenuIconElement.h"

namespace Velmora {

using namespace engine;

// Starts from the defaulted assignment, so a new field of the struct is copied without a change
// here; only a field that must not pass to another owner needs a line below. The button is not
// among those and is carried over.
inventoryInfo::inventoryInfo(const inventoryInfo& other) {
    *this = other;
    // A copy is a new owner's: it gets its own view and leaves the templates to the catalogue.
    menuIconElement = nullptr;
    inventoryObjectPrefab = nullptr;
    currentVendorObjectSlotPanelInfo = nullptr;
    emptyInventoryPrefab = nullptr;
}

void inventoryInfo::InitializeAudioElements() {
    // Without a use sound, the audio element keeps the clip it already has.
    if (soundOnUseObject) onUseObjectAudioElement.clip = soundOnUseObject;
}

void inventoryInfo::resetInventoryInfo() {
    // Everything but the views and the templates goes back to what an empty slot holds.
    inventoryInfo empty;
    // These references must be in the new record before the assignment below, which overwrites the
    // whole slot and would otherwise lose them.
    empty.button = button;
    empty.menuIconElement = menuIconElement;
    empty.inventoryObjectPrefab = inventoryObjectPrefab;
    empty.currentVendorObjectSlotPanelInfo = currentVendorObjectSlotPanelInfo;
    empty.emptyInventoryPrefab = emptyInventoryPrefab;
    empty.Name = "Empty Slot";
    empty.objectInfo = "It is an empty slot";
    // Unlike a new record, an emptied slot cannot be examined.
    empty.canBeExamined = false;
    *this = empty;

    if (!menuIconElement) return;
    inventoryMenuIconElement& view = *menuIconElement;
    if (view.icon) view.icon->setTexture(nullptr);
    if (view.iconName) view.iconName->setText("Empty Slot");
    if (view.amount) view.amount->setText("0");
}

// Works on its two arguments, not on the record it is called on, and returns the first. The list
// is kept by hand, so a new catalogue field reaches a slot only once it has a line here. A slot
// that holds 5 units still holds 5 afterwards; a caller that wants other values for amount or
// amountPerUnit sets them itself.
inventoryInfo& inventoryInfo::copyInventoryObject(inventoryInfo& objectToStore, const inventoryInfo& objectToCopy) {
    inventoryInfo& to = objectToStore;
    const inventoryInfo& from = objectToCopy;
    to.Name = from.Name;
    to.inventoryGameObject = from.inventoryGameObject;
    to.objectInfo = from.objectInfo;
    to.icon = from.icon;
    to.infiniteAmount = from.infiniteAmount;
    to.storeTotalAmountPerUnit = from.storeTotalAmountPerUnit;
    to.showAmountPerUnitInAmountText = from.showAmountPerUnitInAmountText;
    to.canBeUsed = from.canBeUsed;
    to.canBeEquiped = from.canBeEquiped;
    to.canBeDropped = from.canBeDropped;
    to.canBeCombined = from.canBeCombined;
    to.canBeExamined = from.canBeExamined;
    to.canBeDiscarded = from.canBeDiscarded;
    to.hideSlotOnMenu = from.hideSlotOnMenu;
    to.useNewBehaviorOnUse = from.useNewBehaviorOnUse;
    to.newBehaviorOnUseMessage = from.newBehaviorOnUseMessage;
    to.newBehaviorOnUnableToUseMessage = from.newBehaviorOnUnableToUseMessage;
    to.useNewBehaviorOnCombine = from.useNewBehaviorOnCombine;
    to.newBehaviorOnCombineMessage = from.newBehaviorOnCombineMessage;
    to.useOneUnitOnNewBehaviourCombine = from.useOneUnitOnNewBehaviourCombine;
    to.useSoundOnUseObject = from.useSoundOnUseObject;
    to.soundOnUseObject = from.soundOnUseObject;
    to.onUseObjectAudioElement = from.onUseObjectAudioElement;
    // Equip state, quick slot and durability come over too, so copying a catalogue record over a
    // slot in use replaces its state: durability 40 becomes the record's 100.
    to.isEquipped = from.isEquipped;
    to.quickAccessSlotIndex = from.quickAccessSlotIndex;
    to.useDurability = from.useDurability;
    to.durabilityAmount = from.durabilityAmount;
    to.maxDurabilityAmount = from.maxDurabilityAmount;
    to.objectIsBroken = from.objectIsBroken;
    to.sellMultiplierIfObjectIsBroken = from.sellMultiplierIfObjectIsBroken;
    to.isWeapon = from.isWeapon;
    to.isMeleeWeapon = from.isMeleeWeapon;
    to.isMeleeShield = from.isMeleeShield;
    to.isArmorClothAccessory = from.isArmorClothAccessory;
    to.objectToCombine = from.objectToCombine;
    to.combinedObject = from.combinedObject;
    to.combinedObjectMessage = from.combinedObjectMessage;
    to.canBeSold = from.canBeSold;
    to.vendorPrice = from.vendorPrice;
    to.infiniteVendorAmountAvailable = from.infiniteVendorAmountAvailable;
    to.categoryName = from.categoryName;
    to.categoryIndex = from.categoryIndex;
    to.elementIndex = from.elementIndex;
    to.sellPrice = from.sellPrice;
    to.useMinLevelToBuy = from.useMinLevelToBuy;
    to.minLevelToBuy = from.minLevelToBuy;
    to.weight = from.weight;
    to.spawnObject = from.spawnObject;
    to.useCustomObjectToDrop = from.useCustomObjectToDrop;
    to.customObjectToDrop = from.customObjectToDrop;
    to.dropObjectOffset = from.dropObjectOffset;
    to.cantBeStoredOnInventory = from.cantBeStoredOnInventory;
    to.canBeHeld = from.canBeHeld;
    to.canBePlaceOnQuickAccessSlot = from.canBePlaceOnQuickAccessSlot;
    to.canBeSetOnQuickSlots = from.canBeSetOnQuickSlots;
    to.setMaximumAmountPerSlot = from.setMaximumAmountPerSlot;
    to.maximumAmountPerSlot = from.maximumAmountPerSlot;
    // A slot without a view, such as one an AI's inventory keeps, takes the data all the same.
    if (to.menuIconElement && to.menuIconElement->icon) to.menuIconElement->icon->setTexture(to.icon);
    return to;
}

}  // namespace Velmora
