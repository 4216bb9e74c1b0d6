/*
 * Runs the gun decisions of an AI character as it takes frame calls and state changes from its
 * decision loop and turns them into requests to its weapon manager. updateAI refreshes the pause
 * state, ends random walks and completes a pickup search. updateMainFireWeaponsBehavior then goes
 * through walking, rolling, finding a weapon, aiming and firing, and stops at the first stage that
 * needs the frame. The brain's flags for a drawn or aimed weapon record what it last asked for, so
 * the weapon manager is asked again before a shot. Most waits are a stored start time compared
 * with the clock, so nothing here blocks.
 */
#include "framework/AI/AIFireWeaponsSystemBrain.h"

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/Private/randomWalk.h"
#include "framework/AI/Private/roll.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/AbilitiesSystem/dashSystem.h"
#include "framework/EventSystem/simpleActionButton.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/PickUps/weaponPickup.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr float carriedWeaponCheckDelay = 0.4f;  ///< Seconds after start before the hands are looked at once.
constexpr float walkEndDistance = 0.5f;  ///< Metres of path left at which a random walk is over.
constexpr float pickupReach = 1;  ///< Metres from a pickup at which the AI takes it.
constexpr float settleTimeAfterPick = 0.75f;  ///< Seconds after a pick before weapons are counted again.
constexpr float aimBand = 1.5f;  ///< Metres beyond the aim distance in which an aiming AI keeps looking.
constexpr float minRollRestTime = 0.1f;  ///< Seconds, the range of the rest drawn before each roll wait.
constexpr float maxRollRestTime = 0.5f;
// Tries at a random weapon before setNextWeapon settles for index 0; the limit keeps the loop
// finite when no other entry is enabled.
constexpr int randomWeaponDraws = 100;
}  // namespace

// Keeps the configured random walk setting before anything switches it at run time, and starts the
// clock for the single look at the hands in updateAI.
void AIFireWeaponsSystemBrain::onStart() {
    originalRandomWalkEnabled = randomWalkEnabled;
    lastTimeWeaponEquippedChecked = Time::now();
}

// The frame, from the decision loop.

void AIFireWeaponsSystemBrain::updateAI() {
    // While the system is inactive nothing below runs, so AIPaused keeps its last copied value.
    // The other methods read that copy, not the decision loop's own flag.
    if (!weaponsSystemActive) return;
    AIPaused = mainFindObjectivesSystem->AIPaused;
    if (AIPaused) return;

    // Done once, after the delay, to notice a weapon that was already in the hands at the start.
    // It only ever raises weaponEquiped; empty hands leave the flag as it is.
    if (!checkIfAICarryingWeapon && Time::now() > lastTimeWeaponEquippedChecked + carriedWeaponCheckDelay) {
        if (mainPlayerWeaponsManager->isPlayerCarringWeapon()) weaponEquiped = true;
        checkIfAICarryingWeapon = true;
    }

    // The navigation answers below zero without a path, which also ends the walk.
    if (walkActive && (Time::now() > lastTimeWalkActive + currentWalkDuration ||
                       mainAINavmeshManager->getRemainingDistanceToTarget() < walkEndDistance))
        resetRandomWalkState();

    // Called from here and not from the attack path, so a walk to a pickup can still finish while
    // behaviorStatesPaused holds the attack.
    if (searchingWeapon) checkIfWeaponPicked();
}

// Ends a pickup search. With a pickup still referenced, it waits until the AI stands within reach
// and then presses the pickup's button. With an empty reference it goes straight to the closing
// steps, so a pickup that is gone does not leave the AI searching.
void AIFireWeaponsSystemBrain::checkIfWeaponPicked() {
    if (currentWeaponToGet) {
        if (straightDistanceTo(*currentWeaponToGet) >= pickupReach) return;
        if (!currentWeaponToGet->getComponent<weaponPickup>()) return;
        if (showDebugPrint) Log::debug("picking weapon {}", currentWeaponToGet->name());
        // The pickup gives its weapon to an AI whose decision loop is searching, which it still is here.
        if (const Ref<simpleActionButton> button =
                currentWeaponToGet->getComponentInChildren<simpleActionButton>(Inactive::Include))
            mainFindObjectivesSystem->takeObject(Ref(button->object()));
    }

    playerWeaponsManager& weapons = *mainPlayerWeaponsManager;
    findObjectivesSystem& loop = *mainFindObjectivesSystem;
    // Counted after the pick. If the weapon is not counted yet, the flag stays false, and
    // checkNoFireWeaponsAvailableState counts again once the settle time is over.
    characterHasWeapons = weapons.checkIfWeaponsAvailable() || weapons.checkIfUsableWeaponsPrefabListActive();
    searchingWeapon = false;
    loop.setSearchigWeaponState(false);
    // Reopens checkNoFireWeaponsAvailableState, which returns early while this is set.
    checkIfSearchWeapon = false;
    currentWeaponToGet = nullptr;
    // The vision range is ignored only around the target reset; the order of these three calls
    // matters, as the last restores normal sight.
    loop.setIgnoreVisionRangeActiveState(true);
    loop.resetAITargets();
    loop.setIgnoreVisionRangeActiveState(false);
    // Uses the name that searchWeaponsOnScene stored when it chose this pickup.
    weapons.repairObjectFully(currentWeaponNameToPick);
    lastTimeWeaponPicked = Time::now();
    if (showDebugPrint) Log::debug("Weapon picked, resuming state on AI");
}

// One frame of attack behaviour, after updateAI has copied AIPaused. The order sets the
// priorities: a running walk or the pause after a roll takes the whole frame, and a character
// without weapons looks for one instead of aiming.
void AIFireWeaponsSystemBrain::updateMainFireWeaponsBehavior() {
    if (!weaponsSystemActive || AIPaused) return;
    if (behaviorStatesPaused) {
        updateLookAtTargetIfBehaviorPaused();
        return;
    }

    checkWalkState();
    if (walkActive) return;

    checkRollState();
    // checkRollState may have rolled just now, so this comes after it and keeps the AI from aiming
    // or firing until the pause has passed.
    if (rollEnabled && Time::now() < lastTimeRollActive + minWaitTimeAfterRollActive) return;

    if (!characterHasWeapons) {
        checkNoFireWeaponsAvailableState();
        return;
    }

    // Lives for one frame: attackAtRange sets it when the weapon should be down, and
    // checkAttackState reads it so as not to raise the aim again.
    cancelCheckAttackState = false;
    const bool goOn = mainFindObjectivesSystem->attackTargetDirectly ? attackDirectly() : attackAtRange();
    if (!goOn) return;

    checkAttackState();
    if (waitToActivateAttackActive && activateRandomWalkIfWaitToActivateAttackActive && !walkActive) startRandomWalk();
}

// Where the decision loop chose to attack from where the AI stands: aimed, it fires every frame that it can. False
// while a weapon change holds fire.
bool AIFireWeaponsSystemBrain::attackDirectly() {
    // Works in stages of draw, aim and fire. Drawing takes the frame, but aiming sets its flag at
    // once, so a shot can follow in the same frame if readyToShoot agrees. A true result lets
    // checkAttackState run as well, even if nothing was fired.
    findObjectivesSystem& loop = *mainFindObjectivesSystem;
    loop.setLookingAtTargetPositionState(true);
    loop.lookAtCurrentPlaceToShoot();
    if (changeWeaponCheckActive && holdingFireAfterWeaponChange()) return false;

    if (!weaponEquiped) {
        setDrawOrHolsterWeaponState(true);
        return true;
    }
    if (!aimingWeapon) {
        if (weaponReadyToAim()) setAimWeaponState(true);
        if (!aimingWeapon) return true;
    }
    if (readyToShoot()) setShootWeaponState(true);
    return true;
}

// On the way to the target: aim within the aim distance, keep looking in a band beyond it, draw within the draw one.
// False while a weapon change holds fire.
bool AIFireWeaponsSystemBrain::attackAtRange() {
    findObjectivesSystem& loop = *mainFindObjectivesSystem;
    copyDistancesFromDecisionLoop();
    // Read once, before the hold is tested at the end. On the frame in which the hold runs out,
    // the steps here still treat the change as pending, and checkAttackState is the first that may
    // raise the aim.
    const bool changePending = weaponChangePending();
    const auto stopAimingAndCancel = [&] {
        if (!changePending && aimingWeapon) setAimWeaponState(false);
        loop.setLookingAtTargetPositionState(false);
        cancelCheckAttackState = true;
    };

    if (mainAINavmeshManager->useHalfMinDistance) {
        stopAimingAndCancel();
    } else if (currentPathDistanceToTarget <= minDistanceToAim) {
        // The gap between the two limits stops the aim from flickering at the edge. With
        // minDistanceToAim at 10, the AI aims at 10 m or less and lowers the weapon at 11.5 m or
        // more; in between it keeps the aim and gaze it has.
        if (!changePending && !aimingWeapon && weaponReadyToAim()) setAimWeaponState(true);
        loop.setLookingAtTargetPositionState(true);
        loop.lookAtCurrentPlaceToShoot();
    } else if (currentPathDistanceToTarget >= minDistanceToAim + aimBand) {
        stopAimingAndCancel();
    } else if (loop.isLookingAtTargetPosition()) {
        loop.lookAtCurrentPlaceToShoot();
    }
    if (!mainAINavmeshManager->useHalfMinDistance && !changePending && !weaponEquiped &&
        currentPathDistanceToTarget <= minDistanceToDraw)
        setDrawOrHolsterWeaponState(true);
    // The flag must be tested first, because lastTimeChangeWeapon also marks the start of the wait
    // before a change. Without the test, starting that wait would hold fire too.
    return !(changeWeaponCheckActive && holdingFireAfterWeaponChange());
}

// Not a plain query: the first call after the hold has run out also clears
// changeWeaponCheckActive, which allows aiming, drawing and the next change again.
bool AIFireWeaponsSystemBrain::holdingFireAfterWeaponChange() {
    if (Time::now() < lastTimeChangeWeapon + currentMinTimeToUseNewWeaponAfterChange) return true;
    changeWeaponCheckActive = false;
    return false;
}

// Overwrites the brain's own distances, so values set on the brain last only until the next ranged
// frame. checkAttackState uses the copied path and shooting distances later in the same frame.
void AIFireWeaponsSystemBrain::copyDistancesFromDecisionLoop() {
    const findObjectivesSystem& loop = *mainFindObjectivesSystem;
    currentPathDistanceToTarget = loop.currentPathDistanceToTarget;
    minDistanceToAim = loop.minDistanceToAim;
    minDistanceToDraw = loop.minDistanceToDraw;
    minDistanceToShoot = loop.minDistanceToShoot;
}

// Firing in range mode, at the fire rate.

void AIFireWeaponsSystemBrain::checkAttackState() {
    if (!attackEnabled || !insideMinDistanceToAttack) return;
    // A duration of zero means no timed pause. The pause is cleared here, on the first call after
    // its end, and not by a timer elsewhere.
    if (currentPauseAttackStateDuration > 0) {
        if (Time::now() <= lastTimeAttackPauseWithDuration + currentPauseAttackStateDuration) return;
        attackStatePaused = false;
        currentPauseAttackStateDuration = 0;
    }
    if (!canUseAttackActive) return;
    // setAimWeaponState also restarts the fire interval, so a call that raises the aim here
    // normally ends at the rate test below.
    if (!aimingWeapon && !cancelCheckAttackState) setAimWeaponState(true);

    checkWeaponChange();
    // Tested again because checkWeaponChange may have changed the weapon a moment ago; the hold
    // then begins in this same call.
    if (changeWeaponCheckActive && holdingFireAfterWeaponChange()) return;

    if (Time::now() <= lastTimeFireWeaponAttackAtDistance + fireWeaponAttackRate) return;
    if (weaponEquiped && aimingWeapon && currentPathDistanceToTarget <= minDistanceToShoot && readyToShoot())
        setShootWeaponState(true);
    // Restarts the interval whether or not a shot was asked for. With a rate of 0.5, an attempt
    // that fails at second 10 because the weapon is moving is next repeated after 10.5, not on the
    // next frame.
    lastTimeFireWeaponAttackAtDistance = Time::now();
}

// Changes weapon after a random time while the decision loop has spotted a target. The first call
// draws the time, and a later one makes the change. For example, if 7 is drawn at second 20, the
// change comes on the first call from second 27 on at which the weapon is ready to shoot.
void AIFireWeaponsSystemBrain::checkWeaponChange() {
    if (!mainFindObjectivesSystem->onSpotted) {
        if (onSpotted) {
            onSpotted = false;
            // Losing the target drops the running wait, so the next sighting draws a new one.
            checkingToChangeWeaponActive = false;
        }
        return;
    }
    onSpotted = true;
    if (!changeWeaponAfterTimeEnabled) return;

    if (!checkingToChangeWeaponActive) {
        // The hold after a change and the wait for the next share lastTimeChangeWeapon. Starting
        // the wait now would move the start of the hold.
        if (weaponChangePending()) return;
        lastTimeChangeWeapon = Time::now();
        timeToChangeWeapon = Random::range(randomChangeWeaponRate.x, randomChangeWeaponRate.y);
        checkingToChangeWeaponActive = true;
        return;
    }
    if (Time::now() < lastTimeChangeWeapon + timeToChangeWeapon || !readyToShoot()) return;

    const std::string previousName = currentAIWeaponInfo ? currentAIWeaponInfo->Name : "";
    setNextWeapon();
    const std::string newName = currentAIWeaponInfo ? currentAIWeaponInfo->Name : "";
    // The same name means no other weapon was found. The aim and fire states stay untouched, and a
    // new wait is drawn on the next call.
    if (newName == previousName) return;

    setShootWeaponState(false);
    // Cleared directly, without a request to lower the old weapon. setAimWeaponState acts only on
    // a change of this flag, so the new weapon would otherwise never be asked to aim.
    aimingWeapon = false;
    currentMinTimeToUseNewWeaponAfterChange = currentAIWeaponInfo->minTimeToUseNewWeaponAfterChange;
    mainPlayerWeaponsManager->changeCurrentWeaponByName(newName);
    changeWeaponCheckActive = true;
    // From here the time marks the start of the hold that holdingFireAfterWeaponChange measures
    // against the new weapon's minimum time.
    lastTimeChangeWeapon = Time::now();
}

// True only from a change until its hold is over, not during the random wait that leads up to it.
bool AIFireWeaponsSystemBrain::weaponChangePending() const {
    return changeWeaponCheckActive;
}

// The weapon is still, not reloading, in the hands and toward the target, and the character is free to act.
bool AIFireWeaponsSystemBrain::readyToShoot() {
    playerWeaponsManager& weapons = *mainPlayerWeaponsManager;
    return !weapons.currentWeaponIsMoving() && weapons.reloadingActionNotActive() && weapons.isPlayerCarringWeapon() &&
           mainFindObjectivesSystem->checkIfMinimumAngleToAttack() && !weapons.isActionActiveInPlayer() &&
           weapons.canMove;
}

// Looser than readyToShoot: neither reloading nor the angle to the target prevents aiming.
bool AIFireWeaponsSystemBrain::weaponReadyToAim() {
    playerWeaponsManager& weapons = *mainPlayerWeaponsManager;
    return weapons.currentWeaponWithHandsInPosition() && weapons.isPlayerCarringWeapon() &&
           !weapons.currentWeaponIsMoving();
}

// While another behaviour holds the attack, only the eyes follow the target.
void AIFireWeaponsSystemBrain::updateLookAtTargetIfBehaviorPaused() {
    // Follows the same distance bands as attackAtRange, so the gaze does not jump when the pause
    // ends, but it never draws, aims or fires.
    findObjectivesSystem& loop = *mainFindObjectivesSystem;
    cancelCheckAttackState = false;
    if (loop.attackTargetDirectly) {
        loop.setLookingAtTargetPositionState(true);
        loop.lookAtCurrentPlaceToShoot();
        return;
    }
    copyDistancesFromDecisionLoop();
    if (mainAINavmeshManager->useHalfMinDistance || currentPathDistanceToTarget >= minDistanceToAim + aimBand) {
        loop.setLookingAtTargetPositionState(false);
        cancelCheckAttackState = true;
    } else if (currentPathDistanceToTarget <= minDistanceToAim) {
        loop.setLookingAtTargetPositionState(true);
        loop.lookAtCurrentPlaceToShoot();
    } else if (loop.isLookingAtTargetPosition()) {
        loop.lookAtCurrentPlaceToShoot();
    }
}

// Without a weapon: a scene search, a steal and the events.

void AIFireWeaponsSystemBrain::checkNoFireWeaponsAvailableState() {
    // Tries the cheap answers first: weapons already owned, then a theft or a scene search in the
    // configured order. A running search, or one that found nothing, ends the call here because
    // checkIfSearchWeapon stays set until checkIfWeaponPicked clears it.
    if (!weaponsSystemActive || searchingWeapon || checkIfSearchWeapon) return;
    if (lastTimeWeaponPicked > 0) {
        if (Time::now() < lastTimeWeaponPicked + settleTimeAfterPick) {
            if (showDebugPrint) Log::debug("NO; WAITING TO WEAPON PICKED\n\n");
            return;
        }
        // Zero stands for no recent pick, so the settle time is served once for each pick.
        lastTimeWeaponPicked = 0;
    }

    playerWeaponsManager& weapons = *mainPlayerWeaponsManager;
    findObjectivesSystem& loop = *mainFindObjectivesSystem;
    characterHasWeapons = weapons.checkIfWeaponsAvailable() || weapons.checkIfUsableWeaponsPrefabListActive();
    if (characterHasWeapons) {
        loop.setLookingAtTargetPositionState(false);
        return;
    }

    if (!stealWeaponOnlyIfNotPickupsLocated && checkIfStealWeaponFromCurrentTarget()) return;
    // In this mode the event fires before the search, so it is raised even if a pickup is then
    // found. The other mode raises it only after search and theft have both failed.
    if (!useEventsOnNoWeaponsAvailableAfterCheckWeaponsOnScene) checkEventOnNoWeaponsAvailable();

    if (searchWeaponsPickupsOnLevelIfNoWeaponsAvailable) {
        if (searchWeaponsOnScene()) {
            loop.setLookingAtTargetPositionState(false);
            return;
        }
        if (stealWeaponOnlyIfNotPickupsLocated && checkIfStealWeaponFromCurrentTarget()) return;
        if (useEventOnNoWeaponToPickFromScene) eventOnNoWeaponToPickFromScene();
    }

    if (stealWeaponOnlyIfNotPickupsLocated && checkIfStealWeaponFromCurrentTarget()) return;
    if (showDebugPrint) Log::debug("no weapons located or out of range, activating no weapons detected mode");
    if (useEventsOnNoWeaponsAvailableAfterCheckWeaponsOnScene) checkEventOnNoWeaponsAvailable();
    loop.setLookingAtTargetPositionState(false);
}

// The first pickup, in the scene's order, whose weapon the AI can use and that it can walk to.
bool AIFireWeaponsSystemBrain::searchWeaponsOnScene() {
    // Set before the result is known, so a search without success is not repeated every frame.
    checkIfSearchWeapon = true;
    if (showDebugPrint) Log::debug("checking if weapons found on scene");

    List<Ref<weaponPickup>> pickups;
    for (const Ref<weaponPickup>& pickup : findComponents<weaponPickup>()) {
        if (!pickup->enabled()) continue;
        // The limit applies to the straight line; the walk along the path may be longer.
        if (useMaxDistanceToGetPickupWeapon && straightDistanceTo(pickup->object()) > maxDistanceToGetPickupWeapon)
            continue;
        pickups.add(pickup);
    }
    if (pickups.empty()) {
        if (showDebugPrint) {
            Log::debug("no pickups detected, searching for physical objects");
            Log::debug("no pickups or physical objects found");
        }
        return false;
    }
    if (showDebugPrint) Log::debug("weapons found on scene");

    playerWeaponsManager& weapons = *mainPlayerWeaponsManager;
    AINavMesh& navigation = *mainAINavmeshManager;
    for (const Ref<weaponPickup>& pickup : pickups) {
        if (!pickup) continue;
        // Overwritten for each candidate. On success it holds the chosen weapon, which
        // checkIfWeaponPicked later repairs by this name.
        currentWeaponNameToPick = pickup->weaponName;
        if (showDebugPrint) Log::debug("checking if weapon with name {} can be used", currentWeaponNameToPick);
        if (!weapons.checkIfWeaponCanBePicked(currentWeaponNameToPick)) {
            if (showDebugPrint) Log::debug("weapon {} can't be used", currentWeaponNameToPick);
            continue;
        }
        // Asked last, so a path is computed only for weapons the AI can use.
        if (!navigation.updateCurrentNavMeshPath(pickup->transform().position())) continue;

        mainFindObjectivesSystem->setSearchigWeaponState(true);
        currentWeaponToGet = Ref(pickup->object());
        navigation.setTarget(Ref(pickup->transform()));
        navigation.setTargetType(false, true);
        navigation.lookAtTaget(false);
        if (showDebugPrint) Log::debug("weapon to use located, setting searching weapon state on AI");
        searchingWeapon = true;
        return true;
    }
    return false;
}

bool AIFireWeaponsSystemBrain::checkIfStealWeaponFromCurrentTarget() {
    if (!stealWeaponFromCurrentTarget) return false;
    if (showDebugPrint) Log::debug("Checking probability to steal weapon");
    // The draw gives 0 to 99, so a probability of 30 succeeds on 0 to 29, 0 never succeeds and 100
    // always does.
    if (!(probabilityToStealWeapon > static_cast<float>(Random::range(0, 100)))) return false;
    if (showDebugPrint) Log::debug("AI can check if steal object, checking target state");

    const Ref<SceneObject> target = mainFindObjectivesSystem->targetToAttack;
    if (!target) return false;
    if (useMaxDistanceToStealWeapon && straightDistanceTo(*target) > maxDistanceToGetStealWeapon) return false;
    return stealFromTarget(target);
}

// Checks everything that can refuse the theft before it changes anything, so a false result leaves
// both characters as they were.
bool AIFireWeaponsSystemBrain::stealFromTarget(Ref<SceneObject> target) {
    const Ref<playerComponentsManager> hub = target->getComponent<playerComponentsManager>();
    if (!hub) return false;
    playerController& targetController = *hub->mainPlayerController;
    if (!targetController.isPlayerUsingWeapons()) {
        if (showDebugPrint) Log::debug("target is not using fire weapons");
        return false;
    }
    if (showDebugPrint) Log::debug("target is using fire weapons, checking weapon it self");
    playerWeaponsManager& targetWeapons = *hub->mainPlayerWeaponsManager;
    if (!targetWeapons.weaponsCanBeStolenFromCharacter) return false;

    // A copy, because taking the weapon away may change the target's current weapon while the name
    // is still needed below.
    const std::string weaponName = targetWeapons.currentWeaponName;
    if (showDebugPrint) Log::debug("{} is the weapon detected, checking if can be picked", weaponName);
    playerWeaponsManager& weapons = *mainPlayerWeaponsManager;
    if (!weapons.checkIfWeaponCanBePicked(weaponName)) {
        if (showDebugPrint) Log::debug("AI can't use weapon from target");
        return false;
    }
    // An AI target loses the weapon from its hands, while another target loses one piece from its
    // inventory. Either way this comes before the thief equips its own.
    if (targetController.usedByAI) {
        targetWeapons.dropCurrentWeaponExternallyWithoutResultAndDestroyIt();
    } else if (hub->mainInventoryManager) {
        hub->mainInventoryManager->removeObjectAmountFromInventoryByName(weaponName, 1);
    }
    weapons.equipWeapon(weaponName, false, false, "", "");
    weapons.repairObjectFully(weaponName);
    targetWeapons.checkEventOnWeaponStolen();
    if (showDebugPrint) Log::debug("weapon stolen from target");
    if (useEventOnSteal) eventOnStealWeapon();
    return true;
}

void AIFireWeaponsSystemBrain::checkEventOnNoWeaponsAvailable() {
    if (useEventsOnNoWeaponsAvailable) eventOnNoWeaponsAvailable();
}

// Random walks and rolls.

void AIFireWeaponsSystemBrain::checkWalkState() {
    randomWalk::check(*this);
}

void AIFireWeaponsSystemBrain::startRandomWalk() {
    randomWalk::start(*this);
}

void AIFireWeaponsSystemBrain::resetRandomWalkState() {
    randomWalk::reset(*this);
}

void AIFireWeaponsSystemBrain::checkRollState() {
    // Moves one step per call through rest, wait and dash, so a roll needs several frames. Leaving
    // the attack distance clears the cycle, and a running walk suspends it.
    if (!rollEnabled || walkActive) return;
    if (!insideMinDistanceToAttack) {
        roll::clear(*this);
        return;
    }
    if (!waitingRollActive) {
        if (!roll::rested(*this)) return;
        roll::beginWait(*this);
        randomWaitTime = Random::range(minRollRestTime, maxRollRestTime);
        return;
    }
    if (!roll::waitOver(*this)) return;
    // The top of the draw is one short of the count, so the last direction is never taken; content relies on it.
    roll::dash(*this, Random::range(0, rollMovementDirectionList.count() - 1));
    roll::reset(*this);
}

void AIFireWeaponsSystemBrain::resetRollState() {
    roll::reset(*this);
}

void AIFireWeaponsSystemBrain::resetStates() {
    resetRandomWalkState();
    resetRollState();
}

void AIFireWeaponsSystemBrain::checkIfResetStatsOnRandomWalk() {
    if (walkActive) resetStates();
}

// Weapon choice.

void AIFireWeaponsSystemBrain::setNextWeapon() {
    // Picks an enabled entry at random or in list order. In order, with three entries and index 1
    // current, it tries 2, 0 and 1. An empty list skips both loops, so the remainder is never
    // taken by zero.
    const int count = AIWeaponInfoList.count();
    int found = -1;
    if (changeWeaponRandomly) {
        for (int draw = 0; count > 0 && draw < randomWeaponDraws && found < 0; ++draw) {
            const int index = Random::range(0, count);
            if (index != currentWeaponIndex && AIWeaponInfoList[index]->weaponEnabled) found = index;
        }
        if (found < 0 && count > 0) {
            if (showDebugPrint) Log::debug("COUNTER LOOP");
            // With a single entry that is already current, every draw is refused and this names it
            // again; checkWeaponChange then sees the same name and makes no change.
            found = 0;
        }
    } else {
        // Every entry once, the current one last; with none enabled the current weapon stays.
        for (int step = 1; step <= count && found < 0; ++step) {
            const int index = (currentWeaponIndex + step) % count;
            if (AIWeaponInfoList[index]->weaponEnabled) found = index;
        }
    }
    // Cleared even if nothing was found, so checkWeaponChange draws a new time instead of trying
    // again every frame.
    checkingToChangeWeaponActive = false;
    if (found < 0) return;

    const std::string& name = AIWeaponInfoList[found]->Name;
    setNewWeaponByName(name);
    if (showDebugPrint) Log::debug("changing weapon to {}", name);
}

// Updates only the brain's records; the caller must tell the weapon manager, as checkWeaponChange
// does. An unknown name changes nothing.
void AIFireWeaponsSystemBrain::setNewWeaponByName(const std::string& weaponName) {
    if (!weaponsSystemEnabled) return;
    for (int index = 0; index < AIWeaponInfoList.count(); ++index) {
        const Shared<AIWeaponInfo>& entry = AIWeaponInfoList[index];
        if (entry->Name != weaponName) continue;
        // The old mark goes first, so choosing the current entry again still leaves it marked.
        if (currentAIWeaponInfo) currentAIWeaponInfo->isCurrentWeapon = false;
        entry->isCurrentWeapon = true;
        currentAIWeaponInfo = entry;
        currentWeaponIndex = index;
        return;
    }
}

// Requests to the weapon manager.

void AIFireWeaponsSystemBrain::setDrawOrHolsterWeaponState(bool state) {
    if (showDebugPrint) Log::debug("setting draw weapon state {}", state ? "True" : "False");
    if (state) {
        mainPlayerWeaponsManager->drawCurrentWeaponWhenItIsReady(true);
        // Set with the request, before the weapon need be in the hands. That is why readyToShoot
        // and weaponReadyToAim ask the weapon manager itself.
        weaponEquiped = true;
        return;
    }
    mainPlayerWeaponsManager->drawOrKeepWeapon(false);
    weaponEquiped = false;
    aimingWeapon = false;
}

// Sends a request only when the state changes, so it can be called every frame without restarting
// the aim or the fire interval.
void AIFireWeaponsSystemBrain::setAimWeaponState(bool state) {
    if (showDebugPrint) Log::debug("setting aim active state {}", state ? "True" : "False");
    if (state && !aimingWeapon) {
        mainPlayerWeaponsManager->aimCurrentWeaponWhenItIsReady(true);
        // The first shot comes one interval after aiming begins.
        lastTimeFireWeaponAttackAtDistance = Time::now();
    } else if (!state && aimingWeapon) {
        mainPlayerWeaponsManager->stopAimCurrentWeaponWhenItIsReady(true);
    }
    aimingWeapon = state;
}

void AIFireWeaponsSystemBrain::setShootWeaponState(bool state) {
    mainPlayerWeaponsManager->shootWeapon(state);
    shootingWeapon = state;
}

void AIFireWeaponsSystemBrain::inputWeaponMeleeAttack() {
    if (!weaponsSystemActive) return;
    setShootWeaponState(false);
    mainPlayerWeaponsManager->inputWeaponMeleeAttack();
}

void AIFireWeaponsSystemBrain::updateInsideMinDistance(bool state) {
    // An AI that attacks on the spot counts as inside at any distance, so its aim is not lowered
    // here.
    insideMinDistanceToAttack = state || mainFindObjectivesSystem->attackAlwaysOnPlace;
    if (!insideMinDistanceToAttack) {
        if (aimingWeapon) setAimWeaponState(false);
        return;
    }
    // Armed by resetBehaviorStates and used up on the next entry into attack distance, so the draw
    // is checked once for each engagement.
    if (!checkIfDrawWeaponActive) return;
    if (!mainPlayerWeaponsManager->isPlayerCarringWeapon()) setDrawOrHolsterWeaponState(true);
    checkIfDrawWeaponActive = false;
}

void AIFireWeaponsSystemBrain::dropWeapon() {
    if (!weaponsSystemActive || AIPaused || behaviorStatesPaused || !canDropWeaponExternallyEnabled) return;
    if (shootingWeapon) setShootWeaponState(false);
    playerWeaponsManager& weapons = *mainPlayerWeaponsManager;
    // A refused drop leaves the weapon flags alone, though firing has already stopped.
    if (!weapons.dropWeaponCheckingMinDelay()) return;
    weaponEquiped = false;
    aimingWeapon = false;
    characterHasWeapons = weapons.checkIfWeaponsAvailable();
    // Draws the next weapon if one is left. If none is, the next attack frame goes to
    // checkNoFireWeaponsAvailableState.
    if (characterHasWeapons) setDrawOrHolsterWeaponState(true);
}

void AIFireWeaponsSystemBrain::checkIfDrawWeaponsWhenResumingAI() {
    if (drawWeaponsWhenResumingAI && !weaponEquiped) setDrawOrHolsterWeaponState(true);
}

void AIFireWeaponsSystemBrain::updateWeaponsAvailableState() {
    characterHasWeapons = mainPlayerWeaponsManager->checkIfWeaponsAvailable();
}

void AIFireWeaponsSystemBrain::updateIfCarryingWeapon() {
    weaponEquiped = mainPlayerWeaponsManager->isPlayerCarringWeapon();
}

void AIFireWeaponsSystemBrain::stopAim() {
    if (aimingWeapon) setAimWeaponState(false);
}

// Forgets the flags without a request to the weapon manager, so the next attack frame asks for the
// draw and the aim afresh.
void AIFireWeaponsSystemBrain::resetAttackState() {
    weaponEquiped = false;
    aimingWeapon = false;
}

// States.

void AIFireWeaponsSystemBrain::setWeaponsSystemActiveState(bool state) {
    // Ignored while the system is disabled. Otherwise both directions end a hold after a weapon
    // change, so an old one does not delay the next fight.
    if (!weaponsSystemEnabled) return;
    weaponsSystemActive = state;
    checkEventsOnCombatStateChange(state);
    if (state && drawWeaponWhenAttackModeSelected && !mainPlayerWeaponsManager->isPlayerCarringWeapon())
        setDrawOrHolsterWeaponState(true);
    onSpotted = false;
    changeWeaponCheckActive = false;
}

void AIFireWeaponsSystemBrain::checkEventsOnCombatStateChange(bool state) {
    if (!useEventsOnCombatActive) return;
    if (state)
        eventOnCombatActive();
    else
        eventOnCombatDeactivate();
}

void AIFireWeaponsSystemBrain::resetBehaviorStates() {
    resetRandomWalkState();
    roll::reset(*this);
    // Arms the draw check that updateInsideMinDistance makes when the AI next comes within attack
    // distance.
    checkIfDrawWeaponActive = true;
    if (keepWeaponsIfNotTargetsToAttack)
        setDrawOrHolsterWeaponState(false);
    else
        stopAim();
    insideMinDistanceToAttack = false;
}

void AIFireWeaponsSystemBrain::setBehaviorStatesPausedState(bool state) {
    behaviorStatesPaused = state;
    // Only the start of a pause forgets the weapon flags. After it, the attack path therefore
    // draws and aims again, whatever the other behaviour did with the weapon.
    if (!state) return;
    weaponEquiped = false;
    aimingWeapon = false;
}

void AIFireWeaponsSystemBrain::setWaitToActivateAttackActiveState(bool state) {
    randomWalk::setWaitingToAttack(*this, state);
}

// A new call replaces the running pause and does not add to it: 3 seconds from second 10 followed
// by 1 second from second 11 ends at 12.
void AIFireWeaponsSystemBrain::pauseAttackDuringXTime(float newDuration) {
    currentPauseAttackStateDuration = newDuration;
    lastTimeAttackPauseWithDuration = Time::now();
    attackStatePaused = true;
}

float AIFireWeaponsSystemBrain::straightDistanceTo(const SceneObject& other) const {
    // Measured from the navigation component's position in a straight line, unlike
    // currentPathDistanceToTarget, which comes from the decision loop.
    return distance(other.transform().position(), mainAINavmeshManager->transform().position());
}

}  // namespace Velmora
