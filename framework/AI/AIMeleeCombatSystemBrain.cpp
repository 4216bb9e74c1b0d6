/*
 * Decides frame by frame when an AI with a melee weapon attacks, blocks, rolls or walks. updateAI
 * runs the timers that matter outside the attack too: storing the weapon's data, ending walks,
 * searching for a weapon and blocking in reaction to the target. updateMainMeleeBehavior runs the
 * attack itself as a chain of early returns, so an active walk or block holds back the steps after
 * it. The two share the block, roll and walk fields, and resetStates clears these together. Timers
 * hold the game time of an event plus a drawn duration, and several durations use zero for "not
 * running".
 */
#include "framework/AI/AIMeleeCombatSystemBrain.h"

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/Private/randomWalk.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr float walkEndsBelowPathDistance = 0.5f;  ///< Metres of path left at which a short walk is over.
constexpr float reactionBlockAfterRoll = 1.0f;  ///< Seconds after a roll in which no reaction block starts.
constexpr float reactionBlockAfterOwnAttack = 0.2f;  ///< Seconds after its own attack.
constexpr float reactionBlockOutOfRangeDistance = 4;  ///< Metres to the target beyond which, out of range, none.
}  // namespace

// Keeps the configured switch, because setUseRandomWalkEnabledState overwrites it and
// setOriginalUseRandomWalkEnabledState has to restore it.
void AIMeleeCombatSystemBrain::onStart() {
    originalRandomWalkEnabled = randomWalkEnabled;
}

// Every frame.

void AIMeleeCombatSystemBrain::updateAI() {
    if (!combatSystemActive) return;

    grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;
    // The stored flag makes this run once for a carried weapon, not every frame.
    if (!weaponInfoStored && melee.isCarryingObject()) {
        meleeAttackTypesAmount = melee.getMeleeAttackTypesAmount();
        weaponInfoStored = true;
        weaponEquiped = true;
    }

    // A walk ends on whichever comes first, its drawn duration or the end of its path, so an
    // unreachable point can't hold the AI for longer than the duration.
    if (walkActive && (Time::now() > lastTimeWalkActive + currentWalkDuration ||
                       mainAINavmeshManager->getRemainingDistanceToTarget() < walkEndsBelowPathDistance))
        resetRandomWalkState();

    if (searchingWeapon) checkWeaponSearch();

    if (checkCurrentTargetState) {
        checkReactionBlock();
        // A reaction block ends after its duration even when the random blocks that time blocks are off.
        if (!blockEnabled && blockActive) updateBlockState();
    }
}

// The block in reaction to the target's attack.

void AIMeleeCombatSystemBrain::checkReactionBlock() {
    // Works in stages spread over frames: follow the target, arm on its attack, wait out the
    // reaction time, then block or give up. The timers carry the stage from one frame to the next.
    const findObjectivesSystem& loop = *mainFindObjectivesSystem;
    const Ref<SceneObject> target = loop.targetToAttack;
    currentTarget = target;
    // The target's weapon system is looked up only when the target changes or has none assigned;
    // otherwise the stored reference is used.
    if (!currentTargetAssigned || target != previousTarget) {
        currentTargetAssigned = false;
        targetGrabbedObjectMeleeAttackSystem = nullptr;
        if (target) {
            previousTarget = target;
            // A vehicle or a turret has no hub, and no reaction block is tried against it.
            if (const Ref<playerComponentsManager> hub = target->getComponent<playerComponentsManager>()) {
                targetGrabbedObjectMeleeAttackSystem = hub->mainGrabbedObjectMeleeAttackSystem;
                currentTargetAssigned = true;
            }
        } else {
            previousTarget = nullptr;
        }
    }
    if (!currentTargetAssigned) return;

    targetCurrentlyAttacking =
        targetGrabbedObjectMeleeAttackSystem && targetGrabbedObjectMeleeAttackSystem->attackInProcess;
    if (!activateBlockIfTargetAttack) return;

    const float now = Time::now();
    // Both the wait and the block itself must be over. With both clocks started at 10 s, a wait of
    // 1 s and a block of 2 s, the reaction is free again after 12 s, not 11 s.
    if (currentWaitTimeToActivateBlockIfTargetAttack > 0 &&
        now > lastTimeBlockActiveFromAttack + currentWaitTimeToActivateBlockIfTargetAttack &&
        now > lastTimeBlockActive + currentBlockDuration) {
        waitingToActivateBlockFromAttack = false;
        currentWaitTimeToActivateBlockIfTargetAttack = 0;
        lastTimeWaitingToActivateBlockFromAttack = 0;
        if (showDebugPrint) Log::debug("can block again");
    }

    // Zero in both fields means that no reaction is pending and no wait is running. Arming stores
    // the time, which keeps the same attack from arming it again on the next frame.
    if (targetCurrentlyAttacking && currentWaitTimeToActivateBlockIfTargetAttack == 0 &&
        lastTimeWaitingToActivateBlockFromAttack == 0) {
        if (probabilityToActiveBlockIfTargetAttack >= Random::range(0, 100)) {
            waitingToActivateBlockFromAttack = true;
            lastTimeWaitingToActivateBlockFromAttack = now;
            lastTimeBlockActiveFromAttack = 0;
        }
        if (showDebugPrint) Log::debug("target attacking");
    }

    if (!waitingToActivateBlockFromAttack ||
        now <= lastTimeWaitingToActivateBlockFromAttack + reactionTimeToActiveBlockIfTargetAttack)
        return;

    if (showDebugPrint) Log::debug("check to activate block");
    // The conditions are tested after the reaction time, not when arming, because the target may
    // have finished its attack or moved away by then.
    if (reactionBlockRefused()) {
        if (showDebugPrint) Log::debug("block can't be activated");
        // Clearing all three leaves the reaction free to arm again without a wait, since no block
        // was made.
        lastTimeWaitingToActivateBlockFromAttack = 0;
        currentWaitTimeToActivateBlockIfTargetAttack = 0;
        waitingToActivateBlockFromAttack = false;
        return;
    }

    if (showDebugPrint) Log::debug("block can be activated");
    grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;
    if (melee.attackInProcess && useEventToCancelAttackToActivateAutoBlock) {
        if (showDebugPrint) Log::debug("cancel attack to activate auto block");
        eventToCancelAttackToActivateBlock();
    }
    // This also resets the block fields, so it has to come before the new duration and flags are
    // written.
    resetStates();
    currentBlockDuration = Random::range(randomBlockDurationIfTargetAttack.x, randomBlockDurationIfTargetAttack.y);
    blockActive = true;
    melee.inputActivateBlock();
    lastTimeBlockActiveFromAttack = now;
    lastTimeBlockActive = now;
    waitingBlockActive = true;
    // A positive wait is what lets the check near the top free the reaction again once it has
    // passed.
    currentWaitTimeToActivateBlockIfTargetAttack =
        Random::range(randomWaitTimeToActivateBlockIfTargetAttack.x, randomWaitTimeToActivateBlockIfTargetAttack.y);
    waitingToActivateBlockFromAttack = false;
}

// This is more than a query: it can run the cancel list for the AI's own attack, so call it only
// when a block is about to be tried. The debug numbers 1 to 4 tell which check refused.
bool AIMeleeCombatSystemBrain::reactionBlockRefused() {
    const float now = Time::now();
    if (rollEnabled && now < lastTimeRollActive + reactionBlockAfterRoll) {
        if (showDebugPrint) Log::debug("1");
        return true;
    }
    if (now < lastTimeAttack + reactionBlockAfterOwnAttack) {
        if (!useEventToCancelAttackToActivateAutoBlock) {
            if (showDebugPrint) Log::debug("2");
            return true;
        }
        if (showDebugPrint) Log::debug("cancel attack to activate auto block");
        eventToCancelAttackToActivateBlock();
    }
    if (!targetCurrentlyAttacking) {
        if (showDebugPrint) Log::debug("3");
        return true;
    }
    // Distance refuses a block only when the AI is also outside melee range: at 3 m out of range
    // it may still block, at 5 m it may not.
    if (!insideMinDistanceToMelee &&
        mainFindObjectivesSystem->currentDistanceToTarget > reactionBlockOutOfRangeDistance) {
        if (showDebugPrint) Log::debug("4");
        return true;
    }
    return false;
}

// In attack mode.

void AIMeleeCombatSystemBrain::updateMainMeleeBehavior() {
    // The order sets the priorities: walk, block, roll, then attack. Everything down to the range
    // check also runs while the target is out of reach or attacking isn't permitted.
    if (!combatSystemActive || behaviorStatesPaused || mainFindObjectivesSystem->AIPaused) return;

    checkWalkState();
    if (walkActive) return;

    const float now = Time::now();
    // The gap of 0.3 s between a roll and a block applies only when both are enabled, as neither
    // can otherwise follow the other here.
    const bool blockAndRoll = blockEnabled && rollEnabled;
    if (blockEnabled) {
        updateBlockState();
        if (blockAndRoll && now < lastTimeRollActive + 0.3f) return;
    }
    if (blockActive) return;
    if (blockAndRoll && now < lastTimeBlockActive + 0.3f) return;

    checkRollState();
    if (rollEnabled && now < lastTimeRollActive + minWaitTimeAfterRollActive) return;

    if (!insideMinDistanceToMelee || !canUseAttackActive) return;

    // Zero means no pause. A pause of 2 s set at 10 s blocks attacks up to and including 12 s,
    // then clears itself.
    if (currentPauseAttackStateDuration > 0) {
        if (now <= lastTimeAttackPauseWithDuration + currentPauseAttackStateDuration) return;
        attackStatePaused = false;
        currentPauseAttackStateDuration = 0;
    }

    // Without a weapon there is nothing to attack with, so the frame goes to finding one.
    if (!characterHasWeapons) {
        checkNoMeleeWeaponsAvailableState();
        return;
    }

    if (!waitToActivateAttackActive)
        checkAttackState();
    else if (activateRandomWalkIfWaitToActivateAttackActive && !walkActive)
        startRandomWalk();
}

void AIMeleeCombatSystemBrain::updateInsideMinDistance(bool state) {
    insideMinDistanceToMelee = state;
    if (state) {
        // resetBehaviorStates arms this draw, and it is used up on entering range, even if a
        // weapon was already in hand.
        if (checkIfDrawMeleeWeaponActive) {
            grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;
            if (!melee.isCarryingObject()) melee.drawOrKeepMeleeWeapon();
            weaponEquiped = true;
            checkIfDrawMeleeWeaponActive = false;
        }
        return;
    }
    if (currentMeleeWeaponAtDistance && aimingMeleeWeapon) setAimMeleeWeaponState(false);
}

// Attacks.

void AIMeleeCombatSystemBrain::checkAttackState() {
    // Weapons used at a distance take their own path and skip the combo and interval logic below.
    if (!attackEnabled) return;
    if (currentMeleeWeaponAtDistance) {
        checkAttackAtDistance();
        return;
    }

    const float now = Time::now();
    // The pause after a full combo counts from the combo's last attack, not from the moment its
    // end was noticed: last attack at 20 s and a drawn 3 s hold fire until 23 s.
    if (currentRandomTimeToFullCombo > 0) {
        if (now < lastTimeAttack + currentRandomTimeToFullCombo) return;
        currentRandomTimeToFullCombo = 0;
    }

    if (!useRandomTimeBetweenAttacks) {
        currentRandomTimeToAttack = minTimeBetweenAttacks;
    } else if (!waitingForAttackActive) {
        currentRandomTimeToAttack = Random::range(minRandomTimeBetweenAttacks, maxRandomTimeBetweenAttacks);
        waitingForAttackActive = true;
    }

    // The type is chosen once per combo and kept until all its attacks are sent. The draw indexes
    // the list, so its upper bound has to be exclusive.
    if (makeFullCombos && !waitingForFullComboComplete && !meleeAttackTypes.empty()) {
        waitingForFullComboComplete = true;
        currentAttackTypeIndex = Random::range(0, meleeAttackTypes.count());
        currentComboNameSelected = meleeAttackTypes[currentAttackTypeIndex];
        currentAttackIndex = 0;
    }

    if (now <= lastTimeAttack + currentRandomTimeToAttack) return;
    grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;
    // Returning here leaves the drawn interval and the combo position as they are, so the same
    // attack is tried again next frame.
    if (checkIfAttackInProcessBeforeCallingNextAttack && !melee.canActivateAttack()) {
        if (showAttackDebugPrint) Log::debug("attack in process, cancelling check of attack");
        return;
    }

    if (waitingForFullComboComplete) {
        // Lists that do not correspond give the type no attacks, and the combo ends at once.
        const int attacksOfType = currentAttackTypeIndex < meleeAttackTypesAmount.count()
                                      ? meleeAttackTypesAmount[currentAttackTypeIndex]
                                      : 0;
        // The end is found one pass after the last attack: a type with 3 attacks sends at index 0,
        // 1 and 2, and the pass at index 3 sends nothing and closes the combo.
        if (currentAttackIndex >= attacksOfType) {
            waitingForFullComboComplete = false;
            if (useWaitTimeBetweenFullCombos)
                currentRandomTimeToFullCombo =
                    Random::range(minRandomTimeBetweenFullCombos, maxRandomTimeBetweenFullCombos);
        } else if (!melee.attackInProcess) {
            useAttack(currentComboNameSelected);
            ++currentAttackIndex;
            lastTimeAttack = now;
        }
    } else if (!melee.attackInProcess) {
        // The first switch that is on wins: random, then always the same, then alternating. With
        // none of them on, nothing is sent.
        if (useRandomAttack) {
            if (!meleeAttackTypes.empty()) {
                useAttack(meleeAttackTypes[Random::range(0, meleeAttackTypes.count())]);
                lastTimeAttack = now;
            }
        } else if (useAlwaysSameAttackType) {
            useAttack(sameAttackTypeName);
            lastTimeAttack = now;
        } else if (alternateAttackTypes && !meleeAttackTypes.empty()) {
            // The list can be changed between attacks, so the stored index is checked before use.
            // Three types then play in the order 0, 1, 2, 0.
            if (currentAttackTypeToAlternateIndex >= meleeAttackTypes.count()) currentAttackTypeToAlternateIndex = 0;
            useAttack(meleeAttackTypes[currentAttackTypeToAlternateIndex]);
            currentAttackTypeToAlternateIndex = (currentAttackTypeToAlternateIndex + 1) % meleeAttackTypes.count();
            lastTimeAttack = now;
        }
    }

    // The interval counts as used even if this pass sent nothing, and the next pass draws another.
    if (useRandomTimeBetweenAttacks) waitingForAttackActive = false;
}

void AIMeleeCombatSystemBrain::checkAttackAtDistance() {
    const float now = Time::now();
    const float lastDraw = mainGrabbedObjectMeleeAttackSystem->lastTimeDrawMeleeWeapon;
    // A draw time of -1 or less keeps aiming from starting; otherwise the AI aims once the wait
    // after the draw has passed.
    if (!aimingMeleeWeapon && lastDraw > -1 && now > lastDraw + minWaitTimeToAimMeleeWeaponAfterDraw) {
        if (showAttackDebugPrint) Log::debug("AIM AFTER DRAW");
        setAimMeleeWeaponState(true);
    }
    // Aiming restarts the interval, so the first distance attack comes one interval after it began.
    if (aimingMeleeWeapon && now > lastTimeMeleeAttackAtDistance + meleeAttackAtDistanceRate) {
        eventToMeleeAttackAtDistance();
        lastTimeMeleeAttackAtDistance = now;
    }
}

void AIMeleeCombatSystemBrain::useAttack(const std::string& attackType) {
    if (showAttackDebugPrint) Log::debug("use attack {}", attackType);
    mainGrabbedObjectMeleeAttackSystem->activateGrabbedObjectMeleeAttack(attackType);
}

bool AIMeleeCombatSystemBrain::isAIBehaviorAttackInProcess() {
    return mainGrabbedObjectMeleeAttackSystem->attackInProcess;
}

// A new pause replaces the running one, even when it is shorter.
void AIMeleeCombatSystemBrain::pauseAttackDuringXTime(float newDuration) {
    if (showAttackDebugPrint) Log::debug("Pause attack");
    currentPauseAttackStateDuration = newDuration;
    lastTimeAttackPauseWithDuration = Time::now();
    attackStatePaused = true;
}

void AIMeleeCombatSystemBrain::setCurrentMeleeWeaponAtDistanceState(bool state) {
    currentMeleeWeaponAtDistance = state;
    if (!state) setAimMeleeWeaponState(false);
}

// The lists run only on a real change of state, so callers may repeat the same request without
// firing them twice.
void AIMeleeCombatSystemBrain::setAimMeleeWeaponState(bool state) {
    if (state && !aimingMeleeWeapon) {
        eventToStartAimMeleeWeapon();
        aimingMeleeWeapon = true;
        lastTimeMeleeAttackAtDistance = Time::now();
    } else if (!state && aimingMeleeWeapon) {
        eventToStopAimMeleeWeapon();
        aimingMeleeWeapon = false;
    }
}

// Activation and resets.

void AIMeleeCombatSystemBrain::setCombatSystemActiveState(bool state) {
    // With the system disabled, a request to deactivate is ignored too, and neither combat list
    // runs.
    if (!combatSystemEnabled) return;
    combatSystemActive = state;
    checkEventsOnCombatStateChange(state);
    if (state) drawNewPriority();
}

void AIMeleeCombatSystemBrain::checkEventsOnCombatStateChange(bool state) {
    fireIf(useEventsOnCombatActive, state ? eventOnCombatActive : eventOnCombatDeactivate);
}

void AIMeleeCombatSystemBrain::resetBehaviorStates() {
    resetStates();
    waitingForAttackActive = false;
    waitingForFullComboComplete = false;
    currentRandomTimeToFullCombo = 0;
    // Arms the draw again, so the next entry into range or the next resume takes the weapon out if
    // none is in hand.
    checkIfDrawMeleeWeaponActive = true;
    // Must come before the flag is cleared below: the stop-aim list runs only while aiming is
    // still marked as active.
    if (currentMeleeWeaponAtDistance) setAimMeleeWeaponState(false);
    insideMinDistanceToMelee = false;
    aimingMeleeWeapon = false;
}

void AIMeleeCombatSystemBrain::resetStates() {
    // A walk under way needs its full reset; otherwise only the pending wait is dropped, so the
    // next walk starts with a new one.
    if (walkActive)
        resetRandomWalkState();
    else
        waitingWalkActive = false;
    resetBlockState();
    resetRollState();
    drawNewPriority();
}

void AIMeleeCombatSystemBrain::checkIfResetStatsOnRandomWalk() {
    if (walkActive) resetStates();
}

void AIMeleeCombatSystemBrain::drawNewPriority() {
    // The upper bound is exclusive, so this gives 1 or 2 and decides whether a block or a roll may
    // come next.
    currentActionPriority = Random::range(1, 3);
}

void AIMeleeCombatSystemBrain::setWaitToActivateAttackActiveState(bool state) {
    randomWalk::setWaitingToAttack(*this, state);
}

void AIMeleeCombatSystemBrain::setOriginalUseRandomWalkEnabledState() {
    randomWalkEnabled = originalRandomWalkEnabled;
}

void AIMeleeCombatSystemBrain::checkIfDrawMeleeWeaponAfterResumingAI() {
    // Shares its flag with the draw on entering range, so whichever happens first does it and the
    // other skips it. This one doesn't wait for the target to be near.
    if (!combatSystemActive || !checkIfDrawMeleeWeaponActive) return;
    grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;
    if (!melee.isCarryingObject()) melee.drawOrKeepMeleeWeapon();
    weaponEquiped = true;
    checkIfDrawMeleeWeaponActive = false;
}

}  // namespace Velmora
