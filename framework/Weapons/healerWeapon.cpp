/*
 * Heals, refuels or recharges a target at the price of ammunition, or drains the same things from
 * it to gain ammunition. Holding the button makes `onUpdate` cast a ray from the camera, and
 * `checkTarget` accepts what it hits if it is a permitted vehicle or character.
 * `changeTriggerState` can set a target from outside instead. `healModeActive` then picks
 * `healTarget` or `drainTarget`, whose effects all share the timer `lastTime`.
 */
#include "framework/Weapons/healerWeapon.h"

#include <cmath>

#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/Weapons/playerWeaponSystem.h"

namespace Velmora {

using namespace engine;

namespace {
/// Ammunition is whole rounds: the nearest, halves going to the even neighbour.
int roundsOf(float amount) {
    // Under the default rounding mode, 2.5 gives 2, 3.5 gives 4 and 0.4 gives 0.
    return static_cast<int>(std::nearbyint(amount));
}
}  // namespace

void healerWeapon::downButtonAction() {
    // The camera is fetched on the first press that finds a weapon set; until then `searchTarget`
    // returns at once.
    if (!componentsInitialized && weaponManager) {
        mainCameraTransform = weaponManager->mainCameraTransform;
        componentsInitialized = true;
    }
    searchinTargets = true;
}

void healerWeapon::upButtonAction() {
    searchinTargets = false;
    forgetTarget();
}

void healerWeapon::changeMode() {
    // The target and the timer are kept, so a switch with the button held acts on the same object.
    healModeActive = !healModeActive;
}

void healerWeapon::checkTarget(Ref<SceneObject> objectToCheck) {
    const bool accepted = (useWithVehicles && applyDamage::isVehicle(objectToCheck)) ||
                          (useWithCharacters && applyDamage::isCharacter(objectToCheck));
    if (!accepted) return;
    currentHealthElement = objectToCheck;
    targetFound = true;
    // Starts the wait at the moment of acquisition: with a `healRate` of 0.5, a target found at
    // 10.0 is first healed after 10.5.
    lastTime = Time::now();
}

// Takes the object and the start time as the caller gives them, without the vehicle and character
// test of `checkTarget`.
void healerWeapon::changeTriggerState(bool inside, Ref<SceneObject> objectToCheck, float time) {
    currentHealthElement = objectToCheck;
    targetFound = inside;
    lastTime = time;
}

void healerWeapon::forgetTarget() {
    targetFound = false;
    currentHealthElement = nullptr;
    lastTime = 0;
}

void healerWeapon::onUpdate() {
    if (searchinTargets) searchTarget();
    // Both are tested because `changeTriggerState(false, ...)` can leave an object stored with no
    // target found. The button is not tested, so a target set by a trigger is served without it.
    if (!targetFound || !currentHealthElement) return;
    if (healModeActive)
        healTarget();
    else
        drainTarget();
}

void healerWeapon::searchTarget() {
    if (!mainCameraTransform) return;
    const std::optional<RayHit> hit =
        Physics::castRay(mainCameraTransform->position(), mainCameraTransform->forward(), infinity, layer);
    if (!hit) {
        targetFound = false;
        return;
    }
    currentObjectToCheck = Ref(hit->collider->object());
    // A held target is dropped when the ray meets another object; the new one is considered on the
    // next frame's search at the earliest.
    if (!currentHealthElement)
        checkTarget(currentObjectToCheck);
    else if (currentObjectToCheck != currentHealthElement)
        forgetTarget();
}

void healerWeapon::healTarget() {
    const Ref<SceneObject> target = currentHealthElement;
    // Having no weapon counts as an empty magazine, and either one stops healing even when
    // `canGatherHealth` is off and nothing would be paid.
    const bool magazineEmpty = !weaponManager || !weaponManager->remainAmmoInClip();

    if (canHeal && Time::now() > lastTime + healRate) {
        if (applyDamage::checkIfMaxHealth(target) || magazineEmpty) {
            forgetTarget();
            return;
        }
        applyDamage::setHeal(healtAmount, target);
        lastTime = Time::now();
        if (canGatherHealth) payAmmo(healtAmount);
    }
    // Each effect restarts the shared timer. After a heal at 10.0 with a `fuelRate` of 1, fuel
    // must wait until past 11.0, and another heal before then pushes it back again.
    if (canRefillFuel && Time::now() > lastTime + fuelRate) {
        // The magazine is asked again instead of reusing `magazineEmpty`, since the heal above may
        // have spent the last rounds.
        if (applyDamage::checkIfMaxFuel(target) || !weaponManager || !weaponManager->remainAmmoInClip()) {
            forgetTarget();
            return;
        }
        applyDamage::setFuel(fuelAmount, target);
        lastTime = Time::now();
        if (canGatherFuel) payAmmo(fuelAmount);
    }
    if (canRefillEnergy && Time::now() > lastTime + energyRate) {
        if (!applyDamage::checkIfMaxEnergy(target) && weaponManager && weaponManager->remainAmmoInClip()) {
            applyDamage::setEnergy(energyAmount, target);
            lastTime = Time::now();
            if (canGatherEnergy) payAmmo(energyAmount);
        } else {
            forgetTarget();
        }
    }
}

void healerWeapon::drainTarget() {
    const Ref<SceneObject> target = currentHealthElement;

    if (canDamage && Time::now() > lastTime + damageRate) {
        // This object stands as both projectile and owner, and the hit is placed one unit above
        // the target's origin along its own up axis.
        applyDamage::checkHealth(target, {.projectile = Ref(object()),
                                          .damageAmount = damageAmount,
                                          .direction = Vec3::zero,
                                          .position = target->transform().position() + target->transform().up(),
                                          .projectileOwner = Ref(object()),
                                          .damageConstant = true,
                                          .searchClosestWeakSpot = true,
                                          .ignoreShield = ignoreShield,
                                          .ignoreDamageInScreen = false,
                                          .canActivateReactionSystemTemporally = canActivateReactionSystemTemporally,
                                          .damageReactionID = damageReactionID,
                                          .damageTypeID = damageTypeID});
        lastTime = Time::now();
        // Collected before the death check, so the killing hit still yields ammunition.
        if (canGatherHealth) gatherAmmo(damageAmount);
        // The return keeps fuel and energy from being drained through a target that was just
        // dropped.
        if (applyDamage::checkIfDead(target)) {
            forgetTarget();
            return;
        }
    }
    if (canRefillFuel && Time::now() > lastTime + fuelRate) {
        if (applyDamage::getCurrentFuelAmount(target) <= 0) {
            forgetTarget();
            return;
        }
        applyDamage::removeFuel(fuelAmount, target);
        lastTime = Time::now();
        if (canGatherFuel) gatherAmmo(fuelAmount);
    }
    if (canRefillEnergy && Time::now() > lastTime + energyRate) {
        if (applyDamage::getCurrentEnergyAmount(target) > 0) {
            applyDamage::removeEnergy(energyAmount, target);
            lastTime = Time::now();
            if (canGatherEnergy) gatherAmmo(energyAmount);
        } else {
            forgetTarget();
        }
    }
}

void healerWeapon::payAmmo(float amount) {
    if (!weaponManager) return;
    // Rounding can make a small amount free: 0.4 costs no rounds.
    weaponManager->useAmmo(roundsOf(amount));
    weaponManager->checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey();
}

void healerWeapon::gatherAmmo(float amount) {
    if (weaponManager) weaponManager->getAndUpdateAmmo(roundsOf(amount));
}

}  // namespace Velmora
