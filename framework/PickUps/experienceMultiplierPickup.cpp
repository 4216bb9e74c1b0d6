/*
 * Accepts nobody but a player, then sets the experience multiplier and its duration on that
 * player.
 */
#include "framework/PickUps/experienceMultiplierPickup.h"

#include <fmt/format.h>
#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/PickUps/pickUpObject.h"

namespace Velmora {

using namespace engine;

bool experienceMultiplierPickup::checkIfCanBePicked() {
    // The pickup's amount has no say: the effect comes from the two multiplier fields, so the kind
    // of finder decides alone.
    canPickCurrentObject = finderIsPlayer;
    return canPickCurrentObject;
}

void experienceMultiplierPickup::confirmTakePickup() {
    applyDamage::setExperienceMultiplier(experienceMultiplierAmount, player, experienceMultiplierDuration);
    showMessageAndLeave(amountTaken, fmt::format("Exp Multiplier x {} during {} seconds", experienceMultiplierAmount,
                                                 experienceMultiplierDuration));
}

}  // namespace Velmora
