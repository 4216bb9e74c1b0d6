/*
 * Runs the shared resource check and confirm with the health functions; the inventory object's use
 * is handled before removeOrKeepRest ends the take.
 */
#include "framework/PickUps/healthPickup.h"

#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/PickUps/pickUpObject.h"

namespace Velmora {

using namespace engine;

bool healthPickup::checkIfCanBePicked() {
    return checkResource(&applyDamage::getHealthAmountToPick);
}

void healthPickup::confirmTakePickup() {
    confirmResource(&applyDamage::setHeal, "Health");
    checkIfUseInventoryObjectWhenPicked();
    removeOrKeepRest();
}

}  // namespace Velmora
