/*
 * Carries out the use of the selected object, currentInventoryObject, either through the object's
 * own behaviour or on the device in currentUseInventoryObject. Buttons, names and devices all lead
 * to useCurrentObject, which checks the selection and picks the route. A device gets its units at
 * once in handUnitsToDevice, while a behaviour reports what it used through
 * setUseObjectWithNewBehaviorResult. Both routes update the slot's amount, refresh the views and
 * remove the button of an emptied slot, so a change to one may be needed in the other.
 */
#include "engine/Scene/Scene.h"
#include "engine/Ui/Widget.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryObject.h"
#include "framework/Inventory/inventoryQuickAccessSlotsSystem.h"
#include "framework/Inventory/useInventoryObject.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {

const char* const amountPlaceholder = "-AMOUNT-";
/// Two menu places closer than this are the same place.
constexpr float samePlaceDistance = 0.00001f;

// The search resumes after the inserted value, so a value that contains the placeholder is not
// replaced again. The placeholder must not be empty: it would be found at every position and the
// loop would not end.
std::string replaceAll(std::string text, const std::string& placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace

// Using the selected object

void inventoryManager::useCurrentObject() {
    useCurrentObjectWithTheNumberChosen();
    // Whether it went ahead or not, the next use or drop is of one unit again: a number asked for by name must not
    // carry over to them.
    numberOfObjectsToUse = 1;
}

void inventoryManager::useCurrentObjectWithTheNumberChosen() {
    if (!isCurrentObjectNotNull()) {
        showObjectNotFoundMessage();
        return;
    }
    inventoryInfo& selected = *currentInventoryObject;
    // A broken object loses the selection without a message, while one that is merely not usable
    // stays selected.
    if (selected.objectIsBroken && brokenObjectsCantBeUsed) {
        currentInventoryObject = nullptr;
        return;
    }
    if (!selected.canBeUsed) {
        if (showDebugPrint) Log::debug("current object {} is not configued as usable", selected.Name);
        return;
    }
    // Tested before the device, so an object with its own behaviour does not go to the current
    // device. The object must still be selected when the answer comes, because the result is
    // booked on currentInventoryObject.
    if (selected.useNewBehaviorOnUse) {
        // The behaviour answers through setUseObjectWithNewBehaviorResult.
        if (const Ref<inventoryObject> behaviour =
                getInventoryObjectComponentByInventoryGameObject(selected.inventoryGameObject))
            behaviour->useObjectOnNewBehavior(Ref(object()), numberOfObjectsToUse);
        return;
    }
    if (currentUseInventoryGameObject && currentUseInventoryObject) {
        useCurrentObjectOnDevice();
        return;
    }
    showUseMessage(cantUseThisObjectHereMessage);
}

void inventoryManager::showObjectNotFoundMessage() {
    // The custom text serves one failed use: it and its flag are cleared even when nothing is
    // shown. An empty objectNotFoundMessage silences the custom text too.
    if (useCustomObjectNotFoundMessageActive) {
        if (!customObjectNotFoundMessage.empty() && !objectNotFoundMessage.empty())
            showUseMessage(customObjectNotFoundMessage);
        customObjectNotFoundMessage.clear();
        useCustomObjectNotFoundMessageActive = false;
        return;
    }
    const Ref<useInventoryObject> device = currentUseInventoryObject;
    showUseMessage(device && device->useCustomObjectNotFoundMessage && !device->objectUsed
                       ? device->objectNotFoundMessage
                       : objectNotFoundMessage);
}

void inventoryManager::useCurrentObjectOnDevice() {
    const Ref<useInventoryObject> device = currentUseInventoryObject;
    // Local copies, because the steps below may clear both members while the slot and the device
    // are still needed. handUnitsToDevice takes the slot by reference, so it gets this copy and
    // not the member.
    const Shared<inventoryInfo> slot = currentInventoryObject;
    if (!device->inventoryObjectNeededListContainsObject(slot->inventoryGameObject, slot->Name)) {
        if (!unableToUseObjectMessage.empty()) showUseMessage(slot->Name + " " + unableToUseObjectMessage);
        return;
    }

    const int needed = device->getInventoryObjectNeededAmount(slot->inventoryGameObject, slot->Name);
    // With 5 needed and 2 chosen, 2 are handed over, unless useOnlyWhenNeededAmountToUseObject
    // asks for all 5; a slot of 3 then gets the message and loses the selection.
    const int units = useOnlyWhenNeededAmountToUseObject ? needed : std::min(needed, numberOfObjectsToUse);
    if (units < 2 || slot->amount >= units || slot->infiniteAmount) {
        handUnitsToDevice(*device, slot, units);
    } else {
        showUseMessage(nonNeededAmountAvaliable);
        currentInventoryObject = nullptr;
    }

    // Read again because the use may have cleared it. A device that is now used up is dropped with
    // the selection, so the next use does not go to it.
    if (currentUseInventoryObject) {
        if (device->objectUsed) {
            currentUseInventoryObject = nullptr;
            currentInventoryObject = nullptr;
        } else {
            device->updateUseInventoryObjectState();
        }
    }
    eventOnClickInventoryChange();
}

void inventoryManager::handUnitsToDevice(useInventoryObject& device, const Shared<inventoryInfo>& slot, int units) {
    // The device is given contents while the slot counts units: 2 units of 10 reach the device as
    // 20 and the slot loses 2.
    const int perUnit = slot->amountPerUnit < 2 ? 1 : slot->amountPerUnit;
    device.useObject(units * perUnit, slot->Name, slot->inventoryGameObject);

    slot->amount -= units;
    // Keeps an infinite slot from running out: 1 less 3 units gives -2, which becomes 1 before the
    // view is updated and the removal test below is made.
    if (slot->infiniteAmount && slot->amount < 1) slot->amount = 1;
    updateAmount(slot, slot->amount);
    if (slot->useSoundOnUseObject) playSound(slot->onUseObjectAudioElement);
    if (!usingCurrentObjectFromQuickAccessSlotsInventory) refreshQuickAccessSlotOf(slot->Name);
    if (slot->amount <= 0) removeButton(slot);
    if (showMessageWhenObjectUsed) showUseMessage(device.currentObjectUsedMessage);
    if (inventoryOpened) openOrCloseInventory(false);

    checkInventoryAmountPerSpace();
    checkRemainigEmptyInventorySlots();
    checkEmptySlots();

    // The device is asked first, but the selection is cleared only after the list-change event,
    // which therefore runs with the object still selected.
    const bool deselect = device.setToNullCurrentInventoryObject();
    eventOnInventoryListChange();
    if (deselect) currentInventoryObject = nullptr;
}

void inventoryManager::refreshQuickAccessSlotOf(const std::string& objectName) {
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->updateQuickAccessSlotAmountByName(objectName);
}

void inventoryManager::showUseMessage(const std::string& message) {
    if (!message.empty()) showObjectMessage(message, usedObjectMessageTime, usedObjectMessage);
}

// The result of a use handed to the object's behaviour

void inventoryManager::setUseObjectWithNewBehaviorResult(int amountPicked) {
    // A positive result with no slot selected books nothing, yet the checks at the end still run
    // and the number menu still closes.
    const Shared<inventoryInfo> slot = currentInventoryObject;
    if (amountPicked > 0 && slot) {
        // An infinite slot is set to 1 whatever was used. Others stop at 0: with 2 held and 5
        // reported, 0 remain and the button goes.
        slot->amount = slot->infiniteAmount ? 1 : std::max(0, slot->amount - amountPicked);
        updateAmount(slot, slot->amount);
        if (showMessageWhenObjectUsed && !slot->newBehaviorOnUseMessage.empty()) {
            // An object without units inside counts each unit once, as a device counts it.
            const int perUnit = slot->storeTotalAmountPerUnit || slot->amountPerUnit < 1 ? 1 : slot->amountPerUnit;
            showUseMessage(
                replaceAll(slot->newBehaviorOnUseMessage, amountPlaceholder, std::to_string(amountPicked * perUnit)));
        }
        if (slot->useSoundOnUseObject) playSound(slot->onUseObjectAudioElement);
        if (!usingCurrentObjectFromQuickAccessSlotsInventory) refreshQuickAccessSlotOf(slot->Name);
        if (slot->amount <= 0) removeButton(slot);
        eventOnInventoryListChange();
    } else if (amountPicked <= 0 && showMessageWhenObjectUsed) {
        std::string message;
        // The text from setCustomMessageOnConditionFailedOnUseObjectWithNewBehavior replaces the
        // object's own for one failure, so it has to be set before the result is reported.
        if (useCustomMessageOnConditionFailedActive) {
            message = customMessageOnConditionFailedOnUseObjectWithNewBehavior;
            useCustomMessageOnConditionFailedActive = false;
        } else if (slot) {
            message = slot->newBehaviorOnUnableToUseMessage;
        }
        showUseMessage(message);
    }

    checkInventoryAmountPerSpace();
    checkRemainigEmptyInventorySlots();
    checkEmptySlots();
    disableNumberOfObjectsToUseMenu();
    eventOnClickInventoryChange();
}

void inventoryManager::setCustomMessageOnConditionFailedOnUseObjectWithNewBehavior(const std::string& newMessage,
                                                                                   bool state) {
    customMessageOnConditionFailedOnUseObjectWithNewBehavior = newMessage;
    useCustomMessageOnConditionFailedActive = state;
}

void inventoryManager::playSound(Audio::AudioElement& newClip) {
    if (useAudioSounds) Audio::AudioPlayer::PlayOneShot(&newClip, Ref(object()), 1);
}

// Using by name

void inventoryManager::useInventoryObjectByName(const std::string& objectName, int amountToUse) {
    // The first slot of that name with at least one unit is taken, so an emptied one is passed
    // over. It becomes the selection, replacing whatever was selected before.
    const Shared<inventoryInfo>* slot =
        inventoryList.find([&](const Shared<inventoryInfo>& it) { return it->Name == objectName && it->amount >= 1; });
    if (!slot) return;
    currentInventoryObject = *slot;
    numberOfObjectsToUse = amountToUse;
    useCurrentObject();
}

void inventoryManager::useInventoryObjectByNameExternally(const std::string& objectName) {
    if (playerIsBusy()) return;
    if (playerControllerManager &&
        (playerControllerManager->closeCombatAttackInProcess || playerControllerManager->actionActive))
        return;
    // Only names in usableInventoryObjectInfoList can be used this way, and the entry, not the
    // caller, fixes the amount.
    const usableInventoryObjectInfo* entry =
        usableInventoryObjectInfoList.find([&](const usableInventoryObjectInfo& it) { return it.Name == objectName; });
    if (entry) useInventoryObjectByName(objectName, entry->amountToUse);
}

bool inventoryManager::playerIsBusy() {
    if (!playerControllerManager) return false;
    const playerController& controller = *playerControllerManager;
    return controller.usingDevice || controller.usingSubMenu || controller.playerMenuActive || !controller.canMove;
}

// Looser than playerIsBusy: an open menu or a device in use does not block input here, only a
// close combat attack does.
bool inventoryManager::canUseInput() {
    return !playerControllerManager || !playerControllerManager->closeCombatAttackInProcess;
}

// The device the next use targets

void inventoryManager::searchForObjectNeed(Ref<SceneObject> obj) {
    // The device has to be set first, since useCurrentObject reads it to choose the route.
    setCurrentUseInventoryGameObject(obj);
    useCurrentObject();
}

void inventoryManager::setCurrentUseInventoryGameObject(Ref<SceneObject> obj) {
    // Object and component are set as a pair, and null clears both.
    // removeCurrentUseInventoryObject clears the component alone, which is enough because a use on
    // a device needs both.
    currentUseInventoryGameObject = obj;
    currentUseInventoryObject = obj ? obj->getComponent<useInventoryObject>() : nullptr;
}

void inventoryManager::removeCurrentInventoryObject() {
    currentInventoryObject = nullptr;
}

void inventoryManager::removeCurrentUseInventoryObject() {
    currentUseInventoryObject = nullptr;
}

// A slot record without an inventoryGameObject counts as no selection.
bool inventoryManager::isCurrentObjectNotNull() {
    return currentInventoryObject && currentInventoryObject->inventoryGameObject;
}

void inventoryManager::setUsingCurrentObjectFromQuickAccessSlotsInventoryState(bool state) {
    usingCurrentObjectFromQuickAccessSlotsInventory = state;
}

// The number-of-objects menu

void inventoryManager::useCurrentObjectByButton(Ref<Widget> menuPosition) {
    if (!currentInventoryObject || currentInventoryObject->amount < 2 || !activeNumberOfObjectsToUseMenu) {
        useCurrentObject();
        return;
    }
    // Using and dropping share one menu widget, so its position tells which of them it is open
    // for. With 5 units, the first press opens the menu and a second press at the same place uses
    // the chosen number.
    const bool shownThere =
        numberOfObjectsToUseMenu && numberOfObjectsToUseMenu->active() && numberOfObjectsToUseMenuRectTransform &&
        menuPosition &&
        distance(numberOfObjectsToUseMenuRectTransform->offset(), menuPosition->offset()) < samePlaceDistance;
    if (shownThere) {
        // Must come before the menu is closed, because closing sets numberOfObjectsToUse back to
        // 1.
        useCurrentObject();
        disableNumberOfObjectsToUseMenu();
        return;
    }
    enableNumberOfObjectsToUseMenu(menuPosition);
}

void inventoryManager::enableNumberOfObjectsToUseMenu(Ref<Widget> menuPosition) {
    if (!activeNumberOfObjectsToUseMenu || !currentInventoryObject) return;
    const inventoryInfo& selected = *currentInventoryObject;
    // The place asked for has to match what the object allows: the use place needs canBeUsed, the
    // drop place canBeDropped, and other places are refused.
    const bool offered = (selected.canBeUsed && menuPosition == numberOfObjectsToUseMenuPosition) ||
                         (selected.canBeDropped && menuPosition == numberOfObjectsToDropMenuPosition);
    if (!offered || !menuPosition) return;
    if (numberOfObjectsToUseMenu) numberOfObjectsToUseMenu->setActive(true);
    if (numberOfObjectsToUseMenuRectTransform) numberOfObjectsToUseMenuRectTransform->setOffset(menuPosition->offset());
    numberOfObjectsToUse = 1;
    setNumberOfObjectsToUseText(numberOfObjectsToUse);
}

void inventoryManager::disableNumberOfObjectsToUseMenu() {
    numberOfObjectsToUse = 1;
    if (numberOfObjectsToUseMenu) numberOfObjectsToUseMenu->setActive(false);
}

void inventoryManager::addObjectToUse() {
    if (!currentInventoryObject) return;
    // Stops at what the slot holds: with 5 units and 5 already chosen, the number stays 5.
    // removeObjectToUse stops at 1.
    numberOfObjectsToUse = std::min(numberOfObjectsToUse + 1, currentInventoryObject->amount);
    setNumberOfObjectsToUseText(numberOfObjectsToUse);
}

void inventoryManager::removeObjectToUse() {
    numberOfObjectsToUse = std::max(numberOfObjectsToUse - 1, 1);
    setNumberOfObjectsToUseText(numberOfObjectsToUse);
}

}  // namespace Velmora
