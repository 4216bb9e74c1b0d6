/*
 * Takes the whole amount for a player in the check, then pays it out with the random-range
 * settings.
 */
#include "framework/PickUps/moneyPickup.h"

#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/PickUps/pickUpObject.h"

namespace Velmora {

using namespace engine;

bool moneyPickup::checkIfCanBePicked() {
    return playerTakesAll();
}

void moneyPickup::confirmTakePickup() {
    applyDamage::setMoney(static_cast<float>(amountTaken), player, useMoneyRandomRange, moneyRandomRange);
    // Money shows no taken message of its own.
    mainPickupObject->playPickupSound();
    // Comes last, because playing the sound still uses the pickup's object.
    mainPickupObject->removePickupFromLevel();
}

}  // namespace Velmora
