/*
 * Takes a melee attack of a held weapon from the button press to its end. A press passes a chain
 * of refusals, picks an entry of the weapon's attack list and loads its damage, id and
 * blockability into the hit triggers. It then starts one routine that times the swing and, per
 * blade, one that switches the trigger on and off at set moments. The swing routine stays open
 * while the shared flag damageTriggerInProcess is up, so late windows lengthen the attack. A
 * normal end and a cancel both go through resumeState, which clears the flags and puts the trigger
 * back. Hits come back by attack id and drive the weapon type's events and the surface check.
 */
#include "engine/Animation/Animator.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/AbilitiesSystem/staminaSystem.h"
#include "framework/CombatSystem/dualWieldMeleeWeaponObjectSystem.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/hitCombat.h"
#include "framework/CombatSystem/matchPlayerToTargetSystem.h"
#include "framework/CombatSystem/meleeCombatThrowReturnWeaponSystem.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {

/// A window delay given above this as a fraction of the attack is a mistake of the content.
constexpr float largestFractionalDelay = 1;
/// Below this squared length a trigger offset counts as unset.
constexpr float unsetOffset = 1e-10f;
/// Seconds after the start of a trigger routine before an animation restart opens its windows again.
constexpr float minTimeToResetDamageTrigger = 0.05f;
/// Seconds that an attack waits before raising a block again, and that the block-cancel bool stays up.
constexpr float blockRaiseDelay = 0.3f;
/// Seconds after an attack in which a second attack of a type that has only one is refused.
constexpr float singleAttackTypeRepeatDelay = 0.4f;

}  // namespace

// The attack gate.

void grabbedObjectMeleeAttackSystem::activateGrabbedObjectMeleeAttack(const std::string& attackType) {
    if (showDebugPrint) Log::debug("input activated");
    // From here on the player controller is used unchecked, and further down the current weapon
    // and its hit trigger too, so all three must be set whenever grabbedObjectMeleeAttackActive is
    // true.
    if (!grabbedObjectMeleeAttackActive || meleeAttackInputPaused || !canUseWeaponsInput()) return;

    if (showDebugPrint) Log::debug("1");
    if (objectThrown || cuttingModeActive) return;

    const bool onGround = mainPlayerController->isPlayerOnGround();
    // Rewritten by a press that gets this far, even one that is refused further down while an
    // older swing still runs. The routines therefore take their own copy when they start and must
    // not read this member again after a wait.
    attackActivatedOnAir = false;
    if (!onGround) {
        if (playerOnGroundToActivateAttack) return;
        attackActivatedOnAir = true;
    }
    if (showDebugPrint) Log::debug("2");

    // A multiplier of 0 makes attacks cost nothing, so the stamina pause then has no say.
    if (attackInputPausedForStamina && generalStaminaUseMultiplier > 0) {
        if (showDebugPrint) Log::debug("Not enough stamina, cancelling attack");
        return;
    }

    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    if (!weapon.attacksEnabled) {
        if (showDebugPrint) Log::debug("Attacks not enabled, cancelling attack");
        return;
    }
    if (weapon.keepGrabbedObjectState) {
        if (showDebugPrint) Log::debug("Melee weapon is in keep state, cancelling attack");
        return;
    }
    if (weapon.onlyAttackIfNoPreviousAttackInProcess && attackInProcess) {
        if (showDebugPrint) Log::debug("attack already in process, cancelling attack");
        return;
    }
    const float now = Time::now();
    // Counted from the start of the last swing, not from its end. With a delay of 0.5 and a swing
    // begun at 10.0, a press at 10.4 is refused and one at 10.5 goes on.
    if (now < lastTimeAttackActive + weapon.minDelayBetweenAttacks) {
        if (showDebugPrint) Log::debug("Min delay between attacks in process, cancelling attack");
        return;
    }
    // No new entry has been picked yet, so currentAttackInfo() is still the previous attack, and
    // it is that attack's own delay which holds back the next one. This applies to weapons whose
    // swings may be cut short by a new press.
    if (!weapon.onlyAttackIfNoPreviousAttackInProcess && currentAttackInfo()) {
        const float minDelayBeforeNextAttack = currentAttackInfo()->minDelayBeforeNextAttack;
        if (now < lastTimeAttackActive + minDelayBeforeNextAttack) {
            currentWaitTimeToNextAttack = 0;
            if (showDebugPrint) Log::debug("Min wait before next attack in process, cancelling attack");
            return;
        }
        currentWaitTimeToNextAttack = minDelayBeforeNextAttack;
    }

    // A pause in the combo sends it back to its first attack. With a delay of 1 and a last attack
    // that ended at 20.0, a press at 20.8 plays the next entry, while a press at 21.5 starts again
    // at entry 0.
    if (weapon.resetIndexIfNotAttackAfterDelay && !attackInProcess &&
        now > lastTimeAttackComplete + weapon.delayToResetIndexAfterAttack) {
        currentAttackIndex = 0;
        currentWaitTimeToNextAttack = 0;
        if (showDebugPrint) Log::debug("Reseting attack index as min time to reset has been reached");
    }
    if (showDebugPrint) Log::debug("3");

    // A weapon without attacks plays none.
    const Shared<List<attackInfo>> attacks = weapon.attackInfoList;
    const int attackCount = int(attacks->size());
    if (attackListCount <= 0 || attackCount == 0) return;
    // The index outlives single attacks and may have been left by a longer list, so it is brought
    // into this list's range before anything is read through it.
    if (currentAttackIndex < 0 || currentAttackIndex >= attackCount) currentAttackIndex = 0;

    if (!useAttackTypes) {
        // List and index are stored as a pair, since currentAttackInfo() resolves the attack
        // through both. Changing one without the other would point the routines at a different
        // attack.
        currentAttackInfoList = attacks;
        currentAttackInfoIndex = currentAttackIndex;
    } else {
        if (showDebugPrint) Log::debug("attack all conditions checked");
        int typeCount = 0;
        for (const attackInfo& attack : *attacks) {
            if (attack.attackType == attackType) typeCount++;
        }
        // With a single attack of this type a repeat could only restart the same swing, so it is
        // refused while an attack runs and for 0.4 seconds after. An attack that ended at 12.0
        // keeps the type closed until 12.4.
        if (typeCount == 1 && (attackInProcess || now < lastTimeAttackComplete + singleAttackTypeRepeatDelay)) {
            if (showDebugPrint)
                Log::debug("just one attack type available and it is in process, avoiding to play it again");
            return;
        }
        bool found = false;
        for (int taken = 0; taken < typeCount + 1; taken++) {
            if (currentAttackIndex < 0 || currentAttackIndex >= attackCount) currentAttackIndex = 0;
            currentAttackInfoList = attacks;
            currentAttackInfoIndex = currentAttackIndex;
            // The index moves on before the type is compared. After a match it already stands on
            // the entry to try at the next press, while currentAttackInfoIndex keeps the one being
            // played.
            setNextAttackIndex();
            if (currentAttackInfo()->attackType == attackType) {
                found = true;
                break;
            }
        }
        if (!found) return;
    }

    const attackInfo& attack = *currentAttackInfo();
    // The check near the top refuses air attacks for the whole system. This one belongs to the
    // single attack, so it has to wait until an entry has been picked.
    if (!onGround && attack.playerOnGroundToActivateAttack) {
        currentAttackIndex = std::max(0, currentAttackIndex - 1);
        if (showDebugPrint) Log::debug("cancel attack on air");
        return;
    }

    // Stamina is asked for once per accepted press, after the last refusal, so a refused press
    // costs nothing. A cost of 20 with a multiplier of 0.5 takes 10.
    if (useStaminaOnAttackEnabled && weapon.objectUsesStaminaOnAttacks) {
        mainStaminaSystem->activeStaminaStateWithCustomAmount(attackStaminaStateName,
                                                              generalStaminaUseMultiplier * attack.staminaUsedOnAttack,
                                                              attack.customRefillStaminaDelayAfterUse);
    }

    // Handed to the triggers before any routine can switch them on, so the first contact already
    // carries this swing's damage. An attack of 20 with a multiplier of 1.5 deals 30.
    const float damage = attack.attackDamage * generalAttackDamageMultiplier;
    currentHitCombat->setNewHitDamage(damage);
    if (isDualWieldWeapon && dualWieldHitCombat) dualWieldHitCombat->setNewHitDamage(damage);

    // The attack's position in the list: the id the trigger reports back, and that the weapon type's lists name.
    const int triggerId = currentAttackInfoIndex;
    currentHitCombat->setTriggerId(triggerId);
    if (isDualWieldWeapon && dualWieldHitCombat) dualWieldHitCombat->setTriggerId(triggerId);

    // An attack is unblockable only if the weapon type has the flag set and lists its id. With 2
    // and 4 listed, attack 2 cannot be blocked and attack 3 can; an empty list leaves every attack
    // blockable.
    currentAttackCanBeBlocked = true;
    if (currentGrabbedWeaponInfo) {
        const grabbedWeaponInfo& type = *currentGrabbedWeaponInfo;
        if (type.attacksCantBeBlocked)
            currentAttackCanBeBlocked =
                type.attackIDCantBeBlockedList.empty() || !type.attackIDCantBeBlockedList.contains(triggerId);
    }
    // Decided for every attack, so that one unblockable attack does not leave the next unblockable.
    currentHitCombat->setCustomDamageCanBeBlockedState(currentAttackCanBeBlocked);
    if (isDualWieldWeapon && dualWieldHitCombat)
        dualWieldHitCombat->setCustomDamageCanBeBlockedState(currentAttackCanBeBlocked);
    if (!currentAttackCanBeBlocked && useEventsOnAttackCantBeBlocked) eventOnAttackCantBeBlocked();

    // A swing that is still running is cut off here and never reaches its own resumeState. What it
    // left behind, such as an open trigger, is dealt with by the new routines: the damage routine
    // begins by switching its trigger off.
    stopActivateGrabbedObjectMeleeAttackCoroutine();
    restart(attackCoroutine, activateGrabbedObjectMeleeAttackCoroutine());
    stopActivateDamageTriggerCoroutine();
    restart(damageTriggerCoroutine, activateDamageTriggerCoroutine(true));
    // The second blade runs the same routine on its own handle, so both sets of windows advance
    // side by side and can be stopped separately.
    if (isDualWieldWeapon) {
        stopActivateDamageDualWieldTriggerCoroutine();
        restart(damageTriggerDualWieldCoroutine, activateDamageTriggerCoroutine(false));
    }

    // With attack types the search above has already moved the index on; a second step would skip
    // an entry.
    if (!useAttackTypes) setNextAttackIndex();
}

// Chooses the entry for the next press, not for the current one. In sequence a list of three gives
// 0, 1, 2 and then 0 again; a weapon with random attacks draws a new index each time and may draw
// the same one twice.
void grabbedObjectMeleeAttackSystem::setNextAttackIndex() {
    if (currentMeleeWeapon && currentMeleeWeapon->useRandomAttackIndex) {
        // Every attack of the list can be drawn, the last one too.
        currentAttackIndex = attackListCount > 0 ? Random::range(0, attackListCount) : 0;
        return;
    }
    currentAttackIndex++;
    if (currentAttackIndex >= attackListCount) currentAttackIndex = 0;
}

// A stored wait of 0 means that nothing has to be waited for, which is how resumeState leaves it.
// With a wait of 0.6 and a swing begun at 5.0 the answer turns true just after 5.6.
bool grabbedObjectMeleeAttackSystem::canActivateAttack() {
    return currentWaitTimeToNextAttack == 0 || Time::now() > lastTimeAttackActive + currentWaitTimeToNextAttack;
}

bool grabbedObjectMeleeAttackSystem::canUseWeaponsInput() {
    const playerController& controller = *mainPlayerController;
    return !controller.playerIsBusy() && !controller.closeCombatAttackInProcess;
}

bool grabbedObjectMeleeAttackSystem::isAttackInProcess() {
    return attackInProcess;
}

// Null stands for no list or an index outside it, and callers test for that. The pointer leads
// into the list's own storage, so code that keeps it across a wait must also hold the shared list.
grabbedObjectMeleeAttackSystem::attackInfo* grabbedObjectMeleeAttackSystem::currentAttackInfo() {
    if (!currentAttackInfoList || currentAttackInfoIndex < 0 ||
        currentAttackInfoIndex >= int(currentAttackInfoList->size()))
        return nullptr;
    return &(*currentAttackInfoList)[currentAttackInfoIndex];
}

List<int> grabbedObjectMeleeAttackSystem::getMeleeAttackTypesAmount() {
    return meleeAttackTypesAmount;
}

bool grabbedObjectMeleeAttackSystem::isActionActive() {
    return mainPlayerController->actionActive;
}

// Holding the attack button.

void grabbedObjectMeleeAttackSystem::inputSetPressDownState() {
    if (showDebugPrint) Log::debug("input activated");
    if (showDebugPrint) Log::debug("1");
    // The same first refusals as for an attack, but without stamina, delays or the ground check,
    // since holding the button only raises the weapon type's events. setPressDownState and
    // setPressUpState themselves skip these checks for callers that use them directly.
    if (!grabbedObjectMeleeAttackActive || meleeAttackInputPaused || !canUseWeaponsInput()) return;
    if (objectThrown || cuttingModeActive) return;
    setPressDownState();
}

void grabbedObjectMeleeAttackSystem::inputSetPressUpState() {
    if (showDebugPrint) Log::debug("input activated");
    if (showDebugPrint) Log::debug("1");
    if (!grabbedObjectMeleeAttackActive || meleeAttackInputPaused || !canUseWeaponsInput()) return;
    if (objectThrown || cuttingModeActive) return;
    setPressUpState();
}

void grabbedObjectMeleeAttackSystem::setPressDownState() {
    if (currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->useEventsOnPressDownState)
        currentGrabbedWeaponInfo->eventOnPressDownState();
}

void grabbedObjectMeleeAttackSystem::setPressUpState() {
    if (currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->useEventsOnPressUpState)
        currentGrabbedWeaponInfo->eventOnPressUpState();
}

// The attack routine.

Routine grabbedObjectMeleeAttackSystem::activateGrabbedObjectMeleeAttackCoroutine() {
    // The list is held so that the attack stays valid while the routine waits.
    const Shared<List<attackInfo>> attacks = currentAttackInfoList;
    // Attack and air state are fixed before the first wait, because a later press can change the
    // index and the flag while this routine is suspended.
    attackInfo* attack = currentAttackInfo();
    const bool onAir = attackActivatedOnAir;
    if (!attack) co_return;

    // The guard is dropped for the length of the swing and remembered, so that the end of this
    // routine can raise it again.
    if (blockActive) {
        blockActivePreviously = true;
        disableBlockState();
    }

    // The target matching and the rest of the start wait for nothing, unless a block reaction is cut short first.
    if (canCancelBlockToStartAttackActive) {
        if (showDebugPrint) Log::debug("cancel block");
        const Ref<Animator> animator = mainPlayerController->getCharacterAnimator();
        if (animator) animator->setBool(cancelBlockReactionStateName, true);
        co_await seconds(blockRaiseDelay);
        if (animator) animator->setBool(cancelBlockReactionStateName, false);
        canCancelBlockToStartAttackActive = false;
    }

    // Matching is skipped in the air. If the weapon matches on all attacks, or the attack setting
    // is ignored, an attack with its own offset still uses it: with 0.8 on the attack and 1.2 on
    // the weapon the result is 0.8, and 1.2 for an attack without one. Otherwise only attacks that
    // ask for matching get it.
    if (useMatchTargetSystemOnAttack && !onAir) {
        const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
        if (weapon.useMatchPositionSystemOnAllAttacks || ignoreAttackSettingToMatchTarget) {
            const float offset =
                attack->useMatchPositionSystem ? attack->matchPositionOffset : weapon.matchPositionOffsetOnAllAttacks;
            mainMatchPlayerToTargetSystem->activateMatchPosition(offset);
        } else if (attack->useMatchPositionSystem) {
            mainMatchPlayerToTargetSystem->activateMatchPosition(attack->matchPositionOffset);
        }
    }

    lastTimeSurfaceAudioPlayed = 0;
    lastSurfaceDetecetedIndex = -1;
    if (useEventsOnAttack) eventOnAttackStart();

    // Taken after the possible block-cancel wait, so the gate's delays count from the swing and
    // not from the button press.
    lastTimeAttackActive = Time::now();
    attackInProcess = true;
    // Grabbing stays paused until resumeState lifts it, so whoever stops this routine early has to
    // call resumeState as well.
    if (mainGrabObjects) mainGrabObjects->grabObjectsInputPaused = true;

    if (attack->useRemoteEvent && mainRemoteEventSystem) {
        const List<std::string> names = attack->remoteEventNameList;
        for (const std::string& name : names) mainRemoteEventSystem->callRemoteEvent(name);
    }

    if (attack->useCustomAction) {
        mainPlayerController->activateCustomAction(attack->customActionName);
        if (showDebugPrint) Log::debug("attack activated :{}", mainPlayerController->getCurrentActionName());
    }

    // The animation speed shortens or stretches the swing: 1.2 seconds at speed 1.5 last 0.8. The
    // speeds must not be 0. The damage routine uses the same formula for its percentage delays, so
    // the two have to change together.
    const float length = onAir ? attack->attackDurationOnAir / attack->attackAnimationSpeedOnAir
                               : attack->attackDuration / attack->attackAnimationSpeed;
    co_await seconds(length);

    bool told = false;
    // Waits at least one frame, then goes on until the damage routine is done. If the swing lasts
    // 0.8 seconds but its last window fires at 1.1, the attack ends around 1.1. The local flag
    // keeps the message to one per attack.
    do {
        if (damageTriggerInProcess && !told) {
            if (showDebugPrint) Log::debug("damage in process, waiting to finish");
            told = true;
        }
        co_await nextFrame();
    } while (damageTriggerInProcess);

    // The moment from which the combo reset and the repeat delay of single-type attacks are
    // counted.
    lastTimeAttackComplete = Time::now();
    resumeState();

    // Skipped when disableCurrentAttackInProcess has ended the swing, since that stops this
    // routine and clears the memory of the block.
    if (blockActivePreviously && !blockInputPaused) {
        blockActivePreviously = false;
        co_await seconds(blockRaiseDelay);
        setBlockActiveState(true);
    }
    if (showDebugPrint) Log::debug("end of attack");
}

// The damage-trigger routine.

Routine grabbedObjectMeleeAttackSystem::activateDamageTriggerCoroutine(bool enableMainHitCombat) {
    if (showDebugPrint) {
        Log::debug("activate attack");
        if (attackActivatedOnAir)
            Log::debug("Attack on air ");
        else
            Log::debug("Attack on ground");
    }
    // Raised before anything else, as the swing routine looks at this flag to decide whether it
    // may end. Each way out of this routine lowers it again; an exit that left it up would keep
    // the attack running.
    damageTriggerInProcess = true;
    lastTimeDamageTriggerActivated = Time::now();
    if (!currentAttackInfo()) {
        co_await nextFrame();
        damageTriggerInProcess = false;
        co_return;
    }

    const Shared<List<attackInfo>> attacks = currentAttackInfoList;
    attackInfo* attack = currentAttackInfo();
    const bool onAir = attackActivatedOnAir;
    const Ref<hitCombat> trigger = enableMainHitCombat ? currentHitCombat : dualWieldHitCombat;
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;

    // A cut-off swing may have left the trigger open or ignoring its list, so both are reset
    // before this swing's windows start. switchDamageTrigger turns the ignoring on again for
    // attacks that ask for it.
    trigger->setCurrentState(false);
    checkSetArmorActiveState(false);
    trigger->setIgnoreDetectedObjectsOnListState(false);
    trigger->setNewDamageTypeID(weapon.useGeneralDamageTypeID ? weapon.generalDamageTypeID : attack->damageTypeID);

    // The zero point of all delays below. It moves later while the animation stands still, so it
    // is not always the real start time.
    float timer = Time::now();
    const bool percentage = weapon.useAnimationPercentageDuration;
    const bool over100 = weapon.useAnimationPercentageOver100;
    const float length = onAir ? attack->attackDurationOnAir / attack->attackAnimationSpeedOnAir
                               : attack->attackDuration / attack->attackAnimationSpeed;
    // Turns an authored delay into seconds. For a swing of 0.8 seconds, 0.5 as a fraction and 50
    // on the scale to 100 both give 0.4, while without percentages the value is already in
    // seconds.
    const auto timeOf = [&](float delay) {
        if (!percentage) return delay;
        return over100 ? length * delay / 100 : length * delay;
    };
    const Ref<Animator> animator = mainPlayerController->getCharacterAnimator();
    const auto animationStands = [&] { return animator && animator->speed <= 0; };

    // The simple form of an attack: one switch on, one switch off, and the window lists are not
    // read. It uses the trigger at its own place and size, so changes left by an earlier swing are
    // undone first.
    if (attack->useSingleSlashDamageInfo) {
        if (hitCombatParentChanged) placeHitCombatOnOriginalParent();
        setOriginalHitCombatScale();
        setOriginalHitCombatOffset();
        const float activationDelay = timeOf(attack->delayToActivateSingleSlashDamageTrigger);
        // Both delays count from the start of the swing, not from each other. With 0.2 and 0.5 the
        // trigger is open for about 0.3 seconds, so the second has to be the larger.
        const float deactivationDelay = timeOf(attack->delayToDeactivateSingleSlashDamageTrigger);
        bool switchedOn = false;
        while (true) {
            // Time spent in a frozen animation does not count. With a start at 10.0, a delay of
            // 0.4 and a freeze of 0.1 seconds, the trigger opens after 10.5 instead of 10.4, still
            // at the same point of the animation.
            if (animationStands()) timer += Time::delta();
            const float now = Time::now();
            // One step per frame: switching off is first tested in the frame after switching on,
            // so even a very long frame leaves the trigger open until the next one.
            if (!switchedOn) {
                if (now > timer + activationDelay) {
                    switchDamageTrigger(enableMainHitCombat, true);
                    switchedOn = true;
                    checkingNoDamageDetectionOnDualWieldTriggerActive = !enableMainHitCombat;
                    checkSurfaceFoundOnAttack(false);
                }
            } else if (now > timer + deactivationDelay) {
                switchDamageTrigger(enableMainHitCombat, false);
                break;
            }
            co_await nextFrame();
        }
        co_await nextFrame();
        damageTriggerInProcess = false;
        co_return;
    }

    // The second blade keeps its own windows in the air too.
    auto& authored = !enableMainHitCombat ? attack->dualWieldDamageTriggerActiveInfoList
                     : onAir              ? attack->attackOnAirDamageTriggerActiveInfoList
                                          : attack->damageTriggerActiveInfoList;
    const int windowCount = int(authored.size());
    // The windows' fired flags and delays belong to this run: the records may be shared by every weapon and
    // character that uses the same attack list.
    std::vector<char> fired(windowCount, 0);
    std::vector<float> delays(windowCount, 0);
    for (int index = 0; index < windowCount; index++) {
        const damageTriggerActiveInfo& window = authored[index];
        if (percentage) {
            if (window.delayToActiveTrigger > largestFractionalDelay)
                Log::warning(
                    "ERRRORORORROOROROR: DELAY IS HIGHER THAN 1 "
                    "FIXXXXXXXXXXX----------------------------------------............................................"
                    ".");
            delays[index] = timeOf(window.delayToActiveTrigger);
        } else {
            delays[index] = window.delayToActiveTrigger;
        }
    }
    detectedObjectsOnReturn.clear();

    int firedCount = 0;
    // An attack without windows has nothing to wait for and passes over the loop.
    bool allFired = windowCount == 0;
    while (!allFired) {
        // Ends the run if the current attack can no longer be resolved, for instance because its
        // list was taken away during a wait.
        if (!currentAttackInfo()) break;
        if (animationStands()) timer += Time::delta();
        const float now = Time::now();
        // Several windows can fall due in one frame. They fire in list order, so the state set by
        // the later entry is the one that stands.
        for (int index = 0; index < windowCount && !allFired; index++) {
            if (fired[index]) continue;
            const damageTriggerActiveInfo& window = authored[index];
            if (now > timer + delays[index]) {
                switchDamageTrigger(enableMainHitCombat, window.activateDamageTrigger);
                // Windows are counted as they fire, so their delays need not ascend. The routine
                // ends with the last one to fire; if that one leaves the trigger on, it stays on
                // until resumeState closes it.
                firedCount++;
                fired[index] = 1;
                if (firedCount == windowCount) allFired = true;

                if (window.setNewTriggerScale) {
                    if (window.setOriginalScale) {
                        setOriginalHitCombatScale();
                        setOriginalHitCombatOffset();
                    } else {
                        setHitCombatScale(window.newTriggerScale);
                        // An offset shorter than 0.00001, whose square is below 1e-10, counts as
                        // not given, and the box keeps the centre it has. To go back to the
                        // original centre a window uses setOriginalScale.
                        if (window.newTriggerOffset.lengthSquared() >= unsetOffset)
                            setHitCombatOffset(window.newTriggerOffset);
                    }
                }

                // Lets a window strike with a part of the body, or with the space in front of the
                // character, instead of the weapon. If no parent is found the trigger stays where
                // it is.
                if (window.changeDamageTriggerToLimb) {
                    Ref<Transform> parent;
                    if (window.placeTriggerInFrontOfCharacter)
                        parent = parentToPlaceTriggerInFrontOfCharacter ? parentToPlaceTriggerInFrontOfCharacter
                                                                        : Ref(transform());
                    else
                        parent = mainPlayerController->getCharacterHumanBone(int(window.limbToPlaceTrigger));
                    if (parent) {
                        Transform& triggerTransform = trigger->transform();
                        triggerTransform.setParent(parent);
                        triggerTransform.setLocalPose(Vec3(), Quat());
                        // The origin of the surface sweeps goes along with the trigger, so that
                        // the sweeps start from the striking limb as well.
                        if (currentMeleeWeapon->raycastCheckTransformParent) {
                            currentMeleeWeapon->raycastCheckTransformParent->setParent(Ref(triggerTransform));
                            currentMeleeWeapon->raycastCheckTransformParent->setLocalPose(Vec3(), Quat());
                        }
                        // Tells later windows, the next swing and resumeState that the trigger is
                        // away from the weapon and has to be put back.
                        hitCombatParentChanged = true;
                    }
                } else if (hitCombatParentChanged) {
                    // A limb placement lasts only until a window fires that does not ask for one.
                    placeHitCombatOnOriginalParent();
                }

                // Events come after switching, scaling and placing, so their handlers find the
                // trigger as this window wants it.
                if (window.useEventOnAttack) authored[index].eventOnAtatck();
                // The two ids are independent: one window can start one range attack and end
                // another.
                if (window.useRangeAttackID) fireRangeAttackEvents(window.rangeAttackID, true);
                if (window.disableRangeAttackID) fireRangeAttackEvents(window.rangeAttackIDToDisable, false);
                if (window.activateDamageTrigger) {
                    checkingNoDamageDetectionOnDualWieldTriggerActive = !enableMainHitCombat;
                    checkSurfaceFoundOnAttack(false);
                }
                detectedObjectsOnReturn.clear();
            } else if (window.checkSurfacesWithCapsuleRaycast && window.activateDamageTrigger &&
                       checkSurfacesWithCapsuleRaycastEnabled) {
                checkSurfacesDetectedRaycast(window.checkSurfaceCapsuleRaycastRadius, enableMainHitCombat);
                const List<RayHit> found = hits;
                for (const RayHit& hit : found) {
                    if (!hit.collider) continue;
                    const Ref<SceneObject> hitObject = Ref(hit.collider->object());
                    // A body found by the sweeps is passed on once and then skipped, although it
                    // may be found again in each frame. The record is emptied at the start and
                    // whenever a window fires, so a later window can strike the same body again.
                    if (detectedObjectsOnReturn.contains(hitObject)) continue;
                    trigger->checkTriggerInfo(hit.collider, true);
                    detectedObjectsOnReturn.add(hitObject);
                }
            }
        }
        co_await nextFrame();
    }
    // Gives an attack without windows one frame too, so the routine does not finish in the same
    // step in which it started.
    if (windowCount == 0) co_await nextFrame();
    damageTriggerInProcess = false;
}

// Switches the trigger of one blade together with the armour state and gives it the reaction of
// the current attack. The ignoring of listed objects is only ever turned on here; the start of the
// next damage routine or a cancel turns it off.
void grabbedObjectMeleeAttackSystem::switchDamageTrigger(bool enableMainHitCombat, bool state) {
    const Ref<hitCombat> trigger = enableMainHitCombat ? currentHitCombat : dualWieldHitCombat;
    if (!trigger) return;
    trigger->setCurrentState(state);
    checkSetArmorActiveState(state);
    if (const attackInfo* attack = currentAttackInfo()) {
        if (state && attack->ignoreDetectedObjectsOnList) trigger->setIgnoreDetectedObjectsOnListState(true);
        trigger->setNewDamageReactionID(attack->damageReactionID);
    }
}

// Undoes a limb placement by returning the trigger, and with it the sweep origin, to the weapon.
// Only parent and pose are restored; the size and centre of the box are the business of
// setOriginalHitCombatScale and setOriginalHitCombatOffset.
void grabbedObjectMeleeAttackSystem::placeHitCombatOnOriginalParent() {
    if (currentHitCombat && objectRotationPoint) {
        Transform& triggerTransform = currentHitCombat->transform();
        triggerTransform.setParent(objectRotationPoint);
        triggerTransform.setLocalPose(originalHitCombatColliderPosition, Quat());
    }
    if (currentMeleeWeapon && currentMeleeWeapon->raycastCheckTransformParent && objectRotationPoint) {
        currentMeleeWeapon->raycastCheckTransformParent->setParent(objectRotationPoint);
        currentMeleeWeapon->raycastCheckTransformParent->setLocalPose(Vec3(), Quat());
    }
    hitCombatParentChanged = false;
}

void grabbedObjectMeleeAttackSystem::fireRangeAttackEvents(int rangeAttackID, bool enable) {
    if (!currentGrabbedWeaponInfo || !currentGrabbedWeaponInfo->useRangeAttackID) return;
    // The search does not stop at the first match, so all entries that share an id fire together.
    for (rangeAttackInfo& rangeAttack : currentGrabbedWeaponInfo->rangeAttackInfoList) {
        if (rangeAttack.rangeAttackID != rangeAttackID) continue;
        if (enable)
            rangeAttack.eventOnRangeAttack();
        else
            rangeAttack.eventOnDisableRangeAttack();
    }
}

// Fills hits and the other ray members anew, so results have to be used before the next sweep. If
// there is no origin it returns early and hits keeps its former content.
void grabbedObjectMeleeAttackSystem::checkSurfacesDetectedRaycast(float capsuleRadius, bool enableMainHitCombat) {
    const Ref<Transform> origin = enableMainHitCombat || !mainDualWieldMeleeWeaponObjectSystem
                                      ? raycastCheckTransfrom
                                      : mainDualWieldMeleeWeaponObjectSystem->raycastCheckTransfrom;
    if (!origin || !raycastCheckTransfrom) return;
    currentRayOriginPosition = origin->position();
    const Vec3 direction = raycastCheckTransfrom->forward();
    currentRayTargetPosition = currentRayOriginPosition + direction * capsuleCastDistance;
    distanceToTarget = distance(currentRayOriginPosition, currentRayTargetPosition);
    // Points backwards, from the target to the origin, which explains the signs below: both ends
    // are pulled inwards. With the origin at 0, a forward distance of 2 and a capsuleCastRadius of
    // 0.1, the capsule runs from 0.1 to 1.9. capsuleCastDistance must not be 0, or there is no
    // direction to take.
    rayDirection = (currentRayOriginPosition - currentRayTargetPosition).normalized();
    point1 = currentRayOriginPosition - rayDirection * capsuleCastRadius;
    point2 = currentRayTargetPosition + rayDirection * capsuleCastRadius;
    // The travel distance is 0: the reach comes from the length of the capsule, not from moving
    // it.
    hits = Physics::castCapsuleAll(point1, point2, capsuleRadius, rayDirection, 0, currentHitCombat->layerMask);
    // `showDebugDraw` has no scene view to draw the sweep in.
}

void grabbedObjectMeleeAttackSystem::stopActivateGrabbedObjectMeleeAttackCoroutine() {
    // Halts the timing only. The flags, the grab pause and the trigger stay as they are until
    // resumeState or a new attack sets them.
    attackCoroutine.stop();
}

void grabbedObjectMeleeAttackSystem::stopActivateDamageTriggerCoroutine() {
    damageTriggerCoroutine.stop();
}

void grabbedObjectMeleeAttackSystem::stopActivateDamageDualWieldTriggerCoroutine() {
    damageTriggerDualWieldCoroutine.stop();
}

// Plays the windows of the running attack again from their start, without touching the swing
// routine. The restarted routine renews its start time, so quick repeats are dropped: after a
// start at 3.00 a call at 3.04 does nothing and one at 3.10 restarts.
void grabbedObjectMeleeAttackSystem::resetActivateDamageTriggerCoroutine() {
    if (!damageTriggerInProcess || Time::now() <= lastTimeDamageTriggerActivated + minTimeToResetDamageTrigger) return;
    if (showDebugPrint) Log::debug("Resetinng Activate Damage Trigger Coroutine on Melee Weapons");
    stopActivateDamageTriggerCoroutine();
    restart(damageTriggerCoroutine, activateDamageTriggerCoroutine(true));
    if (isDualWieldWeapon) {
        stopActivateDamageDualWieldTriggerCoroutine();
        restart(damageTriggerDualWieldCoroutine, activateDamageTriggerCoroutine(false));
    }
}

// Ending and cancelling.

void grabbedObjectMeleeAttackSystem::disableCurrentAttackInProcess() {
    if (attackInProcess) {
        // The routines are stopped first. A damage routine still running could switch the trigger
        // on again after it has been closed below.
        stopActivateGrabbedObjectMeleeAttackCoroutine();
        stopActivateDamageTriggerCoroutine();
        stopActivateDamageDualWieldTriggerCoroutine();
        if (currentHitCombat) {
            currentHitCombat->setCurrentState(false);
            currentHitCombat->setIgnoreDetectedObjectsOnListState(false);
        }
        if (isDualWieldWeapon && dualWieldHitCombat) {
            dualWieldHitCombat->setCurrentState(false);
            dualWieldHitCombat->setIgnoreDetectedObjectsOnListState(false);
        }
        // Raised while the attack is still marked as in process; resumeState comes afterwards.
        if (attackInfo* attack = currentAttackInfo(); attack && attack->useEventOnCancelAttack)
            attack->eventOnCancelAtatck();
        checkSetArmorActiveState(false);
        // A cancel counts as an end, so the combo reset and the repeat delay run from this moment.
        lastTimeAttackComplete = Time::now();
        resumeState();
        // After a cancel the guard is not raised again by a later swing that started without one.
        blockActivePreviously = false;
    }
    // Independent of the swing: a throw is handled even if no attack was running. It is called off
    // only while it is neither continuing nor already travelling to its target.
    if (objectThrown && useThrowReturnMeleeWeaponSystemEnabled && mainMeleeCombatThrowReturnWeaponSystem) {
        meleeCombatThrowReturnWeaponSystem& thrower = *mainMeleeCombatThrowReturnWeaponSystem;
        if (!thrower.continueObjecThrowActivated && !thrower.objectThrownTravellingToTarget)
            thrower.cancelThrowObject();
    }
}

// The shared end of finished and cancelled attacks. It does not stop routines, so a caller that
// interrupts an attack must do that beforehand. The flags are cleared and the end event is raised
// even without a trigger; only the part that restores the trigger needs one.
void grabbedObjectMeleeAttackSystem::resumeState() {
    attackInProcess = false;
    damageTriggerInProcess = false;
    cutActivatedOnAttackChecked = false;
    lastTimeCutActiveOnAttack = 0;
    if (currentHitCombat) {
        currentHitCombat->setCurrentState(false);
        setOriginalHitCombatScale();
        setOriginalHitCombatOffset();
        if (hitCombatParentChanged) placeHitCombatOnOriginalParent();
        if (isDualWieldWeapon && mainDualWieldMeleeWeaponObjectSystem) {
            if (dualWieldHitCombat) dualWieldHitCombat->setCurrentState(false);
            mainDualWieldMeleeWeaponObjectSystem->setOriginalHitCombatScale();
            mainDualWieldMeleeWeaponObjectSystem->setOriginalHitCombatOffset();
        }
        checkSetArmorActiveState(false);
    }
    // The attack flags are already down, so a handler that asks isAttackInProcess gets false,
    // while grabbing is released only after it returns.
    if (useEventsOnAttack) eventOnAttackEnd();
    if (mainGrabObjects) mainGrabObjects->grabObjectsInputPaused = false;
    currentWaitTimeToNextAttack = 0;
}

// Pausing attack input.

void grabbedObjectMeleeAttackSystem::setMeleeAttackInputPausedState(bool state) {
    meleeAttackInputPaused = state;
}

// Pauses attack input and lifts the pause when the time is up. A new call replaces the old
// countdown instead of adding to it: 2 seconds, followed 1.5 seconds later by a call for 1, end
// 2.5 seconds after the first.
void grabbedObjectMeleeAttackSystem::disableMeleeAttackInputPausedStateWithDuration(float pauseDuration) {
    stopDisableMeleeAttackInputPausedStateWithDurationCoroutine();
    restart(meleeAttackInputPausedCoroutine, disableMeleeAttackInputPausedStateWithDurationCoroutine(pauseDuration));
}

Routine grabbedObjectMeleeAttackSystem::disableMeleeAttackInputPausedStateWithDurationCoroutine(float pauseDuration) {
    meleeAttackInputPaused = true;
    if (mainGrabObjects) mainGrabObjects->grabObjectsInputPaused = true;
    co_await seconds(pauseDuration);
    meleeAttackInputPaused = false;
    if (mainGrabObjects) mainGrabObjects->grabObjectsInputPaused = false;
}

void grabbedObjectMeleeAttackSystem::stopDisableMeleeAttackInputPausedStateWithDurationCoroutine() {
    // Stopping the countdown does not lift the pause. Unless it is started again, as above, the
    // caller has to clear the paused flags itself.
    meleeAttackInputPausedCoroutine.stop();
}

void grabbedObjectMeleeAttackSystem::setAttackInputPausedForStaminaState(bool state) {
    attackInputPausedForStamina = state;
}

// Settings.

void grabbedObjectMeleeAttackSystem::setGeneralAttackDamageMultiplierValue(float value) {
    // Read when a press is accepted, so a swing already under way keeps the damage it started
    // with.
    generalAttackDamageMultiplier = value;
}

void grabbedObjectMeleeAttackSystem::setUseStaminaOnAttackEnabledState(bool state) {
    useStaminaOnAttackEnabled = state;
}

void grabbedObjectMeleeAttackSystem::setGeneralStaminaUseMultiplierValue(float value) {
    // Scales the cost of later attacks. At 0 they are free, and the gate also ignores a stamina
    // pause.
    generalStaminaUseMultiplier = value;
}

float grabbedObjectMeleeAttackSystem::getGeneralStaminaUseMultiplier() {
    return generalStaminaUseMultiplier;
}

// The trigger's box.

void grabbedObjectMeleeAttackSystem::setHitCombatScale(Vec3 newScale) {
    // Changes the collider's box, not the transform. It is the box of the main trigger;
    // resumeState resets the one of the second blade through mainDualWieldMeleeWeaponObjectSystem.
    if (currentHitCombatBoxCollider) currentHitCombatBoxCollider->setSize(newScale);
}

void grabbedObjectMeleeAttackSystem::setHitCombatOffset(Vec3 newOffset) {
    if (currentHitCombatBoxCollider) currentHitCombatBoxCollider->setCenter(newOffset);
}

void grabbedObjectMeleeAttackSystem::setOriginalHitCombatScale() {
    setHitCombatScale(originalHitCombatColliderSize);
}

void grabbedObjectMeleeAttackSystem::setOriginalHitCombatOffset() {
    setHitCombatOffset(originalHitCombatColliderCenter);
}

// The trigger's reports.

void grabbedObjectMeleeAttackSystem::setDamageDetectedOnTriggerById(int attackID) {
    handleDamageDetected(attackID, false);
}

void grabbedObjectMeleeAttackSystem::setDamageDetectedOnDualWieldTriggerById(int attackID) {
    checkingDamageDetectionOnDualWieldTriggerActive = true;
    checkingNoDamageDetectionOnDualWieldTriggerActive = true;
    handleDamageDetected(attackID, true);
    // Lowered here as well, because handleDamageDetected returns before its own reset when nothing
    // is carried.
    checkingDamageDetectionOnDualWieldTriggerActive = false;
}

// Runs the weapon type's event for the attack that hit, then the surface check. attackID is the
// attack's position in its list, given to the trigger at the start of the swing, so a hit by
// attack 2 looks for the entry with damageInfoID 2.
void grabbedObjectMeleeAttackSystem::handleDamageDetected(int attackID, bool dualWield) {
    if (!carryingObject) return;
    if (currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->useEventsOnDamageDetected) {
        grabbedWeaponInfo& type = *currentGrabbedWeaponInfo;
        for (eventOnDamageInfo& damageEvent : type.eventOnDamageInfoList) {
            if (damageEvent.damageInfoID != attackID) continue;
            damageEvent.eventOnDamageDetected();
            if (damageEvent.useRemoteEvent) {
                // Each blade keeps its own last touched object, so the report's blade decides
                // whose is read.
                const Ref<hitCombat> trigger = dualWield ? dualWieldHitCombat : currentHitCombat;
                const Ref<SceneObject> touched = trigger ? trigger->lastSurfaceDetected : nullptr;
                if (touched) {
                    if (showDebugPrint) Log::debug("object detected to set remote event");
                    // The layer filter concerns only the remote events; the local event above has
                    // already been raised. Without the check flag every layer is accepted.
                    const bool layerRefused = type.checkObjectsToUseRemoteEventsOnDamage &&
                                              !type.layerToUseRemoteEventsOnDamage.contains(touched->layer());
                    // These events go to the object that was hit, unlike those at the start of an
                    // attack, which go to mainRemoteEventSystem.
                    const Ref<remoteEventSystem> remote = touched->getComponent<remoteEventSystem>();
                    if (!layerRefused && remote) {
                        if (showDebugPrint) Log::debug("{}", touched->name());
                        const List<std::string> names = damageEvent.remoteEventNameList;
                        for (const std::string& name : names) remote->callRemoteEvent(name);
                    }
                }
            }
            // Only the first entry with this id is used; further ones with the same id have no
            // effect.
            break;
        }
    }
    // Up for this one call only, so it is down when the reports without damage run the same check.
    surfaceCheckAfterDamage = true;
    checkSurfaceFoundOnAttack(true);
    surfaceCheckAfterDamage = false;
    checkingDamageDetectionOnDualWieldTriggerActive = false;
}

void grabbedObjectMeleeAttackSystem::setNoDamageDetectedOnTriggerById(Ref<SceneObject>) {
    checkSurfaceFoundOnAttack(true);
}

void grabbedObjectMeleeAttackSystem::setNoDamageDetectedOnDualWieldTriggerById(Ref<SceneObject>) {
    checkingNoDamageDetectionOnDualWieldTriggerActive = true;
    checkSurfaceFoundOnAttack(true);
}

// Appends an empty damage entry to a weapon type; an unknown name changes nothing. The id is the
// count before adding, so a type with three entries gets one with id 3, which answers to the
// fourth attack of the list.
void grabbedObjectMeleeAttackSystem::addEventOnDamageInfoList(const std::string& weaponTypeName) {
    const Shared<grabbedWeaponInfo> type = findWeaponType(weaponTypeName);
    if (!type) return;
    eventOnDamageInfo added;
    added.damageInfoID = int(type->eventOnDamageInfoList.size());
    type->eventOnDamageInfoList.add(std::move(added));
}

}  // namespace Velmora
