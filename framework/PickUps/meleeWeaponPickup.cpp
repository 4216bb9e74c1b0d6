#include "framework/PickUps/meleeWeaponPickup.h"

#include "engine/Scene/Scene.h"
#include "framework/PickUps/pickUpObject.h"

namespace Velmora {

using namespace engine;

bool meleeWeaponPickup::checkIfCanBePicked() {
    if (!finderIsPlayer || !mainPickupObject->inventoryObjectManager) return false;
    canPickCurrentObject = mainPickupObject->tryToPickUpObject();
    storePickedWeaponsOnInventory = true;
    amountTaken = mainPickupObject->amount;
    return canPickCurrentObject;
}

void meleeWeaponPickup::confirmTakePickup() {
    if (!finderIsPlayer || !storePickedWeaponsOnInventory) return;
    showMessageAndLeave(amountTaken, weaponName + " Picked");
}

}  // namespace Velmora
