/*
 * Leaves storing and confirming to the base class, with one flag shared by both.
 */
#include "framework/PickUps/meleeWeaponPickup.h"

namespace Velmora {

bool meleeWeaponPickup::checkIfCanBePicked() {
    return storeForPlayer(storePickedWeaponsOnInventory);
}

void meleeWeaponPickup::confirmTakePickup() {
    confirmPicked(storePickedWeaponsOnInventory, weaponName);
}

}  // namespace Velmora
