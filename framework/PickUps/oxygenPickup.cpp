/*
 * Gives oxygen in one of three ways: stored, filled up, or measured by the shared resource check.
 * Check and confirm each read the same flags, so these must not change in between.
 */
#include "framework/PickUps/oxygenPickup.h"

#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/PickUps/pickUpObject.h"

namespace Velmora {

using namespace engine;

bool oxygenPickup::checkIfCanBePicked() {
    if (!storePickupOnInventory && refillOxygen && (finderIsPlayer || finderIsCharacter)) {
        // Filled up whatever the amount, without asking.
        amountTaken = mainPickupObject->amount;
        mainPickupObject->amount = 0;
        canPickCurrentObject = true;
        return true;
    }
    return checkResource(&applyDamage::getOxygenAmountToPick);
}

void oxygenPickup::confirmTakePickup() {
    // refillFullOxygen is for a player; an NPC gets amountTaken through setOxygen.
    const bool refilled = !storePickupOnInventory && refillOxygen && finderIsPlayer;
    if (!storePickupOnInventory) {
        if (refilled)
            applyDamage::refillFullOxygen(player);
        else
            applyDamage::setOxygen(static_cast<float>(amountTaken), resourceTarget());
    }
    // An amount of 20 reads "Oxygen x 20 Stored" when stored and "Oxygen x 20" when given
    // directly; a refill shows no number.
    std::string text = "Oxygen x " + std::to_string(amountTaken);
    if (storePickupOnInventory)
        text += " Stored";
    else if (refilled)
        text = "Oxygen Refilled";
    showMessage(amountTaken, text);
    mainPickupObject->playPickupSound();
    removeOrKeepRest();
}

}  // namespace Velmora
