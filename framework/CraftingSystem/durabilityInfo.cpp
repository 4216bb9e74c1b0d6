/*
 * Keeps an object's durability between 0 and its maximum as it is damaged, repaired or
 * regenerated, and passes on the values that matter to the inventory of the character that has it.
 * Changes go through one method, which hands empty and full to their own state methods;
 * regeneration raises the amount directly, frame by frame, and reports when it is full or stopped.
 * Subclasses supply the character, without which neither state method does anything.
 */
#include "framework/CraftingSystem/durabilityInfo.h"

#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/meleeShieldObjectSystem.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Weapons/IKWeaponSystem.h"

namespace Velmora {

using namespace engine;

void durabilityInfo::initializeDurabilityValue(float newAmount) {
    // Sets the value as given, without limiting it to the maximum, firing events or telling the
    // inventory.
    durabilityAmount = newAmount;
    objectIsBroken = newAmount <= 0;
}

float durabilityInfo::getDurabilityAmount() {
    return durabilityAmount;
}

void durabilityInfo::repairObjectFully() {
    // Goes through the common method, so an invulnerable object is not changed.
    addOrRemoveDurabilityAmountToObjectByName(maxDurabilityAmount, true);
}

void durabilityInfo::breakFullDurability() {
    addOrRemoveDurabilityAmountToObjectByName(0, true);
}

void durabilityInfo::addOrRemoveDurabilityAmountToObjectByName(float newAmount, bool setAmountAsCurrentValue) {
    if (invulnerabilityActive) return;

    // With a maximum of 100 and 30 left, -50 gives -20, stored as 0 and handled as empty; +80
    // gives 110, stored as 100 and handled as full; +20 gives 50, which is just stored.
    const float value = setAmountAsCurrentValue ? newAmount : durabilityAmount + newAmount;
    durabilityAmount = value;
    if (value <= 0) {
        durabilityAmount = 0;
        updateDurabilityAmountState();
    } else {
        // Values between 0 and the maximum stay here; the inventory hears of them when asked.
        if (value >= maxDurabilityAmount) {
            durabilityAmount = maxDurabilityAmount;
            setFullDurabilityState();
        }
        // Needed for partial values, and for a full one when no character is found, since
        // `setFullDurabilityState` then returns before clearing the flag.
        objectIsBroken = false;
    }

    if (showDebugPrint) Log::debug("current durability amount {}", durabilityAmount);

    // Each loss starts the wait for regeneration over.
    if (newAmount < 0 && activateRegenerationAfterDelay) {
        if (regenerationAfterDelayActive) stopUpdateRegenerationAfterDelayCoroutine();
        if (object().isActiveInHierarchy())
            restart(regenerationAfterDelayCoroutine, updateRegenerationAfterDelayCoroutine());
    }
}

bool durabilityInfo::locateCharacter() {
    // Only success is remembered; until a character is found, each call asks the subclass again.
    if (!characterLocated) {
        if (!mainCharacterGameObject) getMainCharacterGameObject();
        characterLocated = bool(mainCharacterGameObject);
    }
    return characterLocated;
}

void durabilityInfo::updateDurabilityAmountState() {
    if (!locateCharacter()) return;
    // Found once and kept: the character may have been destroyed since.
    const Ref<SceneObject> character = mainCharacterGameObject;

    // `objectIsBroken` keeps the empty events to one firing per break: further hits at 0 skip them
    // until a repair or regeneration clears the flag.
    if (durabilityAmount <= 0 && !objectIsBroken) {
        if (useEventOnEmptyDurability) eventOnEmptyDurability();
        if (useRemoteEventOnEmptyDurability && character) {
            if (const Ref<remoteEventSystem> remoteEvents = character->getComponent<remoteEventSystem>()) {
                // The list is copied: an event may change it.
                const List<std::string> names = remoteEventListOnEmptyDurability;
                for (const std::string& name : names) remoteEvents->callRemoteEvent(name);
            }
        }
        objectIsBroken = true;
    }

    if (character)
        if (const Ref<inventoryManager> inventory = character->getComponent<inventoryManager>())
            inventory->addOrRemoveDurabilityAmountToObjectByName(objectName, durabilityAmount, true);
}

void durabilityInfo::setFullDurabilityState() {
    // With no character, the refilled event is skipped as well as the inventory.
    if (!locateCharacter()) return;
    const Ref<SceneObject> character = mainCharacterGameObject;

    objectIsBroken = false;
    durabilityAmount = maxDurabilityAmount;
    if (character)
        if (const Ref<inventoryManager> inventory = character->getComponent<inventoryManager>())
            inventory->addOrRemoveDurabilityAmountToObjectByName(objectName, maxDurabilityAmount, true);
    if (useEventOnRefilledDurability) eventOnRefilledDurability();
}

void durabilityInfo::setInvulnerabilityActiveState(bool state) {
    invulnerabilityActive = state;
    // Fires on each call with true, even if the object was invulnerable already.
    if (state && useEventOnInvulnerabilityActive) eventOnInvulnerabilityActive();
}

void durabilityInfo::activateDurabilityRegeneration() {
    stopUpdateRegenerationCoroutine();
    if (object().isActiveInHierarchy()) regenerationCoroutine = start(updateRegenerationCoroutine());
}

void durabilityInfo::stopUpdateRegenerationCoroutine() {
    regenerationCoroutine.stop();
    // The inventory is not told of each frame's gain, so a regeneration cut short at 60 of 100
    // reports its 60 here. The flag must still be set at this point.
    if (regenerationActive) updateDurabilityAmountState();
    if (regenerationAfterDelayActive) stopUpdateRegenerationAfterDelayCoroutine();
    regenerationActive = false;
}

void durabilityInfo::stopUpdateRegenerationAfterDelayCoroutine() {
    regenerationAfterDelayCoroutine.stop();
    regenerationAfterDelayActive = false;
}

Routine durabilityInfo::updateRegenerationCoroutine() {
    regenerationActive = true;
    // Cleared as soon as regeneration begins, so dropping to 0 again counts as a new break.
    objectIsBroken = false;
    while (true) {
        // Added straight to the amount, so invulnerability does not hold regeneration back. At
        // speed 5, a frame of 0.1 adds 0.5.
        durabilityAmount += regenerationSpeed * Time::delta();
        if (durabilityAmount >= maxDurabilityAmount) {
            durabilityAmount = maxDurabilityAmount;
            break;
        }
        co_await nextFrame();
    }
    // Cleared before the refilled event, so a callback that stops regeneration does not trigger
    // another report.
    regenerationActive = false;
    setFullDurabilityState();
}

Routine durabilityInfo::updateRegenerationAfterDelayCoroutine() {
    regenerationAfterDelayActive = true;
    co_await seconds(delayToActivateRegeneration);
    activateDurabilityRegeneration();
    regenerationAfterDelayActive = false;
}

// The subclasses differ only in where they find the character.

void durabilityInfoOnFireWeapons::updateDurabilityAmountState() {
    durabilityInfo::updateDurabilityAmountState();
}

void durabilityInfoOnFireWeapons::setFullDurabilityState() {
    durabilityInfo::setFullDurabilityState();
}

void durabilityInfoOnFireWeapons::getMainCharacterGameObject() {
    // If the weapon component is missing, the character stays unset and `locateCharacter` tries
    // again at the next change.
    if (const Ref<IKWeaponSystem> weapon = object().getComponent<IKWeaponSystem>())
        mainCharacterGameObject = weapon->getPlayerGameObject();
}

void durabilityInfoOnMeleeShields::updateDurabilityAmountState() {
    durabilityInfo::updateDurabilityAmountState();
}

void durabilityInfoOnMeleeShields::setFullDurabilityState() {
    durabilityInfo::setFullDurabilityState();
}

void durabilityInfoOnMeleeShields::getMainCharacterGameObject() {
    // The shield's character is asked for only until one is found; after that the stored one is
    // used.
    if (const Ref<meleeShieldObjectSystem> shield = object().getComponent<meleeShieldObjectSystem>())
        mainCharacterGameObject = shield->getCurrentCharacter();
}

void durabilityInfoOnMeleeWeapons::updateDurabilityAmountState() {
    durabilityInfo::updateDurabilityAmountState();
}

void durabilityInfoOnMeleeWeapons::setFullDurabilityState() {
    durabilityInfo::setFullDurabilityState();
}

void durabilityInfoOnMeleeWeapons::getMainCharacterGameObject() {
    // As the lookup runs on demand, the weapon can be created before anyone holds it.
    if (const Ref<grabPhysicalObjectMeleeAttackSystem> weapon =
            object().getComponent<grabPhysicalObjectMeleeAttackSystem>())
        mainCharacterGameObject = weapon->getCurrentCharacter();
}

}  // namespace Velmora
