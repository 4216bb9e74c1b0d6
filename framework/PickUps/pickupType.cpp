/*
 * Runs the part of a take that the kinds of pickup have in common, between the world object and
 * whoever found it. A take first copies the finder from the pickup, then asks the kind's check,
 * and only on success hands control back to the pickup to confirm. The check helpers leave their
 * result in canPickCurrentObject and amountTaken, which the confirm helpers read later, so a
 * confirm without its check would work with stale numbers. The message, the sound and the removal
 * all go through mainPickupObject, which must be set.
 */
#include "framework/PickUps/pickupType.h"

#include "engine/Scene/Scene.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryObject.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/PickUps/pickUpObject.h"

namespace Velmora {

using namespace engine;

namespace {

const char* const amountPlaceholder = "-AMOUNT-";

// Resumes the search behind the inserted value, so a value that contains the placeholder cannot
// loop. The placeholder must not be empty. "-AMOUNT- shells" with 5 gives "5 shells".
std::string replaceAll(std::string text, const std::string& placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace

// Taking

void pickupType::takePickupByTrigger() {
    assignPickupObjectState();
    if (checkIfCanBePicked()) mainPickupObject->confirmTakePickupByTrigger();
}

void pickupType::takePickupByButton() {
    assignPickupObjectState();
    if (checkIfCanBePicked()) mainPickupObject->confirmTakePickupByButton();
}

// Must run before the check: it clears the last attempt's answer and refreshes the finder, which
// may differ from one take to the next.
void pickupType::assignPickupObjectState() {
    canPickCurrentObject = false;
    const pickUpObject& pickup = *mainPickupObject;
    finderIsPlayer = pickup.finderIsPlayer;
    finderIsVehicle = pickup.finderIsVehicle;
    finderIsCharacter = pickup.finderIsCharacter;
    player = pickup.player;
    vehicle = pickup.vehicle;
    npc = pickup.npc;
    takeWithTrigger = pickup.takeWithTrigger;
}

// Messages

void pickupType::showPickupTakenMessage(int amountToShow) {
    const std::string& text = storePickupOnInventory ? objectTakenAsInventoryMessage : objectTakenAsPickupMessage;
    if (text.empty()) return;
    mainPickupObject->showRecieveInfo(replaceAll(text, amountPlaceholder, std::to_string(amountToShow)));
}

void pickupType::showPickupTakenMessage(const std::string& messageToUse) {
    if (!messageToUse.empty()) mainPickupObject->showRecieveInfo(messageToUse);
}

void pickupType::showMessageAndLeave(int amountToShow, const std::string& fallback) {
    showMessage(amountToShow, fallback);
    mainPickupObject->playPickupSound();
    mainPickupObject->removePickupFromLevel();
}

// Leaves `stored` untouched when it returns early, so the caller must initialise it. Afterwards
// `stored` only says that storing was tried; the return value says whether it worked. The amount
// reported is the pickup's own, not the inventory's count.
bool pickupType::storeForPlayer(bool& stored) {
    if (!finderIsPlayer || !mainPickupObject->inventoryObjectManager) return false;
    canPickCurrentObject = mainPickupObject->tryToPickUpObject();
    stored = true;
    amountTaken = mainPickupObject->amount;
    return canPickCurrentObject;
}

void pickupType::confirmPicked(bool stored, const std::string& name) {
    if (!finderIsPlayer || !stored) return;
    showMessageAndLeave(amountTaken, name + " Picked");
}

// Takes the full amount without lowering it on the pickup.
bool pickupType::playerTakesAll() {
    if (!finderIsPlayer) return false;
    amountTaken = mainPickupObject->amount;
    canPickCurrentObject = true;
    return true;
}

// Only the custom text has its placeholder filled in; the fallback is shown as given, so its
// caller must already have put the number in.
void pickupType::showMessage(int amountToShow, const std::string& fallback) {
    if (useCustomPickupMessage)
        showPickupTakenMessage(amountToShow);
    else
        showPickupTakenMessage(fallback);
}

// What taking also unlocks

void pickupType::checkIfEnableAbilitiesOnTakePickup(Ref<SceneObject> character) {
    if (!useAbilitiesListToEnableOnTakePickup || !character) return;
    VLM_Utils::enableOrDisableAbilityGroupByName(Ref(character->transform()), true, abilitiesListToEnableOnTakePickup);
}

void pickupType::checkIfActivateAbilitiesOnTakePickup(Ref<SceneObject> character) {
    if (!activateAbilityOnTakePickup || !character) return;
    VLM_Utils::activateAbilityByName(Ref(character->transform()), abilityNameToActiveOnTakePickup,
                                     abilityIsTemporallyActivated);
}

void pickupType::checkIfaddNewBlueprintsUnlockedList(Ref<SceneObject> character) {
    if (!getCraftingRecipes || !character) return;
    VLM_Utils::addNewBlueprintsUnlockedList(character, craftingRecipesList);
}

// Uses up one unit by its record name, so the pickup must already have been stored for the
// inventory to find it.
void pickupType::checkIfUseInventoryObjectWhenPicked() {
    if (!storePickupOnInventory || !useInventoryObjectWhenPicked) return;
    const pickUpObject& pickup = *mainPickupObject;
    if (!pickup.playerInventoryManager || !pickup.inventoryObjectManager) return;
    pickup.playerInventoryManager->useInventoryObjectByName(pickup.inventoryObjectManager->inventoryObjectInfo.Name, 1);
}

// The patterns that the kinds share

Ref<SceneObject> pickupType::resourceTarget() {
    // The first flag set wins, in the order player, vehicle, NPC. Without a finder the pickup
    // type's own object stands in.
    if (finderIsPlayer) return player;
    if (finderIsVehicle) return vehicle;
    if (finderIsCharacter) return npc;
    return Ref(object());
}

bool pickupType::storeInInventory() {
    canPickCurrentObject = mainPickupObject->tryToPickUpObject();
    // The inventory may take fewer units than the pickup holds, so its own count is used.
    amountTaken = mainPickupObject->getLastinventoryAmountPicked();
    return canPickCurrentObject;
}

bool pickupType::checkResource(float (*amountToPick)(Ref<SceneObject>, float)) {
    if (storePickupOnInventory) return storeInInventory();
    pickUpObject& pickup = *mainPickupObject;
    // The receiver reserves what it answers until the confirm applies it.
    amountTaken = static_cast<int>(amountToPick(resourceTarget(), static_cast<float>(pickup.amount)));
    canPickCurrentObject = amountTaken > 0;
    pickup.amount -= amountTaken;
    return canPickCurrentObject;
}

void pickupType::confirmResource(void (*apply)(float, Ref<SceneObject>), const std::string& word) {
    // Stored units are not applied to the target, as the inventory holds them now. For 20 units of
    // "Health" the fallback reads "Health x 20", or "Health x 20 Stored".
    if (!storePickupOnInventory) apply(static_cast<float>(amountTaken), resourceTarget());
    showMessage(amountTaken, word + " x " + std::to_string(amountTaken) + (storePickupOnInventory ? " Stored" : ""));
    mainPickupObject->playPickupSound();
}

// Judges by the amount left after checkResource has lowered it, so it must follow that check.
void pickupType::removeOrKeepRest() {
    pickUpObject& pickup = *mainPickupObject;
    // A trigger take loses what the target did not take; a button take keeps it for later.
    if (pickup.amount < 1 || takeWithTrigger)
        pickup.removePickupFromLevel();
    else
        pickup.checkEventOnRemainingAmount();
}

}  // namespace Velmora
