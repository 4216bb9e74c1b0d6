#include "framework/PickUps/experiencePickup.h"

#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/PickUps/pickUpObject.h"

namespace Velmora {

using namespace engine;

bool experiencePickup::checkIfCanBePicked() {
    return playerTakesAll();
}

void experiencePickup::confirmTakePickup() {
    applyDamage::setExperience(static_cast<float>(amountTaken), player, Ref(transform()), useExperienceRandomRange,
                               experienceRandomRange);
    // The message gives the pickup's amount, also when a random amount was given.
    showMessageAndLeave(amountTaken, "Experience increased in " + std::to_string(amountTaken));
}

}  // namespace Velmora
