/*
 * Applies timed steps of health, fuel and energy to the one visitor it holds. Entering stores the
 * visitor and starts the timer, so the first step comes an interval later; leaving, or reaching a
 * limit, ends the visit. In each pass health, fuel and energy are tried in that order against the
 * same `lastTime`, so a step of one puts off the others.
 */
#include "framework/Health/damageOrHealTrigger.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AINavMesh.h"
#include "framework/Health/applyDamage.h"
#include "framework/Player/playerController.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

bool damageOrHealTrigger::isAcceptedVehicleOrCharacter(const SceneObject& visitor) const {
    // The tag is needed as well as the component: a vehicle whose tag is not listed is turned away
    // even with `useWithVehicles` on.
    if (!tagToAffectList.contains(visitor.tag())) return false;
    return (useWithVehicles && visitor.getComponent<vehicleHUDManager>()) ||
           (useWithCharacters && visitor.getComponent<AINavMesh>());
}

void damageOrHealTrigger::onTriggerEnter(Collider& other) {
    SceneObject& visitor = other.object();
    if (useWithPlayer && visitor.tag() == "Player") {
        player = Ref(visitor);
        const Ref<playerController> controller = visitor.getComponent<playerController>();
        // A player who is driving is remembered in `player` but starts no visit, and whoever was
        // being looked after stays.
        if (controller && controller->driving) return;
    } else if (!isAcceptedVehicleOrCharacter(visitor)) {
        return;
    }
    // A newer visitor takes the place of the one before.
    changeTriggerState(true, Ref(visitor), Time::now());
}

void damageOrHealTrigger::onTriggerExit(Collider& other) {
    SceneObject& visitor = other.object();
    // Driving is not asked about here, unlike on entry, so a player who took the wheel inside the
    // volume still ends the visit on leaving.
    const bool accepted = (useWithPlayer && visitor.tag() == "Player") || isAcceptedVehicleOrCharacter(visitor);
    // Whoever of the accepted kinds leaves ends the visit, be it the visitor or not.
    if (accepted) changeTriggerState(false, nullptr, 0);
}

void damageOrHealTrigger::changeTriggerState(bool inside, Ref<SceneObject> obj, float time) {
    objectInside = inside;
    objectWithHealth = obj;
    lastTime = time;
}

void damageOrHealTrigger::release() {
    objectWithHealth = nullptr;
    objectInside = false;
    lastTime = 0;
}

bool damageOrHealTrigger::due(float rate) const {
    // The comparison is strict: with `lastTime` 10 and a rate of 2, a step is due only once the
    // clock is past 12. Even a rate of 0 needs a later time than the last step, so two resources
    // do not both act in one pass.
    return Time::now() > lastTime + rate;
}

void damageOrHealTrigger::onUpdate() {
    if (!objectInside || !objectWithHealth) return;
    // When giving has let the visitor go, the pass must stop, because `takeStep` reads
    // `objectWithHealth`, which is then empty.
    if (addAmountEnabled && !giveStep()) return;
    if (removeAmountEnabled) takeStep();
}

bool damageOrHealTrigger::giveStep() {
    const Ref<SceneObject> visitor = objectWithHealth;
    if (canHeal && due(healRate)) {
        // The limit is tested before the step, so a visitor that a step fills is let go when the
        // next one falls due. Letting go ends the whole visit: it must enter again to be served.
        if (applyDamage::checkIfMaxHealth(visitor)) {
            release();
            return false;
        }
        valueToAdd = applyValueAtOnce ? applyDamage::getMaxHealthAmount(visitor) : healtAmount;
        applyDamage::setHeal(valueToAdd, visitor);
        lastTime = Time::now();
    }
    if (canRefillFuel && due(fuelRate)) {
        if (applyDamage::checkIfMaxFuel(visitor)) {
            release();
            return false;
        }
        valueToAdd = applyValueAtOnce ? applyDamage::getMaxFuelAmount(visitor) : fuelAmount;
        applyDamage::setFuel(valueToAdd, visitor);
        lastTime = Time::now();
    }
    if (canRefillEnergy && due(energyRate)) {
        if (applyDamage::checkIfMaxEnergy(visitor)) {
            release();
            return false;
        }
        valueToAdd = applyValueAtOnce ? applyDamage::getMaxEnergyAmount(visitor) : energyAmount;
        applyDamage::setEnergy(valueToAdd, visitor);
        lastTime = Time::now();
    }
    return true;
}

bool damageOrHealTrigger::takeStep() {
    const Ref<SceneObject> visitor = objectWithHealth;
    if (canHeal && due(healRate)) {
        // At once means all the health that is left: a visitor with 70 gets a hit of 70, one with
        // 15 a hit of 15.
        valueToAdd = applyValueAtOnce ? applyDamage::getCurrentHealthAmount(visitor) : healtAmount;
        const Transform& place = visitor->transform();
        applyDamage::checkHealth(visitor, {.projectile = Ref(object()),
                                           .damageAmount = valueToAdd,
                                           .position = place.position() + place.up(),
                                           .projectileOwner = Ref(object()),
                                           .damageConstant = true,
                                           .ignoreShield = ignoreShield,
                                           .canActivateReactionSystemTemporally = canActivateReactionSystemTemporally,
                                           .damageReactionID = damageReactionID,
                                           .damageTypeID = damageTypeID});
        lastTime = Time::now();
        // Death is tested after the hit, as this step may have caused it, while fuel and energy
        // are tested before theirs. The return keeps the dead visitor from being drained further.
        if (applyDamage::checkIfDead(visitor)) {
            release();
            return false;
        }
    }
    if (canRefillFuel && due(fuelRate)) {
        if (applyDamage::getCurrentFuelAmount(visitor) <= 0) {
            release();
            return false;
        }
        valueToAdd = applyValueAtOnce ? applyDamage::getMaxFuelAmount(visitor) : fuelAmount;
        applyDamage::removeFuel(valueToAdd, visitor);
        lastTime = Time::now();
    }
    if (canRefillEnergy && due(energyRate)) {
        if (applyDamage::getCurrentEnergyAmount(visitor) <= 0) {
            release();
            return false;
        }
        valueToAdd = applyValueAtOnce ? applyDamage::getMaxEnergyAmount(visitor) : energyAmount;
        applyDamage::removeEnergy(valueToAdd, visitor);
        lastTime = Time::now();
    }
    return true;
}

}  // namespace Velmora
