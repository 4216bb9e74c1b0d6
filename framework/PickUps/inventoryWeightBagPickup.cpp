/*
 * Takes the whole amount for a player in the check; the confirm passes amountTaken on as extra bag
 * weight, so it relies on the check.
 */
#include "framework/PickUps/inventoryWeightBagPickup.h"

#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/PickUps/pickUpObject.h"

namespace Velmora {

using namespace engine;

bool inventoryWeightBagPickup::checkIfCanBePicked() {
    return playerTakesAll();
}

void inventoryWeightBagPickup::confirmTakePickup() {
    applyDamage::increaseInventoryBagWeight(static_cast<float>(amountTaken), player);
    showMessageAndLeave(amountTaken, "Inventory Weight Bag + " + std::to_string(amountTaken));
}

}  // namespace Velmora
