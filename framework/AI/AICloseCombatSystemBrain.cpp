/*
 * Runs a melee AI as a chain of gates: each frame updateMainCloseCombatBehavior looks at walk,
 * block, roll and attack in that order, and an earlier one that is under way or just over keeps
 * the later ones from running. The attack step paces itself with timers and then names a combo for
 * closeCombatSystem to use. The parts share flags and game-time stamps such as lastTimeAttack,
 * lastTimeBlockActive and lastTimeRollActive, so a change to one stamp can delay several actions.
 * Walks and rolls are carried out by helpers that receive the whole brain.
 */
#include "framework/AI/AICloseCombatSystemBrain.h"

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/Private/randomWalk.h"
#include "framework/AI/Private/roll.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/AbilitiesSystem/dashSystem.h"
#include "framework/CombatSystem/closeCombatSystem.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr float walkEndDistance = 0.5f;  ///< Metres of path left at which a random walk is over.
constexpr float restAfterRoll = 1.0f;  ///< Seconds after a roll without an attack or a block.
constexpr float restBetweenBlockAndRoll = 0.3f;  ///< Seconds between a roll and a block, either way.
constexpr float blockOutOfRangeTime = 0.5f;  ///< Seconds that a block lasts once the target left the range.
constexpr float minBlockRestTime = 0.1f;  ///< Seconds, the range of the rest drawn before each block wait.
constexpr float maxBlockRestTime = 0.5f;
constexpr float comboStepMargin = 0.08f;  ///< Seconds added to a combo step's wait, so that the combat system takes it.
// Bounds the tries of each search, so that a list without a combo of the current type cannot stall
// the frame.
constexpr int comboDraws = 100;
}  // namespace

// Whatever is set before the start counts as the original; later changes to the working values
// leave these copies alone.
void AICloseCombatSystemBrain::onStart() {
    originalMinRandomTimeBetweenAttacks = minRandomTimeBetweenAttacks;
    originalMaxRandomTimeBetweenAttacks = maxRandomTimeBetweenAttacks;
    originalRandomWalkEnabled = randomWalkEnabled;
}

// The frame, from the decision loop.

void AICloseCombatSystemBrain::updateAI() {
    // There is no test for the paused states here, unlike in the main behaviour, so a walk can
    // still run out during a pause.
    if (!closeCombatSystemActive || !walkActive) return;
    // The navigation answers below zero without a path, which also ends the walk.
    if (Time::now() > lastTimeWalkActive + currentWalkDuration ||
        mainFindObjectivesSystem->getAINavMesh()->getRemainingDistanceToTarget() < walkEndDistance)
        resetRandomWalkState();
}

void AICloseCombatSystemBrain::updateMainCloseCombatBehavior() {
    if (!closeCombatSystemActive) return;
    if (behaviorStatesPaused || mainFindObjectivesSystem->AIPaused) return;

    // The flag is read after the check, so a change made there already counts in this frame.
    checkWalkState();
    if (walkActive) return;

    if (blockEnabled) {
        updateBlockState();
        // For 0.3 seconds after a roll nothing below runs, not even the next roll's wait. From
        // then until 1 second the roll check runs again, but the return after it still bars
        // attacks.
        if (rollEnabled && recentlyRolled(restBetweenBlockAndRoll)) return;
    }
    if (blockActive) return;
    // resetBlockState stamps the end of a block, so a block that ended at 20.0 lets rolls and
    // attacks resume at 20.3.
    if (blockEnabled && rollEnabled && Time::now() < lastTimeBlockActive + restBetweenBlockAndRoll) return;

    checkRollState();
    if (rollEnabled && recentlyRolled(restAfterRoll)) return;

    if (!insideMinDistanceToAttack || !canUseAttackActive) return;

    // The pause is lifted only here, past the range and permission tests, so attackStatePaused can
    // stay true beyond its time while the target is out of range.
    if (currentPauseAttackStateDuration > 0) {
        if (Time::now() <= lastTimeAttackPauseWithDuration + currentPauseAttackStateDuration) return;
        currentPauseAttackStateDuration = 0;
        attackStatePaused = false;
    }

    if (!waitToActivateAttackActive) {
        AICloseCombatAttack();
    } else if (activateRandomWalkIfWaitToActivateAttackActive && !walkActive) {
        startRandomWalk();
    }
}

// The attack step: the wait, the combo, and one attack sent.

void AICloseCombatSystemBrain::AICloseCombatAttack() {
    const float now = Time::now();
    // Forgets waits that a lost attack left behind; the default 0 keeps them, or no combo would chain.
    if (maxTimeToResetAttacksState > 0 && now > lastTimeAttack + maxTimeToResetAttacksState) {
        if (showDebugPrint) Log::debug("Reset attacks info after max wait time");
        waitingForAttackActive = false;
        waitingForFullComboComplete = false;
        currentMinWaitTimeToNextAttack = 0;
    }

    // This rest counts from the last attack, not from the moment the combo was found complete.
    // With the last attack at 10.0 and a rest of 3 seconds drawn at 10.7, the next attack may come
    // from 13.0.
    if (currentRandomTimeToFullCombo > 0) {
        if (now < lastTimeAttack + currentRandomTimeToFullCombo) return;
        currentRandomTimeToFullCombo = 0;
    }

    // The random wait is drawn once per attack and waitingForAttackActive keeps it. A new draw
    // each frame would let the first short one win and pull the pace toward the minimum.
    if (!useRandomTimeBetweenAttacks) {
        currentRandomTimeToAttack = minTimeBetweenAttacks;
    } else if (!waitingForAttackActive) {
        currentRandomTimeToAttack = Random::range(minRandomTimeBetweenAttacks, maxRandomTimeBetweenAttacks);
        waitingForAttackActive = true;
    }
    // Within a combo the step's own time replaces the drawn one: a step with a
    // minTimeToPlayNextAttack of 0.6 waits 0.68 seconds, even if 2 were drawn.
    if (currentMinWaitTimeToNextAttack > 0) currentRandomTimeToAttack = currentMinWaitTimeToNextAttack;

    canActivateAttack = now > lastTimeAttack + currentRandomTimeToAttack;
    if (canActivateAttack && showDebugPrint)
        Log::debug("Time since last attack {} {}", currentRandomTimeToAttack,
                   now - lastTimeAttack - currentRandomTimeToAttack);

    // The combo is picked before the wait is over, so its name is ready when the attack falls due.
    if (makeFullCombos && !waitingForFullComboComplete && !chooseFullCombo()) return;
    if (!canActivateAttack) return;

    if (checkIfAttackInProcessBeforeCallingNextAttack && !mainCloseCombatSystem->canActivateAttack()) {
        // The attack time stays, so the check comes again next frame.
        if (showDebugPrint) Log::debug("attack in process, cancelling check of attack");
        return;
    }
    // Closes a combo one pass after sendNextAttack found it finished. That call left
    // lastTimeAttack alone, so the wait is still over on this pass. Clearing
    // waitingForFullComboComplete makes a later pass choose a new combo.
    if (checkComboCompleteState) {
        waitingForFullComboComplete = false;
        if (showDebugPrint) Log::debug("CURRENT COMBO {} COMPLETED\n\n", currentComboNameSelected);
        currentMinWaitTimeToNextAttack = 0;
        if (useWaitTimeBetweenFullCombos)
            currentRandomTimeToFullCombo =
                Random::range(minRandomTimeBetweenFullCombos, maxRandomTimeBetweenFullCombos);
        checkComboCompleteState = false;
        return;
    }
    sendNextAttack();
}

// Up to a hundred draws for a combo of the current combat type. On failure the last one drawn stays in process
// without its name being taken, until a reset.
bool AICloseCombatSystemBrain::chooseFullCombo() {
    waitingForFullComboComplete = true;
    const auto& combos = mainCloseCombatSystem->combatTypeInfoList;
    bool matched = false;
    for (int draw = 0; draw < comboDraws && !matched; ++draw) {
        // A fixed name gives the same index at each draw, so a combo of another type fails however
        // often it is tried. A name that is not found leaves -1, which ofCurrentCombatType
        // refuses.
        if (useAlwaysSameAttackType) {
            currentComboInProcess = -1;
            for (int index = 0; index < combos.count(); ++index)
                if (combos[index].Name == sameAttackTypeName) {
                    currentComboInProcess = index;
                    break;
                }
        } else if (!combos.empty()) {
            currentComboInProcess = Random::range(0, combos.count());
        }
        matched = ofCurrentCombatType(currentComboInProcess);
    }
    if (!matched) return false;
    currentComboNameSelected = combos[currentComboInProcess].Name;
    if (showDebugPrint) Log::debug("Combo selected {}", currentComboNameSelected);
    return true;
}

// A combo under way goes first, then a random attack, the fixed one and the alternating one. An
// early return leaves lastTimeAttack unstamped, so the next frame tries again without a new wait.
void AICloseCombatSystemBrain::sendNextAttack() {
    if (waitingForFullComboComplete) {
        if (currentComboInProcess < 0 || currentComboInProcess >= mainCloseCombatSystem->combatTypeInfoList.count())
            return;
        const auto& combo = mainCloseCombatSystem->combatTypeInfoList[currentComboInProcess];
        const int index = combo.currentAttackIndex;
        const int attacks = combo.combatAttackInfoList.count();
        // The combat system's index is only read here. With three attacks, 0 to 2 send a step and
        // 3 means complete. The test for at least 1 keeps a combo without attacks, 0 of 0, from
        // counting as finished.
        if (index >= 1 && index >= attacks) {
            checkComboCompleteState = true;
            if (showDebugPrint) Log::debug("Combo complete");
            return;
        }
        if (showDebugPrint) Log::debug("Current Attack index: {}", index);
        // Looked up before the attack goes out, so the wait belongs to the step being sent.
        if (index < attacks)
            currentMinWaitTimeToNextAttack =
                combo.combatAttackInfoList[index].minTimeToPlayNextAttack + comboStepMargin;
        activateAttack(currentComboNameSelected);
        if (showDebugPrint) Log::debug("Next attack will wait {} seconds", currentMinWaitTimeToNextAttack);
    } else if (useRandomAttack) {
        if (!sendRandomAttack()) return;
    } else if (useAlwaysSameAttackType) {
        activateAttack(sameAttackTypeName);
    } else if (alternateAttackTypes) {
        if (!sendAlternateAttack()) return;
    }
    lastTimeAttack = Time::now();
    if (useRandomTimeBetweenAttacks) waitingForAttackActive = false;
}

// All draws can land on other types by chance although a fitting combo exists; false then just
// means another try on the next frame.
bool AICloseCombatSystemBrain::sendRandomAttack() {
    const auto& combos = mainCloseCombatSystem->combatTypeInfoList;
    if (combos.empty()) return false;
    for (int draw = 0; draw < comboDraws; ++draw) {
        temporalComboToCheck = Random::range(0, combos.count());
        if (!ofCurrentCombatType(temporalComboToCheck)) continue;
        activateAttack(combos[temporalComboToCheck].Name);
        return true;
    }
    return false;
}

// Goes round the list and skips other combat types. With types 1, 2, 1, 2, a current type of 1 and
// a kept index of 1, entry 1 is passed over, entry 2 is sent and 3 is kept for the next call.
bool AICloseCombatSystemBrain::sendAlternateAttack() {
    const auto& combos = mainCloseCombatSystem->combatTypeInfoList;
    if (combos.empty()) return false;
    int index = currentAttackTypeToAlternateIndex;
    for (int examined = 0; examined < comboDraws; ++examined) {
        if (index >= combos.count() || index < 0) index = 0;
        if (ofCurrentCombatType(index)) {
            activateAttack(combos[index].Name);
            currentAttackTypeToAlternateIndex = index + 1 < combos.count() ? index + 1 : 0;
            return true;
        }
        ++index;
    }
    // This can equal the count; the next call wraps it to 0, as it does when the list has become
    // shorter.
    currentAttackTypeToAlternateIndex = index;
    return false;
}

// The bounds are tested before the list is read, so an index of -1 answers false.
bool AICloseCombatSystemBrain::ofCurrentCombatType(int comboIndex) const {
    const closeCombatSystem& combat = *mainCloseCombatSystem;
    return comboIndex >= 0 && comboIndex < combat.combatTypeInfoList.count() &&
           combat.combatTypeInfoList[comboIndex].combatTypeID == combat.combatTypeID;
}

void AICloseCombatSystemBrain::activateAttack(const std::string& attackName) {
    if (showDebugPrint) Log::debug("Attack to use from BRAIN{}\n", attackName);
    // With the debug pause on, only the sending is dropped; the callers still stamp the time and
    // move on as after a real attack.
    if (!debugPauseAttackActivation) mainCloseCombatSystem->useAttack(attackName);
}

// Blocks, rolls and walks between attacks.

void AICloseCombatSystemBrain::updateBlockState() {
    // The cycle is wait, block, rest. waitingBlockActive stays true from the draw to the end of
    // the block, so only together with blockActive false does it mean waiting. With a wait of 2, a
    // duration of 1.5 and a rest of 0.3 seconds drawn at 30.0, the block stands from 32.0 to 33.5
    // and the next draw comes at 33.8.
    if (rollEnabled && recentlyRolled(restAfterRoll)) return;
    if (walkActive || mainCloseCombatSystem->combatPlaying) return;
    const float now = Time::now();

    // During a block lastTimeBlockActive holds its start, so a block already older than half a
    // second drops on the first frame out of range. A wait that has not become a block yet goes on
    // counting.
    if (!insideMinDistanceToAttack) {
        if (blockActive && now > lastTimeBlockActive + blockOutOfRangeTime) {
            resetBlockState();
            // Replaces the stamp that resetBlockState has just set, so the rest before the next
            // wait is already over when the target comes back.
            lastTimeBlockActive = 0;
        }
        return;
    }
    if (!waitingBlockActive && now > lastTimeBlockActive + randomWaitTime) {
        currentBlockWaitTime = Random::range(randomBlockWaitTime.x, randomBlockWaitTime.y);
        currentBlockDuration = Random::range(randomBlockDuration.x, randomBlockDuration.y);
        blockActive = false;
        waitingBlockActive = true;
        lastTimeBlockWaitActive = now;
        randomWaitTime = Random::range(minBlockRestTime, maxBlockRestTime);
    }
    if (waitingBlockActive && !blockActive) {
        if (now > lastTimeBlockWaitActive + currentBlockWaitTime) {
            lastTimeBlockActive = now;
            blockActive = true;
            mainCloseCombatSystem->setBlockStateWithoutInputCheck(true);
            if (showDebugPrint) Log::debug("Start Block");
        }
        return;
    }
    if (blockActive && now > lastTimeBlockActive + currentBlockDuration) resetBlockState();
}

void AICloseCombatSystemBrain::resetBlockState() {
    waitingBlockActive = false;
    if (blockActive) {
        mainCloseCombatSystem->setBlockStateWithoutInputCheck(false);
        if (showDebugPrint) Log::debug("Stop Block");
    }
    blockActive = false;
    lastTimeBlockActive = Time::now();
}

void AICloseCombatSystemBrain::checkBlockState() {
    if (blockEnabled) updateBlockState();
}

void AICloseCombatSystemBrain::checkWalkState() {
    if (!randomWalkEnabled || blockActive || mainCloseCombatSystem->combatPlaying) return;
    randomWalk::check(*this);
}

void AICloseCombatSystemBrain::startRandomWalk() {
    randomWalk::start(*this);
}

void AICloseCombatSystemBrain::resetRandomWalkState() {
    randomWalk::reset(*this);
}

// Unlike the fire-weapons brain, a new roll wait starts at once, without a rest before it.
void AICloseCombatSystemBrain::checkRollState() {
    if (!rollEnabled || blockActive || walkActive || mainCloseCombatSystem->combatPlaying) return;
    if (!insideMinDistanceToAttack) {
        roll::clear(*this);
        return;
    }
    // Beginning a wait and testing it fall in different frames, so even a wait of no length costs
    // one frame.
    if (!waitingRollActive) {
        roll::beginWait(*this);
        return;
    }
    if (!roll::waitOver(*this)) return;
    // The top of the draw is one short of the count, so the last direction is never taken; content relies on it.
    roll::dash(*this, Random::range(0, rollMovementDirectionList.count() - 1));
    roll::reset(*this);
}

// The end is exclusive: after a roll at 50.0, a rest of 1 second is over at 51.0 exactly.
bool AICloseCombatSystemBrain::recentlyRolled(float seconds) const {
    return Time::now() < lastTimeRollActive + seconds;
}

void AICloseCombatSystemBrain::resetRollState() {
    roll::reset(*this);
}

void AICloseCombatSystemBrain::resetStates() {
    resetRandomWalkState();
    resetBlockState();
    resetRollState();
}

void AICloseCombatSystemBrain::checkIfResetStatsOnRandomWalk() {
    if (walkActive) resetStates();
}

// States.

void AICloseCombatSystemBrain::setCloseCombatSystemActiveState(bool state) {
    // Repeating the current state does nothing, so the events fire once per change. A real change
    // also gives up the combo under way, but leaves a running walk or block as it is.
    if (state == closeCombatSystemActive) return;
    closeCombatSystemActive = state;
    waitingForFullComboComplete = false;
    checkEventsOnStateChange(state);
}

void AICloseCombatSystemBrain::checkEventsOnStateChange(bool state) {
    if (!useEventsOnStateChange) return;
    if (state)
        evenOnStateEnabled();
    else
        eventOnStateDisabled();
}

// Sends the attack step back to choosing from the start. lastTimeAttack stays, so the wait since
// the last attack still applies, and no attack follows until the target is reported in range
// again.
void AICloseCombatSystemBrain::resetBehaviorStates() {
    resetRandomWalkState();
    resetBlockState();
    roll::reset(*this);
    waitingForAttackActive = false;
    waitingForFullComboComplete = false;
    currentMinWaitTimeToNextAttack = 0;
    checkComboCompleteState = false;
    currentRandomTimeToFullCombo = 0;
    insideMinDistanceToAttack = false;
}

void AICloseCombatSystemBrain::setWaitToActivateAttackActiveState(bool state) {
    randomWalk::setWaitingToAttack(*this, state);
}

bool AICloseCombatSystemBrain::isAIBehaviorAttackInProcess() {
    return mainCloseCombatSystem->combatPlaying;
}

void AICloseCombatSystemBrain::setBlockEnabledState(bool state) {
    blockEnabled = state;
    // With blocks off the frame no longer calls updateBlockState, so a raised block would stay up
    // and blockActive would go on barring rolls and attacks.
    if (!state) resetBlockState();
}

void AICloseCombatSystemBrain::setRollEnabledState(bool state) {
    rollEnabled = state;
    if (state) return;
    roll::reset(*this);
}

// A new call replaces the running pause, even by a shorter one: 5 seconds asked for at 10.0 and
// then 1 second at 12.0 end at 13.0, not at 15.0.
void AICloseCombatSystemBrain::pauseAttackDuringXTime(float newDuration) {
    currentPauseAttackStateDuration = newDuration;
    lastTimeAttackPauseWithDuration = Time::now();
    attackStatePaused = true;
}

}  // namespace Velmora
