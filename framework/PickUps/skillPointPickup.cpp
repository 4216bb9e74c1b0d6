/*
 * Adds the amount fixed by the player-only check to that player's skill points, then removes the
 * pickup.
 */
#include "framework/PickUps/skillPointPickup.h"

#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/PickUps/pickUpObject.h"

namespace Velmora {

using namespace engine;

bool skillPointPickup::checkIfCanBePicked() {
    return playerTakesAll();
}

void skillPointPickup::confirmTakePickup() {
    // The player is set here because the check refuses other finders.
    applyDamage::setSkillPoints(static_cast<float>(amountTaken), player);
    showMessageAndLeave(amountTaken, "Skill point x " + std::to_string(amountTaken));
}

}  // namespace Velmora
