/*
 * Runs melee combos: it takes presses, plays the attacks in order and switches the damage triggers
 * on the limbs. A press goes through inputAttack to useAttack and names a combo, while
 * setAttackStartState and setAttackEndState take the name of one attack and drive its hits and the
 * next step. In a combo currentAttackIndex counts the presses taken and comboCounter points at the
 * attack playing, so a queued press shows as a gap between them. disableCombat is the common end,
 * reached from an attack's end or when timerCombat runs out, and it undoes what the attacks
 * changed on the controller.
 */
#include "framework/CombatSystem/closeCombatSystem.h"

#include "engine/Animation/Animator.h"
#include "engine/Scene/Scene.h"
#include "framework/AbilitiesSystem/staminaSystem.h"
#include "framework/CombatSystem/hitCombat.h"
#include "framework/CombatSystem/matchPlayerToTargetSystem.h"
#include "framework/Health/healthManagement.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/AnimatorIK/headTrack.h"
#include "framework/Player/ExtraMovements/externalControllerBehavior.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float attackCrossFade = 0.1f;  ///< Seconds of the cross-fade into an attack's state.
constexpr float attackIdHold = 0.1f;  ///< Seconds that "Attack ID" holds an attack's number.
constexpr float blockCancelHold = 0.3f;  ///< Seconds that the bool cutting the block animation stays on.
constexpr float blockRaiseDelay = 0.3f;  ///< Seconds after the last hit window before a remembered block rises.

}  // namespace

// Start and frame.

void closeCombatSystem::onStart() {
    InitializeAudioElements();
    attackIDAnimatorID = NameId(attackIDAnimatorName);
    // The option and the stamina system both have to be set by now for this to come out true.
    staminaSystemLocated = useStaminaOnAttackEnabled && mainStaminaSystem;
}

void closeCombatSystem::onUpdate() {
    // Happens on the first update rather than in onStart; the second flag keeps it from happening
    // again.
    if (activateCloseCombatSystemAtStart && !checkIfActivateCloseCombatSystemAtStart) {
        checkIfActivateCloseCombatSystemAtStart = true;
        setCurrentPlayerMode(true);
    }
    // The safety end of every combo: the summed lengths of the presses taken.
    if (timerCombat > 0) {
        timerCombat -= Time::delta();
        if (timerCombat <= 0) disableCombat();
    }
}

// Combat mode.

bool closeCombatSystem::canUseInput() {
    return !playerControllerManager->isUsingDevice() && !playerControllerManager->isPlayerDead() &&
           !playerControllerManager->isPlayerMenuActive();
}

bool closeCombatSystem::canUseCombat() {
    if (!currentPlayerMode || !combatSystemEnabled) return false;
    playerController& controller = *playerControllerManager;
    if (controller.isGravityPowerActive() || controller.isPlayerUsingPowers()) return false;
    // Weapons in use normally rule close combat out; the temporary mode is the exception, since
    // its attacks may start while they are carried.
    if (controller.isPlayerUsingWeapons() && !combatModeActivatedTemporally) return false;
    if (!canUseInput() || controller.isPlayerNavMeshEnabled()) return false;
    if (!controller.isExternalControllBehaviorActive()) return true;

    // A running external behavior refuses close combat unless the list is in use and contains its
    // name.
    const Ref<externalControllerBehavior> behavior = controller.getCurrentExternalControllerBehavior();
    if (checkExternalControllerBehaviorActiveList) {
        if (behavior && externalControllerBehaviorNameListToUseCloseCombat.contains(behavior->behaviorName))
            return true;
        if (showDebugPrint)
            Log::debug(
                "External Controller behavior active not included on the behavior list {}, avoid to use close "
                "combat",
                behavior ? behavior->behaviorName : std::string());
        return false;
    }
    if (showDebugPrint) Log::debug("External Controller behavior active, avoid to use close combat");
    return false;
}

// Turns the combat mode on or off and returns at once when nothing changes, so the strafe values
// saved on entry are not overwritten by a second call. Turning it off gives those values back,
// drops the block and frees the attack input.
void closeCombatSystem::setCurrentPlayerMode(bool state) {
    if (state == currentPlayerMode) return;
    currentPlayerMode = state;
    playerController& controller = *playerControllerManager;
    controller.setUsingCloseCombatActiveState(state);
    if (ignoreParryOnPerfectBlock && mainHealth) mainHealth->setIgnoreParryActiveState(state);
    if (useEventsOnStateChange) state ? evenOnStateEnabled() : eventOnStateDisabled();
    // A blow that still runs keeps its limbs until the combat ends.
    if (state || timerCombat <= 0) enableOrDisableCloseCombatTriggers(state);
    if (setCombatIdleID) controller.setCurrentIdleIDValue(state ? combatIdleID : 0);
    if (toggleStrafeModeIfRunningActive) controller.setDisableStrafeModeExternallyIfIncreaseWalkSpeedActiveState(state);

    if (state) {
        // Mode and ID are read before strafe mode is switched on below, or the combat's own values
        // would be given back on leaving. An ID of -1 means that none is saved.
        previousStrafeMode = controller.isStrafeModeActive();
        if (previousStrafeID == -1) previousStrafeID = controller.getCurrentStrafeIDValue();
        if (useStrafeMode) {
            controller.activateOrDeactivateStrafeMode(true);
            controller.setCurrentStrafeIDValue(strafeIDUsed);
        }
        return;
    }

    if (useStrafeMode) {
        if (setPreviousStrafeModeOnDisableMode)
            controller.activateOrDeactivateStrafeMode(previousStrafeMode);
        else
            controller.setOriginalLookAlwaysInCameraDirectionState();
        if (previousStrafeID != -1) controller.setCurrentStrafeIDValue(previousStrafeID);
    }
    previousStrafeMode = false;
    previousStrafeID = -1;
    if (blockActive) disableBlockState();
    blockActive = false;
    // Stopping the timed pause skips the line that would free the input, so the flag is cleared by
    // hand after it.
    stopDisableMeleeAttackInputPausedStateWithDurationCoroutine();
    attackInputPaused = false;
}

// Lets a named combo run outside the combat mode by switching the mode on for its duration. The
// flags are set directly instead of through setCurrentPlayerMode, so strafe mode, the idle ID and
// the state events are left alone. disableCombat ends it through
// disableCombatModeActivatedTemporallyValues.
void closeCombatSystem::activateAttackWithoutCombatActive(std::string attackName) {
    if (!canUseAttacksWithoutCombatActiveEnabled) return;
    // The full combat mode needs no temporary one; a temporary mode already running lets the press
    // through so that it can continue its combo.
    if (currentPlayerMode && !combatModeActivatedTemporally) return;
    if (!canUseInput() || playerControllerManager->isActionActive() ||
        playerControllerManager->isIgnoreExternalActionsActiveState())
        return;

    const bool alreadyTemporary = combatModeActivatedTemporally;
    if (!alreadyTemporary) {
        combatModeActivatedTemporally = true;
        currentPlayerMode = true;
        enableOrDisableCloseCombatTriggers(true);
        playerControllerManager->setUsingCloseCombatActiveState(true);
        if (ignoreParryOnPerfectBlock && mainHealth) mainHealth->setIgnoreParryActiveState(true);
    }
    inputAttack(attackName);
    // inputAttack returns nothing, so combatPlaying tells whether a combo runs. Without this check
    // a refused press would leave the character in combat mode with no attack to end it.
    if (!combatPlaying) {
        Log::info("attack wasn't able to be activated, cancelling temporal state");
        disableCombatModeActivatedTemporallyValues();
        return;
    }
    // A follow-up press skips the weapon steps, so carryingWeaponsPreviously keeps the answer from
    // the first one.
    if (alreadyTemporary) return;
    const Ref<SceneObject> character = Ref(object());
    carryingWeaponsPreviously = VLM_Utils::enableOrDisableIKOnWeaponsDuringAction(character, false);
    if (hideFireWeaponsOnExternalCombat) VLM_Utils::enableOrDisableFireWeaponMeshActiveState(character, false);
    if (hideMeleeWeaponsOnExternalCombat) VLM_Utils::enableOrDisableMeleeWeaponMeshActiveState(character, false);
}

// Does nothing unless the temporary mode is on, which is why disableCombat can call it whichever
// way the combat began.
void closeCombatSystem::disableCombatModeActivatedTemporallyValues() {
    if (!combatModeActivatedTemporally) return;
    combatModeActivatedTemporally = false;
    currentPlayerMode = false;
    enableOrDisableCloseCombatTriggers(false);
    playerControllerManager->setUsingCloseCombatActiveState(false);
    if (ignoreParryOnPerfectBlock && mainHealth) mainHealth->setIgnoreParryActiveState(false);
    const Ref<SceneObject> character = Ref(object());
    if (carryingWeaponsPreviously) VLM_Utils::enableOrDisableIKOnWeaponsDuringAction(character, true);
    carryingWeaponsPreviously = false;
    if (hideFireWeaponsOnExternalCombat) VLM_Utils::enableOrDisableFireWeaponMeshActiveState(character, true);
    if (hideMeleeWeaponsOnExternalCombat) VLM_Utils::enableOrDisableMeleeWeaponMeshActiveState(character, true);
}

void closeCombatSystem::checkLookAtTargetActiveState() {
    // Outside combat mode, or without the option, a lock-on leaves strafe mode as it is.
    if (!currentPlayerMode || !activateStrafeModeOnLockOnTargetActive) return;
    playerControllerManager->activateOrDeactivateStrafeMode(playerControllerManager->isPlayerLookingAtTarget());
}

void closeCombatSystem::checkLookAtTargetDeactivateState() {
    if (!currentPlayerMode || !activateStrafeModeOnLockOnTargetActive) return;
    playerControllerManager->activateOrDeactivateStrafeMode(false);
}

// Combos.

bool closeCombatSystem::isOnGround() const {
    return playerControllerManager->isPlayerOnGround();
}

// Stands in front of useAttack. The stamina block counts only while attacks cost something: with
// generalStaminaUseMultiplier at 0 an exhausted character still strikes.
void closeCombatSystem::inputAttack(std::string attackName) {
    if (attackInputPaused) return;
    if (useStaminaOnAttackEnabled && attackInputPausedForStamina && generalStaminaUseMultiplier > 0) {
        if (showDebugPrint) Log::debug("Not enough stamina");
        return;
    }
    useAttack(attackName);
}

// A wait of 0 means no wait at all. With the last attack at 10 s and a wait of 0.5 s, the answer
// turns true once the clock is past 10.5 s.
bool closeCombatSystem::canActivateAttack() const {
    return currentWaitTimeToNextAttack == 0 || Time::now() > lastTimeComboAttack + currentWaitTimeToNextAttack;
}

// A combo is identified by combat type, ground or air, and name, so the same name can serve once
// on the ground and once in the air. Gives null when no combo matches all three.
closeCombatSystem::combatTypeInfo* closeCombatSystem::getCombatTypeInfoByName(const std::string& comboName) {
    return combatTypeInfoList.find([&](const combatTypeInfo& combo) {
        return combo.combatTypeID == combatTypeID && combo.attacksUsedOnAir == usingAttacksOnAir &&
               combo.Name == comboName;
    });
}

// Takes one press for the combo called attackName. It first settles whether the press may replace
// the running combo, then starts the first attack, moves on to the next, or queues one for
// setAttackEndState. The early returns leave combatPlaying and timerCombat unchanged.
void closeCombatSystem::useAttack(std::string attackName) {
    if (!canUseCombat()) return;
    if (isOnGround()) {
        usingAttacksOnAir = false;
    } else {
        // In the air a press counts only when this option is off; usingAttacksOnAir then selects
        // the air combos in the lookups that follow.
        if (playerOnGroundToActivateAttack) return;
        usingAttacksOnAir = true;
    }
    const int comboIndex = combatTypeInfoList.indexWhere([&](const combatTypeInfo& combo) {
        return combo.combatTypeID == combatTypeID && combo.attacksUsedOnAir == usingAttacksOnAir &&
               combo.Name == attackName;
    });
    if (comboIndex < 0) return;

    const float now = Time::now();
    currentComboInProcessName = attackName;
    if (attackName != previousComboInProcessName && !previousComboInProcessName.empty()) {
        if (showDebugPrint) Log::debug("changing from {} to {}", previousComboInProcessName, attackName);
        bool cancel = false;
        // A combat type changed in mid-combo leaves no previous combo to ask: the change is allowed.
        if (const combatTypeInfo* previous = getCombatTypeInfoByName(previousComboInProcessName)) {
            // attackActive stays on from the first attack until a reset, so with the option off
            // another combo is refused until disableCombat clears the previous name.
            if (!previous->canChangeOfComboWhenPreviousNotComplete &&
                (previous->comboCounter < previous->combatAttackInfoList.count() || previous->attackActive)) {
                if (showDebugPrint) Log::debug("trying to change of combo when current is not complete");
                cancel = true;
            }
            if (previous->useMinTimeToChangeCombo) {
                if (showDebugPrint) Log::debug("checking if combo change is possible");
                // Past its last attack the combo has no time left to wait for.
                const float wait = previous->combatAttackInfoList.hasIndex(previous->comboCounter)
                                       ? previous->combatAttackInfoList[previous->comboCounter].minTimeToPlayNextAttack
                                       : 0;
                // The time runs from the start of the last attack: begun at 10 s with a minimum of
                // 0.5 s, a press for another combo at 10.3 s is refused and one at 10.6 s passes.
                if (now < lastTimeComboAttack + wait) {
                    if (showDebugPrint) Log::debug("change of combo is not possible yet for time");
                    currentWaitTimeToNextAttack = 0;
                    cancel = true;
                } else {
                    currentWaitTimeToNextAttack = wait;
                }
            }
        }
        if (cancel) {
            if (showDebugPrint) Log::debug("combo cancelled");
            // The refused name was already written above, so the running combo's name is put back.
            currentComboInProcessName = previousComboInProcessName;
            return;
        }
    }
    previousComboInProcessName = attackName;

    combatTypeInfo& combo = combatTypeInfoList[comboIndex];
    // A press on a full combo sets this wait, and a reset does not clear it. With that press at 10
    // s and a delay of 1.5 s, presses are dropped until 11.5 s, even if the combo has been reset
    // meanwhile.
    if (combo.waitingToStartAttackActive) {
        if (now < combo.lastTimeFullCombo + combo.delayToStartAttackAfterFullCombo) return;
        combo.waitingToStartAttackActive = false;
    }

    const int attackCount = combo.combatAttackInfoList.count();
    // A combo without attacks stops here too, as 0 >= 0, which keeps the access to attack 0 below
    // in range.
    if (combo.currentAttackIndex >= attackCount) {
        // The combo is full: presses only renew the wait until the combat is reset.
        if (combo.useDelayToStartAttackAfterFullCombo) {
            combo.waitingToStartAttackActive = true;
            combo.lastTimeFullCombo = now;
        }
        return;
    }

    bool performed = false;
    // The first press starts attack 0 without a timing check, as no attack of this combo is
    // playing yet.
    if (!combo.attackActive) {
        combo.attackActive = true;
        if (showDebugPrint) Log::debug(" attack {}", combo.combatAttackInfoList[0].Name);
        playAttack(comboIndex, 0);
        performed = true;
    } else if (combo.combatAttackInfoList.hasIndex(combo.comboCounter)) {
        combatAttackInfo& playing = combo.combatAttackInfoList[combo.comboCounter];
        if (showDebugPrint) Log::debug("Checking info of the combo counter of {}", playing.Name);
        // A well-timed press switches now, without waiting for the attack to end. With attack 0
        // started at 10 s and a minimum of 0.4 s, a press at 10.5 s marks attack 0 as
        // playingNextAttack, raises comboCounter to 1 and plays attack 1. The mark tells the end
        // of attack 0 that its follow-up already runs.
        if (now > lastTimeComboAttack + playing.minTimeToPlayNextAttack) {
            if (!playing.playingNextAttack) {
                if (showDebugPrint) Log::debug("can play next attack");
                playing.playingNextAttack = true;
                const float wait = playing.minTimeToPlayNextAttack;
                ++combo.comboCounter;
                if (combo.comboCounter < attackCount) {
                    if (showDebugPrint)
                        Log::debug("next attack {}", combo.combatAttackInfoList[combo.comboCounter].Name);
                    playAttack(comboIndex, combo.comboCounter);
                    currentWaitTimeToNextAttack = wait;
                    performed = true;
                }
            }
        } else if (playing.resetComboIfIncorrectMinTime) {
            if (showDebugPrint) Log::debug("incorrect timing, resetting combo when animation ends");
            // The playing attack still runs to its end; setAttackEndState then sees the flag and
            // ends the combat instead of playing a queued attack.
            combo.resetingCombo = true;
            currentWaitTimeToNextAttack = 0;
        }
    }

    combatPlaying = true;
    playerControllerManager->setCloseCombatAttackInProcessState(true);
    // Clears the other combos before the timer is raised: a change of combo sets timerCombat to 0,
    // so the old combo's time is not added to the new one's.
    resetAttacksIndex(comboIndex);

    // A press that comes too early still queues the next attack, which starts when the playing one ends.
    combatTypeInfo& pressed = combatTypeInfoList[comboIndex];
    if (performed || !pressed.increaseAttackIndexOnlyOnAttackPerformedCorrectly) {
        // The index is in range, as a full combo returned above and the reset skipped this one. An
        // attack of 1.2 s at speed 1.5 adds 0.8 s; a second of 1 s at speed 1 then brings the sum
        // to 1.8 s, less the time run since.
        const combatAttackInfo& queued = pressed.combatAttackInfoList[pressed.currentAttackIndex];
        timerCombat += queued.attackDuration / queued.animationSpeed;
        ++pressed.currentAttackIndex;
    }
    if (showDebugPrint)
        Log::debug("{} performed correctly {} increase index {}", pressed.Name, performed ? "True" : "False",
                   pressed.increaseAttackIndexOnlyOnAttackPerformedCorrectly ? "True" : "False");
}

// Puts the combos of the active combat type back to their start, except the one at the given
// index; -1 spares none. timerCombat is cleared only if some combo had progress, so a further
// press in the same combo keeps the time gathered so far.
void closeCombatSystem::resetAttacksIndex(int combatTypeIndexToIgnore) {
    bool anyReset = false;
    for (int index = 0; index < combatTypeInfoList.count(); ++index) {
        combatTypeInfo& combo = combatTypeInfoList[index];
        if (index == combatTypeIndexToIgnore || combo.combatTypeID != combatTypeID) continue;
        if (!combo.attackActive && !combo.resetingCombo && combo.currentAttackIndex == 0 && combo.comboCounter == 0)
            continue;
        combo.attackActive = false;
        combo.resetingCombo = false;
        combo.currentAttackIndex = 0;
        combo.comboCounter = 0;
        for (combatAttackInfo& attack : combo.combatAttackInfoList) attack.playingNextAttack = false;
        anyReset = true;
    }
    if (anyReset) timerCombat = 0;
}

// Starts one attack in the animator, either by a number in the attack ID parameter or by a
// cross-fade to the state that bears the attack's name. lastTimeComboAttack is set here, so the
// minimum times between presses count from this moment.
void closeCombatSystem::playAttack(int combatTypeIndex, int attackIndex) {
    const combatAttackInfo& attack = combatTypeInfoList[combatTypeIndex].combatAttackInfoList[attackIndex];
    // A reset still pending from the attack before would set the new number to 0 too early.
    stopResetAttackIdOnAnimatorCoroutine();
    if (animator) {
        animator->setInt(attackIDAnimatorID, 0);
        if (attack.useAttackID) {
            animator->setInt(attackIDAnimatorID, attack.attackID);
            restart(resetAttackIdCoroutine, resetAttackIdLater());
        } else {
            animator->crossFade(NameId(attack.Name), attackCrossFade);
        }
    }
    lastTimeComboAttack = Time::now();
    applyAttackMovementSettings(attack);
}

// The first four setters return when the wanted value is already in place, so their changed flags
// mark what an attack altered and tell disableCombat what to restore.
void closeCombatSystem::applyAttackMovementSettings(const combatAttackInfo& attack) {
    setMoveInputPausedState(!attack.canMoveWhileAttackActive);
    setRootMotionState(attack.useRootMotionOnAttack);
    setHeadTrackState(!attack.pauseHeadTrackOnAttack);
    setHeadTrackLookInOppositeDirection(!attack.pauseHeadTrackLookInOppositeDirection);
    // Later attacks of the combo do not turn gravity back on; it stays off until disableCombat.
    if (attack.disableGravityOnAttacks) disablePlayerGravityDuringAttack(true);
}

void closeCombatSystem::setMoveInputPausedState(bool state) {
    playerController& controller = *playerControllerManager;
    if (controller.moveIputPaused == state) return;
    controller.setMoveInputPausedState(state);
    if (state) controller.resetPlayerControllerInput();
    canMoveStatePaused = state;
}

void closeCombatSystem::setRootMotionState(bool state) {
    playerController& controller = *playerControllerManager;
    if (controller.applyRootMotionAlwaysActive == state) return;
    controller.setApplyRootMotionAlwaysActiveState(state);
    controller.setActionActiveWithMovementState(state);
    rootMotionStateChanged = state;
}

void closeCombatSystem::setHeadTrackState(bool state) {
    playerController& controller = *playerControllerManager;
    if (controller.headTrackCanBeUsed == state) return;
    controller.setHeadTrackCanBeUsedState(state);
    // Inverted, because here switching off is the change that has to be undone later.
    headTrackStateChanged = !state;
}

void closeCombatSystem::setHeadTrackLookInOppositeDirection(bool state) {
    if (!mainHeadTrack || mainHeadTrack->lookInOppositeDirectionOutOfRange == state) return;
    mainHeadTrack->setLookInOppositeDirectionOutOfRangeValue(state);
    headTrackLookInOppositeDirectionStateChanged = !state;
}

// The ground check is paused together with gravity. Velocity is cleared only when gravity stops,
// so the speed of a jump or fall is not carried into the attack.
void closeCombatSystem::disablePlayerGravityDuringAttack(bool state) {
    playerController& controller = *playerControllerManager;
    controller.setGravityForcePuase(state);
    controller.setCheckOnGroungPausedState(state);
    if (state) {
        controller.setPlayerVelocityToZero();
    } else {
        controller.setLastTimeFalling();
    }
    gravityChangedActive = state;
}

// Searches the combos of the active combat type in list order and takes the first match, whether
// it is a ground or an air combo. Two attacks of one type with the same name would therefore both
// lead to the earlier one. Callers read a negative combo as not found.
closeCombatSystem::attackPlace closeCombatSystem::findAttackByName(const std::string& attackName) const {
    for (int combo = 0; combo < combatTypeInfoList.count(); ++combo) {
        if (combatTypeInfoList[combo].combatTypeID != combatTypeID) continue;
        const int attack = indexOfName(combatTypeInfoList[combo].combatAttackInfoList, attackName);
        if (attack >= 0) return {combo, attack};
    }
    return {};
}

// Opens an attack by its own name, not the combo's: start event, limbs, timed events, damage
// factor, target matching and stamina, in that order. An unknown name does nothing.
void closeCombatSystem::setAttackStartState(std::string attackName) {
    const attackPlace place = findAttackByName(attackName);
    if (place.combo < 0) return;
    const combatAttackInfo& attack = attackAt(place);

    if (attack.useEventOnAttackStart) {
        if (attack.useDelayOnEventOnAttackStart)
            callEventWithDelay(place.combo, place.attack, true);
        else
            attack.eventOnAttackStart();
    }
    if (showDebugPrint) Log::debug("starting {}", attackName);
    changeCollidersState(true, attack.limbForAttack, place.combo, place.attack);
    // Comes after changeCollidersState, which stops the timed events of the attack before; the
    // other way round it would stop the ones just started.
    checkEventInfoList(place.combo, place.attack);

    const combatAttackInfo& started = attackAt(place);
    // The factor goes back to 1 for an attack without its own, or the one from an earlier attack
    // would stay on the limbs.
    setCollidersExtraDamageValue(started.useExtraDamageMultiplier ? started.extraDamageMultiplier : 1);
    if (useMatchTargetSystemOnAttack && !usingAttacksOnAir &&
        (started.useMatchPositionSystem || ignoreAttackSettingToMatchTarget))
        mainMatchPlayerToTargetSystem->activateMatchPosition(useMainMatchPositionOffset ? mainMatchPositionOffset
                                                                                        : started.matchPositionOffset);
    consumeStaminaOnAttack(started);
}

// The cost scales with the general multiplier: an attack that uses 10 takes 5 at a multiplier of
// 0.5.
void closeCombatSystem::consumeStaminaOnAttack(const combatAttackInfo& attack) {
    if (!useStaminaOnAttackEnabled || !attack.useStaminaOnAttack || !staminaSystemLocated) return;
    mainStaminaSystem->activeStaminaStateWithCustomAmount(attackStaminaStateName,
                                                          generalStaminaUseMultiplier * attack.staminaUsedOnAttack,
                                                          attack.customRefillStaminaDelayAfterUse);
}

// Decides what follows when an attack ends: the combat closes, a queued attack starts, or nothing
// more happens because the next one already runs.
void closeCombatSystem::setAttackEndState(std::string attackName) {
    const attackPlace place = findAttackByName(attackName);
    if (place.combo < 0) return;
    combatAttackInfo& attack = attackAt(place);
    if (showDebugPrint) Log::debug("end {}", attackName);
    if (attack.useEventOnAttackEnd) {
        if (attack.useDelayOnEventOnAttackEnd)
            callEventWithDelay(place.combo, place.attack, false);
        else
            attack.eventOnAttackEnd();
    }

    combatTypeInfo& combo = combatTypeInfoList[place.combo];
    if (combo.resetingCombo) {
        if (showDebugPrint) Log::debug("reset combo");
        disableCombat();
        return;
    }
    combatAttackInfo& ended = attackAt(place);
    // After two presses currentAttackIndex is 2. If the second came early, comboCounter is still
    // 0, so 1 > 0 holds and attack 1 starts here. If it came in time, comboCounter is already 1
    // and attack 0 has playingNextAttack set, so the check below returns and attack 1 is not
    // started twice.
    if (combo.currentAttackIndex - 1 > combo.comboCounter || ended.playingNextAttack) {
        if (combo.comboCounter > place.attack) {
            if (showDebugPrint) Log::debug("combo counter higher than attack index {}", combo.comboCounter);
            return;
        }
        ended.playingNextAttack = false;
        ++combo.comboCounter;
        if (combo.comboCounter < combo.combatAttackInfoList.count()) {
            if (showDebugPrint) Log::debug("next attack {}", combo.combatAttackInfoList[combo.comboCounter].Name);
            playAttack(place.combo, combo.comboCounter);
        }
        return;
    }
    // No press is waiting, so the combo ends even if it has attacks left.
    if (combo.attackActive) {
        if (showDebugPrint) Log::debug("combo is over");
        disableCombat();
    }
}

// A running timerCombat is the sign that a combo is under way; without it there is nothing to
// stop.
void closeCombatSystem::stopAllAttacks() {
    if (timerCombat <= 0) return;
    stopActivateDamageTriggerCoroutine();
    stopCheckEventInfoList();
    stopResetAttackIdOnAnimatorCoroutine();
    disableCombat();
}

// Brings a combat to rest from whichever point it has reached. The changed flags make it restore
// what the attacks altered and leave other controller settings alone. It also forgets a block
// remembered for later and leaves the temporary mode.
void closeCombatSystem::disableCombat() {
    resetAttacksIndex(-1);
    timerCombat = 0;
    // The indices of -1 are not used for a lookup, because a call with false returns after the
    // limbs are reset. The call also stops hit windows and timed events still running.
    changeCollidersState(false, colliderPlace::both, -1, -1);
    combatPlaying = false;
    currentComboInProcessName.clear();
    previousComboInProcessName.clear();
    resetAttackIdOnAnimator();
    stopResetAttackIdOnAnimatorCoroutine();

    if (canMoveStatePaused) setMoveInputPausedState(false);
    if (rootMotionStateChanged) setRootMotionState(false);
    if (headTrackStateChanged) setHeadTrackState(true);
    if (headTrackLookInOppositeDirectionStateChanged && mainHeadTrack) {
        mainHeadTrack->setOriginalLookInOppositeDirectionOutOfRangeValue();
        headTrackLookInOppositeDirectionStateChanged = false;
    }
    // When the mode was switched off during a blow, setCurrentPlayerMode left the limbs on; this
    // turns them off.
    if (!currentPlayerMode) enableOrDisableCloseCombatTriggers(false);
    if (gravityChangedActive) disablePlayerGravityDuringAttack(false);
    blockActivePreviously = false;
    currentWaitTimeToNextAttack = 0;
    disableCombatModeActivatedTemporallyValues();
    playerControllerManager->setCloseCombatAttackInProcessState(false);
}

// Hit windows and timed events.

void closeCombatSystem::decideBlockability(const combatAttackInfo& attack) {
    currentAttackCanBeBlocked = !attack.attackCantBeBlocked;
    if (!currentAttackCanBeBlocked) fireIf(useEventsOnAttackCantBeBlocked, eventOnAttackCantBeBlocked);
}

bool closeCombatSystem::limbStrikes(int limbIndex, colliderPlace place) const {
    const colliderPlace type = combatLimbList[limbIndex].limbType;
    switch (place) {
        case colliderPlace::both: return true;
        case colliderPlace::both_arms: return type == colliderPlace::right_arm || type == colliderPlace::left_arm;
        case colliderPlace::both_legs: return type == colliderPlace::right_leg || type == colliderPlace::left_leg;
        // The last limb in the list strikes with in_front attacks whatever its own type is, so the
        // order of combatLimbList matters.
        case colliderPlace::in_front: return type == colliderPlace::in_front || limbIndex == combatLimbList.count() - 1;
        default: return type == place;
    }
}

// Undoes what the hit windows of an earlier attack left on the limbs, such as a new radius, and
// hands them the current blockable value.
void closeCombatSystem::resetLimbTriggers() {
    for (const combatLimbInfo& limb : combatLimbList) {
        hitCombat& trigger = *limb.hitCombatManager;
        trigger.setCurrentState(false);
        trigger.setIgnoreDetectedObjectsOnListState(false);
        trigger.setNewSphereColliderTriggerRadius(limb.originalTriggerRadius);
        trigger.setCustomDamageCanBeBlockedState(currentAttackCanBeBlocked);
        if (setCanActivateReactionSystemTemporallyState)
            trigger.setCanActivateReactionSystemTemporallyState(canActivateReactionSystemTemporally);
    }
}

void closeCombatSystem::applyReactionSettings(hitCombat& trigger, const combatAttackInfo& attack) const {
    if (setCanActivateReactionSystemTemporallyState && attack.ignoreActivateReactionSystem)
        trigger.setCanActivateReactionSystemTemporallyState(false);
    trigger.setNewDamageReactionID(attack.damageReactionID);
}

// With true it prepares the limbs that match the place for an attack; with false it only silences
// them. Either way the routines of an earlier attack stop first, so an old hit window cannot open
// during the new attack.
void closeCombatSystem::changeCollidersState(bool state, colliderPlace place, int combatTypeIndex, int attackIndex) {
    stopCheckEventInfoList();
    stopActivateDamageTriggerCoroutine();
    // Each attack decides whether it can be blocked; one with hit windows does so as its windows begin.
    if (state) {
        const combatAttackInfo& attack = attackAt({combatTypeIndex, attackIndex});
        // Has to precede resetLimbTriggers, which copies currentAttackCanBeBlocked to the limbs.
        if (!attack.useDamageTriggerActiveInfo) decideBlockability(attack);
    }
    resetLimbTriggers();
    if (!state) return;

    limbIndexListOnCurrentAttack.clear();
    const combatAttackInfo& attack = attackAt({combatTypeIndex, attackIndex});
    for (int index = 0; index < combatLimbList.count(); ++index) {
        if (!limbStrikes(index, place)) continue;
        hitCombat& trigger = *combatLimbList[index].hitCombatManager;
        // Without hit windows the limbs are on from now until the next reset. With them the limbs
        // are only listed here, and activateDamageTriggers switches them on later.
        if (!attack.useDamageTriggerActiveInfo) {
            trigger.setCurrentState(true);
            trigger.setMainColliderEnabledState(true);
            applyReactionSettings(trigger, attack);
        }
        limbIndexListOnCurrentAttack.add(index);
        trigger.setCurrentAttackInfoIndex(combatTypeIndex, attackIndex);
    }
    if (attack.useDamageTriggerActiveInfo)
        restart(damageTriggerCoroutine, activateDamageTriggers(combatTypeIndex, attackIndex));
}

void closeCombatSystem::setCollidersExtraDamageValue(float value) {
    for (const combatLimbInfo& limb : combatLimbList) limb.hitCombatManager->setCurrentExtraDamageValue(value);
}

void closeCombatSystem::openHitWindow(const damageTriggerActiveInfo& entry, const combatAttackInfo& attack) {
    // Walks a snapshot, so that changes to the list while the triggers are switched do not disturb
    // the loop.
    for (const int limbIndex : limbIndexListOnCurrentAttack.snapshot()) {
        hitCombat& trigger = *combatLimbList[limbIndex].hitCombatManager;
        if (entry.activateDamageTrigger) {
            trigger.setCurrentState(true);
            // Off and on again, so that bodies already inside enter afresh.
            trigger.setMainColliderEnabledState(false);
            trigger.setMainColliderEnabledState(true);
            if (attack.ignoreForcesToApplyOnAttack) trigger.setIgnoreForcesToApplyOnAttackActiveState(true);
            applyReactionSettings(trigger, attack);
            if (attack.ignoreStoreDetectedObjectOnList) trigger.setIgnoreDetectedObjectsOnListState(true);
            if (entry.useCastAllDamageDetection) trigger.setUseCastAllDamageDetectionState(true);
            checkSurfaceFoundOnAttack(false, nullptr, limbIndex);
        } else {
            // An entry can also close a window: one at 0.3 that activates and one at 0.6 that does
            // not give a strike between the two delays.
            trigger.setCurrentState(false);
        }
        if (entry.setNewTriggerRadius) trigger.setNewSphereColliderTriggerRadius(entry.newTriggerRadius);
    }
}

// Lowers a raised block, opens the hit windows when they are due, then raises the block again. A
// new attack or the end of the combat can stop it at one of its waits.
Routine closeCombatSystem::activateDamageTriggers(int combatTypeIndex, int attackIndex) {
    if (blockActive) {
        // Remembered before the block drops, as the end of this routine reads it to raise the
        // block again.
        blockActivePreviously = true;
        disableBlockState();
    }
    if (canCancelBlockToStartAttackActive) {
        if (showDebugPrint) Log::debug("cancel block");
        const NameId cancelBool(cancelBlockReactionStateName);
        if (animator) animator->setBool(cancelBool, true);
        co_await seconds(blockCancelHold);
        if (animator) animator->setBool(cancelBool, false);
        canCancelBlockToStartAttackActive = false;
    }

    // An attack with windows decides this only now, so resetLimbTriggers gave the limbs the value
    // of an earlier attack; the loop below replaces it.
    decideBlockability(attackAt({combatTypeIndex, attackIndex}));
    for (const combatLimbInfo& limb : combatLimbList)
        limb.hitCombatManager->setCustomDamageCanBeBlockedState(currentAttackCanBeBlocked);

    // Hit delays count from here, after the wait for a cancelled block, so that wait moves the
    // windows back by about 0.3 s.
    const float startTime = Time::now();
    {
        combatAttackInfo& attack = attackAt({combatTypeIndex, attackIndex});
        const float length = attack.attackDuration / attack.animationSpeed;
        for (damageTriggerActiveInfo& entry : attack.damageTriggerActiveInfoList) {
            entry.delayTriggered = false;
            // Turns a share of the attack into seconds. An attack of 1.2 s at speed 1.5 lasts 0.8
            // s, so a delay of 0.5 gives 0.4 s; with useAnimationPercentageOver100 the same point
            // is written as 50.
            if (useAnimationPercentageDuration)
                entry.calculatedPercentageAttackDuration =
                    length *
                    (useAnimationPercentageOver100 ? entry.delayToActiveTrigger / 100 : entry.delayToActiveTrigger);
            if (showDebugPrint && entry.delayToActiveTrigger > 1)
                Log::error("The hit window delay {} of {} is above 1", entry.delayToActiveTrigger, attack.Name);
        }
    }

    // Without entries the windows never finish, and the routine waits for the next reset.
    int opened = 0;
    while (true) {
        // Fetched again on each pass instead of being held across the wait, during which the list
        // could change.
        combatAttackInfo& attack = attackAt({combatTypeIndex, attackIndex});
        const int entryCount = attack.damageTriggerActiveInfoList.count();
        for (int index = 0; index < entryCount; ++index) {
            damageTriggerActiveInfo& entry = attack.damageTriggerActiveInfoList[index];
            if (entry.delayTriggered) continue;
            const float delay =
                useAnimationPercentageDuration ? entry.calculatedPercentageAttackDuration : entry.delayToActiveTrigger;
            if (!(Time::now() > startTime + delay)) continue;
            currentTriggerInfo = entry;
            openHitWindow(entry, attack);
            entry.delayTriggered = true;
            ++opened;
        }
        if (entryCount > 0 && opened >= entryCount) break;
        co_await nextFrame();
    }

    // A block that was up, or asked for during the blow, rises again unless the player let go meanwhile.
    if (!blockActivePreviously || blockInputPaused) co_return;
    co_await seconds(blockRaiseDelay);
    // Asked again, as the player may have let go during the wait.
    if (!blockActivePreviously || blockInputPaused) co_return;
    blockActivePreviously = false;
    setBlockActiveState(true);
}

void closeCombatSystem::stopActivateDamageTriggerCoroutine() {
    damageTriggerCoroutine.stop();
}

void closeCombatSystem::checkEventInfoList(int combatTypeIndex, int attackIndex) {
    if (!attackAt({combatTypeIndex, attackIndex}).useEventInfoList) return;
    restart(eventInfoListCoroutine, runEventInfoList(combatTypeIndex, attackIndex));
}

void closeCombatSystem::stopCheckEventInfoList() {
    eventInfoListCoroutine.stop();
}

// Fires the timed events of an attack. With useAccumulativeDelay each delay starts after the event
// before it, so 0.2 and 0.3 fire at about 0.2 s and 0.5 s; without it both count from the start
// and fire at about 0.2 s and 0.3 s.
Routine closeCombatSystem::runEventInfoList(int combatTypeIndex, int attackIndex) {
    for (eventInfo& entry : attackAt({combatTypeIndex, attackIndex}).eventInfoList) entry.eventTriggered = false;
    const Ref<SceneObject> character = Ref(object());

    if (attackAt({combatTypeIndex, attackIndex}).useAccumulativeDelay) {
        const int count = attackAt({combatTypeIndex, attackIndex}).eventInfoList.count();
        for (int index = 0; index < count; ++index) {
            co_await seconds(attackAt({combatTypeIndex, attackIndex}).eventInfoList[index].delayToActivate);
            eventInfo& entry = attackAt({combatTypeIndex, attackIndex}).eventInfoList[index];
            entry.eventTriggered = true;
            entry.eventToUse();
            if (entry.sendCurrentPlayerOnEvent) entry.eventToSendCurrentPlayer(character);
        }
        co_return;
    }

    const float startTime = Time::now();
    bool allFired = false;
    while (!allFired) {
        // Taken as finished until an entry still waiting says otherwise, so entries may stand in
        // any order and an empty list ends after one pass.
        allFired = true;
        List<eventInfo>& entries = attackAt({combatTypeIndex, attackIndex}).eventInfoList;
        for (int index = 0; index < entries.count(); ++index) {
            eventInfo& entry = entries[index];
            if (entry.eventTriggered) continue;
            if (!(Time::now() > startTime + entry.delayToActivate)) {
                allFired = false;
                continue;
            }
            entry.eventTriggered = true;
            entry.eventToUse();
            if (entry.sendCurrentPlayerOnEvent) entry.eventToSendCurrentPlayer(character);
        }
        co_await nextFrame();
    }
}

void closeCombatSystem::callEventWithDelay(int combatTypeIndex, int attackIndex, bool playAtStart) {
    combatAttackInfo& attack = attackAt({combatTypeIndex, attackIndex});
    // The start and the end of an attack share one pending event: the later one replaces the earlier.
    attack.delayCoroutine.stop();
    // disableCombat does not stop this handle, so the delayed end event of a combo's last attack
    // can still fire after the combat has closed.
    attack.delayCoroutine = start(callAttackEventLater(combatTypeIndex, attackIndex, playAtStart));
}

Routine closeCombatSystem::callAttackEventLater(int combatTypeIndex, int attackIndex, bool playAtStart) {
    const combatAttackInfo& waiting = attackAt({combatTypeIndex, attackIndex});
    co_await seconds(playAtStart ? waiting.delayOnEventOnAttackStart : waiting.delayOnEventOnAttackEnd);
    // Looked up afresh after the wait, since a reference held across it could dangle if the lists
    // changed.
    const combatAttackInfo& attack = attackAt({combatTypeIndex, attackIndex});
    if (playAtStart)
        attack.eventOnAttackStart();
    else
        attack.eventOnAttackEnd();
}

// Needed after attackIDAnimatorName changes, because the animator calls use the stored ID and not
// the name.
void closeCombatSystem::resetAttackIDAnimatorID() {
    attackIDAnimatorID = NameId(attackIDAnimatorName);
}

void closeCombatSystem::resetAttackIdOnAnimator() {
    if (animator) animator->setInt(attackIDAnimatorID, 0);
}

void closeCombatSystem::stopResetAttackIdOnAnimatorCoroutine() {
    resetAttackIdCoroutine.stop();
}

// Makes the attack number a short pulse, so it does not stay set for the whole attack.
Routine closeCombatSystem::resetAttackIdLater() {
    co_await seconds(attackIdHold);
    resetAttackIdOnAnimator();
}

void closeCombatSystem::setMeleeAttackInputPausedState(bool state) {
    attackInputPaused = state;
}

// Despite its name it begins a pause: presses are refused for the given seconds and then accepted
// again.
void closeCombatSystem::disableMeleeAttackInputPausedStateWithDuration(float duration) {
    restart(attackInputPauseCoroutine, pauseAttackInputFor(duration));
}

void closeCombatSystem::stopDisableMeleeAttackInputPausedStateWithDurationCoroutine() {
    // Leaves attackInputPaused as it is; a caller that wants the input back has to clear the flag,
    // as setCurrentPlayerMode does.
    attackInputPauseCoroutine.stop();
}

Routine closeCombatSystem::pauseAttackInputFor(float duration) {
    attackInputPaused = true;
    co_await seconds(duration);
    attackInputPaused = false;
}

}  // namespace Velmora
