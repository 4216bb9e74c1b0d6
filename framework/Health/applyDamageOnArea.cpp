/*
 * Turns each application from the base area into one damage call for the target, sized by the
 * configured amount or by its current health. A target dead afterwards leaves the detected list,
 * and one that leaves the trigger may be given damage over time.
 */
#include "framework/Health/applyDamageOnArea.h"

#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"

namespace Velmora {

using namespace engine;

void applyDamageOnArea::applyEffect(Ref<SceneObject> objectToAffect) {
    const float amount = applyValueAtOnce ? applyDamage::getCurrentHealthAmount(objectToAffect) : valueToAdd;
    // A target with no health left, or an amount that is not positive, ends here before an
    // attacker is chosen.
    if (amount <= 0) return;

    // The flag limits this choice to the first positive hit; an attacker set before then is kept.
    if (!attackerAssigned) {
        if (!attackerGameObject) attackerGameObject = Ref(object());
        attackerAssigned = true;
    }

    const Transform& target = objectToAffect->transform();
    applyDamage::checkHealth(objectToAffect,
                             {.projectile = Ref(object()),
                              .damageAmount = amount,
                              .position = target.position() + target.up(),
                              .projectileOwner = attackerGameObject,
                              .damageConstant = true,
                              .ignoreShield = ignoreShield,
                              .canActivateReactionSystemTemporally = canActivateReactionSystemTemporally,
                              .damageReactionID = damageReactionID,
                              .damageTypeID = damageTypeID});

    // The base walks a copy of the list, so this removal does not disturb the walk.
    if (applyDamage::checkIfDead(objectToAffect)) removeDetectedObject(objectToAffect);
}

void applyDamageOnArea::checkApplyEffectOnExit(Ref<SceneObject> objectToAffect) {
    if (!applyEffectOnExit || !damageObjectOverTimeOnExit) return;
    applyDamage::setDamageTargetOverTimeState(objectToAffect, 0, damageOverTimeOnExitDuration,
                                              damageOverTimeOnExitAmount, damageOverTimeOnExitRate,
                                              damageOverTimeOnExitUntilDeath, damageTypeID);
}

}  // namespace Velmora
