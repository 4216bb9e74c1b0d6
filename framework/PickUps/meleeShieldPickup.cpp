/*
 * Gives a player a shield, stored or equipped as the melee manager's storePickedWeaponsOnInventory
 * says. Both happen in the check already, and the confirm passes the flag and the name on to
 * confirmPicked.
 */
#include "framework/PickUps/meleeShieldPickup.h"

#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

using namespace engine;

bool meleeShieldPickup::checkIfCanBePicked() {
    // The inventory record is required even when the shield will be equipped instead of stored.
    if (!finderIsPlayer || !mainPickupObject->inventoryObjectManager) return false;
    const Ref<playerComponentsManager> hub = player ? player->getComponent<playerComponentsManager>() : nullptr;
    const Ref<meleeWeaponsGrabbedManager> melee = hub ? hub->mainMeleeWeaponsGrabbedManager : nullptr;
    if (melee && melee->storePickedWeaponsOnInventory) {
        // A refusal, such as a full inventory, makes the check fail.
        canPickCurrentObject = mainPickupObject->tryToPickUpObject();
    } else {
        // Without an inventory the shield goes straight onto the arm.
        if (melee) melee->equipShield(shieldName);
        canPickCurrentObject = true;
    }
    storePickedShieldsOnInventory = true;
    amountTaken = mainPickupObject->amount;
    return canPickCurrentObject;
}

void meleeShieldPickup::confirmTakePickup() {
    confirmPicked(storePickedShieldsOnInventory, shieldName);
}

}  // namespace Velmora
