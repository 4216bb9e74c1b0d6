/*
 * Lets only a player take the pickup and sends that player the experience held by the linked
 * reward giver.
 */
#include "framework/PickUps/rewardPickup.h"

#include "engine/Scene/Scene.h"
#include "framework/ExperienceSystem/objectExperienceSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/PickUps/pickUpObject.h"

namespace Velmora {

using namespace engine;

bool rewardPickup::checkIfCanBePicked() {
    return playerTakesAll();
}

void rewardPickup::confirmTakePickup() {
    // Without a giver nothing is sent, yet the message still shows and the pickup leaves.
    if (mainObjectExperienceSystem) mainObjectExperienceSystem->sendExperienceToPlayer(player);
    showMessageAndLeave(amountTaken, "Rewards Obtained x " + std::to_string(amountTaken));
}

}  // namespace Velmora
