/*
 * Both steps run through the base class's shared resource code, given applyDamage's energy
 * functions; removeOrKeepRest then deals with what is left.
 */
#include "framework/PickUps/energyPickup.h"

#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/PickUps/pickUpObject.h"

namespace Velmora {

using namespace engine;

bool energyPickup::checkIfCanBePicked() {
    return checkResource(&applyDamage::getEnergyAmountToPick);
}

void energyPickup::confirmTakePickup() {
    confirmResource(&applyDamage::setEnergy, "Energy");
    removeOrKeepRest();
}

}  // namespace Velmora
