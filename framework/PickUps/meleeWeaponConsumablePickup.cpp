/*
 * Stores the consumable and confirms it by name through the base class, both steps sharing one
 * flag.
 */
#include "framework/PickUps/meleeWeaponConsumablePickup.h"

namespace Velmora {

bool meleeWeaponConsumablePickup::checkIfCanBePicked() {
    return storeForPlayer(storePickedWeaponsOnInventory);
}

void meleeWeaponConsumablePickup::confirmTakePickup() {
    confirmPicked(storePickedWeaponsOnInventory, weaponConsumableName);
}

}  // namespace Velmora
