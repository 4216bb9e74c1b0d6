/*
 * Takes the whole amount in one go, either into the inventory or as stat changes on the finder's
 * character. The check settles amountTaken, which the confirm reads for its message, so the check
 * has to come first.
 */
#include "framework/PickUps/generalPickup.h"

#include "engine/Scene/Scene.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/StatsSystem/playerStatsSystem.h"

namespace Velmora {

using namespace engine;

bool generalPickup::checkIfCanBePicked() {
    if (storePickupOnInventory) return storeInInventory();
    amountTaken = mainPickupObject->amount;
    // A direct take empties the pickup whatever the stats can absorb: with an amount of 5,
    // amountTaken is 5 and 0 remains.
    mainPickupObject->amount = 0;
    canPickCurrentObject = true;
    return true;
}

void generalPickup::confirmTakePickup() {
    if (!storePickupOnInventory) applyStats();
    showMessage(amountTaken,
                pickupName + " x " + std::to_string(amountTaken) + (storePickupOnInventory ? " Stored" : ""));
    mainPickupObject->playPickupSound();
    checkIfUseInventoryObjectWhenPicked();
    mainPickupObject->removePickupFromLevel();
}

void generalPickup::applyStats() {
    // A vehicle's driver is in `player`.
    const Ref<SceneObject> target = character();
    const Ref<playerComponentsManager> hub = target ? target->getComponent<playerComponentsManager>() : nullptr;
    if (hub && hub->mainPlayerStatsSystem) {
        for (const statInfo& stat : List<statInfo>(statInfoList)) {
            // amountToAdd goes in as it stands, not multiplied by amountTaken. The stat changes
            // before its own events fire, so their listeners find the new value.
            hub->mainPlayerStatsSystem->addOrRemovePlayerStatAmount(stat.Name, stat.amountToAdd);
            if (!stat.useRemoteEvent || !hub->mainRemoteEventSystem) continue;
            for (const std::string& eventName : stat.remoteEventList)
                hub->mainRemoteEventSystem->callRemoteEvent(eventName);
        }
    }
    // These three run even when the character has no stats system.
    checkIfEnableAbilitiesOnTakePickup(target);
    checkIfActivateAbilitiesOnTakePickup(target);
    checkIfaddNewBlueprintsUnlockedList(target);
}

}  // namespace Velmora
