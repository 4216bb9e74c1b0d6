/*
 * Runs the shared resource steps with a stamina query and a stamina applier.
 */
#include "framework/PickUps/staminaPickup.h"

#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/PickUps/pickUpObject.h"

namespace Velmora {

using namespace engine;

bool staminaPickup::checkIfCanBePicked() {
    return checkResource(&applyDamage::getStaminaAmountToPick);
}

void staminaPickup::confirmTakePickup() {
    // setStamina takes a third argument, so a lambda without captures adapts it to the
    // two-argument function pointer.
    confirmResource([](float amount, Ref<SceneObject> target) { applyDamage::setStamina(amount, target, false); },
                    "Stamina");
    removeOrKeepRest();
}

}  // namespace Velmora
