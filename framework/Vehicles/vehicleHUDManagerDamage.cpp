/*
 * Applies damage and healing to a vehicle and passes the outcome on to the health slider,
 * on-screen numbers, camera shake, fire particles and weak spots. The health-management entry,
 * damageVehicle, destroyVehicle and the damage-over-time routine all funnel into setDamage, which
 * filters repeated projectiles, lets a weak spot raise the amount, subtracts it and starts the
 * destruction sequence at zero. lastWeakSpotIndex carries the chosen spot between the steps of one
 * hit. Once destroyed is set, neither setDamage nor getHealth changes health any more.
 */
#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "framework/Health/damageInScreen.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr float damagePointHeight = 1.5f;  ///< Metres above the vehicle where its own damage lands.
// Size change per point of damage or healing: a hit of 20 changes a particle system's size by 20 *
// 0.05 = 1.
constexpr float particleGrowthPerDamage = 0.05f;
}  // namespace

// The unnamed parameters are accepted but ignored; the rest go to setDamage unchanged.
void vehicleHUDManager::setDamageWithHealthManagement(float damageAmount, Vec3 fromDirection, Vec3 damagePos,
                                                      Ref<SceneObject> attacker, Ref<SceneObject> projectile,
                                                      bool damageConstant, bool searchClosestWeakSpot, bool, bool,
                                                      bool damageCanBeBlocked, bool, int, int) {
    setDamage(damageAmount, fromDirection, damagePos, attacker, projectile, damageConstant, searchClosestWeakSpot,
              damageCanBeBlocked);
}

// Non-constant damage counts once per projectile, while constant damage skips that filter so that
// the same source can hit repeatedly. The projectile is recorded before the invincibility check,
// so one that arrives while the vehicle is invincible is still remembered.
void vehicleHUDManager::setDamage(float amount, Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject>,
                                  Ref<SceneObject> projectile, bool damageConstant, bool searchClosestWeakSpot, bool) {
    if (!damageConstant) {
        if (projectilesReceived.contains(projectile)) return;
        projectilesReceived.add(projectile);
        projectilesListContainsElements = true;
    }
    forgetVanishedProjectiles();

    if (invincible || amount <= 0 || destroyed) return;

    if (vehicleCameraManager && vehicleCameraManager->shakeSettings.useDamageShake && isBeingDriven)
        vehicleCameraManager->setDamageCameraShake();

    // Kept for fireWeakSpotFunction at the end, which must act only if this hit ran a search.
    const bool searchedWeakSpot = searchClosestWeakSpot && useWeakSpots;
    if (searchedWeakSpot) {
        lastWeakSpotIndex = getClosesWeakSpotIndex(damagePos);
        if (lastWeakSpotIndex >= 0) amount = applyWeakSpot(amount);
    }

    // Capped so that health stops at exactly zero and the later displays get the health really
    // lost: with 30 left, a hit of 50 becomes 30.
    amount = std::min(amount, healthAmount);
    healthAmount -= amount;
    auxHealthAmount = healthAmount;
    if (isBeingDriven) updateHealthSlider(healthAmount);

    if (damageInScreenManager) damageInScreenManager->showScreenInfo(amount, true, fromDirection, healthAmount, 0);
    if (useDamageParticles) changeDamageParticlesValue(true, amount);
    lastDamageTime = Time::now();

    if (healthAmount <= 0) {
        healthAmount = 0;
        // Set before the sequence runs, so damage raised from within it is turned away by the
        // check above, and so that the weak spot callback below can tell a fatal hit.
        destroyed = true;
        destroyVehicleSequence(damagePos);
    }
    fireWeakSpotFunction(searchedWeakSpot);
}

// Drops list entries whose object no longer exists, and clears the flag once nothing is left. It
// walks backwards because removing an entry shifts only those already visited.
void vehicleHUDManager::forgetVanishedProjectiles() {
    for (int index = projectilesReceived.count() - 1; index >= 0; --index)
        if (!projectilesReceived[index]) projectilesReceived.removeAt(index);
    if (projectilesReceived.empty()) projectilesListContainsElements = false;
}

// Returns the damage after the rules of the spot at lastWeakSpotIndex, which must be a valid
// index. For example, with 100 health and 20 left on the spot, a hit of 25 empties the spot, fires
// its event and, if the spot kills on empty, returns 100.
float vehicleHUDManager::applyWeakSpot(float amount) {
    damageReceiverInfo& spot = advancedSettings.damageReceiverList[lastWeakSpotIndex];
    // A hit that is already lethal leaves the spot's own health and its event untouched.
    if (amount >= healthAmount) return amount;

    // The minimum is exclusive: with minValueToBeKilled at 10, a hit of 10 does not kill but 10.5
    // does.
    if (spot.killedWithOneShoot && (!spot.needMinValueToBeKilled || amount > spot.minValueToBeKilled))
        amount = healthAmount;
    // The emptied flag makes the event fire once per spot; later hits skip this block.
    if (spot.useHealthAmountOnSpot && !spot.healthAmountOnSpotEmtpy) {
        spot.healhtAmountOnSpot -= amount;
        if (spot.healhtAmountOnSpot <= 0) {
            spot.eventOnEmtpyHealthAmountOnSpot();
            spot.healthAmountOnSpotEmtpy = true;
            if (spot.killCharacterOnEmtpyHealthAmountOnSpot) amount = healthAmount;
        }
    }
    return amount;
}

// Must run after setDamage has settled destroyed, since spots that report only on death read it
// here.
void vehicleHUDManager::fireWeakSpotFunction(bool searched) {
    if (!searched || lastWeakSpotIndex < 0) return;
    damageReceiverInfo& spot = advancedSettings.damageReceiverList[lastWeakSpotIndex];
    // Cleared before the callback runs and before the early return below, so the index does not
    // outlive its hit.
    lastWeakSpotIndex = -1;
    if (spot.damageFunction.authoredCount() == 0) return;
    if (spot.sendFunctionWhenDamage || (spot.sendFunctionWhenDie && destroyed)) spot.damageFunction();
}

// Returns the index of the spot nearest to the hit, or -1 if no spot has a transform. Ties keep
// the earlier entry: distances 4, 2 and 2 give index 1.
int vehicleHUDManager::getClosesWeakSpotIndex(Vec3 collisionPosition) {
    int closest = -1;
    float closestDistance = 0;
    const List<damageReceiverInfo>& spots = advancedSettings.damageReceiverList;
    for (int index = 0; index < spots.count(); ++index) {
        if (!spots[index].spotTransform) {
            Log::warning("WARNING: some damage spot is not configured properly in the vehicle {}", vehicleName);
            continue;
        }
        const float distance = (spots[index].spotTransform->position() - collisionPosition).length();
        if (closest < 0 || distance < closestDistance) {
            closest = index;
            closestDistance = distance;
        }
    }
    if (closest >= 0 && advancedSettings.showGizmo) Log::info("{}", spots[closest].name);
    return closest;
}

void vehicleHUDManager::damageVehicle(float damageAmount) {
    setDamage(damageAmount, transform().forward(), upOffsetPoint(), nullptr, Ref(object()), false, false, false);
}

// Asks for exactly the remaining health with the weak spot search off. It still passes through
// setDamage, so an invincible vehicle survives it.
void vehicleHUDManager::destroyVehicle() {
    // A kill is constant damage, so that a bump that damaged the vehicle just before cannot swallow it.
    setDamage(healthAmount, transform().forward(), upOffsetPoint(), nullptr, Ref(object()), true, false, false);
}

// The offset follows the vehicle's own up axis, so for one lying on its side the point is beside
// it, not above.
Vec3 vehicleHUDManager::upOffsetPoint() const {
    return transform().position() + transform().up() * damagePointHeight;
}

// Healing is capped at maxHealthAmount, but the particles and the screen info receive the full
// requested amount: healing 30 at 90 of 100 gives 100 health and still reports 30.
void vehicleHUDManager::getHealth(float amount) {
    if (destroyed) return;
    healthAmount = std::min(healthAmount + amount, maxHealthAmount);
    updateHealthSlider(healthAmount);
    if (useDamageParticles) changeDamageParticlesValue(false, amount);
    if (damageInScreenManager) damageInScreenManager->showScreenInfo(amount, false, Vec3{}, healthAmount, 0);
    auxHealthAmount = healthAmount;
}

// Expects healthAmount to be updated already, because it decides by the new health whether the
// fire burns.
void vehicleHUDManager::changeDamageParticlesValue(bool damaging, float amount) {
    if (!damageParticles) return;
    if (healthAmount <= 0) {
        for (const Ref<ParticleSystem>& particles : fireParticles)
            if (particles && particles->object().active()) particles->object().setActive(false);
        return;
    }
    // Converts the percentage to health points: with a maximum of 200 and 25 percent, 200 / (100 /
    // 25) = 50.
    const float threshold = maxHealthAmount / (100 / healthPercentageDamageParticles);
    const float growth = (damaging ? 1 : -1) * amount * particleGrowthPerDamage;
    for (const Ref<ParticleSystem>& particles : fireParticles) {
        if (!particles) continue;
        if (healthAmount <= threshold) {
            if (!particles->object().active()) {
                particles->object().setActive(true);
                particles->loop = true;
            }
            if (!particles->isPlaying()) particles->play();
            // Damage enlarges the fire and healing shrinks it, but only while health is at or
            // below the threshold.
            particles->size += growth;
        } else if (particles->isPlaying()) {
            // It dies out by itself.
            particles->loop = false;
        }
    }
}

// Damage over time.

void vehicleHUDManager::setDamageTargetOverTimeStateWithHealthManagement(float damageOverTimeDelay,
                                                                         float damageOverTimeDuration,
                                                                         float damageOverTimeAmount,
                                                                         float damageOverTimeRate,
                                                                         bool damageOverTimeToDeath, int damageTypeID) {
    setDamageTargetOverTimeState(damageOverTimeDelay, damageOverTimeDuration, damageOverTimeAmount, damageOverTimeRate,
                                 damageOverTimeToDeath, damageTypeID);
}

// The routine is held in damageOverTimeCoroutine, the handle that stopDamageOverTime stops.
void vehicleHUDManager::setDamageTargetOverTimeState(float damageOverTimeDelay, float damageOverTimeDuration,
                                                     float damageOverTimeAmount, float damageOverTimeRate,
                                                     bool damageOverTimeToDeath, int) {
    restart(damageOverTimeCoroutine, damageOverTime(damageOverTimeDelay, damageOverTimeDuration, damageOverTimeAmount,
                                                    damageOverTimeRate, damageOverTimeToDeath));
}

void vehicleHUDManager::stopDamageOverTime() {
    damageOverTimeCoroutine.stop();
}

// The first hit comes more than one rate after the delay, not at once: delay 1, duration 5 and
// rate 2 give hits just after 3 and 5 seconds, and the window closes at 6. With toDeath the loop
// outlasts the duration until the vehicle is destroyed, so on an invincible one it runs until
// stopped.
Routine vehicleHUDManager::damageOverTime(float delay, float duration, float amount, float rate, bool toDeath) {
    co_await seconds(delay);
    const float start = Time::now();
    float lastHit = start;
    while (Time::now() < start + duration || (toDeath && !destroyed)) {
        if (Time::now() > lastHit + rate) {
            // Measured from the actual hit, so a slow frame yields one hit rather than several to
            // catch up.
            lastHit = Time::now();
            // Sent as constant damage, as otherwise the projectile filter would swallow the
            // repeats.
            setDamage(amount, transform().forward(), upOffsetPoint(), nullptr, Ref(object()), true, false, false);
        }
        co_await nextFrame();
    }
}

// Returns null when no placeToShoot is assigned.
Ref<SceneObject> vehicleHUDManager::getPlaceToShootGameObjectWithHealthManagement() {
    return placeToShoot ? Ref(placeToShoot->object()) : nullptr;
}

}  // namespace Velmora
