/*
 * Accepts nobody but a player and enlarges that player's inventory by a number of slots read from
 * the pickup's inventory record.
 */
#include "framework/PickUps/inventoryExtraSpacePickup.h"

#include "engine/Scene/Scene.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryObject.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

using namespace engine;

bool inventoryExtraSpacePickup::checkIfCanBePicked() {
    canPickCurrentObject = finderIsPlayer;
    return canPickCurrentObject;
}

void inventoryExtraSpacePickup::confirmTakePickup() {
    // The slots added are the record's amount, not the pickup's.
    const Ref<inventoryObject> record = mainPickupObject->inventoryObjectManager;
    // No record counts as 0 slots, and the inventory is then left alone. A record with amount 4
    // gives "+4 slots added to inventory".
    const int slots = record ? record->inventoryObjectInfo.amount : 0;
    const Ref<playerComponentsManager> hub = player ? player->getComponent<playerComponentsManager>() : nullptr;
    if (record && hub && hub->mainInventoryManager) hub->mainInventoryManager->addInventoryExtraSpace(slots);
    showMessageAndLeave(slots, "+" + std::to_string(slots) + " slots added to inventory");
}

}  // namespace Velmora
