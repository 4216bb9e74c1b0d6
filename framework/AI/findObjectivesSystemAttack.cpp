/*
 * Runs one step of an AI's fight: it measures the target, decides whether to attack from where the
 * AI stands, and passes the outcome to the combat behaviour of the attack type.
 * checkTargetToAttack drives the step and calls setAttackMode, which fills
 * insideMinDistanceToAttack and canUseAttackActive; updateBehavior hands both on. The range flags
 * persist between steps, so resetBehaviorStates clears them when the AI breaks off. The step also
 * turns the eyes and keeps strafing in line with the distance. An attack mode must be chosen
 * first, since with AIAttackType::none the range test ends at once.
 */
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AIBehaviorInfo.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/AIPatrolSystem.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr float leaveRangeMargin = 2.0f;  ///< Metres past the range at which an AI that reached it gives it up.
constexpr float insideRangeMargin = 0.3f;  ///< Metres past the range at which it no longer counts as inside.
constexpr int walkPointAttempts = 100;
constexpr float walkPointLift = 2;  ///< Metres above the AI from which a walk point looks for ground.
constexpr float groundOffset = 0.3f;  ///< Metres above the ground along its normal for a point to walk to.
// Compared with a squared length, so a direction shorter than 1e-5 counts as none.
constexpr float zeroDirection = 1e-10f;
}  // namespace

// The engagement step.

void findObjectivesSystem::checkTargetToAttack() {
    AINavMesh& navigation = *AINavMeshManager;
    if (!onSpotted) {
        // A suspect under watch comes before anything else the unspotted AI has to do, so noise
        // and returning wait until the check ends.
        if (checkingThreatVisible || checkingThreatNotVisible) {
            checkCurrentThreat();
            return;
        }
        // Noise and return are handled once the walk is over. The time spent on the way to a noise
        // therefore does not count towards the time lingered there.
        if (!navigation.anyTargetToReach()) {
            if (checkingNoiseActive) {
                lingerAtNoise();
            } else if (returnToPositionAfterNoEnemiesFound && checkIfReturnCompleteActive &&
                       Time::now() > lastTimeSpotted + 1) {
                checkIfResumeAfterNoEnemiesFound();
            }
        }
        // Strafing left over from a fight still has to be ended or matched to the partner, so the
        // check runs without an enemy too.
        checkStrafeMode(false);
        return;
    }

    // The eyes follow the movement unless the range test has put them on the target or a
    // repositioning walk is under way.
    if (!lookingAtTargetPosition && !randomWalkPositionActive) lootAtDirection(navigation.currentMovementDirection);
    if (!targetToAttack) return;

    currentPathDistanceToTarget = navigation.getRemainingDistanceToTarget();
    currentDistanceToTarget = distance(targetToAttack->transform().position(), AIGameObject->transform().position());
    // A negative path length cannot be compared with a range, so the straight line stands in for
    // it. The two distances are then equal, which also rules out nearAroundAnObstacle below.
    if (currentPathDistanceToTarget < 0) currentPathDistanceToTarget = currentDistanceToTarget;

    // Both are decided anew in each step. A true value left from the last one would skip the sight
    // and range tests further down.
    attackTargetDirectly = false;
    targetIsVisible = false;

    if (attackType == AIAttackType::weapons || attackType == AIAttackType::powers) {
        distanceDifference = std::abs(currentDistanceToTarget - currentPathDistanceToTarget);
        // The target is close in a straight line but the way to it leads round something. With
        // limits of 2 and 8, a straight 4 and a path of 9 differ by 5, so shooting from here is
        // tried; a path of 5 differs by 1 and the AI keeps walking.
        const bool nearAroundAnObstacle = currentDistanceToTarget < currentPathDistanceToTarget &&
                                          distanceDifference > minDistanceToAttackOnPlace &&
                                          distanceDifference < maxDistanceToAttackOnPlace;
        if (attackAlwaysOnPlace || nearAroundAnObstacle || !navigation.canReachCurrentTarget) {
            // Attacking without approaching needs a clear ray, and its length depends on whether
            // the AI is set to attack in place at all times.
            targetIsVisible = checkIfTargetVisible(attackAlwaysOnPlace ? maxRaycastDistanceToAlwaysAttackOnPlace
                                                                       : maxRaycastDistanceToAttackOnPlace);
            if (targetIsVisible) {
                // The AI stands still while it can hit from here. The two other branches release
                // the pause, so losing sight of the target sets it walking again.
                navigation.moveNavMeshPaused = true;
                attackTargetDirectly = true;
                setAttackMode(false, true);
            } else {
                navigation.moveNavMeshPaused = false;
            }
        } else {
            navigation.moveNavMeshPaused = false;
        }
    }

    // A target already seen from this place needs no second ray. Without a controller there is no
    // stealth to judge, and AICanDetectCurrentTarget keeps its value.
    if ((targetIsVisible || checkIfTargetVisible(currentFovRadius)) && currentPlayerController) {
        if (currentPlayerController->stealthModeActive) {
            AICanDetectCurrentTarget = canSeeTargetsOnStealthMode;
            if (!AICanDetectCurrentTarget) {
                loseTargetInStealth();
                // The rest of the step is skipped, because the target it would work on has just
                // been given up.
                return;
            }
        } else {
            AICanDetectCurrentTarget = true;
        }
    }

    // Skipped after an attack in place, which has already run the range test in this step.
    if (!attackTargetDirectly) {
        if (currentPathDistanceToTarget < minDistanceToLookAtTarget) {
            // The 0 asks for a ray of longDistance, so sight is not limited by the field of view
            // once the target is this near.
            setAttackMode(false, targetIsVisible || checkIfTargetVisible(0));
        } else {
            if (currentAIBehaviorAssigned && currentAIBehavior) currentAIBehavior->stopAim();
            // The inside flag makes the reset happen once, on the step in which the AI falls out
            // of range, and not again in each step spent far away.
            if (insideMinDistanceToAttack) {
                resetBehaviorStates();
                insideMinDistanceToAttack = false;
            }
            lookingAtTargetPosition = false;
        }
    }

    checkStrafeMode(true);
}

void findObjectivesSystem::loseTargetInStealth() {
    // A reference of its own keeps the target at hand for the calls below, whatever they do to
    // targetToAttack.
    const Ref<SceneObject> hidden = targetToAttack;
    removeEnemy(hidden);
    // With other enemies left the fight goes on, and the hidden one is not turned into a suspect.
    if (!enemies.empty()) return;
    // A suspect is not taken while spotted, and leaving the spotted state drops the one under check: leave it
    // first, so that the hidden target is watched as a suspect.
    removeTargetInfo();
    checkPossibleThreatValues(hidden);
}

bool findObjectivesSystem::checkIfTargetVisible(float raycastDistance) {
    checkingIfTargetVisibleResult = false;
    if (!placeToShoot || !targetToAttack) return false;
    // Zero stands for "no limit given" and is replaced by longDistance.
    const float length = raycastDistance == 0 ? longDistance : raycastDistance;
    const Vec3 eyes = rayCastPosition->position();
    // The ray reports the first thing it meets, so a wall in between makes the target unseen. A
    // hit on a collider below the target's transform counts as the target itself.
    if (const std::optional<RayHit> hit = Physics::castRay(eyes, placeToShoot->position() - eyes, length, layerMask))
        checkingIfTargetVisibleResult = hit->collider->transform().isWithin(Ref(targetToAttack->transform()));
    return checkingIfTargetVisibleResult;
}

// The range test.

void findObjectivesSystem::setAttackMode(bool attackTargetDirectlyState, bool targetCurrentlyVisible) {
    (void)attackTargetDirectlyState;  // the mode was decided by the caller; the test is the same
    // A dead AI leaves the range flags and its behaviour untouched.
    if (AIDead) return;

    // The test works with three thresholds so that a target moving at the edge does not switch the
    // attack on and off. With a draw range of 10, the AI engages at 10, still counts as inside up
    // to 10.3, and gives up beyond 12. Between 10.3 and 12 it is no longer inside but may still
    // attack.
    const AINavMesh& navigation = *AINavMeshManager;
    float range = 0;
    switch (attackType) {
        case AIAttackType::weapons:
        case AIAttackType::powers: range = minDistanceToDraw; break;
        case AIAttackType::closeCombat: range = minDistanceToCloseCombat; break;
        case AIAttackType::melee: range = minDistanceToMelee; break;
        case AIAttackType::none: return;
    }
    const bool nearType = attackType == AIAttackType::closeCombat || attackType == AIAttackType::melee;
    // For the near types the entry limit is widened by the navigation's offset once it reports the
    // range as reached. The limits for leaving are still measured from the plain range.
    const float enter =
        nearType && navigation.rangeToTargetReached ? range + navigation.currentDistanceToTargetOffset : range;
    const float path = currentPathDistanceToTarget;
    const Ref<AIBehaviorInfo> behavior = mainBehaviorOf(attackType);

    // Close combat has no 0.3 tolerance: it counts as inside up to the entry limit alone. With a
    // range of 1.5 and no offset, a path of 1.6 is outside at once, yet the engagement lasts until
    // 3.5.
    if (attackType == AIAttackType::closeCombat) {
        bool inside = false;
        if (path <= enter) {
            minRangeToActivateAttackBehaviorActive = true;
            inside = true;
        } else if (minRangeToActivateAttackBehaviorActive) {
            if (path > range + leaveRangeMargin) {
                minRangeToActivateAttackBehaviorActive = false;
                canUseAttackActive = false;
                insideMinDistanceToAttack = false;
                // The behaviour is updated before each early return as well, so that it learns
                // that the attack and the inside flag are off.
                updateBehavior(behavior);
                return;
            }
        } else {
            lookingAtTargetPosition = false;
            canUseAttackActive = false;
            insideMinDistanceToAttack = false;
            updateBehavior(behavior);
            return;
        }
        insideMinDistanceToAttack = inside;
    } else if (path <= enter) {
        insideMinDistanceToAttack = true;
        // Remembers that the range was reached once, which is what lets the margins apply in later
        // steps.
        minRangeToActivateAttackBehaviorActive = true;
    } else if (!minRangeToActivateAttackBehaviorActive) {
        // The range was not reached yet, so no margin applies: at a range of 10, a path of 10.1 is
        // simply too far.
        canUseAttackActive = false;
        if (attackType == AIAttackType::melee) lookingAtTargetPosition = false;
        updateBehavior(behavior);
        return;
    } else {
        if (path > range + leaveRangeMargin) {
            insideMinDistanceToAttack = false;
            minRangeToActivateAttackBehaviorActive = false;
        }
        if (path > range + insideRangeMargin) insideMinDistanceToAttack = false;
        if (path > range + leaveRangeMargin) {
            canUseAttackActive = false;
            updateBehavior(behavior);
            return;
        }
    }

    if (nearType) {
        // Keeps checkTargetToAttack from turning the eyes to the movement direction in the next
        // step, against the turn made here.
        lookingAtTargetPosition = true;
        lootAtTarget(placeToShoot);
    }
    canUseAttackActive = checkIfMinimumAngleToAttack();
    // Range and angle are not enough: without sight the attack stays off, and the navigation is
    // asked for a smaller distance to the target.
    if (!targetCurrentlyVisible) {
        canUseAttackActive = false;
        AINavMeshManager->enableHalfMinDistance();
    }
    updateBehavior(behavior);
}

void findObjectivesSystem::updateBehavior(const Ref<AIBehaviorInfo>& behavior) {
    // A type may have no behaviour assigned, in which case the flags are kept but nobody is told.
    if (!behavior) return;
    behavior->updateAIBehaviorState();
    behavior->updateAIAttackState(canUseAttackActive);
    behavior->updateInsideRangeDistance(insideMinDistanceToAttack);
}

Ref<AIBehaviorInfo> findObjectivesSystem::mainBehaviorOf(AIAttackType type) const {
    switch (type) {
        case AIAttackType::weapons: return mainWeaponAIBehavior;
        case AIAttackType::powers: return mainPowerAIBehavior;
        case AIAttackType::closeCombat: return mainCloseCombatAIBehavior;
        case AIAttackType::melee: return mainMeleAIBehavior;
        case AIAttackType::none: break;
    }
    return nullptr;
}

bool findObjectivesSystem::checkIfMinimumAngleToAttack() {
    if (!targetToAttack) {
        canAttackOnMinimumAngle = false;
        return false;
    }
    // Vehicles and AIs without the angle rule pass at once. This comes after the target test, so
    // that a missing target still means no attack.
    if (!useMinAngleToTargetToAttack || targetIsVehicle) return true;

    const Transform& AITransform = AIGameObject->transform();
    const Vec3 up = AITransform.up();
    // Taking out the height difference leaves the turn about the AI's own up axis, so a target on
    // a roof straight ahead has an angle of 0.
    const Vec3 flat = projectOnPlane(targetToAttack->transform().position() - AITransform.position(), up);
    currentAngleWithTarget = signedAngle(AITransform.forward(), flat, up);
    // The setting is the full width of the cone. With 60, a target 25 degrees to either side
    // passes and one at exactly 30 does not.
    canAttackOnMinimumAngle = std::abs(currentAngleWithTarget) < minAngleToTargetToAttack * 0.5f;
    return canAttackOnMinimumAngle;
}

// Attack modes and distances.

void findObjectivesSystem::setWeaponsAttackMode() {
    // All four behaviours drop their attack state before the switch, so the one used until now
    // does not go on attacking beside the new one. The other modes below follow the same order.
    resetAttackState();
    attackType = AIAttackType::weapons;
    AINavMeshManager->setDistanceToEnemy(minDistanceToEnemyUsingWeapons);
    currentAIBehavior = mainWeaponAIBehavior;
    currentAIBehaviorAssigned = true;
}

void findObjectivesSystem::setPowersAttackMode() {
    resetAttackState();
    attackType = AIAttackType::powers;
    AINavMeshManager->setDistanceToEnemy(minDistanceToEnemyUsingPowers);
    currentAIBehavior = mainPowerAIBehavior;
    currentAIBehaviorAssigned = true;
}

void findObjectivesSystem::setCloseCombatAttackMode() {
    resetAttackState();
    attackType = AIAttackType::closeCombat;
    AINavMeshManager->setDistanceToEnemy(minDistanceToEnemyUsingCloseCombat);
    currentAIBehavior = mainCloseCombatAIBehavior;
    currentAIBehaviorAssigned = true;
}

void findObjectivesSystem::setMeleeAttackMode() {
    resetAttackState();
    attackType = AIAttackType::melee;
    // The stopping distance depends on the weapon held, so currentMeleeWeaponAtDistance should be
    // up to date before this mode is chosen.
    AINavMeshManager->setDistanceToEnemy(currentMeleeWeaponAtDistance ? minDistanceToEnemyUsingMeleeAtDistance
                                                                      : minDistanceToEnemyUsingMelee);
    currentAIBehavior = mainMeleAIBehavior;
    currentAIBehaviorAssigned = true;
}

void findObjectivesSystem::disableAttackMode() {
    resetAttackState();
    // The range test returns at once from here on. currentAIBehavior stays assigned, so the calls
    // that forward to it still reach the last one used.
    attackType = AIAttackType::none;
}

void findObjectivesSystem::setMeleeAttackModeAtDistanceState(bool state) {
    currentMeleeWeaponAtDistance = state;
    // Stopping distance and attack range change together; if one were left behind, the AI could
    // halt outside the range from which it attacks.
    if (state) {
        AINavMeshManager->setDistanceToEnemy(minDistanceToEnemyUsingMeleeAtDistance);
        minDistanceToMelee = minDistanceToMeleeAtDistance;
    } else {
        AINavMeshManager->setDistanceToEnemy(minDistanceToEnemyUsingMelee);
        minDistanceToMelee = originalMinDistanceToMelee;
    }
}

void findObjectivesSystem::setExtraMinDistanceState(bool state, float extraDistance) {
    // Each distance is computed from its original, so repeated calls do not add up. With an
    // original of 10 and 3 extra, two calls both give 13, and a call with false gives 10 again.
    const float extra = state ? extraDistance : 0;
    minDistanceToDraw = originalMinDistanceToDraw + extra;
    minDistanceToAim = originalMinDistanceToAim + extra;
    minDistanceToShoot = originalMinDistanceToShoot + extra;
    minDistanceToAimPower = originalMinDistanceToAimPower + extra;
    minDistanceToShootPower = originalMinDistanceToShootPower + extra;
    minDistanceToCloseCombat = originalMinDistanceToCloseCombat + extra;
    minDistanceToMelee =
        (currentMeleeWeaponAtDistance ? minDistanceToMeleeAtDistance : originalMinDistanceToMelee) + extra;
}

void findObjectivesSystem::setNewMinDistanceToCloseCombat(float value) {
    minDistanceToCloseCombat = value;
    // The original is replaced too, or the next setExtraMinDistanceState would bring the old value
    // back.
    originalMinDistanceToCloseCombat = value;
}

void findObjectivesSystem::setNewMinDistanceToEnemyUsingCloseCombat(float value) {
    // The navigation receives this value in setCloseCombatAttackMode, so a change made during
    // close combat takes effect when that mode is set again.
    minDistanceToEnemyUsingCloseCombat = value;
}

void findObjectivesSystem::setNewMinDistanceToMelee(float value) {
    minDistanceToMelee = value;
    // Also the value that setMeleeAttackModeAtDistanceState restores when the weapon for a
    // distance is put away.
    originalMinDistanceToMelee = value;
}

// The combat behaviours.

void findObjectivesSystem::resetBehaviorStates() {
    // The range is reached afresh after each reset, so that a new target is not attacked from the margin that the
    // last one left.
    minRangeToActivateAttackBehaviorActive = false;
    insideMinDistanceToAttack = false;
    // Covers all four, not just the current one, since an earlier mode may have left state behind.
    // Those not assigned are skipped.
    for (const Ref<AIBehaviorInfo>& behavior :
         {mainWeaponAIBehavior, mainPowerAIBehavior, mainCloseCombatAIBehavior, mainMeleAIBehavior})
        if (behavior) behavior->resetBehaviorStates();
}

// Unlike resetBehaviorStates, this leaves the range flags alone, so an AI that changes its attack
// type keeps the engagement it had reached.
void findObjectivesSystem::resetAttackState() {
    for (const Ref<AIBehaviorInfo>& behavior :
         {mainWeaponAIBehavior, mainPowerAIBehavior, mainCloseCombatAIBehavior, mainMeleAIBehavior})
        if (behavior) behavior->resetAttackState();
}

void findObjectivesSystem::setBehaviorStatesPausedState(bool state) {
    // Stored even without a behaviour; only the current behaviour is told, so one assigned later
    // does not learn of the pause here.
    behaviorStatesPaused = state;
    if (currentAIBehaviorAssigned && currentAIBehavior) currentAIBehavior->setBehaviorStatesPausedState(state);
}

void findObjectivesSystem::setWaitToActivateAttackActiveState(bool state) {
    if (currentAIBehaviorAssigned && currentAIBehavior) currentAIBehavior->setWaitToActivateAttackActiveState(state);
    // Abilities run beside the current combat behaviour, so they have to wait along with it.
    if (useAbilitiesBehavior && abilitiesAIBehavior) abilitiesAIBehavior->setWaitToActivateAttackActiveState(state);
}

void findObjectivesSystem::setUseRandomWalkEnabledState(bool state) {
    if (currentAIBehaviorAssigned && currentAIBehavior) currentAIBehavior->setUseRandomWalkEnabledState(state);
}

void findObjectivesSystem::setOriginalUseRandomWalkEnabledState() {
    if (currentAIBehaviorAssigned && currentAIBehavior) currentAIBehavior->setOriginalUseRandomWalkEnabledState();
}

void findObjectivesSystem::updateWeaponsAvailableValue() {
    if (currentAIBehaviorAssigned && currentAIBehavior) currentAIBehavior->updateWeaponsAvailableState();
}

void findObjectivesSystem::checkNoWeaponsAvailableState() {
    if (AIPaused) return;
    if (currentAIBehaviorAssigned && currentAIBehavior) currentAIBehavior->checkNoWeaponsAvailableState();
}

void findObjectivesSystem::dropWeapon() {
    if (AIPaused || !currentAIBehaviorAssigned || !currentAIBehavior) return;
    // The carried state is refreshed first, because the question in the next line would otherwise
    // be answered from an older one.
    currentAIBehavior->updateIfCarryingWeapon();
    if (currentAIBehavior->carryingWeapon()) currentAIBehavior->dropWeapon();
}

bool findObjectivesSystem::isAIBehaviorAttackInProcess() {
    return currentAIBehaviorAssigned && currentAIBehavior && currentAIBehavior->isAIBehaviorAttackInProcess();
}

void findObjectivesSystem::setUseAbilitiesBehaviorState(bool state) {
    // The flag is kept even when no abilities behaviour exists; setWaitToActivateAttackActiveState
    // reads it.
    useAbilitiesBehavior = state;
    if (abilitiesAIBehavior) abilitiesAIBehavior->setSystemActiveState(state);
}

void findObjectivesSystem::updateFireWeaponsBehavior() {
    // This and the matching methods below address one behaviour by type, whatever attackType is.
    // They pass on the flags from the last range test and do not compute them again.
    if (mainWeaponAIBehavior) mainWeaponAIBehavior->updateAIBehaviorState();
}

void findObjectivesSystem::updateFireWeaponsAttack() {
    if (mainWeaponAIBehavior) mainWeaponAIBehavior->updateAIAttackState(canUseAttackActive);
}

void findObjectivesSystem::updateFireWeaponsInsideMinRange() {
    if (mainWeaponAIBehavior) mainWeaponAIBehavior->updateInsideRangeDistance(insideMinDistanceToAttack);
}

void findObjectivesSystem::updatePowersBehavior() {
    if (mainPowerAIBehavior) mainPowerAIBehavior->updateAIBehaviorState();
}

void findObjectivesSystem::updatePowersAttack() {
    if (mainPowerAIBehavior) mainPowerAIBehavior->updateAIAttackState(canUseAttackActive);
}

void findObjectivesSystem::updatePowersInsideMinRange() {
    if (mainPowerAIBehavior) mainPowerAIBehavior->updateInsideRangeDistance(insideMinDistanceToAttack);
}

void findObjectivesSystem::updateCloseCombatBehavior() {
    if (mainCloseCombatAIBehavior) mainCloseCombatAIBehavior->updateAIBehaviorState();
}

void findObjectivesSystem::updateCloseCombatAttack() {
    if (mainCloseCombatAIBehavior) mainCloseCombatAIBehavior->updateAIAttackState(canUseAttackActive);
}

void findObjectivesSystem::updateCloseCombatInsideMinRange() {
    if (mainCloseCombatAIBehavior) mainCloseCombatAIBehavior->updateInsideRangeDistance(insideMinDistanceToAttack);
}

void findObjectivesSystem::updateMeleeBehavior() {
    if (mainMeleAIBehavior) mainMeleAIBehavior->updateAIBehaviorState();
}

void findObjectivesSystem::updateMeleeAttack() {
    if (mainMeleAIBehavior) mainMeleAIBehavior->updateAIAttackState(canUseAttackActive);
}

void findObjectivesSystem::updateMeleeInsideMinRange() {
    if (mainMeleAIBehavior) mainMeleAIBehavior->updateInsideRangeDistance(insideMinDistanceToAttack);
}

// Looking.

void findObjectivesSystem::turnEyesToward(Quat goal) {
    Transform& eyes = *rayCastPosition;
    // Covers a share of the remaining angle per frame, so the turn slows down near its goal. With
    // a speed of 5 and a frame of 0.02 s the share is 0.1: of 40 degrees, 4 are turned now and 3.6
    // in the next frame.
    eyes.setRotation(slerp(eyes.rotation(), goal, lookAtTargetSpeed * Time::delta()));
}

void findObjectivesSystem::lootAtTarget(Ref<Transform> objective) {
    if (!objective) return;
    const Vec3 direction = objective->position() - rayCastPosition->position();
    // A look rotation needs a direction, and there is none when the eyes are at the objective.
    if (direction.lengthSquared() < zeroDirection) return;
    turnEyesToward(Quat::lookRotation(direction, AIGameObject->transform().up()));
}

void findObjectivesSystem::lootAtDirection(Vec3 direction) {
    // Someone standing still has no movement direction; the eyes then stay as they are.
    if (direction.lengthSquared() < zeroDirection) return;
    turnEyesToward(Quat::lookRotation(direction, AIGameObject->transform().up()));
}

void findObjectivesSystem::lookAtCurrentPlaceToShoot() {
    lootAtTarget(placeToShoot);
}

void findObjectivesSystem::resetLookAtDirection() {
    // Turns towards the identity in world space, regardless of how the AI is facing.
    turnEyesToward(Quat::identity);
}

void findObjectivesSystem::resetRayCastPositionLocalRotation() {
    Transform& eyes = *rayCastPosition;
    // Levels the eyes relative to their parent, so they end up facing the way the body does.
    eyes.setLocalRotation(slerp(eyes.localRotation(), Quat::identity, lookAtTargetSpeed * Time::delta()));
}

// Strafing.

void findObjectivesSystem::endStrafing() {
    // Navigation and both flags are reset together. checkStrafeMode acts on changes of these
    // flags, so a stale one would suppress the next switch.
    AINavMeshManager->setStrafeModeActiveState(false);
    strafeCurrentlyActive = false;
    strafeModeOnControllerActiveState = false;
}

// The argument tells whether the AI is engaged: then distance to the target governs strafing,
// otherwise the presence of a partner does. Without anything to reach, or with strafing turned
// off, neither rule applies.
void findObjectivesSystem::checkStrafeMode(bool state) {
    AINavMesh& navigation = *AINavMeshManager;
    playerController& controller = *playerControllerManager;

    // Every switch made through here records the state, so the rules below call the controller on
    // a change and not in each frame.
    const auto switchControllerStrafe = [&](bool on) {
        controller.activateOrDeactivateStrafeMode(on);
        strafeModeOnControllerActiveState = on;
    };
    const auto distanceRule = [&] {
        if (randomWalkPositionActive) return;
        // With a limit of 8, a remaining path of 9 turns strafing off and one of 7 turns it on. A
        // repositioning walk is exempt, since its path leads to the walk point and not to the
        // target.
        if (navigation.getRemainingDistanceToTarget() >= minDistanceToTargetToUseStrafeMode) {
            if (strafeModeOnControllerActiveState) switchControllerStrafe(false);
        } else if (!strafeModeOnControllerActiveState) {
            switchControllerStrafe(true);
        }
    };
    const auto partnerRule = [&] {
        if (!partner) {
            if (!strafeModeOnControllerActiveState) switchControllerStrafe(true);
        } else if (strafeModeOnControllerActiveState) {
            switchControllerStrafe(false);
            navigation.lookAtTaget(false);
            endStrafing();
        }
    };

    if (!navigation.anyTargetToReach()) {
        if (strafeModeActive) {
            if (!controller.strafeModeActive) return;
            if (strafeCurrentlyActive) {
                navigation.lookAtTaget(false);
                strafeCurrentlyActive = false;
                // Records the facing at the moment the target was lost. Later steps look along
                // this transform, so the AI holds its view instead of drifting.
                emptyTargetPositionTransform->setRotation(AIGameObject->transform().rotation());
            }
            lootAtDirection(emptyTargetPositionTransform->forward());
            return;
        }
        if (strafeCurrentlyActive) {
            navigation.lookAtTaget(false);
            endStrafing();
        }
        return;
    }

    if (!strafeModeActive) {
        if (strafeCurrentlyActive) endStrafing();
        return;
    }

    if (controller.strafeModeActive && navigation.followingTarget) {
        if (state || randomWalkPositionActive)
            lootAtTarget(placeToShoot);
        else
            lootAtDirection(navigation.currentMovementDirection);
        // Entered once per strafe; the flag keeps the navigation from being told again in each
        // frame.
        if (!strafeCurrentlyActive) {
            navigation.lookAtTaget(true);
            navigation.setStrafeModeActiveState(true);
            strafeCurrentlyActive = true;
        }
        if (state)
            distanceRule();
        else
            partnerRule();
        return;
    }

    if (state) {
        if (!strafeCurrentlyActive) {
            // Turns the controller's strafing on first. The navigation side follows in a later
            // step, when the branch above finds both conditions met.
            if (!controller.strafeModeActive && navigation.followingTarget)
                controller.activateOrDeactivateStrafeMode(true);
            return;
        }
        distanceRule();
        return;
    }
    if (strafeCurrentlyActive) partnerRule();
}

// The repositioning walk.

void findObjectivesSystem::setRandomWalkPositionState(float newRandomWalkRadius) {
    AINavMesh& navigation = *AINavMeshManager;
    // A radius of 0 ends the walk; any other value starts one.
    randomWalkPositionActive = newRandomWalkRadius != 0;
    navigation.calculateMoveValueWithDirectionToTargetActive = randomWalkPositionActive;

    if (!randomWalkPositionActive) {
        // With an enemy still there the navigation goes back to it. Otherwise the walk point is
        // withdrawn, but only if it is still the target, so that a goal set since then survives.
        if (onSpotted && targetToAttack)
            navigation.setTarget(Ref(targetToAttack->transform()));
        else if (navigation.currentTarget == emptyTargetPositionTransform)
            returnFromRandomWalk();
        return;
    }

    const Transform& AITransform = AIGameObject->transform();
    // The number of attempts is bounded because there may be no walkable ground behind the AI. If
    // all of them fail, the navigation target stays as it was.
    for (int attempt = 0; attempt < walkPointAttempts; ++attempt) {
        const Vec2 disc = Random::insideUnitCircle() * newRandomWalkRadius;
        const Vec3 point = AITransform.position() + Vec3{disc.x, 0, disc.y} + Vec3::up * walkPointLift;
        // Keeps points behind or beside the AI. Facing +z, an offset of (1, 2, -3) gives about
        // -0.8 and is kept, while (1, 2, 3) gives 0.8 and is dropped. The lift does not matter as
        // long as the AI stands upright.
        if (dot(AITransform.forward(), (point - AITransform.position()).normalized()) > 0) continue;
        const std::optional<RayHit> hit = Physics::castRay(point, Vec3::down, longDistance, layerMaskToRaycastToWander);
        // Ground alone is not enough; the navigation must also find a path to it.
        if (!hit || !navigation.updateCurrentNavMeshPath(hit->point)) continue;
        emptyTargetPositionTransform->setPosition(hit->point + hit->normal * groundOffset);
        navigation.setTarget(emptyTargetPositionTransform);
        return;
    }
}

void findObjectivesSystem::returnFromRandomWalk() {
    // A walk timed or begun after the target was lost (a turn to hold back can still come from whom he fought) ends
    // with nobody to turn back to. Its point would stay the navigation's target, and a guard on his round would stand
    // there for good: his walker waits for a waypoint that he no longer heads for.
    AINavMesh& navigation = *AINavMeshManager;
    navigation.removeTarget();
    if (partner) {
        // A partner takes precedence over the patrol, as he does after a noise.
        navigation.setTarget(Ref(partner->transform()));
    } else if (AIPatrolManager && !AIPatrolManager->paused && navigation.patrolling && !navigation.patrollingPaused) {
        AIPatrolManager->setClosestWayPoint();
        AIPatrolManager->setReturningToPatrolState(true);
    }
}

}  // namespace Velmora
