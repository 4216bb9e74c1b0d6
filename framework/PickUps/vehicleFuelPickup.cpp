/*
 * Fills a vehicle's tank directly or stores the fuel for a player on foot, with the finder flags
 * choosing the branch in both the check and the confirm.
 */
#include "framework/PickUps/vehicleFuelPickup.h"

#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/Inventory/inventoryObject.h"
#include "framework/PickUps/pickUpObject.h"

namespace Velmora {

using namespace engine;

bool vehicleFuelPickup::checkIfCanBePicked() {
    if (finderIsPlayer) return storeInInventory();
    if (!finderIsVehicle) return false;

    pickUpObject& pickup = *mainPickupObject;
    // The cast drops fractions, so 12.7 becomes 12 and anything below 1 refuses the take.
    amountTaken = static_cast<int>(applyDamage::getFuelAmountToPick(vehicle, pickup.getAmountPicked()));
    canPickCurrentObject = amountTaken > 0;
    // The check already lowers the amount, so run it once per take. With 25 per unit, taking 50
    // removes 2 units; a zero amountPerUnit skips the division.
    if (!pickup.useAmountPerUnit)
        pickup.amount -= amountTaken;
    else if (pickup.amountPerUnit != 0)
        pickup.amount -= amountTaken / pickup.amountPerUnit;
    return canPickCurrentObject;
}

void vehicleFuelPickup::confirmTakePickup() {
    if (finderIsVehicle) {
        applyDamage::setFuel(static_cast<float>(amountTaken), vehicle);
        showMessage(amountTaken, "Fuel x " + std::to_string(amountTaken));
        mainPickupObject->playPickupSound();
        // A vehicle's take removes the pickup whatever amount is left, unlike the stored branch
        // below.
        mainPickupObject->removePickupFromLevel();
        return;
    }
    const std::string name = mainPickupObject->inventoryObjectManager
                                 ? mainPickupObject->inventoryObjectManager->inventoryObjectInfo.Name
                                 : "";
    showMessage(amountTaken, amountTaken > 1 ? name + " x " + std::to_string(amountTaken) : name + " Stored");
    mainPickupObject->playPickupSound();
    removeOrKeepRest();
}

}  // namespace Velmora
