/*
 * Runs a character's bow mode as a small state machine: mode on, aiming, loaded and fired. An aim
 * press goes through `setAimState` to `setBowLoadedState` and `setAimBowState`, which switch
 * movement, body turn, head tracking, camera and events together; a release takes the same path
 * with false. A shot also needs the pull time that `setPullBowState(true)` stamps. While the mode
 * is on, a routine after each physics step handles landing, crouching, the movement pause and
 * shots without aiming. Callbacks of the arrow manager can refresh `arrowsAvailableToFire`, so
 * that flag is read right after the manager's check.
 */
#include "framework/Weapons/bowSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/ActionSystem/playerActionSystem.h"
#include "framework/Camera/playerCamera.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/AnimatorIK/headTrack.h"
#include "framework/Player/AnimatorIK/upperBodyRotationSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Projectiles/arrowProjectile.h"
#include "framework/Projectiles/projectileSystem.h"
#include "framework/Weapons/arrowManager.h"
#include "framework/Weapons/bowHolderSystem.h"
#include "framework/Weapons/simpleWeaponSystem.h"

namespace Velmora {

using namespace engine;

namespace {
/// Real seconds after a recall or a throw of the bow during which drawing or putting it away plays no action.
constexpr float drawActionWait = 0.7f;
/// Real seconds in the air before bullet time lowers the gravity.
constexpr float bulletTimeGravityDelay = 0.3f;
}  // namespace

void bowSystem::debugPrint(std::string_view text) {
    if (showDebugPrint) Log::debug("{}", text);
}

void bowSystem::playAction(const std::string& name) {
    if (mainPlayerActionSystem) mainPlayerActionSystem->activateCustomAction(name);
}

void bowSystem::stopAction(const std::string& name) {
    if (mainPlayerActionSystem) mainPlayerActionSystem->stopCustomAction(name);
}

void bowSystem::hideHandArrow() {
    if (arrowMesh && arrowMesh->active()) arrowMesh->setActive(false);
}

void bowSystem::liftMovementPause() {
    // Only a pause that this class set is lifted; one set elsewhere is left alone.
    if (!pauseMoveInputActive) return;
    if (mainPlayerController) mainPlayerController->setMoveInputPausedState(false);
    pauseMoveInputActive = false;
}

// The mode on and off.

void bowSystem::setBowActiveState(bool state) {
    if (state == bowActive) return;
    bowActive = state;
    const Ref<grabbedObjectMeleeAttackSystem> melee = mainGrabbedObjectMeleeAttackSystem;

    if (state) {
        // With a return at 10.0 s, enabling at 10.5 s plays no draw action and at 10.8 s plays it.
        // While `objectThrown` is set it is skipped at any time.
        if (useDrawHolsterActionAnimations && melee &&
            Time::real() > melee->getLastTimeObjectReturn() + drawActionWait && !melee->objectThrown)
            playAction(drawBowActionName);
        eventOnBowEnabled();
        if (!melee || !melee->currentGrabbedObjectTransform) return;

        currentBowHolderSystem = melee->currentGrabbedObjectTransform->object().getComponent<bowHolderSystem>();
        if (currentBowHolderSystem) {
            currentBowWeaponID = currentBowHolderSystem->getBowWeaponID();
            setCurrentBowWeaponSystemByID(currentBowWeaponID);
        }
        // Has to follow the choice of the arrow type, which sets both `checkArrowsOnInventory` and
        // the inventory name that the count is looked up by.
        if (arrowsManagedByInventory && checkArrowsOnInventory && mainArrowManager) {
            mainArrowManager->updateArrowAmountText();
            mainArrowManager->checkIfArrowsFoundOnInventory();
        }
        if (resetArrowIndexOnBowStateChangeEnabled) currentMultipleArrowTypeIndex = 0;
    } else {
        if (mainPlayerController && mainPlayerController->canPlayerMove() && useDrawHolsterActionAnimations && melee &&
            Time::real() > melee->getLastTimeObjectThrown() + drawActionWait && !melee->objectThrown)
            playAction(holsterBowActionName);
        eventOnBowDisabled();

        // The loaded state is taken down by hand because `bowActive` is already false: through
        // `setBowLoadedState(false)`, `setAimBowState` would return at once and leave out the
        // end-aim events, the camera and the bullet time.
        if (bowLoadedActive) {
            if (arrowIsFired) stopAction(loadArrowActionName);
            if (mainUpperBodyRotationSystem) {
                mainUpperBodyRotationSystem->enableOrDisableIKUpperBody(false);
                mainUpperBodyRotationSystem->setOriginalHorizontalBendingMultiplier();
                mainUpperBodyRotationSystem->setOriginalVerticalBendingMultiplier();
            }
            if (mainHeadTrack) mainHeadTrack->setHeadTrackActiveWhileAimingState(false);
            if (activateAimingStateOnPlayerControllerEnabled && mainPlayerController)
                mainPlayerController->enableOrDisableAiminig(false);
            checkSetExtraRotationCoroutine(false);
            if (aimingBowActive && activateBowCollisionWhenAiming && melee)
                melee->setGrabbedObjectClonnedColliderEnabledState(false);
            stopBulletTimeOnAir();
            stopCheckIfPlayerOnGroundCoroutine();
            aimingBowActive = false;
            bowLoadedActive = false;
            if (activateStrafeOnlyWhenAimingBow && mainPlayerController)
                mainPlayerController->activateOrDeactivateStrafeMode(false);
            eventOnEndAim();
            checkBowEventOnEndAim();
            checkCameraState(false);
            if (lastTimePullBow == 0 || (melee && !melee->carryingObject)) {
                checkEventOnCancelBowAction();
                debugPrint("cancel bow action");
            }
        }
        hideHandArrow();
        // Cleared only after the end-aim and cancel events, which are sent through this holder.
        currentBowHolderSystem = nullptr;
        if (arrowsManagedByInventory && checkArrowsOnInventory && mainArrowManager)
            mainArrowManager->enableOrDisableArrowInfoPanel(bowActive);
        if (currentSimpleWeaponSystem) currentSimpleWeaponSystem->setEnabled(false);
    }

    aimInputPressedDown = false;
    updateBowStateRoutine.stop();
    // Starting from false makes the first step on the ground count as a landing. With the mode off
    // no update routine is left to lift a movement pause, so it is lifted here.
    onGroundState = false;
    if (state)
        restart(updateBowStateRoutine, updateBowState());
    else
        liftMovementPause();
}

// Aiming.

void bowSystem::inputSetAimBowState(bool state) {
    if (!bowActive) return;
    if (state && mainPlayerController && mainPlayerController->crouching) {
        mainPlayerController->crouch();
        if (mainPlayerController->crouching) return;
    }
    // A shot without aiming normally has the bow loaded already, so the aim input takes that state
    // over instead of loading again. The camera is still to be switched, as `setAimBowState`
    // leaves it alone for such a shot.
    if (fireArrowWithoutAimActive) {
        checkCameraState(true);
        fireArrowWithoutAimActive = false;
        stopAimAfterFiringArrowWithoutAimActive = false;
        aimInputPressedOnFireArrowWithoutAim = state;
        return;
    }
    setAimState(state);
    fireArrowWithoutAimActive = false;
    stopAimAfterFiringArrowWithoutAimActive = false;
    if (!state) aimInputPressedOnFireArrowWithoutAim = false;
}

void bowSystem::setAimState(bool state) {
    if (!bowActive) return;
    // A character that can't act may not start aiming, but may still lower the bow if an aim press
    // was accepted before; otherwise the bow would stay raised.
    if (!canUseWeaponsInput()) {
        if (state) return;
        if (!aimInputPressedDown) {
            Log::info("no input down pressed before, cancelling");
            return;
        }
    }
    // Stock is checked only while nothing is loaded, so a loaded bow can be lowered even with no
    // arrows left. An arrow type that doesn't check the inventory can be aimed whatever the flag
    // says.
    if (!bowLoadedActive && arrowsManagedByInventory && mainArrowManager) {
        mainArrowManager->checkIfArrowsFoundOnInventory();
        if (!arrowsAvailableToFire) {
            const bowWeaponSystemInfo* type = currentBowWeaponSystemInfo();
            if (state && currentSimpleWeaponSystem && type && type->checkArrowsOnInventory) return;
            if (!state) {
                debugPrint("no arrows available when releasing the aim button");
                return;
            }
        }
    }
    aimInputPressedDown = state;
    if (bowLoadedActive && !arrowIsFired) {
        stopAction(loadArrowActionName);
        debugPrint("bow loaded but not fired");
    }
    setBowLoadedState(state);
    // Both times feed `inputFireArrow`: the first starts the `minTimeToAimBow` wait, and the 0
    // means not pulled yet, which bars a shot until `setPullBowState(true)`.
    lastTimeAimBow = Time::real();
    lastTimePullBow = 0;
    if (!state) hideHandArrow();
}

void bowSystem::setBowLoadedState(bool state) {
    bowLoadedActive = state;
    if (mainPlayerController) {
        mainPlayerController->setCurrentStrafeIDValue(state ? loadedBowMovementID : regularBowMovementID);
        if (activateStrafeOnlyWhenAimingBow) mainPlayerController->activateOrDeactivateStrafeMode(state);
    }
    if (state) {
        playAction(loadArrowActionName);
        arrowIsFired = false;
        checkSpawnArrowInPlayerHand();
    } else {
        hideHandArrow();
        // Has to be cleared before `setAimBowState` below, which skips the camera while the flag
        // is set.
        fireArrowWithoutAimActive = false;
    }

    if (mainUpperBodyRotationSystem) mainUpperBodyRotationSystem->enableOrDisableIKUpperBody(state);
    checkUpperBodyRotationSystemValues(state);
    if (mainHeadTrack) mainHeadTrack->setHeadTrackActiveWhileAimingState(state);
    if (activateAimingStateOnPlayerControllerEnabled && mainPlayerController)
        mainPlayerController->enableOrDisableAiminig(state);
    checkSetExtraRotationCoroutine(state);
    setAimBowState(state);
    // A change of the loaded state makes a pending cancel for empty stock pointless.
    // `cancelBowStateAfterDelay` gets here from its own routine, so that call must stay its last
    // step.
    stopCancelBowStateCoroutine();
}

void bowSystem::setAimBowState(bool state) {
    if (!bowActive) return;
    aimingBowActive = state;
    if (state) {
        eventOnStartAim();
        checkBowEventOnStartAim();
    } else {
        eventOnEndAim();
        checkBowEventOnEndAim();
    }
    if (!fireArrowWithoutAimActive) checkCameraState(state);
    if (activateBowCollisionWhenAiming && mainGrabbedObjectMeleeAttackSystem)
        mainGrabbedObjectMeleeAttackSystem->setGrabbedObjectClonnedColliderEnabledState(state);
    if (state)
        startBulletTimeOnAir();
    else
        stopBulletTimeOnAir();
}

void bowSystem::checkCameraState(bool state) {
    if (!setNewCameraStateOnThirdPerson || !mainPlayerCamera || mainPlayerCamera->isFirstPersonActive()) return;
    if (state) {
        previousCameraState = mainPlayerCamera->getCurrentStateName();
        mainPlayerCamera->setCameraStateOnlyOnThirdPerson(newCameraStateOnThirdPerson);
        return;
    }
    if (!previousCameraState.empty() && previousCameraState != newCameraStateOnThirdPerson)
        mainPlayerCamera->setCameraStateOnlyOnThirdPerson(previousCameraState);
    previousCameraState.clear();
}

void bowSystem::checkUpperBodyRotationSystemValues(bool state) {
    if (!setNewUpperBodyRotationValues || !mainUpperBodyRotationSystem) return;
    if (state) {
        mainUpperBodyRotationSystem->setHorizontalBendingMultiplierValue(horizontalBendingMultiplier);
        mainUpperBodyRotationSystem->setVerticalBendingMultiplierValue(verticalBendingMultiplier);
    } else {
        mainUpperBodyRotationSystem->setOriginalHorizontalBendingMultiplier();
        mainUpperBodyRotationSystem->setOriginalVerticalBendingMultiplier();
    }
}

void bowSystem::checkSpawnArrowInPlayerHand() {
    if (arrowMesh) {
        if (!arrowMesh->active()) arrowMesh->setActive(true);
        return;
    }
    if (!arrowMeshPrefab || !positionToPlaceArrow) return;
    arrowMesh = instantiate(arrowMeshPrefab, positionToPlaceArrow->position(), positionToPlaceArrow->rotation(),
                            positionToPlaceArrow);
    if (arrowPositionReference) {
        arrowMesh->transform().setLocalPosition(arrowPositionReference->localPosition());
        arrowMesh->transform().setLocalRotation(arrowPositionReference->localRotation());
    }
}

void bowSystem::setPositionToPlaceArrowActiveState(bool state) {
    if (positionToPlaceArrow && positionToPlaceArrow->object().active() != state)
        positionToPlaceArrow->object().setActive(state);
}

// The extra turn of the upper body.

void bowSystem::checkSetExtraRotationCoroutine(bool state) {
    // Restarting keeps the turn in and the turn back from running at once. `targetRotation`
    // survives the restart, so the new turn starts from the angle reached so far.
    restart(extraRotationRoutine, setExtraRotation(state));
}

Routine bowSystem::setExtraRotation(bool state) {
    if (extraUpperBodyRotation == 0 && (state || targetRotation == 0)) co_return;
    const float goal = state ? extraUpperBodyRotation : 0;
    float t = 0;
    while (t < 1) {
        t += Time::realDelta();
        // The share of the remaining angle grows with `t`. With a goal of 30 and steps of 0.1 s
        // the angle goes 0, 3, 8.4 and so on; the last step has a share of 1 and lands on the
        // goal. That takes about one second for any angle, in real time, so slow motion doesn't
        // stretch it.
        targetRotation += (goal - targetRotation) * std::clamp(t, 0.0f, 1.0f);
        if (mainUpperBodyRotationSystem) mainUpperBodyRotationSystem->setCurrentBodyRotation(targetRotation);
        co_await seconds(0);
    }
}

// Firing.

void bowSystem::inputFireArrow() {
    if (!bowActive || !canUseWeaponsInput()) return;
    const float now = Time::real();
    // Besides a loaded bow, a shot needs the wait since the last shot, the wait since the last aim
    // change and a pull. With `minTimeToAimBow` at 0.5 and aiming from 20.0 s, a press at 20.4 s
    // does nothing.
    if (now > lastTimeShootArrow + minTimeToShootArrows && now > lastTimeAimBow + minTimeToAimBow &&
        lastTimePullBow > 0 && bowLoadedActive) {
        debugPrint("fire");
        if (showDebugPrint) Log::debug("bowLoadedActive {}", bowLoadedActive);
        fireLoadedArrow();
        return;
    }
    if (canFireBowWithoutAimEnabled && !bowLoadedActive) {
        // The flag is set before `setAimState` so that the camera stays as it is. The shot itself
        // comes later, when `checkFireArrowWithoutAim` calls this method again with the bow loaded
        // and pulled.
        fireArrowWithoutAimActive = true;
        lastTimeCheckFireArrowWithoutAim = Time::now();
        setAimState(true);
    }
}

void bowSystem::fireLoadedArrow() {
    // Plays the fire action and does the bookkeeping; the weapon itself is triggered by
    // `fireCurrentBowWeapon`, which isn't called directly here.
    if (!bowActive || !bowLoadedActive) return;
    playAction(fireArrowActionName);
    arrowIsFired = true;
    lastTimeShootArrow = Time::real();
    eventOnFireArrow();
    if (arrowsManagedByInventory && checkArrowsOnInventory && mainArrowManager) {
        // The arrow is taken before the check, so the last one counts: 1 in stock becomes 0, the
        // not-found event goes out, and if its callback clears `arrowsAvailableToFire` the delayed
        // cancel starts.
        mainArrowManager->useArrowFromInventory(1);
        checkIfArrowsFoundOnInventoryToCancelBowState();
    }
    if (mainGrabbedObjectMeleeAttackSystem)
        mainGrabbedObjectMeleeAttackSystem->checkDurabilityOnAttackOnCurrentWeapon(ignoreDurability,
                                                                                   generalAttackDurabilityMultiplier);
}

void bowSystem::checkIfArrowsFoundOnInventoryToCancelBowState() {
    if (!mainArrowManager) return;
    mainArrowManager->checkIfArrowsFoundOnInventory();
    if (!arrowsAvailableToFire) restart(cancelBowStateRoutine, cancelBowStateAfterDelay());
}

Routine bowSystem::cancelBowStateAfterDelay() {
    cancelBowCoroutineActive = true;
    co_await realSeconds(cancelBowStateOnEmptyArrowsWaitDelay);
    cancelBowCoroutineActive = false;
    if (bowLoadedActive) setBowLoadedState(false);
}

void bowSystem::inputStopFireArrowWithoutAim() {
    if (!bowActive || !fireArrowWithoutAimActive) return;
    // If the aim input was pressed during such a shot, the aim is kept. `setAimState(false)` can
    // return early, so the flags are cleared below in any case.
    if (!aimInputPressedOnFireArrowWithoutAim) setAimState(false);
    lastTimeCheckFireArrowWithoutAim = 0;
    fireArrowWithoutAimActive = false;
    stopAimAfterFiringArrowWithoutAimActive = false;
}

void bowSystem::checkFireArrowWithoutAim() {
    if (!fireArrowWithoutAimActive) return;
    // With `delayToFireBowWithoutAim` at 1.0 and `waitTimeToStopAutoFire` at 0.4, a press at 5.0 s
    // tries the shot just after 6.0 s and, without auto fire, lowers the bow just after 6.4 s.
    // This branch is tested first, so the stop wait has to be shorter than the fire delay, or the
    // second branch is not reached.
    if (Time::now() > lastTimeCheckFireArrowWithoutAim + delayToFireBowWithoutAim) {
        inputFireArrow();
        if (!autoFireArrowsWithoutAim) stopAimAfterFiringArrowWithoutAimActive = true;
        lastTimeCheckFireArrowWithoutAim = Time::now();
    } else if (stopAimAfterFiringArrowWithoutAimActive &&
               Time::now() > lastTimeCheckFireArrowWithoutAim + waitTimeToStopAutoFire) {
        fireArrowWithoutAimActive = false;
        setAimState(false);
        stopAimAfterFiringArrowWithoutAimActive = false;
    }
}

void bowSystem::activateLoadBowAction() {
    if (!aimingBowActive) {
        debugPrint("no aiming active, cancelling load bow action");
        return;
    }
    if (arrowsManagedByInventory && checkArrowsOnInventory && mainArrowManager) {
        mainArrowManager->checkIfArrowsFoundOnInventory();
        if (!arrowsAvailableToFire) return;
    }
    playAction(loadArrowActionName);
}

void bowSystem::checkBowHolderLoadArrow() {
    if (!aimingBowActive) {
        hideHandArrow();
        debugPrint("trying to load arrow when the bow is not being aimed, cancelling");
        return;
    }
    if (const Ref<bowHolderSystem> holder = getCurrentBowHolderSystem()) holder->checkEventOnLoadArrow();
}

void bowSystem::checkBowEventOnStartAim() {
    if (const Ref<bowHolderSystem> holder = getCurrentBowHolderSystem()) holder->checkEventOnStartAim();
}

void bowSystem::checkBowEventOnEndAim() {
    if (const Ref<bowHolderSystem> holder = getCurrentBowHolderSystem()) holder->checkEventOnEndAim();
}

void bowSystem::checkEventOnCancelBowAction() {
    if (const Ref<bowHolderSystem> holder = getCurrentBowHolderSystem()) holder->checkEventOnCancelBowAction();
}

// Leaving the loaded state from outside.

void bowSystem::cancelBowLoadedStateIfActive() {
    if (!bowActive) return;
    if (bowLoadedActive) setBowLoadedState(false);
    aimInputPressedDown = false;
}

void bowSystem::cancelBowState() {
    if (bowLoadedActive) setBowLoadedState(false);
}

void bowSystem::stopUpdateBowStateCoroutine() {
    updateBowStateRoutine.stop();
    onGroundState = false;
}

void bowSystem::stopCheckIfPlayerOnGroundCoroutine() {
    checkIfPlayerOnGroundRoutine.stop();
}

void bowSystem::stopCancelBowStateCoroutine() {
    // Stopping the routine skips the line that would clear the flag, so it is cleared here.
    cancelBowStateRoutine.stop();
    cancelBowCoroutineActive = false;
}

// Every physics step while the mode is on.

Routine bowSystem::updateBowState() {
    while (true) {
        co_await afterPhysicsStep();
        const bool onGround = mainPlayerController && mainPlayerController->isPlayerOnGround();
        if (!onGroundState) {
            if (onGround) {
                onGroundState = true;
                if (stopAimBowOnLanding && aimingBowActive) {
                    if (bowLoadedActive) setBowLoadedState(false);
                    aimInputPressedDown = false;
                }
                liftMovementPause();
            }
        } else {
            if (!onGround) onGroundState = false;
            // The pause is asked for once and kept until neither aiming nor a shot without aiming
            // is going on. Past the step of the take-off this code isn't reached in the air, so
            // aiming there holds back movement only after landing.
            if (!canMoveWhileUsingBowEnabled && (aimingBowActive || fireArrowWithoutAimActive)) {
                if (!pauseMoveInputActive && mainPlayerController) {
                    mainPlayerController->setMoveInputPausedState(true);
                    mainPlayerController->resetPlayerControllerInput();
                    pauseMoveInputActive = true;
                }
            } else {
                liftMovementPause();
            }
            if (onGround && mainPlayerController && mainPlayerController->crouching) {
                if (bowLoadedActive) setBowLoadedState(false);
                aimInputPressedDown = false;
            }
        }
        // Comes last: a landing or crouch that unloads the bow in this step has then already
        // cleared `fireArrowWithoutAimActive` through `setBowLoadedState(false)`, and no shot is
        // tried.
        checkFireArrowWithoutAim();
    }
}

// Bullet time in the air.

void bowSystem::startBulletTimeOnAir() {
    if (!activateBulletTimeOnAir || !mainPlayerController || mainPlayerController->isPlayerOnGround()) return;
    VLM_Utils::activateTimeBulletXSeconds(0, bulletTimeScale);
    bulletTimeOnAirActive = true;
    restart(checkIfPlayerOnGroundRoutine, checkIfPlayerOnGround(true));
    if (animationSpeedOnBulletTime != 1) mainPlayerController->setReducedVelocity(animationSpeedOnBulletTime);
}

void bowSystem::stopBulletTimeOnAir() {
    // Also reached when no bullet time is running, as on a release on the ground; going on would
    // then overwrite a time scale set elsewhere.
    if (!bulletTimeOnAirActive) return;
    VLM_Utils::activateTimeBulletXSeconds(0, 1);
    bulletTimeOnAirActive = false;
    if (!mainPlayerController) return;
    if (animationSpeedOnBulletTime != 1) mainPlayerController->setNormalVelocity();
    if (reduceGravityMultiplerOnBulletTimeOnAir) mainPlayerController->setGravityMultiplierValue(true, 0);
}

Routine bowSystem::checkIfPlayerOnGround(bool bulletTimeCheck) {
    const float started = Time::real();
    bool gravityLowered = false;
    while (true) {
        co_await seconds(0);
        // The delay runs in real time, so the lowered time scale doesn't lengthen it. A hop that
        // lands within 0.3 s keeps its gravity.
        if (bulletTimeCheck && !gravityLowered && Time::real() > started + bulletTimeGravityDelay) {
            gravityLowered = true;
            if (reduceGravityMultiplerOnBulletTimeOnAir && mainPlayerController)
                mainPlayerController->setGravityMultiplierValue(false, gravityMultiplerOnBulletTimeOnAir);
        }
        if (mainPlayerController && mainPlayerController->isPlayerOnGround()) {
            co_await seconds(0);
            stopBulletTimeOnAir();
            co_return;
        }
    }
}

bowSystem::bowWeaponSystemInfo* bowSystem::currentBowWeaponSystemInfo() {
    if (!bowWeaponSystemInfoList.hasIndex(currentBowWeaponSystemInfoIndex)) return nullptr;
    return &bowWeaponSystemInfoList[currentBowWeaponSystemInfoIndex];
}

bool bowSystem::canUseWeaponsInput() {
    return mainPlayerController && mainPlayerController->canPlayerMove() && !mainPlayerController->playerIsBusy();
}

Ref<bowHolderSystem> bowSystem::getCurrentBowHolderSystem() {
    // Looked up on first need and kept, inactive children included, so a holder is found even when
    // its object is switched off. The result can still be null.
    if (!currentBowHolderSystem) currentBowHolderSystem = getComponentInChildren<bowHolderSystem>(Inactive::Include);
    return currentBowHolderSystem;
}

// The pull.

void bowSystem::setPullBowState(bool state) {
    if (state) {
        lastTimePullBow = Time::real();
        return;
    }
    const bowWeaponSystemInfo* type = currentBowWeaponSystemInfo();
    // The pull is applied to arrows already fired, read from the weapon's list of last
    // projectiles, so the release has to come after the shot.
    if (type && type->usePullBowMultipliers && lastTimePullBow > 0 && currentSimpleWeaponSystem) {
        const float pulled = Time::real() - lastTimePullBow;
        // With a rate of 0.5 and a maximum of 3, a pull of 2 s gives 1 + 2 * 0.5 = 2 and one of 6
        // s gives 4, cut to 3. `std::clamp` requires the maximum to be at least 1.
        const float damageMultiplier =
            std::clamp(1 + pulled * type->pullBowDamageRateMultiplier, 1.0f, type->maxPullBowDamageRateMultiplier);
        // A longer pull lowers the down force. Starting at 5 with a rate of 2, 4 s give 5 - 4 / 2
        // = 3; 10 s reach 0, which is replaced by 1. The rate divides, so a larger one makes the
        // force fall more slowly.
        float dropForce = type->initialPullBowForceRateMultiplier - pulled / type->pullBowForceRateMultiplier;
        if (dropForce <= 0) dropForce = 1;

        for (const Ref<projectileSystem>& projectile : currentSimpleWeaponSystem->lastProjectilesSystemListFired) {
            if (!projectile) continue;
            projectile->setProjectileDamageMultiplier(damageMultiplier);
            if (const Ref<arrowProjectile> arrow = projectile->getComponent<arrowProjectile>()) {
                arrow->setNewArrowDownForce(dropForce);
                if (type->checkSurfaceTypeDetected) arrow->setArrowSurfaceTypeInfoList(type->arrowSurfaceTypeInfoList);
            }
        }
    }
    // Cleared even when no multiplier was applied, so the next shot needs a new pull.
    lastTimePullBow = 0;
}

// Arrow types.

void bowSystem::setCurrentBowWeaponSystemByID(int id) {
    // The whole list is walked, with no early exit, because the type chosen before has to be
    // switched off too. The events follow list order: from the first entry to the second,
    // unselected comes before selected; from the third to the second it is the other way round.
    for (int index = 0; index < bowWeaponSystemInfoList.count(); ++index) {
        bowWeaponSystemInfo& type = bowWeaponSystemInfoList[index];
        if (type.bowWeaponID == id) {
            currentBowWeaponSystemInfoIndex = index;
            type.isCurrentBowWeapon = true;
            currentSimpleWeaponSystem = type.mainSimpleWeaponSystem;
            if (currentSimpleWeaponSystem) currentSimpleWeaponSystem->setEnabled(true);
            currentBowWeaponID = id;
            if (mainArrowManager) {
                mainArrowManager->enableOrDisableArrowInfoPanel(type.showArrowTypeIcon);
                mainArrowManager->setArrowTypeIcon(type.bowIcon, !type.checkArrowsOnInventory);
            }
            if (arrowsManagedByInventory) {
                checkArrowsOnInventory = type.checkArrowsOnInventory;
                if (checkArrowsOnInventory && mainArrowManager)
                    mainArrowManager->setCurrentArrowInventoryObjectName(type.arrowInventoryObjectName);
            }
            if (type.useEventOnBowSelected) type.eventOnBowSelected();
            continue;
        }
        if (type.isCurrentBowWeapon) {
            if (type.useEventOnBowSelected) type.eventOnBowUnselected();
            if (type.mainSimpleWeaponSystem) type.mainSimpleWeaponSystem->setEnabled(false);
        }
        type.isCurrentBowWeapon = false;
    }
}

void bowSystem::inputChangeArrowType() {
    if (!bowActive || !canUseWeaponsInput() || aimingBowActive) return;
    const Ref<bowHolderSystem> holder = getCurrentBowHolderSystem();
    if (!holder || !holder->canUseMultipleArrowType || holder->bowWeaponIDList.empty()) return;

    // Wraps round: with three types, index 2 goes to 3 and back to 0. From index 0 the first press
    // picks the second entry, and the test for an empty list above keeps index 0 valid.
    ++currentMultipleArrowTypeIndex;
    if (currentMultipleArrowTypeIndex >= holder->bowWeaponIDList.count()) currentMultipleArrowTypeIndex = 0;
    setCurrentBowWeaponSystemByID(holder->bowWeaponIDList[currentMultipleArrowTypeIndex]);
    if (arrowsManagedByInventory && checkArrowsOnInventory && mainArrowManager) {
        mainArrowManager->updateArrowAmountText();
        mainArrowManager->checkIfArrowsFoundOnInventory();
    }
}

void bowSystem::setArrowsAvailableToFireState(bool state) {
    arrowsAvailableToFire = state;
}

// Firing.

void bowSystem::fireCurrentBowWeapon() {
    if (!bowActive || !currentSimpleWeaponSystem) return;
    // Down and up in one call make a single full press, so the weapon isn't left with its trigger
    // held.
    currentSimpleWeaponSystem->inputShootWeaponOnPressDown();
    currentSimpleWeaponSystem->inputShootWeaponOnPressUp();
}

void bowSystem::checkBowHolderFireArrow() {
    // Sends the bow's own fire event; `fireLoadedArrow` fires only this component's
    // `eventOnFireArrow`.
    if (const Ref<bowHolderSystem> holder = getCurrentBowHolderSystem()) holder->checkEventOnFireArrow();
}

}  // namespace Velmora
