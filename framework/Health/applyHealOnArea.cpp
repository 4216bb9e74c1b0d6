/*
 * Heals each target by the configured amount or its maximum health, and drops those already full.
 */
#include "framework/Health/applyHealOnArea.h"

#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"

namespace Velmora {

using namespace engine;

void applyHealOnArea::applyEffect(Ref<SceneObject> objectToAffect) {
    const float amount = applyValueAtOnce ? applyDamage::getMaxHealthAmount(objectToAffect) : valueToAdd;
    if (applyDamage::checkIfMaxHealth(objectToAffect)) {
        // Later ticks pass the target by until it is detected again.
        removeDetectedObject(objectToAffect);
        return;
    }
    applyDamage::setHeal(amount, objectToAffect);
}

}  // namespace Velmora
