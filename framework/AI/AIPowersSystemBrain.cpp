/*
 * Turns the decision loop's state into presses on the power inputs, so the AI aims and fires
 * through the calls that stand for a player's buttons. updateAI copies the loop's pause flag and
 * ends short walks; updateBehavior then takes walks, rolls, aim distance and the attack check in
 * that order, and a walk or a recent roll ends the frame early. The aim distance step passes its
 * result to the attack check through cancelCheckAttackState and the copied distances. setAimState
 * changes the aim input and its record, aimingPower, together.
 */
#include "framework/AI/AIPowersSystemBrain.h"

#include <algorithm>

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/Private/randomWalk.h"
#include "framework/AI/Private/roll.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/AbilitiesSystem/dashSystem.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/playerController.h"
#include "framework/Powers/otherPowers.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr float walkEndsBelowPathDistance = 0.5f;  ///< Metres of path left at which a short walk is over.
// The gap keeps the aim from flickering at the edge: with an aim distance of 10 the aim starts at
// 10 or less and is let go at 11.5 or more.
constexpr float aimReleaseBand = 1.5f;  ///< Metres past the aim distance before the aim is let go.
constexpr float minExtraWait = 0.1f;  ///< Seconds, the range of the pause added before the next roll wait.
constexpr float maxExtraWait = 0.5f;
}  // namespace

// Every frame.

void AIPowersSystemBrain::updateAI() {
    if (!systemActive) return;
    AIPaused = mainFindObjectivesSystem->AIPaused;
    if (AIPaused) return;
    // Whichever comes first ends the walk. With lastTimeWalkActive at 20 and a duration of 3 it is
    // over after 23, or sooner once less than half a metre of path is left.
    if (walkActive && (Time::now() > lastTimeWalkActive + currentWalkDuration ||
                       mainAINavmeshManager->getRemainingDistanceToTarget() < walkEndsBelowPathDistance))
        resetRandomWalkState();
}

// In attack mode.

void AIPowersSystemBrain::updateBehavior() {
    if (!systemActive || AIPaused) return;
    // A paused behaviour still turns towards the target but walks, rolls, aims and shoots no more.
    if (behaviorStatesPaused) {
        updateLookAtTargetIfBehaviorPaused();
        return;
    }

    // walkActive is read after the check, so a change that the check makes counts in this same
    // frame.
    checkWalkState();
    if (walkActive) return;
    checkRollState();
    // A roll at 10 s with a wait of 1.3 s blocks looking, aiming and attacking until 11.3 s.
    if (rollEnabled && Time::now() < lastTimeRollActive + minWaitTimeAfterRollActive) return;

    // Cleared anew here; followAimDistance may raise it again before checkAttackState reads it.
    cancelCheckAttackState = false;
    findObjectivesSystem& loop = *mainFindObjectivesSystem;
    if (loop.attackTargetDirectly) {
        // From where it stands it fires every frame that it faces the target, without the rate.
        loop.setLookingAtTargetPositionState(true);
        loop.lookAtCurrentPlaceToShoot();
        // setAimState raises aimingPower at once, so the next line can already fire in the frame
        // in which the aim starts.
        if (!aimingPower) setAimState(true);
        if (aimingPower && canFireNow() && mainOtherPowers->canMove) shootTarget();
    } else {
        followAimDistance(true);
    }

    if (!waitToActivateAttackActive)
        checkAttackState();
    else if (activateRandomWalkIfWaitToActivateAttackActive && !walkActive)
        startRandomWalk();
}

// Works on the path length, not the straight distance. With an aim distance of 10, a path of 9
// starts the aim, 12 ends it, and 11 does neither. The copied distances are what checkAttackState
// compares later in the frame.
void AIPowersSystemBrain::followAimDistance(bool aim) {
    findObjectivesSystem& loop = *mainFindObjectivesSystem;
    currentPathDistanceToTarget = loop.currentPathDistanceToTarget;
    minDistanceToAim = loop.minDistanceToAim;
    minDistanceToShoot = loop.minDistanceToShoot;

    // Raising the cancel flag is part of letting go: without it checkAttackState could start the
    // aim again in the same frame.
    const auto letGo = [&] {
        if (aim && aimingPower) setAimState(false);
        loop.setLookingAtTargetPositionState(false);
        cancelCheckAttackState = true;
    };
    if (mainAINavmeshManager->useHalfMinDistance) {
        letGo();
    } else if (currentPathDistanceToTarget <= minDistanceToAim) {
        if (aim && !aimingPower) setAimState(true);
        loop.setLookingAtTargetPositionState(true);
        loop.lookAtCurrentPlaceToShoot();
    } else if (currentPathDistanceToTarget >= minDistanceToAim + aimReleaseBand) {
        letGo();
    } else if (loop.lookingAtTargetPosition) {
        // Between the two limits it goes on turning only if it was already looking at the target.
        loop.lookAtCurrentPlaceToShoot();
    }
}

void AIPowersSystemBrain::updateLookAtTargetIfBehaviorPaused() {
    cancelCheckAttackState = false;
    findObjectivesSystem& loop = *mainFindObjectivesSystem;
    if (loop.attackTargetDirectly) {
        loop.setLookingAtTargetPositionState(true);
        loop.lookAtCurrentPlaceToShoot();
        return;
    }
    // Passing false keeps the aim input untouched while the looking follows the same distances.
    followAimDistance(false);
}

void AIPowersSystemBrain::checkAttackState() {
    if (!attackEnabled || !insideMinDistanceToAttack) return;
    const float now = Time::now();
    if (currentPauseAttackStateDuration > 0) {
        // A pause of 2 s asked for at 10 s holds attacks up to 12 s. A duration of zero means that
        // no timed pause is running.
        if (now <= lastTimeAttackPauseWithDuration + currentPauseAttackStateDuration) return;
        attackStatePaused = false;
        currentPauseAttackStateDuration = 0;
    }
    if (!canUseAttackActive) return;

    // Starting the aim stamps lastTimeAttackAtDistance, so the first shot in range comes one
    // attackRate later.
    if (!aimingPower && !cancelCheckAttackState) setAimState(true);
    if (now <= lastTimeAttackAtDistance + attackRate) return;
    // While the powers cannot be used the interval is not restarted, so the shot comes as soon as they can.
    if (!mainOtherPowers->canMove) return;
    if (aimingPower && currentPathDistanceToTarget <= minDistanceToShoot && canFireNow()) shootTarget();
    // The interval restarts even when distance, angle or a running action kept the shot back, so
    // the next try comes a full attackRate later.
    lastTimeAttackAtDistance = now;
}

bool AIPowersSystemBrain::canFireNow() {
    return mainFindObjectivesSystem->checkIfMinimumAngleToAttack() &&
           !mainFindObjectivesSystem->playerControllerManager->isActionActive();
}

void AIPowersSystemBrain::updateInsideMinDistance(bool state) {
    // With attackAlwaysOnPlace the AI counts as in range whatever the caller reports.
    insideMinDistanceToAttack = state || mainFindObjectivesSystem->attackAlwaysOnPlace;
    if (!insideMinDistanceToAttack && aimingPower) setAimState(false);
}

// The inputs.

void AIPowersSystemBrain::setAimState(bool state) {
    if (showDebugPrint) Log::debug("setting aim active state {}", state ? "True" : "False");
    if (state && !aimingPower) {
        startAimPower();
        lastTimeAttackAtDistance = Time::now();
    } else if (!state && aimingPower) {
        stopAimPower();
        // shootTarget presses the shoot button without releasing it; the release comes here, with
        // the end of the aim.
        stopShootPower();
    }
    // Written last, because startAimPower and stopAimPower test the old value and would press
    // nothing if it had already changed.
    aimingPower = state;
}

void AIPowersSystemBrain::stopAim() {
    if (aimingPower) setAimState(false);
}

void AIPowersSystemBrain::shootTarget() {
    startShootPower();
    holdShootPower();
}

void AIPowersSystemBrain::startAimPower() {
    if (!aimingPower) mainOtherPowers->inputSetAimPowerState(true);
}

void AIPowersSystemBrain::stopAimPower() {
    if (aimingPower) mainOtherPowers->inputSetAimPowerState(false);
}

void AIPowersSystemBrain::startShootPower() {
    mainOtherPowers->inputHoldOrReleaseShootPower(true);
}

void AIPowersSystemBrain::stopShootPower() {
    mainOtherPowers->inputHoldOrReleaseShootPower(false);
}

void AIPowersSystemBrain::holdShootPower() {
    mainOtherPowers->inputHoldShootPower();
}

// Activation, pauses and resets.

void AIPowersSystemBrain::setSystemActiveState(bool state) {
    // A disabled system ignores deactivation as well as activation, and no combat event fires.
    if (!systemEnabled) return;
    systemActive = state;
    checkEventsOnCombatStateChange(state);
}

void AIPowersSystemBrain::checkEventsOnCombatStateChange(bool state) {
    fireIf(useEventsOnCombatActive, state ? eventOnCombatActive : eventOnCombatDeactivate);
}

void AIPowersSystemBrain::setBehaviorStatesPausedState(bool state) {
    behaviorStatesPaused = state;
    if (state) aimingPower = false;
}

void AIPowersSystemBrain::resetBehaviorStates() {
    if (walkActive)
        resetRandomWalkState();
    else
        waitingWalkActive = false;
    resetRollState();
    setAimState(false);
    insideMinDistanceToAttack = false;
}

// Clears walk and roll only; resetBehaviorStates also drops the aim and the in-range flag.
void AIPowersSystemBrain::resetStates() {
    if (walkActive)
        resetRandomWalkState();
    else
        waitingWalkActive = false;
    resetRollState();
}

void AIPowersSystemBrain::checkIfResetStatsOnRandomWalk() {
    if (walkActive) resetStates();
}

void AIPowersSystemBrain::pauseAttackDuringXTime(float newDuration) {
    currentPauseAttackStateDuration = newDuration;
    lastTimeAttackPauseWithDuration = Time::now();
    attackStatePaused = true;
}

void AIPowersSystemBrain::setWaitToActivateAttackActiveState(bool state) {
    randomWalk::setWaitingToAttack(*this, state);
}

// Short walks and rolls.

void AIPowersSystemBrain::checkWalkState() {
    randomWalk::check(*this);
}

void AIPowersSystemBrain::startRandomWalk() {
    randomWalk::start(*this);
}

void AIPowersSystemBrain::resetRandomWalkState() {
    randomWalk::reset(*this);
}

// Takes one step a call: once rested it begins a wait and returns, and a later call that finds the
// wait over makes the dash and resets the cycle.
void AIPowersSystemBrain::checkRollState() {
    if (!rollEnabled || walkActive) return;
    // Leaving the range drops a roll that was waiting, so it cannot go off on the return.
    if (!insideMinDistanceToAttack) {
        roll::clear(*this);
        return;
    }
    if (!waitingRollActive) {
        if (roll::rested(*this)) {
            roll::beginWait(*this);
            randomWaitTime = Random::range(minExtraWait, maxExtraWait);
        }
        return;
    }
    if (!roll::waitOver(*this)) return;
    // The draw leaves the last direction of the list out, as content has always had it.
    if (!rollMovementDirectionList.empty())
        roll::dash(*this, Random::range(0, std::max(1, rollMovementDirectionList.count() - 1)));
    // Reached with an empty direction list too, so the cycle starts over without a dash.
    roll::reset(*this);
}

void AIPowersSystemBrain::resetRollState() {
    roll::reset(*this);
}

}  // namespace Velmora
