/*
 * Charges damage to the receiver's own pool, whose emptying can kill the owner and remove the
 * component.
 */
#include "framework/Health/healthManagement.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void healthManagement::checkHealthAmountOnSpot(float damageAmount) {
    if (ignoreUseHealthAmountOnSpot || !useHealthAmountOnSpot || healthAmountOnSpotEmpty) return;

    healhtAmountOnSpot -= damageAmount;
    // Exactly zero counts as empty: a pool of 10 hit for 10.
    if (healhtAmountOnSpot > 0) return;

    eventOnEmtpyHealthAmountOnSpot();
    healthAmountOnSpotEmpty = true;
    if (killCharacterOnEmtpyHealthAmountOnSpot) killCharacterWithHealthManagement();
    if (removeComponentOnEmptyHealth) destroy(Ref<SceneNode>(this));
}

}  // namespace Velmora
