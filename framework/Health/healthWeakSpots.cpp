/*
 * Adjusts a hit by the weak spot nearest to it, deals damage over time, hands sedation to the
 * ragdoll, answers questions about the spots and brings the character back to life. The list in
 * advancedSettings.weakSpots is the shared state: hits change the pools in it, the queries read
 * it, and the setup methods at the end rebuild or reset it. Damage over time runs as one coroutine
 * that feeds setDamage, without a weak-spot search. Sedation uses the same nearest-spot search as
 * hits, but only to shorten its delay.
 */
#include <limits>

#include "engine/Animation/Animator.h"
#include "engine/Scene/Scene.h"
#include "framework/CharacterAspectCustomizationSystem/inventoryCharacterCustomizationSystem.h"
#include "framework/Health/health.h"
#include "framework/Health/shieldSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/ragdollActivator.h"

// Damage over time, sedation, the weak spots of a body and resurrection.
namespace Velmora {

using namespace engine;

namespace {
/// Critical rolls are whole numbers from 0 to 100, both included.
constexpr int criticalRollCount = 101;
// Starting value of the closest-spot searches; the first finite distance is smaller and replaces
// it.
constexpr float noDistance = std::numeric_limits<float>::infinity();
// The same point the base receiver returns when it has no position to offer.
const Vec3 nowhere{-1, -1, -1};
}  // namespace

// The weak-spot step of the pipeline.

void health::applyWeakSpot(float& damage, Vec3 damagePosition, bool searchClosestWeakSpot) {
    // Reset on each call, so a hit without a spot search does not keep the record of the previous
    // hit.
    currentWeakSpot = weakSpot();
    if (!advancedSettings.useWeakSpots || !searchClosestWeakSpot || advancedSettings.weakSpots.empty()) return;

    // The list is known not to be empty here, which matters because the search returns -1 for an
    // empty one.
    const int index = getClosesWeakSpotIndex(damagePosition);
    // Stored before the check for a killing hit, so the index is known even when the rest of the
    // step is skipped.
    lastWeakSpotIndex = index;
    // A hit that kills anyway leaves the fresh record: no multiplier, no critical roll, no pool.
    if (!(damage < healthAmount) && !receivingDamageAfterDeath) return;

    // A reference, not a copy: the pool changes below must stay in the list for the next hit.
    weakSpot& spot = advancedSettings.weakSpots[index];
    // A one-shot spot never uses its multiplier. With a minimum of 30, a hit of 30 passes through
    // unchanged and a hit of 31 is raised to the whole remaining health.
    if (spot.killedWithOneShoot) {
        if (!spot.needMinValueToBeKilled || damage > spot.minValueToBeKilled) damage = healthAmount;
    } else if (!advancedSettings.notHuman) {
        damage *= spot.damageMultiplier;
    }
    if (showDamageReceivedDebugInfo)
        Log::debug("{} weak spot detected with a damage multiplier of {}", spot.name, toText(spot.damageMultiplier));

    bool critical = false;
    bool emptied = false;
    if (spot.useCriticalDamageSpot) {
        const int roll = Random::range(0, criticalRollCount);
        // Both bounds are exclusive. With a probability of (20, 50) the rolls 21 to 49 are
        // critical, which is 29 of the 101 possible rolls.
        critical = spot.criticalDamageProbability.x < roll && roll < spot.criticalDamageProbability.y;
        if (showDamageReceivedDebugInfo) Log::debug("critical roll {}", roll);
    }
    currentCriticalDamageProbability = critical ? 1 : 0;

    // The pool is charged with the damage after the spot multiplier but before the critical one. A
    // hit of 10 with multiplier 2 takes 20 from the pool, even if a critical multiplier of 3 then
    // raises the damage to 60.
    if (advancedSettings.useHealthAmountOnSpotEnabled && spot.useHealthAmountOnSpot && !spot.healthAmountOnSpotEmpty) {
        spot.healhtAmountOnSpot -= damage;
        if (critical && spot.removeAllHealthAmountOnSpotOnCritical) spot.healhtAmountOnSpot = 0;
        if (spot.healhtAmountOnSpot <= 0) {
            // Set once, so later hits skip this block and the empty event is not raised again by
            // them.
            spot.healthAmountOnSpotEmpty = true;
            if (spot.killCharacterOnEmtpyHealthAmountOnSpot) damage = healthAmount;
            emptied = true;
        }
    }

    if (critical) {
        if (spot.killTargetOnCritical)
            damage = healthAmount;
        else if (spot.damageMultiplierOnCritical > 0)
            damage *= spot.damageMultiplierOnCritical;
    }

    // Wear follows the final damage, after the spot, pool and critical steps.
    if (sendInfoToCharacterCustomizationOnDamageEnabled && spot.sendValueToArmorClothSystemOnDamage &&
        mainInventoryCharacterCustomizationSystem) {
        // The sign is turned because durability is added: 20 damage with a multiplier of 0.5 gives
        // -10.
        const float wear = spot.damageMultiplierOnArmorClothPiece * -damage;
        if (wear != 0)
            mainInventoryCharacterCustomizationSystem->addOrRemoveDurabilityAmountToObjectByCategoryName(
                spot.armorClothCategoryName, wear, false);
    }

    // Copied after the pool was charged, so the record holds the reduced pool and the empty flag
    // as this hit left them.
    currentWeakSpot = spot;
    // Last, as the event may change the list that holds the spot.
    if (emptied) spot.eventOnEmtpyHealthAmountOnSpot();
}

// Damage over time.

void health::setDamageTargetOverTimeStateWithHealthManagement(float damageOverTimeDelay, float damageOverTimeDuration,
                                                              float damageOverTimeAmount, float damageOverTimeRate,
                                                              bool damageOverTimeToDeath, int damageTypeID) {
    setDamageTargetOverTimeState(damageOverTimeDelay, damageOverTimeDuration, damageOverTimeAmount, damageOverTimeRate,
                                 damageOverTimeToDeath, damageTypeID);
}

void health::setDamageTargetOverTimeState(float damageOverTimeDelay, float damageOverTimeDuration,
                                          float damageOverTimeAmount, float damageOverTimeRate,
                                          bool damageOverTimeToDeath, int damageTypeID) {
    // A new effect replaces the running one; two never add up.
    stopDamageOverTime();
    damageOverTimeCoroutine = start(damageOverTime(damageOverTimeDelay, damageOverTimeDuration, damageOverTimeAmount,
                                                   damageOverTimeRate, damageOverTimeToDeath, damageTypeID));
}

// A stopped coroutine does not reach its own last line, so the flag has to be cleared here as
// well.
void health::stopDamageOverTime() {
    damageOverTimeCoroutine.stop();
    receivingDamageOverTimeActive = false;
}

void health::setDamageTargetOverTimeToDeath(float damageOverTimeAmount) {
    // Half a second of delay, then a tick about every 0.4 seconds. The duration of 1 does not end
    // it, because the effect goes on until death.
    setDamageTargetOverTimeState(0.5f, 1, damageOverTimeAmount, 0.4f, true, -1);
}

Routine health::damageOverTime(float delay, float duration, float amount, float rate, bool toDeath, int damageTypeID) {
    // From here on every hit passes invincibility.
    receivingDamageOverTimeActive = true;
    co_await seconds(delay);

    const float startTime = Time::now();
    float lastTick = startTime;
    // Runs for the duration and, with toDeath, beyond it for as long as the character lives.
    while (Time::now() < startTime + duration || (toDeath && !dead)) {
        // The first tick comes one rate after the delay, not at once. With a duration of 1 and a
        // rate of 0.4 there are about two ticks, near 0.4 and 0.8 seconds.
        if (Time::now() > lastTick + rate) {
            lastTick = Time::now();
            const Ref<SceneObject> self = Ref(object());
            // The object itself stands in as attacker and projectile, and the weak-spot search is
            // off, so no spot multiplier changes the amount.
            setDamage(amount, transform().forward(), upOffsetPoint(), self, self, true, false, false, false, false,
                      false, -1, damageTypeID);
        }
        // Gives control back until the next frame; without it the loop would never let time
        // advance.
        co_await nextFrame();
    }
    receivingDamageOverTimeActive = false;
}

// Sedation.

void health::sedateCharacterithHealthManagement(Vec3 position, float sedateDelay, bool useWeakSpotToReduceDelay,
                                                bool sedateUntilReceiveDamage, float sedateDuration) {
    sedateCharacter(position, sedateDelay, useWeakSpotToReduceDelay, sedateUntilReceiveDamage, sedateDuration);
}

void health::sedateCharacter(Vec3 position, float sedateDelay, bool useWeakSpotToReduceDelay,
                             bool sedateUntilReceiveDamage, float sedateDuration) {
    // Without an enabled ragdoll, its manager and the permission to sedate, the request is dropped
    // and no state changes.
    if (!advancedSettings.haveRagdoll || !ragdollManager || !canBeSedated) return;

    if (useWeakSpotToReduceDelay && !advancedSettings.weakSpots.empty()) {
        const weakSpot& spot = advancedSettings.weakSpots[getClosesWeakSpotIndex(position)];
        // The multiplier is taken off as seconds: a delay of 2 becomes 1.5 with a multiplier of
        // 0.5, and 0 with a multiplier of 3.
        sedateDelay = std::max(sedateDelay - spot.damageMultiplier, 0.0f);
    }
    sedateUntilReceiveDamageState = sedateUntilReceiveDamage;
    // Zero when damage is to end the sedation, as no time limit applies to this value then.
    currentSedateDuration = sedateUntilReceiveDamage ? 0 : sedateDuration;
    ragdollManager->sedateCharacter(sedateDelay, sedateUntilReceiveDamage, sedateDuration);
}

void health::sedateCharacter(float sedateDuration) {
    sedateCharacter(transform().position(), 0, false, false, sedateDuration);
}

void health::sedateCharacterUntilReceiveDamage(float sedateDuration) {
    sedateCharacter(transform().position(), 0, false, true, sedateDuration);
}

void health::setSedateState(bool state) {
    // Recorded even for a dead character; only the events below are held back.
    sedateActive = state;
    if (dead || !useEventOnSedate) return;
    if (state)
        sedateStartEvent();
    else
        sedateEndEvent();
}

// Weak-spot queries.

Vec3 health::spotPosition(const weakSpot& spot) const {
    // A spot without a transform counts as lying at the object's own position, so it still takes
    // part in the distance checks.
    return spot.spotTransform ? spot.spotTransform->position() : transform().position();
}

// Linear search for the nearest spot. Returns -1 for an empty list, so callers check the list
// before using the result as an index. At equal distance the earlier spot wins.
int health::getClosesWeakSpotIndex(Vec3 collisionPosition) {
    int closest = -1;
    float closestDistance = noDistance;
    for (int index = 0; index < advancedSettings.weakSpots.count(); index++) {
        const float away = distance(collisionPosition, spotPosition(advancedSettings.weakSpots[index]));
        if (away < closestDistance) {
            closestDistance = away;
            closest = index;
        }
    }
    if (closest >= 0 && advancedSettings.showGizmo && showDamageReceivedDebugInfo)
        Log::debug("{}", advancedSettings.weakSpots[closest].name);
    return closest;
}

// Answers with the first spot in list order that is both near enough and named, not with the
// nearest. The limit is exclusive, so a maximum of 0 matches nothing.
bool health::checkIfDamagePositionIsCloseEnoughToWeakSpotByName(Vec3 collisionPosition,
                                                                const List<std::string>& weakSpotNameList,
                                                                float maxDistanceToWeakSpot) {
    for (const weakSpot& spot : advancedSettings.weakSpots) {
        if (distance(collisionPosition, spotPosition(spot)) < maxDistanceToWeakSpot &&
            weakSpotNameList.contains(spot.name)) {
            if (showDamageReceivedDebugInfo) Log::debug("Weak spot close enough to position found {}", spot.name);
            return true;
        }
    }
    if (showDamageReceivedDebugInfo) Log::debug("Weak spot close enough to position not found");
    return false;
}

Vec3 health::getClosestWeakSpotPositionToPosition(Vec3 positionToCheck, const List<std::string>& weakListNameToCheck,
                                                  bool checkWeakListName, float maxDistanceToBodyPart) {
    Vec3 answer = nowhere;
    float closestDistance = noDistance;
    for (const weakSpot& spot : advancedSettings.weakSpots) {
        // Unlike in the nearest-index search, a spot without a transform is passed over, as it has
        // no position of its own to return.
        if (!spot.spotTransform) continue;
        if (checkWeakListName && !weakListNameToCheck.contains(spot.name)) continue;
        const Vec3 position = spot.spotTransform->position();
        const float away = distance(positionToCheck, position);
        // Here a maximum of 0 means no limit. With a maximum of 2, a spot exactly 2 away is
        // already too far.
        if (maxDistanceToBodyPart != 0 && away >= maxDistanceToBodyPart) continue;
        if (away < closestDistance) {
            closestDistance = away;
            answer = position;
        }
    }
    return answer;
}

// Each spot offers either its bone or a separate attach point, and the nearest offer wins. The
// result is null when no spot offers one.
Ref<Transform> health::getTransformToAttachWeaponsByClosestPosition(Vec3 positionToCheck) {
    Ref<Transform> closest;
    float closestDistance = noDistance;
    for (const weakSpot& spot : advancedSettings.weakSpots) {
        const Ref<Transform> offered =
            spot.useBoneTransformToAttachWeapons ? spot.spotTransform : spot.transformToAttachWeapons;
        if (!offered) continue;
        const float away = distance(positionToCheck, offered->position());
        if (away < closestDistance) {
            closestDistance = away;
            closest = offered;
        }
    }
    return closest;
}

// Matches only the very transform of a spot; a child of that bone is not found.
bool health::checkIfWeakSpotListContainsTransform(Ref<Transform> transformToCheck) {
    return advancedSettings.weakSpots.find(
               [&](const weakSpot& spot) { return spot.spotTransform == transformToCheck; }) != nullptr;
}

// Fields not set here keep the defaults of weakSpot. The receivers are not updated;
// setHumanoidWeaKSpots does that once after its last spot.
void health::addWeakSpot(Ref<Transform> spotTransform, const std::string& spotName, float damageMultiplier,
                         bool killedInOneShot) {
    weakSpot spot;
    spot.name = spotName;
    spot.spotTransform = spotTransform;
    spot.damageMultiplier = damageMultiplier;
    spot.killedWithOneShoot = killedInOneShot;
    advancedSettings.weakSpots.add(std::move(spot));
}

void health::resetWeakSpotDamageMultipliers() {
    for (weakSpot& spot : advancedSettings.weakSpots) {
        // A multiplier of 1 leaves damage unchanged. Critical and pool settings of the spot stay
        // as they are.
        spot.damageMultiplier = 1;
        spot.killedWithOneShoot = false;
    }
}

void health::setHumanoidWeaKSpots() {
    if (transform().childCount() == 0) return;
    // The animator is looked for on the first child only. Both early returns come before the list
    // is cleared, so a failed lookup keeps the existing spots.
    const Ref<Animator> animator = transform().child(0).getComponent<Animator>();
    if (!animator) return;

    struct HumanoidSpot {
        HumanBone bone;
        const char* name;
        float multiplier;
    };
    static constexpr HumanoidSpot humanoidSpots[] = {
        {HumanBone::Head, "Head", 1},
        {HumanBone::Chest, "Upper Body", 2},
        {HumanBone::Spine, "Lower Body", 2},
        {HumanBone::LeftUpperLeg, "Upper Left Leg", 2},
        {HumanBone::LeftLowerLeg, "Lower Left Leg", 0.5f},
        {HumanBone::RightUpperLeg, "Upper Right Leg", 2},
        {HumanBone::RightLowerLeg, "Lower Right Leg", 0.5f},
        {HumanBone::LeftUpperArm, "Upper Left Arm", 2},
        {HumanBone::LeftLowerArm, "Lower Left Arm", 0.5f},
        {HumanBone::RightUpperArm, "Upper Right Arm", 2},
        {HumanBone::RightLowerArm, "Lower Right Arm", 0.5f},
    };

    // Spots set up earlier are lost; the list is rebuilt from the table, leaving out bones the
    // animator does not provide.
    advancedSettings.weakSpots.clear();
    for (const HumanoidSpot& entry : humanoidSpots)
        if (const Ref<Transform> bone = animator->bone(entry.bone))
            addWeakSpot(bone, entry.name, entry.multiplier, false);
    updateDamageReceivers();
}

void health::activateAllEventsOnDamageWeakSpotsList() {
    // Goes by index and reads the count again at each step, since an event may change the list.
    for (int index = 0; index < advancedSettings.weakSpots.count(); index++)
        advancedSettings.weakSpots[index].damageFunction();
}

// Raises the events only; the pools and their empty flags are not touched.
void health::activateAllEventsOnEmptyHealthAmountOnWeakSpotsList() {
    for (int index = 0; index < advancedSettings.weakSpots.count(); index++)
        advancedSettings.weakSpots[index].eventOnEmtpyHealthAmountOnSpot();
}

// Resurrection.

void health::resurrect() {
    // Cleared first, so the calls below already find a living character.
    dead = false;
    healthAmount = maxHealthAmount;
    // What pickups may fill starts again from the full amount, not from the 0 of the death.
    auxHealthAmount = healthAmount;
    // Time measured from the last death starts over here.
    lastTimeDead = Time::now();
    updateSlider(healthAmount);
    resurrectFunctionCall();
    checkEventOnHealthValueList(false);
    // A bar that was kept through the death is reused; only a removed one is registered again.
    if (!useHealthbarManager || healthSliderRemoved) initializeHealthBar();
    if (useShield && mainShieldSystem) mainShieldSystem->setDeadState(false);
}

void health::setResurrectAfterDelayEnabledStateFromEditor(bool state) {
    setResurrectAfterDelayEnabledState(state);
    VLM_Utils::updateComponent(Ref<Component>(this));
}

void health::setPauseResurrectCheckState(bool state) {
    pauseResurrectAfterDelay = state;
    // Set on pausing and on resuming alike, so time spent in the pause is not counted after it.
    lastTimeDead = Time::now();
}

void health::resurrectFromExternalCall() {
    // Goes through the event rather than calling resurrect directly, and does nothing for a living
    // character.
    if (dead) eventToResurrectAfterDelay();
}

}  // namespace Velmora
