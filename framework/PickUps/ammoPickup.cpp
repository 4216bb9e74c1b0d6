/*
 * Gives ammunition to a character's weapons or a vehicle's mounted ones, or leaves it to the
 * inventory. The check settles how much is taken, stores it in amountTaken and lowers the pickup's
 * amount; the confirmation then hands over that same figure, so it must follow a successful check.
 */
#include "framework/PickUps/ammoPickup.h"

#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Vehicles/vehicleWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

bool ammoPickup::checkIfCanBePicked() {
    if (storePickupOnInventory) return storeInInventory();
    // Cleared first, because the early exits below leave it untouched and a figure from an earlier
    // check would be subtracted again.
    amountTaken = 0;
    const int offered = mainPickupObject->amount;
    if (finderIsVehicle)
        checkVehicle(offered);
    else if (finderIsPlayer || finderIsCharacter)
        checkCharacter(offered);
    // A check that takes nothing leaves the amount as it was.
    mainPickupObject->amount -= amountTaken;
    return canPickCurrentObject;
}

void ammoPickup::checkCharacter(int offered) {
    const Ref<SceneObject> owner = character();
    if (!owner) return;
    const Ref<playerComponentsManager> hub = owner->getComponent<playerComponentsManager>();
    // The hub's weapons manager comes first; a character without one there may carry it as a
    // component of its own.
    weaponsManager = hub && hub->mainPlayerWeaponsManager ? hub->mainPlayerWeaponsManager
                                                          : owner->getComponent<playerWeaponsManager>();
    if (!weaponsManager) return;
    playerWeaponsManager& weapons = *weaponsManager;

    const bool available = weapons.checkIfWeaponIsAvailable(ammoName);
    // Ammunition for a weapon that is not available is still accepted if the inventory knows an
    // item of that name.
    if (!available) {
        const Ref<inventoryManager> inventory = hub ? hub->mainInventoryManager : nullptr;
        if (!inventory || !inventory->existInPlayerInventoryFromName(ammoName)) {
            mainPickupObject->showRecieveInfo(unableToPickAmmoMessage);
            return;
        }
    }
    // With no available weapon there is no limit to measure against, so the whole offer goes, as
    // it does for a weapon without a limit.
    if (!available || !weapons.hasAmmoLimit(ammoName)) {
        takeAll(offered);
        return;
    }
    if (weapons.hasMaximumAmmoAmount(ammoName)) return;
    // The weapon reserves the room that it answers.
    amountTaken = static_cast<int>(
        applyDamage::getPlayerWeaponAmmoAmountToPick(weaponsManager, ammoName, static_cast<float>(offered)));
    // If 12 of 30 offered rounds fit, amountTaken is 12 and the pickup keeps 18; an answer of 0
    // refuses it.
    canPickCurrentObject = amountTaken > 0;
}

void ammoPickup::checkVehicle(int offered) {
    const Ref<vehicleWeaponSystem> mounted = vehicle ? vehicle->getComponentInChildren<vehicleWeaponSystem>() : nullptr;
    // Unlike a character, a vehicle has no inventory to fall back on here.
    if (!mounted || !mounted->checkIfWeaponIsAvailable(ammoName)) return;
    if (!mounted->hasAmmoLimit(ammoName)) {
        takeAll(offered);
        return;
    }
    if (mounted->hasMaximumAmmoAmount(ammoName)) return;
    amountTaken =
        static_cast<int>(applyDamage::getVehicleWeaponAmmoAmountToPick(mounted, ammoName, static_cast<float>(offered)));
    canPickCurrentObject = amountTaken > 0;
}

void ammoPickup::takeAll(int offered) {
    amountTaken = offered;
    canPickCurrentObject = true;
}

void ammoPickup::confirmTakePickup() {
    if (!storePickupOnInventory) {
        if (finderIsVehicle) {
            const Ref<vehicleHUDManager> hub = applyDamage::getVehicleHUDManager(vehicle);
            if (hub) hub->getAmmo(ammoName, amountTaken);
        } else if (weaponsManager) {
            // Uses the manager found by checkCharacter; the pickup's own amount was already
            // lowered then.
            weaponsManager->AddAmmo(amountTaken, ammoName);
        }
    }
    showMessage(amountTaken,
                "Ammo " + ammoName + " x " + std::to_string(amountTaken) + (storePickupOnInventory ? " Stored" : ""));
    mainPickupObject->playPickupSound();
    removeOrKeepRest();
}

}  // namespace Velmora
