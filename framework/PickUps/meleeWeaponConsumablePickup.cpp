#include "framework/PickUps/meleeWeaponConsumablePickup.h"

#include "engine/Scene/Scene.h"
#include "framework/PickUps/pickUpObject.h"

namespace Velmora {

using namespace engine;

bool meleeWeaponConsumablePickup::checkIfCanBePicked() {
    if (!finderIsPlayer || !mainPickupObject->inventoryObjectManager) return false;
    canPickCurrentObject = mainPickupObject->tryToPickUpObject();
    storePickedWeaponsOnInventory = true;
    amountTaken = mainPickupObject->amount;
    return canPickCurrentObject;
}

void meleeWeaponConsumablePickup::confirmTakePickup() {
    if (!finderIsPlayer || !storePickedWeaponsOnInventory) return;
    showMessageAndLeave(amountTaken, weaponConsumableName + " Picked");
}

}  // namespace Velmora
