/*
 * Supplies the shield query and the shield applier to the shared resource steps of the base class.
 */
#include "framework/PickUps/shieldPickup.h"

#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/PickUps/pickUpObject.h"

namespace Velmora {

using namespace engine;

bool shieldPickup::checkIfCanBePicked() {
    return checkResource(&applyDamage::getShieldAmountToPick);
}

void shieldPickup::confirmTakePickup() {
    // Applies amountTaken, which the check has set beforehand.
    confirmResource(&applyDamage::setShield, "Shield");
    removeOrKeepRest();
}

}  // namespace Velmora
