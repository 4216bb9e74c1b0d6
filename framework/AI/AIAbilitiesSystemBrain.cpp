/*
 * Decides when an AI character uses an ability, and uses it through the player's own abilities
 * system. `updateBehavior` takes the distance from the objectives system and runs a chain of
 * conditions that ends in `attackTarget`. That starts a routine which pauses the main behavior for
 * the ability's duration, and a second one for abilities whose input is held or toggled.
 * `abilityInProcess` and `lastTimeAttackActivated` link the routines back to the chain, so that
 * the wait between attacks counts from the end of an ability.
 */
#include "framework/AI/AIAbilitiesSystemBrain.h"

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/AbilitiesSystem/playerAbilitiesSystem.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

void AIAbilitiesSystemBrain::onStart() {
    // Preset active, it is switched on anew so that the first ability, profile and rate are taken.
    if (!systemActive) return;
    // Cleared first, because `setSystemActiveState` returns early when the state it is given is
    // already set.
    systemActive = false;
    setSystemActiveState(true);
}

// Activation.

void AIAbilitiesSystemBrain::setSystemActiveState(bool state) {
    // While the system is disabled, requests to switch it on or off are both ignored.
    if (!systemEnabled || state == systemActive) return;
    systemActive = state;
    if (state) {
        // The wait starts at activation, so the first attack does not come at once.
        lastTimeAttackActivated = Time::now();
        // An index outside the list leaves the current ability as it is. The same goes for the
        // state below.
        if (AIAbilityInfoList.hasIndex(currentAbilityIndex))
            setNewAbilityByName(AIAbilityInfoList[currentAbilityIndex]->Name);
        if (AIAbilityStatesInfoList.hasIndex(currentAbilityStateIndex))
            setNewAbilityStateByName(AIAbilityStatesInfoList[currentAbilityStateIndex]->Name);
        // Drawn after the ability is chosen, since the ability may bring a range of its own.
        drawAttackRate();
    }
    onSpotted = false;
    checkingToChangeAbilityActive = false;
    checkEventsOnCombatStateChange(state);
}

void AIAbilitiesSystemBrain::setSystemEnabledState(bool state) {
    if (state == systemEnabled) return;
    if (state) {
        // `setSystemActiveState` refuses to act while the system is disabled, so the flag is
        // raised before that call here and lowered after it in the other branch.
        systemEnabled = true;
        setSystemActiveState(true);
    } else {
        setSystemActiveState(false);
        systemEnabled = false;
    }
}

void AIAbilitiesSystemBrain::checkEventsOnCombatStateChange(bool state) {
    fireIf(useEventsOnCombatActive, state ? eventOnCombatActive : eventOnCombatDeactivate);
}

void AIAbilitiesSystemBrain::setWaitToActivateAttackActiveState(bool state) {
    if (changeWaitToActivateAttackEnabled) waitToActivateAttackActive = state;
}

void AIAbilitiesSystemBrain::resetBehaviorStates() {
    waitToActivateAttackActive = false;
    insideMinDistanceToAttack = false;
}

void AIAbilitiesSystemBrain::pauseAttackDuringXTime(float newDuration) {
    // A later call replaces a pause that is still running, counting from now; the two do not add
    // up.
    currentPauseAttackStateDuration = newDuration;
    lastTimeAttackPauseWithDuration = Time::now();
    attackStatePaused = true;
}

// Every frame while the abilities option is on.

void AIAbilitiesSystemBrain::updateBehavior() {
    if (!systemActive || AIPaused) return;
    currentPathDistanceToTarget = mainFindObjectivesSystem->currentPathDistanceToTarget;
    checkAttackState();
}

// Runs through the conditions for an attack and leaves at the first that fails. The order matters:
// the timers for sighting and for changing the ability are kept up before the wait between attacks
// is tested, so they run even in frames that cannot attack.
void AIAbilitiesSystemBrain::checkAttackState() {
    if (!attackEnabled) return;
    findObjectivesSystem& loop = *mainFindObjectivesSystem;
    insideMinDistanceToAttack = loop.insideMinDistanceToAttack;
    if (!insideMinDistanceToAttack) return;

    const float now = Time::now();
    if (currentPauseAttackStateDuration > 0) {
        // A pause of 2 seconds set at 10 holds attacks back up to and including 12. It is measured
        // against the clock, so time spent out of range counts towards it too.
        if (now <= lastTimeAttackPauseWithDuration + currentPauseAttackStateDuration) return;
        attackStatePaused = false;
        currentPauseAttackStateDuration = 0;
    }
    if (waitToActivateAttackActive || !canUseAttackActive) return;

    if (!loop.onSpotted) {
        // The member `onSpotted` remembers the last state seen here, which tells a fresh sighting
        // from a continuing one. Losing the target also drops the wait for a change of ability, so
        // that a new one is drawn at the next sighting.
        if (onSpotted) {
            onSpotted = false;
            checkingToChangeAbilityActive = false;
        }
        return;
    }

    if (!onSpotted) {
        // A new sighting restarts the wait, so the target is not attacked the moment it is seen.
        lastTimeAttackActivated = now;
        onSpotted = true;
    }
    if (changeAbilityAfterTimeEnabled && !abilityInProcess) {
        // The first pass draws a waiting time and later passes compare against it.
        // `setNextAbility` lowers the flag again, so the pass after a change draws anew. A change
        // that falls due during an ability waits until the ability is over.
        if (!checkingToChangeAbilityActive) {
            lastTimeChangeAbility = now;
            timeToChangeAbility = Random::range(randomChangeAbilityRate.x, randomChangeAbilityRate.y);
            checkingToChangeAbilityActive = true;
        } else if (now > lastTimeChangeAbility + timeToChangeAbility) {
            setNextAbility();
        }
    }

    // With the last time at 20 and a rate of 3, nothing happens until the clock is past 23.
    if (!currentAIAbilityInfo || abilityInProcess || now <= lastTimeAttackActivated + currentAttackRate) return;
    if (currentPathDistanceToTarget > currentMinDistanceToAttack || !loop.checkIfMinimumAngleToAttack()) return;
    const playerController& controller = *mainPlayerController;
    if (controller.actionActive || !controller.canMove) return;
    const AIAbilityInfo& ability = *currentAIAbilityInfo;
    // The ability's own distance can only narrow the one from the current state. With 10 from the
    // state and 4 from the ability, a target at 6 is refused; with 15 from the ability, one at 12
    // has already failed above.
    if (ability.useCustomAbilityDistance && currentPathDistanceToTarget > ability.customAbilityDistance) return;
    if (loop.isAIBehaviorAttackInProcess()) {
        if (showDebugPrint) Log::debug("attack in process in current main behavior, cancelling ability action");
        return;
    }
    if (loop.AIPaused) return;

    attackTarget();
    if (showDebugPrint) Log::debug("activate ability attack {}", currentAttackRate);
    // Each attack is followed by a fresh rate, so the gaps between attacks vary within the range.
    drawAttackRate();
}

// An ability flagged for it uses its own range, and without a current ability the shared range
// applies. Choosing another ability does not draw by itself, so the rate drawn last stays in force
// until the next attack or activation.
void AIAbilitiesSystemBrain::drawAttackRate() {
    const Vec2 range = currentAIAbilityInfo && currentAIAbilityInfo->useCustomRandomAttackRangeRate
                           ? currentAIAbilityInfo->customRandomAttackRangeRate
                           : randomAttackRangeRate;
    currentAttackRate = Random::range(range.x, range.y);
}

// Choosing the ability.

void AIAbilitiesSystemBrain::setNewAbilityByName(const std::string& abilityName) {
    if (!systemEnabled) return;
    for (int index = 0; index < AIAbilityInfoList.count(); ++index) {
        const Shared<AIAbilityInfo>& entry = AIAbilityInfoList[index];
        if (entry->Name != abilityName) continue;
        // The old mark is removed before the new one is set, so choosing the current ability again
        // leaves it marked. A name that matches no entry changes nothing.
        if (currentAIAbilityInfo) currentAIAbilityInfo->isCurrentAbility = false;
        entry->isCurrentAbility = true;
        currentAIAbilityInfo = entry;
        currentAbilityIndex = index;
        return;
    }
}

void AIAbilitiesSystemBrain::setNewAbilityStateByName(const std::string& stateName) {
    if (!systemEnabled) return;
    for (const Shared<AIAbilityStatesInfo>& entry : AIAbilityStatesInfoList) {
        if (entry->Name != stateName) continue;
        if (currentAIAbilityStatesInfo) currentAIAbilityStatesInfo->isCurrentState = false;
        entry->isCurrentState = true;
        currentAIAbilityStatesInfo = entry;
        // The state matters to attacks through this distance, which `checkAttackState` compares
        // with the length of the path to the target.
        currentMinDistanceToAttack = entry->minDistanceToAttack;
        return;
    }
}

void AIAbilitiesSystemBrain::setAndActivateAbilityByName(const std::string& abilityName) {
    // Goes straight to the attack, past the conditions on sighting, distance, angle and waiting
    // time in `checkAttackState`.
    setNewAbilityByName(abilityName);
    if (!currentAIAbilityInfo) return;
    attackTarget();
    if (showDebugPrint) Log::debug("activate ability attack {}", currentAttackRate);
    drawAttackRate();
}

void AIAbilitiesSystemBrain::setNextAbility() {
    checkingToChangeAbilityActive = false;
    const int count = AIAbilityInfoList.count();
    int next = -1;
    if (changeAbilityRandomly) {
        // A uniform draw among the entries that qualify, as drawing again until one does would give, but ending
        // when none other than the current one does.
        List<int> eligible;
        for (int index = 0; index < count; ++index)
            if (index != currentAbilityIndex && AIAbilityInfoList[index]->useAbilityEnabled) eligible.add(index);
        if (!eligible.empty()) next = eligible[Random::range(0, eligible.count())];
    } else {
        // From the next entry on, wrapping round, back to the current one at the latest.
        for (int step = 1; step <= count && next < 0; ++step) {
            // With 4 entries and the current one at 3, step 1 gives 0 and step 4 comes back to 3.
            // Adding the count before the second remainder keeps the result in range for a
            // negative index as well. An empty list never gets here, so there is no division by
            // zero.
            const int index = ((currentAbilityIndex + step) % count + count) % count;
            if (AIAbilityInfoList[index]->useAbilityEnabled) next = index;
        }
    }
    if (next < 0) {
        if (showDebugPrint) Log::debug("no ability to change to, keeping the current one");
        return;
    }
    const std::string& name = AIAbilityInfoList[next]->Name;
    setNewAbilityByName(name);
    if (showDebugPrint) Log::debug("changing ability to {}", name);
}

// Using it.

void AIAbilitiesSystemBrain::attackTarget() {
    if (!currentAIAbilityInfo) return;
    if (showDebugPrint) Log::debug("activate ability attack");
    // Ends the pause of an ability still in progress, so that its routine cannot wake the main
    // behavior in the middle of the new one.
    stopPauseMainBehaviorRoutine();

    const Shared<AIAbilityInfo> ability = currentAIAbilityInfo;
    restart(pauseMainBehaviorRoutine, pauseMainBehaviorDuringAbility(ability->abilityDuration));
    // Has to follow `stopPauseMainBehaviorRoutine`, which lowers this flag when it stops a
    // routine.
    abilityInProcess = true;

    // Held and toggled abilities leave the signal and the events to their routine. The others are
    // pressed once below and fire only their start event.
    if (ability->abilityInputHoldType || ability->abilityInputToggleType) {
        restart(holdAbilityInputRoutine, holdAbilityInput(ability));
        return;
    }
    if (ability->sendSignalToActivateAbilityEnabled)
        mainPlayerAbilitiesSystem->inputSelectAndPressDownNewAbility(ability->Name);
    fireIf(ability->useEventsOnAbility, ability->eventOnAbilityStart);
}

// An ability of 2 seconds begun at 10 ends at 12, and with a rate of 3 the next attack comes after
// 15.
Routine AIAbilitiesSystemBrain::pauseMainBehaviorDuringAbility(float duration) {
    mainFindObjectivesSystem->setBehaviorStatesPausedState(true);
    co_await seconds(duration);
    mainFindObjectivesSystem->setBehaviorStatesPausedState(false);
    abilityInProcess = false;
    lastTimeAttackActivated = Time::now();
}

// Presses the input, waits, then lets go of it for the hold type or presses it again for the
// toggle type. The routine shares ownership of the ability, so it finishes with the one it began
// with even if another becomes current during the wait.
Routine AIAbilitiesSystemBrain::holdAbilityInput(Shared<AIAbilityInfo> ability) {
    if (ability->sendSignalToActivateAbilityEnabled)
        mainPlayerAbilitiesSystem->inputSelectAndPressDownNewSeparatedAbility(ability->Name);
    fireIf(ability->useEventsOnAbility, ability->eventOnAbilityStart);
    co_await seconds(ability->timeToHoldAndReleaseAbilityInput);
    if (ability->sendSignalToActivateAbilityEnabled) {
        if (ability->abilityInputHoldType) mainPlayerAbilitiesSystem->inputSelectAndPressUpNewSeparatedAbility();
        if (ability->abilityInputToggleType)
            mainPlayerAbilitiesSystem->inputSelectAndPressDownNewSeparatedAbility(ability->Name);
    }
    fireIf(ability->useEventsOnAbility, ability->eventOnAbilityEnd);
}

void AIAbilitiesSystemBrain::stopPauseMainBehaviorRoutine() {
    // A stopped routine never reaches its closing lines, so they are carried out here; otherwise
    // the main behavior would stay paused. When no routine is running, the waiting time is left
    // untouched.
    if (!pauseMainBehaviorRoutine.isRunning()) return;
    pauseMainBehaviorRoutine.stop();
    mainFindObjectivesSystem->setBehaviorStatesPausedState(false);
    lastTimeAttackActivated = Time::now();
    abilityInProcess = false;
}

void AIAbilitiesSystemBrain::stopHoldAbilityInputRoutine() {
    holdAbilityInputRoutine.stop();
}

}  // namespace Velmora
