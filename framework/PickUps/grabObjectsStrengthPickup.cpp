/*
 * Takes the whole amount for a player in the check; the confirm then raises that player's strength
 * by amountTaken, so it relies on the check.
 */
#include "framework/PickUps/grabObjectsStrengthPickup.h"

#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/PickUps/pickUpObject.h"

namespace Velmora {

using namespace engine;

bool grabObjectsStrengthPickup::checkIfCanBePicked() {
    return playerTakesAll();
}

void grabObjectsStrengthPickup::confirmTakePickup() {
    applyDamage::increaseStrengthAmountAndUpdateStat(static_cast<float>(amountTaken), player);
    showMessageAndLeave(amountTaken, "Grab Objects Strength + " + std::to_string(amountTaken));
}

}  // namespace Velmora
