/*
 * Fuels a player's jetpack or stores the pickup, as storePickupOnInventory says in both steps. The
 * check moves the amount into amountTaken, and the confirm hands that to the tank.
 */
#include "framework/PickUps/jetpackFuelPickup.h"

#include "engine/Scene/Scene.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Player/jetpackSystem.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

using namespace engine;

bool jetpackFuelPickup::checkIfCanBePicked() {
    if (storePickupOnInventory) return storeInInventory();
    if (!finderIsPlayer) return false;
    amountTaken = mainPickupObject->amount;
    // The pickup gives up everything, however little room the tank has: 50 units offered to a
    // nearly full one still leave 0 here.
    mainPickupObject->amount = 0;
    canPickCurrentObject = true;
    return true;
}

void jetpackFuelPickup::confirmTakePickup() {
    if (!storePickupOnInventory) {
        const Ref<playerComponentsManager> hub = player ? player->getComponent<playerComponentsManager>() : nullptr;
        // The tank stops at its maximum.
        if (hub && hub->mainJetpackSystem) hub->mainJetpackSystem->getJetpackFuel(static_cast<float>(amountTaken));
    }
    showMessage(amountTaken,
                "Jetpack Fuel x " + std::to_string(amountTaken) + (storePickupOnInventory ? " Stored" : ""));
    mainPickupObject->playPickupSound();
    removeOrKeepRest();
}

}  // namespace Velmora
