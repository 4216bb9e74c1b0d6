/*
 * Takes a hit from one of several entry methods and carries it through to lost health, events,
 * reactions or death. The entries differ in the flags, position and attacker they pass on. Along
 * the way a hit can end early: at the gate, at a full block, at a projectile already counted, at a
 * driver, at the shield or at a damage type. The steps share state through fields such as
 * damageBlocked, currentCriticalDamageProbability and lastWeakSpotIndex, which is why their order
 * matters. Event handlers run in the middle of the process and may change the object, so some
 * values are read before them and others checked again after.
 */
#include "engine/Physics/Physics.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "framework/CharacterAspectCustomizationSystem/inventoryCharacterCustomizationSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/damageHitReactionSystem.h"
#include "framework/Health/damageInScreen.h"
#include "framework/Health/health.h"
#include "framework/Health/shieldSystem.h"
#include "framework/Map/mapObjectInformation.h"
#include "framework/Player/playerController.h"
#include "framework/Player/ragdollActivator.h"

// The damage pipeline: every hit on a `health` ends in `setDamage`, which decides in a fixed order whether the hit
// counts, how much of it is blocked, absorbed, resisted or multiplied, and what follows from it.
namespace Velmora {

using namespace engine;

namespace {
/// Where the fixed-flag entries place their hit: this far above the object along its up direction.
constexpr float entryPointHeight = 1.5f;
/// The block's angle test moves a hit point that is nearer than this to the attacker...
constexpr float blockNearDistance = 2.5f;
/// ...this far towards it.
constexpr float blockPointShift = 1.2f;
// How far the ground is searched for, along the body's own down direction.
constexpr float scorchRayLength = 200;
// Raises the mark along the surface normal so that it does not lie in the same plane as the
// ground.
constexpr float scorchLift = 0.03f;
}  // namespace

void health::setDamageWithHealthManagement(float damageAmount, Vec3 fromDirection, Vec3 damagePos,
                                           Ref<SceneObject> attacker, Ref<SceneObject> projectile, bool damageConstant,
                                           bool searchClosestWeakSpot, bool ignoreShield, bool ignoreDamageInScreen,
                                           bool damageCanBeBlocked, bool canActivateReactionSystemTemporally,
                                           int damageReactionID, int damageTypeID) {
    setDamage(damageAmount, fromDirection, damagePos, attacker, projectile, damageConstant, searchClosestWeakSpot,
              ignoreShield, ignoreDamageInScreen, damageCanBeBlocked, canActivateReactionSystemTemporally,
              damageReactionID, damageTypeID);
}

// The kill is a hit worth all the current health, past the shield and with blocking off. It still
// has to pass the gate, so an invincible receiver with no damage over time running is not
// affected.
void health::killCharacterWithHealthManagement(Ref<SceneObject> projectile, Vec3 direction, Vec3 position,
                                               Ref<SceneObject> attacker, bool damageConstant) {
    setDamage(healthAmount, direction, position, attacker, projectile, damageConstant, false, true, false, false, false,
              -1, -1);
}

Vec3 health::upOffsetPoint() const {
    return transform().position() + transform().up() * entryPointHeight;
}

// The entries with fixed flags.

void health::TakeDamage(float damage) {
    // The object stands in as both attacker and projectile. As the hit is not constant, it is also
    // subject to the once-per-projectile rule in countProjectile.
    const Ref<SceneObject> self = Ref(object());
    setDamage(damage, transform().forward(), upOffsetPoint(), self, self, false, false, true, false, false, false, -1,
              -1);
}

void health::takeHealth(float damageAmount) {
    TakeDamage(damageAmount);
}

void health::killByButton() {
    TakeDamage(healthAmount);
}

// Constant damage skips the projectile check, so it can be applied repeatedly with the object
// itself as the projectile. The shield still takes its share here.
void health::takeConstantDamage(float damageAmount) {
    const Ref<SceneObject> self = Ref(object());
    setDamage(damageAmount, transform().forward(), upOffsetPoint(), self, self, true, false, false, false, false, false,
              -1, -1);
}

void health::takeConstantDamageWithoutShield(float damageAmount) {
    const Ref<SceneObject> self = Ref(object());
    setDamage(damageAmount, transform().forward(), upOffsetPoint(), self, self, true, false, true, false, false, false,
              -1, -1);
}

// Direction and position come from the debug transform, which makes it possible to try hits from a
// chosen side; without one nothing happens.
void health::takeDamageFromDebugDamageSourceTransform(float damageAmount) {
    if (!debugDamageSourceTransform) return;
    const Ref<SceneObject> self = Ref(object());
    setDamage(damageAmount, debugDamageSourceTransform->forward(), debugDamageSourceTransform->position(), self, self,
              false, false, true, false, false, false, -1, -1);
}

// The index is not checked, so it must lie within the weak spot list. The hit is placed at the
// spot's own position with the closest-spot search on, and unlike most entries with fixed flags it
// can be blocked.
void health::damageSpot(int elementIndex, float damageAmount) {
    const weakSpot& spot = advancedSettings.weakSpots[elementIndex];
    const Ref<SceneObject> self = Ref(object());
    setDamage(damageAmount, transform().forward(), spotPosition(spot), self, self, false, true, false, false, true,
              false, -1, -1);
}

// At 0 health this is an untyped hit of 0, which the gate refuses, so killing an already emptied
// body has no effect.
void health::killCharacter(Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject> attacker, Ref<SceneObject> projectile,
                           bool damageConstant) {
    setDamage(healthAmount, fromDirection, damagePos, attacker, projectile, damageConstant, false, true, false, false,
              false, -1, -1);
}

// The pipeline.

void health::setDamage(float damageAmount, Vec3 fromDirection, Vec3 damagePosition, Ref<SceneObject> attacker,
                       Ref<SceneObject> projectile, bool damageConstant, bool searchClosestWeakSpot, bool ignoreShield,
                       bool ignoreDamageInScreen, bool damageCanBeBlocked, bool canActivateReactionSystemTemporally,
                       int damageReactionID, int damageTypeID) {
    if (!hitPassesGate(damageAmount, damageTypeID, attacker)) return;

    // The working value changes from step to step, while damageAmount keeps the size of the hit as
    // it arrived for the reaction calls that need it.
    float damage = damageAmount;
    // A full block ends the hit before its projectile is recorded, so the same projectile can
    // still count later, once the block is down.
    if (!applyBlock(damage, damageAmount, damagePosition, attacker, damageCanBeBlocked)) return;

    // Kept in a field because wakeIfSedated reads it too. It must be set before the steps below,
    // which leave out numbers, events and a second death for a body that is already dead.
    receivingDamageAfterDeath = dead && receiveDamageEvenDead;
    // The projectile is recorded before the driver test, so one that reaches a driver is used up
    // even though it does no damage.
    if (!countProjectile(projectile, damageConstant)) return;

    // A driver in person takes no damage through the body.
    if (playerControllerManagerLocated && playerControllerManager->driving && !playerControllerManager->drivingRemotely)
        return;

    bool absorbedByShield = false;
    if (!ignoreShield && useShield && mainShieldSystem) {
        // Read before the call because receiveDamage changes the shield, and the overflow below
        // needs the earlier amount.
        const float shieldBefore = mainShieldSystem->getCurrentShieldAmount();
        if (mainShieldSystem->receiveDamage(damage, attacker)) {
            // With some shield left the whole hit was absorbed. A shield brought to 0 passes on
            // the rest: a hit of 50 on a shield of 30 leaves 20 for health. A hit of exactly 30
            // goes on as 0, so the later events still run.
            if (mainShieldSystem->getCurrentShieldAmount() > 0) {
                absorbedByShield = true;
            } else {
                if (showDamageReceivedDebugInfo)
                    Log::debug("the damage received has been higher {} than the remaining shield amount {}",
                               toText(damage), toText(shieldBefore));
                damage -= shieldBefore;
            }
        }
    }

    if (absorbedByShield) {
        // An absorbed hit never reaches applyDamageType, which otherwise clears this, so without
        // the reset the number on screen could carry the critical chance of an earlier hit.
        currentCriticalDamageProbability = 0;
        if (!receivingDamageAfterDeath) {
            if (damage > 0 && !ignoreDamageInScreen) showNumber(damage, true, fromDirection);
            lastDamageTime = Time::now();
        }
        applyShieldPath(damage, damageAmount, damagePosition, attacker, canActivateReactionSystemTemporally,
                        damageReactionID);
        wakeIfSedated();
        return;
    }

    bool reactionDisabled = false;
    // When the type step ends the hit, health loses nothing, but the events of the type may
    // already have run.
    if (applyDamageType(damage, damageTypeID, reactionDisabled) == TypeOutcome::End) return;

    if (showDamageReceivedDebugInfo)
        Log::debug("{} receives {} of initial damage by {}", object().name(), toText(damage),
                   attacker ? attacker->name() : "");

    applyWeakSpot(damage, damagePosition, searchClosestWeakSpot);

    // Applied after the block, shield, type and weak spot steps, so it scales only what they left:
    // 40 with a multiplier of 1.5 becomes 60.
    if (generalDamageMultiplerEnabled && generalDamageMultiplerActive && generalDamageMultiplier != 1) {
        const float multiplied = damage * generalDamageMultiplier;
        if (showDamageReceivedDebugInfo)
            Log::debug("{} receives {} but damage multiplier is {} ,so final damage is {}", object().name(),
                       toText(damage), toText(generalDamageMultiplier), toText(multiplied));
        damage = multiplied;
    }

    // Apply.
    if (damage > healthAmount) damage = healthAmount;
    if (showDamageReceivedDebugInfo)
        Log::debug("{} receives {} of final damage by {}", object().name(), toText(damage),
                   attacker ? attacker->name() : "");
    // The clamp above stops health from going below 0 and makes damage the amount really lost: 80
    // against 30 health becomes 30. The number on screen, the events and the ragdoll threshold all
    // use this clamped value.
    healthAmount -= damage;
    auxHealthAmount = healthAmount;
    updateSlider(healthAmount);

    // A body that is already dead loses health and may fire its weak spot event, but die must not
    // run for it again.
    if (receivingDamageAfterDeath) {
        fireWeakSpotEvent(searchClosestWeakSpot);
        return;
    }
    checkEventOnHealthValueList(true);

    if (damage > 0 && !ignoreDamageInScreen) showNumber(damage, true, fromDirection);
    lastDamageTime = Time::now();

    if (useEventOnDamageEnabled) eventOnDamage();
    if (useEventOnDamageWithAttacker) eventOnDamageWithAttacker(attacker);
    if (useEventOnDamageWithAmount) eventOnDamageWithAmount(damage);
    if (damageEffect) {
        // The effect is placed and turned before it plays, so that it starts at the hit point and
        // faces along the hit's direction.
        damageEffect->transform().setPosition(damagePosition);
        damageEffect->transform().setRotation(Quat::lookRotation(fromDirection, Vec3::up));
        damageEffect->play();
    }

    // The field is read here, after the damage events, so health changed by a handler decides
    // whether the receiver dies.
    if (healthAmount <= 0) {
        die(fromDirection, damagePosition, attacker);
    } else {
        if (advancedSettings.haveRagdoll && advancedSettings.activateRagdollOnDamageReceived &&
            damage >= advancedSettings.minDamageToEnableRagdoll)
            advancedSettings.ragdollEvent();
        if (useExtraDamageFunctions) {
            for (int index = 0; index < extraDamageFunctionList.count(); index++)
                if (extraDamageFunctionList[index].damageRecived >= damage)
                    extraDamageFunctionList[index].damageFunctionCall();
        }
        // A damage type can switch off the reaction for its hits without changing their damage or
        // events.
        if (!reactionDisabled)
            reactToHit(damage, damageAmount, damagePosition, attacker, canActivateReactionSystemTemporally,
                       damageReactionID);
        if (blockDamageActive && useEventsOnDamageBlocked) eventOnDamageBlocked(damage);
    }

    // This comes after die so that dead is already set for spots that send their function only on
    // death.
    fireWeakSpotEvent(searchClosestWeakSpot);
    wakeIfSedated();
}

// Judges the hit by its raw amount, before any step has changed it. A refused hit leaves health,
// shield and projectile list as they were.
bool health::hitPassesGate(float damageAmount, int damageTypeID, Ref<SceneObject> attacker) {
    // While damage over time runs on the receiver, every hit passes invincibility, not only the routine's own.
    bool passes = !invincible || receivingDamageOverTimeActive;
    if (dead && !receiveDamageEvenDead) passes = false;
    // A typed hit of 0 still runs, for the events of its type.
    if (damageAmount <= 0 && damageTypeID == -1) passes = false;
    if (passes) return true;

    // A hit refused by temporary invincibility can still be reported, if it comes soon enough
    // after the last check. With that check at 10 and a maximum delay of 0.5, a hit at 10.4 raises
    // the event and one at 10.5 does not.
    if (!dead && invincible && useEventOnDamageReceivedWithTemporalInvincibility && temporalInvincibilityActive &&
        checkEventsOnTemporalInvincibilityActive &&
        Time::now() < lastTimeCheckEventsOnTemporalInvincibilityActive +
                          maxDelayBetweenDamageReceivedAndInvincibilityStateActive) {
        eventOnDamageReceivedWithTemporalInvincibility();
        if (sendAttackerOnEventDamageReceivedWithTemporalInvincibility)
            eventToSendAttackerOnDamageReceivedWithTemporalInvincibility(attacker);
    }
    return false;
}

// Lowers damage in place and answers false only when the block stopped the whole hit. With no
// block active, or a hit from outside the covered angle, the damage is left unchanged and the
// pipeline goes on.
bool health::applyBlock(float& damage, float damageAmount, Vec3 damagePosition, Ref<SceneObject> attacker,
                        bool damageCanBeBlocked) {
    damageCompletelyBlocked = false;
    // Each hit starts unblocked: a partial block of an earlier hit must not count for this one.
    damageBlocked = false;
    if (!blockDamageActive) return true;

    // The reaction system is told of an unblockable hit against an active block, and the full
    // damage continues.
    if (!damageCanBeBlocked) {
        if (mainDamageHitReactionSystem)
            mainDamageHitReactionSystem->checkDamageReceivedUnblockable(damageAmount, damagePosition, attacker);
        return true;
    }

    const float protection = blockDamageProtectionAmount;
    // Without the angle limit the block covers every direction.
    if (!useMaxBlockRangeAngle || blockCoversHit(damagePosition, attacker)) {
        // Protection is the share removed: 0.3 turns a hit of 50 into 35, while 1 or more stops
        // it. damageBlocked marks only the partial case, as a full block has its own flag.
        if (protection >= 1) {
            damageCompletelyBlocked = true;
            damage = 0;
        } else {
            damage *= 1 - protection;
            damageBlocked = true;
        }
    }

    // Reported for a hit outside the angle as well; the reaction system gets both the reduced and
    // the arriving amount to compare.
    if (useDamageHitReaction && mainDamageHitReactionSystem)
        mainDamageHitReactionSystem->checkDamageBlocked(damage, damageAmount, damagePosition, damageBlocked, attacker);
    return !damageCompletelyBlocked;
}

// Compares the direction of the hit with the way the object faces. With no attacker, a point just
// ahead stands in for one.
bool health::blockCoversHit(Vec3 damagePosition, Ref<SceneObject> attacker) {
    const Vec3 own = transform().position();
    const Vec3 reference = attacker ? attacker->transform().position() : own + transform().forward();
    Vec3 point = damagePosition;
    // A hit point on the body can lie behind its centre even when the attacker is in front. With
    // the attacker 2 ahead and the point 0.3 behind, the distance is 2.3, so the point moves 1.2
    // forward to 0.9 ahead and counts as a frontal hit.
    if (distance(point, reference) < blockNearDistance) point += (reference - point).normalized() * blockPointShift;
    const Vec3 direction = (point - own).normalized();
    const float angle = signedAngle(transform().forward(), direction, transform().up());
    // The setting is the full width of the arc: 120 covers angles below 60 to either side, and
    // exactly 60 is already outside.
    return std::abs(angle) < maxBlockRangeAngle * 0.5f;
}

// A projectile that is not constant counts once for as long as it stays in the list, so several
// contacts of one projectile do not add up. Constant damage is neither checked nor recorded.
bool health::countProjectile(Ref<SceneObject> projectile, bool damageConstant) {
    if (!damageConstant) {
        if (damageFromAttackersReceivedList.contains(projectile)) return false;
        damageFromAttackersReceivedList.add(projectile);
        damageFromAttackersReceived = true;
    }
    // Runs from the end so that a removal does not shift entries still to be visited. It clears
    // references that have become empty, including the one just added for a hit that came without
    // a projectile.
    for (int index = damageFromAttackersReceivedList.count() - 1; index >= 0; index--)
        if (!damageFromAttackersReceivedList[index]) damageFromAttackersReceivedList.removeAt(index);
    if (damageFromAttackersReceivedList.empty()) damageFromAttackersReceived = false;
    return true;
}

// Continue lets the hit go on with whatever damage is now, which may be 0; End stops it before
// health is touched.
health::TypeOutcome health::applyDamageType(float& damage, int damageTypeID, bool& reactionDisabled) {
    currentCriticalDamageProbability = 0;
    if (!useDamageTypeCheck) return TypeOutcome::Continue;

    // IDs below 1 count as untyped. When only listed types may do damage, untyped and unknown hits
    // both end here.
    if (damageTypeID < 1) return checkOnlyDamageTypesOnDamageReceived ? TypeOutcome::End : TypeOutcome::Continue;

    const auto ofThisType = [&](const damageTypeInfo& entry) { return entry.damageTypeID == damageTypeID; };
    const int index = damageTypeInfoList.indexWhere(ofThisType);
    damageTypeInfo* type = index >= 0 ? &damageTypeInfoList[index] : nullptr;
    if (!type) return checkOnlyDamageTypesOnDamageReceived ? TypeOutcome::End : TypeOutcome::Continue;

    // Only a partial block can matter here, as a full one has already ended the hit. A type that
    // does not apply leaves the damage as it is.
    const bool applies = type->damageTypeEnabled && !(type->avoidDamageTypeIfBlockDamageActive && damageBlocked);
    if (showDamageReceivedDebugInfo) Log::debug("{} {}", type->Name, toText(applies));
    if (!applies) return TypeOutcome::Continue;

    // Kept as content is tuned to it: 1 nullifies, 2 halves, below 1 also nullifies, -1 triples.
    const float resistance = type->damageTypeResistance;
    // Further values for a hit of 40: resistance 4 takes off 10 and leaves 30, 0 changes nothing,
    // and -0.5 adds 1.5 times the hit and gives 100. The floor at 0 is needed because a resistance
    // of 0.5 would otherwise give -40.
    if (resistance > 0)
        damage = std::max(damage - damage / resistance, 0.0f);
    else if (resistance < 0)
        damage += (std::abs(resistance) + 1) * damage;

    // The events may change the list that holds the entry: the settings are read first, and the entry is found
    // again before its second event.
    const bool fireTypeEvent = type->useEventOnDamageType;
    const bool obtainHealth = type->obtainHealthOnDamageType;
    const float healthMultiplier = type->healthMultiplierOnDamageType;
    const bool fireObtainedEvent = type->useEventOnObtainHealthOnDamageType;
    const bool stopIfObtained = type->stopDamageCheckIfHealthObtained;
    reactionDisabled = type->disableDamageReactionOnDamageType;
    if (fireTypeEvent) type->eventOnDamageType();

    if (obtainHealth) {
        // Uses the damage after resistance: 40 with a multiplier of 0.5 passes 20 to getHealth.
        // Unless the type stops the hit, it then continues with 0 damage, so events can follow but
        // no number is shown.
        getHealth(healthMultiplier * damage);
        // Both the bounds and the ID are tested again, as the entry may have gone or another may
        // have taken its place.
        if (fireObtainedEvent && index < damageTypeInfoList.count() && ofThisType(damageTypeInfoList[index]))
            damageTypeInfoList[index].eventOnObtainHealthOnDamageType();
        if (stopIfObtained) return TypeOutcome::End;
        damage = 0;
    }
    return TypeOutcome::Continue;
}

// What follows a hit that the shield took whole; health is not changed. The event with the
// attacker depends on the plain shield event being enabled too.
void health::applyShieldPath(float damage, float damageAmount, Vec3 damagePosition, Ref<SceneObject> attacker,
                             bool canActivateReactionSystemTemporally, int damageReactionID) {
    if (useEventOnDamageShield) {
        eventOnDamageShield();
        if (useEventOnDamageShieldWithAttacker) eventOnDamageShieldWithAttacker(attacker);
    }
    // While a block is active, applyBlock has already dealt with the reaction system, so a second
    // reaction is held back.
    if (!useDamageHitReaction || !mainDamageHitReactionSystem || blockDamageActive) return;

    // An ID from 0 on picks a certain reaction. With -1 a reaction needs the temporary flag here,
    // and a lower ID gives none.
    if (damageReactionID >= 0)
        mainDamageHitReactionSystem->activateDamageReactionByID(damage, damagePosition, attacker, damageReactionID);
    else if (damageReactionID == -1 && canActivateReactionSystemTemporally)
        mainDamageHitReactionSystem->checkDamageStateTemporally(damageAmount, true);
}

// The order is visible to handlers: the event with the attacker runs while dead is still false,
// and deadFuncionCall runs after dead, the shield's state and the time of death are set.
void health::die(Vec3 fromDirection, Vec3 damagePosition, Ref<SceneObject> attacker) {
    healthAmount = 0;
    if (useEventWithAttackerOnDeath) eventWithAttackerOnDeath(attacker);

    removeHealthSlider();
    dead = true;
    if (useShield && mainShieldSystem) mainShieldSystem->setDeadState(true);

    lastTimeDead = Time::now();
    deadFuncionCall();

    if (advancedSettings.haveRagdoll && ragdollManager) {
        // The ragdoll gets the reverse of the hit's direction, set before its own die call.
        ragdollManager->damageDirection = -fromDirection;
        ragdollManager->die(damagePosition);
    }

    // An object tagged as the player keeps its map icon after death.
    if (object().tag() != "Player")
        if (const Ref<mapObjectInformation> mapIcon = getComponent<mapObjectInformation>()) mapIcon->removeMapObject();

    if (useExtraDeadFunctions) callExtraDeadFunctions();
    if (scorchMarkPrefab) layScorchMark();

    // It died while damage over time let hits past its invincibility.
    if (invincible) {
        invincible = false;
        temporalInvincibilityActive = false;
        checkEventsOnTemporalInvincibilityActive = false;
        stopDamageOverTime();
    }

    applyDamage::checkIfPlayerIsLookingAtDeadTarget(Ref(transform()), placeToShoot);
}

void health::layScorchMark() {
    scorchMarkPrefab->setActive(true);
    // Detached from the body, so the mark no longer moves with it.
    scorchMarkPrefab->transform().setParent(nullptr);
    const std::optional<RayHit> ground =
        Physics::castRay(transform().position(), -transform().up(), scorchRayLength, settings.layer);
    // If no ground is found within reach, the mark stays where it was when it was detached.
    if (ground && settings.layer.contains(ground->collider->object().layer()))
        scorchMarkPrefab->transform().setPosition(ground->point + ground->normal * scorchLift);
}

// Handles the reaction to a hit that the receiver survived. An ID below -1 gives no reaction at
// all.
void health::reactToHit(float damage, float damageAmount, Vec3 damagePosition, Ref<SceneObject> attacker,
                        bool canActivateReactionSystemTemporally, int damageReactionID) {
    if (!useDamageHitReaction || !mainDamageHitReactionSystem || blockDamageActive) return;

    if (damageReactionID >= 0) {
        mainDamageHitReactionSystem->activateDamageReactionByID(damage, damagePosition, attacker, damageReactionID);
    } else if (damageReactionID == -1) {
        if (canActivateReactionSystemTemporally) {
            mainDamageHitReactionSystem->checkDamageReceivedTemporally(damage, damagePosition, attacker);
            // This check takes the amount as it arrived, while the calls beside it take the damage
            // left after all the steps.
            mainDamageHitReactionSystem->checkDamageStateTemporally(damageAmount, false);
        } else {
            mainDamageHitReactionSystem->checkDamageReceived(damage, damagePosition, attacker);
        }
    }
}

void health::fireWeakSpotEvent(bool searchClosestWeakSpot) {
    // The index is tested against the list again because handlers that ran since the spot was
    // found may have changed it.
    if (advancedSettings.useWeakSpots && searchClosestWeakSpot && lastWeakSpotIndex >= 0 &&
        lastWeakSpotIndex < advancedSettings.weakSpots.count()) {
        const weakSpot& spot = advancedSettings.weakSpots[lastWeakSpotIndex];
        currentWeakSpot = spot;
        if (spot.sendFunctionWhenDamage || (spot.sendFunctionWhenDie && dead)) {
            if (showDamageReceivedDebugInfo) Log::debug("call event on weak spot {}", spot.name);
            spot.damageFunction();
        }
    }
    // Cleared even when nothing fired, so that a later hit cannot set off the spot of this one.
    lastWeakSpotIndex = -1;
}

// A sedated receiver wakes only if one of the two settings asks for it, and never through a hit on
// a dead body. Hits absorbed by the shield count as well.
void health::wakeIfSedated() {
    if (receivingDamageAfterDeath || !sedateActive || !ragdollManager) return;
    if (awakeOnDamageIfSedated || sedateUntilReceiveDamageState) ragdollManager->stopSedateStateCoroutine();
}

// The health passed along is the current value, so after a normal hit it already has the loss
// taken off. Amounts that are not damage carry a critical chance of 0.
void health::showNumber(float amount, bool isDamage, Vec3 direction) {
    if (damageInScreeLocated && damageInScreenManager)
        damageInScreenManager->showScreenInfo(amount, isDamage, direction, healthAmount,
                                              isDamage ? currentCriticalDamageProbability : 0);
}

}  // namespace Velmora
