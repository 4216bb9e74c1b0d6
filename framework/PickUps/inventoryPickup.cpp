/*
 * Stores the pickup for a player, then reports it with the custom message or one built from the
 * record's name.
 */
#include "framework/PickUps/inventoryPickup.h"

#include "engine/Scene/Scene.h"
#include "framework/Inventory/inventoryObject.h"
#include "framework/PickUps/pickUpObject.h"

namespace Velmora {

using namespace engine;

bool inventoryPickup::checkIfCanBePicked() {
    // The finder is tested first, so nothing is stored for a vehicle or an NPC.
    return finderIsPlayer && storeInInventory();
}

void inventoryPickup::confirmTakePickup() {
    if (useCustomPickupMessage) {
        showPickupTakenMessage(amountTaken);
    } else if (storePickupOnInventory && mainPickupObject->inventoryObjectManager) {
        const std::string& name = mainPickupObject->inventoryObjectManager->inventoryObjectInfo.Name;
        // Two of a record named Key read "Key x 2", one reads "Key Stored".
        showPickupTakenMessage(amountTaken > 1 ? name + " x " + std::to_string(amountTaken) : name + " Stored");
    }
    mainPickupObject->playPickupSound();
    checkIfUseInventoryObjectWhenPicked();
    removeOrKeepRest();
}

}  // namespace Velmora
