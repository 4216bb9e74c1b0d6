/*
 * Runs the weapons frame by frame and answers questions about their state. onUpdate reads the
 * player's or the AI's requests and then advances a change of weapon through runSwitchStep, which
 * spreads it over as many frames as the movements need. onPhysicsStep handles sway, automatic fire
 * and the turn of the weapon's pivot, relying on the canMove and playerCurrentlyBusy values left
 * by the update. changingWeapon and keepingWeapon mark a change in progress and block number keys
 * until it ends. The time stamps set near the end drive the delays after reloading and the
 * automatic put-away.
 */
#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/headBob.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Mobile/touchJoystick.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// Seconds after an animated reload in which number keys and quick-access slots are ignored.
constexpr float keysAfterReloadDelay = 0.5f;
/// Seconds after an animated reload ended during which the AI is told that a reload is still under way.
constexpr float reloadActionDuration = 0.8f;
/// Movement below this counts as standing for the pivot turn.
constexpr float pivotTurnMovingThreshold = 0.1f;
/// The pivot's resting yaw, in degrees.
constexpr float pivotRestingYaw = -180;

}  // namespace

// Input is read only in weapons mode and while the character can move, but a change already
// started is advanced outside those conditions, so it can still finish when they no longer hold.
void playerWeaponsManager::onUpdate() {
    if (!hasController()) return;
    startInitialized = true;
    canMove = !playerIsDead && playerManager->canPlayerMove();
    playerOnGround = playerManager->isPlayerOnGround();

    // readSwipe raises this again. If it does not run in this frame, the pending press and swipe
    // are dropped below.
    swipeReadThisFrame = false;
    bool keyUsed = false;
    if (!weaponsModeActive) {
        if (anyWeaponAvailable && !initialWeaponChecked) checkInitialWeapon();
        initialWeaponChecked = true;
    } else if (canMove) {
        keyUsed = updateWeaponsMode();
        if (!keyUsed) initialWeaponChecked = true;
    }
    // A press on the weapon's panel counts only while a swipe can be read. Kept from a frame with no weapon drawn,
    // it started a swipe at the next finger to land once one was, and a drag on the look pad changed the weapon.
    if (!swipeReadThisFrame) {
        fingerPressingTouchPanel = false;
        touching = false;
    }
    // The change that a key has just started takes its first step in the next update.
    if (keyUsed) return;
    if (changingWeapon) runSwitchStep();
}

// True when a number key started a change or a selection, which ends this frame's update.
bool playerWeaponsManager::updateWeaponsMode() {
    // Kept in a field because onPhysicsStep uses it to hold back automatic fire and the pivot
    // turn.
    playerCurrentlyBusy = playerIsBusy();
    if (playerCurrentlyBusy) return false;
    // The view is followed also while no weapon is owned, so that the first one picked up is drawn for the view.
    checkTypeView();
    if (!anyWeaponAvailable) return false;

    // For a pair, one weapon flagged as current is enough.
    const bool currentFlagSet = usingDualWeapon ? (currentRightIKWeapon && currentRightIKWeapon->currentWeapon) ||
                                                      (currentLeftIkWeapon && currentLeftIkWeapon->currentWeapon)
                                                : currentIKWeaponLocated && currentIKWeapon->currentWeapon;
    const bool drawn = carryingWeaponInThirdPerson || carryingWeaponInFirstPerson;
    if (currentFlagSet && drawn) {
        const bool keepAfterDelay =
            isThirdPersonView ? keepWeaponAfterDelayThirdPerson : keepWeaponAfterDelayFirstPerson;
        // Puts away a weapon that has been idle. With a last use at 30 and a delay of 5, this
        // happens after 35. The input is a toggle, so the check above that a weapon is drawn keeps
        // it from drawing one instead.
        if (keepAfterDelay && !aimingInThirdPerson && !aimingInFirstPerson && !shootingSingleWeapon &&
            Time::now() > lastTimeWeaponUsed + keepWeaponDelay)
            drawOrKeepWeaponInput();
        if (stopAimingOnAirThirdPerson && aimingInThirdPerson && !canAimOnAirThirdPerson && !playerOnGround)
            aimCurrentWeaponInput();
        if (isThirdPersonView) checkForDisableFreeFireModeAfterStopFiring();
    }
    if (currentFlagSet && !usedByAI && drawn && playerInput && playerInput->isUsingTouchControls()) readSwipe();

    // An AI character repeats its pending requests here and does not reach the keyboard.
    if (usedByAI) {
        retryAIRequests();
    } else if (readNumberKeys()) {
        return true;
    }
    if (!initialWeaponChecked) checkInitialWeapon();
    return false;
}

void playerWeaponsManager::setTouchingMenuPanelState(bool state) {
    fingerPressingTouchPanel = state;
    // A further press during a swipe leaves the finger already being followed in place.
    if (!state || touching) return;
    // The finger that has just landed is the one on the panel: another one, as the thumb on the move stick, neither
    // starts the swipe nor ends it.
    swipeFinger = -1;
    for (const Touch& touch : touchJoystick::currentTouches(touchPlatform))
        if (touch.phase == TouchPhase::Began) {
            swipeFinger = touch.finger;
            break;
        }
}

// Follows one finger from its press on the panel to its release and turns the distance into a
// change of weapon. The start position is kept across frames in swipeStartPos, with touching
// telling that it is valid.
void playerWeaponsManager::readSwipe() {
    swipeReadThisFrame = true;
    const List<Touch> touches = touchJoystick::currentTouches(touchPlatform);
    for (int i = 0; i < touches.count(); ++i) {
        currentTouch = touches[i];
        // Other fingers are skipped while a press or a swipe is active. Without this, lifting the
        // thumb from the move stick would end the swipe at the wrong place.
        if (swipeFinger >= 0 && (fingerPressingTouchPanel || touching) && currentTouch.finger != swipeFinger) continue;
        if (fingerPressingTouchPanel && !touching) {
            swipeStartPos = Vec3(currentTouch.position.x, currentTouch.position.y, 0);
            touching = true;
        }
        if (currentTouch.phase != TouchPhase::Ended) continue;
        if (touching) {
            const float dx = currentTouch.position.x - swipeStartPos.x;
            // Only horizontal travel counts. With a minimum of 100 and a start at 300, a release
            // at 180 gives -120 and the next weapon, 420 gives the previous one, and 400 is still
            // too short. With a pair, the direction picks the hand whose weapon stays.
            if (std::abs(dx) > minSwipeDist) {
                // A swipe to the right goes back.
                const bool toTheRight = dx >= 0;
                if (usingDualWeapon)
                    keepDualWeaponAndDrawSingle(toTheRight);
                else if (toTheRight)
                    choosePreviousWeapon(false, true);
                else
                    chooseNextWeapon(false, true);
            }
            touching = false;
        }
        fingerPressingTouchPanel = false;
    }
}

// A request stays pending over several frames until the state it asks for is reached. Drawing and
// putting away share one input, as do starting and stopping to aim, so the state read after the
// call decides when the flag is cleared.
void playerWeaponsManager::retryAIRequests() {
    if (drawWhenItIsReady) {
        inputDrawWeapon();
        if (isUsingWeapons()) drawWhenItIsReady = false;
    }
    if (keepWhenItIsReady) {
        inputDrawWeapon();
        if (!isUsingWeapons()) keepWhenItIsReady = false;
    }
    if (aimWhenItIsReady) {
        inputAimWeapon();
        if (isAimingWeapons()) aimWhenItIsReady = false;
    }
    if (stopAimWhenItIsReady) {
        inputAimWeapon();
        if (!isAimingWeapons()) stopAimWhenItIsReady = false;
    }
}

bool playerWeaponsManager::readNumberKeys() {
    // A character without input of its own has no keys to read.
    if (!playerInput || !changeWeaponsWithNumberKeysActive || reloadingWithAnimationActive) return false;
    if (playerInput->isUsingTouchControls()) return false;
    if (currentIKWeaponLocated && (currentIKWeapon->isWeaponMoving() || currentIKWeapon->isReloadingWeapon()))
        return false;
    // Ignoring keys during a change keeps choosedWeapon from moving on before runSwitchStep has
    // used it.
    if (playerManager->isGamePaused() || changingWeapon || keepingWeapon) return false;

    const int digit = playerInput->checkNumberInput(weaponsSlotsAmount);
    // A negative result means that no number key was pressed.
    if (digit < 0) return false;
    if (!canUseInput() || Time::now() <= lastTimeReload + keysAfterReloadDelay) return false;

    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i) {
        const Ref<IKWeaponSystem> weapon = weaponsList[i];
        if (!weapon->weaponEnabled || weapon->getWeaponSystemKeyNumber() != digit) continue;
        // Going on after false lets weapons on one key take turns. If entries 2 and 5 share key 3
        // and entry 2 is drawn, it returns false and entry 5 is switched to; the next press finds
        // entry 2 no longer chosen and goes back to it.
        if (checkWeaponToChangeByIndex(weapon, digit, digit, i)) return true;
    }
    return false;
}

// One step of a change: put the old weapon away once, wait until nothing moves, make the new one
// current and draw it. Each early return leaves the flags as they are, so the same checks are made
// again in the next update.
void playerWeaponsManager::runSwitchStep() {
    const bool thirdPersonHandsBusy = isThirdPersonView && IKManager->isUsingWeapons();
    auto moving = [](const Ref<IKWeaponSystem>& weapon) { return weapon && weapon->isWeaponMoving(); };

    if (usingDualWeapon || changingDualWeapon) {
        // changeDualWeapons raises keepingWeapon itself, so this serves changes that were started
        // by raising changingWeapon alone.
        if (!keepingWeapon) {
            keepDualWeapons();
            keepingWeapon = true;
        }
        if (moving(currentRightIKWeapon) || moving(currentLeftIkWeapon)) return;
        if (carryingSingleWeaponPreviously && moving(currentIKWeapon)) return;
        if (thirdPersonHandsBusy) return;
        // After a change from pair to pair, the current references already name the new weapons.
        // The ones still being put away are found through the previous references.
        if (carryingDualWeaponsPreviously && (moving(previousRightIKWeapon) || moving(previousLeftIKWeapon))) return;

        for (const Ref<IKWeaponSystem>& weapon :
             {currentRightIKWeapon, currentLeftIkWeapon, currentIKWeapon, previousRightIKWeapon})
            if (weapon) weapon->disablingDualWeapon = false;
        // The dual flags are still set here, which stops weaponChanged from flagging a single
        // weapon as current.
        weaponChanged();
        if (showDebugLog)
            Log::info("Draw dual weapons here: {} {}",
                      currentRightIKWeapon ? currentRightIKWeapon->getWeaponSystemName() : "",
                      currentLeftIkWeapon ? currentLeftIkWeapon->getWeaponSystemName() : "");
        drawDualWeapons();
        // The change ends here even if drawDualWeapons refused to draw, for example because the
        // character has died. The pair is then selected but stays put away.
        changingWeapon = false;
        keepingWeapon = false;
        changingDualWeapon = false;
        carryingSingleWeaponPreviously = false;
        carryingDualWeaponsPreviously = false;
        return;
    }

    if (!keepingWeapon) {
        // weaponChanged has not run yet, so this puts away the old weapon although choosedWeapon
        // may already name the new one.
        drawOrKeepWeapon(false);
        keepingWeapon = true;
    }
    if (moving(currentIKWeapon)) return;
    // After changeSingleWeapon these two still refer to the pair being put away.
    if (carryingDualWeaponsPreviously && (moving(currentRightIKWeapon) || moving(currentLeftIkWeapon))) return;
    if (thirdPersonHandsBusy) return;

    for (const Ref<IKWeaponSystem>& weapon : {currentRightIKWeapon, currentLeftIkWeapon, currentIKWeapon})
        if (weapon) weapon->disablingDualWeapon = false;
    weaponChanged();
    // A dead character still gets the new selection, but nothing is drawn.
    if (!playerIsDead) drawOrKeepWeapon(true);
    changingWeapon = false;
    keepingWeapon = false;
    // The references to the former pair are released only now, because the wait above needed them
    // to see both weapons come to rest.
    if (changingSingleWeapon) {
        currentRightIKWeapon = {};
        currentLeftIkWeapon = {};
        currentRightWeaponSystem = {};
        currentLeftWeaponSystem = {};
        changingSingleWeapon = false;
        carryingDualWeaponsPreviously = false;
    }
}

void playerWeaponsManager::onPhysicsStep() {
    if (!playerManager || !weaponsModeActive || !anyWeaponAvailable) return;

    const bool currentFlagSet = currentIKWeaponLocated && currentIKWeapon->currentWeapon;
    // In first person the weapon sways while aiming too; in third person aiming stops it. A free
    // cursor, as well as editing attachments, also holds the sway back.
    if (!usedByAI && (currentFlagSet || usingDualWeapon) && isPlayerCarringWeapon() && !editingWeaponAttachments &&
        cursorLocked && (!isThirdPersonView || !aimingInThirdPerson))
        setWeaponSway();

    // Started at most once per weapon while its update is running. This comes before the check of
    // canMove, so a weapon keeps updating on a character that cannot move.
    auto startUpdate = [](const Ref<IKWeaponSystem>& weapon) {
        if (weapon && !weapon->weaponUpdateActive) weapon->activateWeaponUpdate();
    };
    if (usingDualWeapon) {
        startUpdate(currentRightIKWeapon);
        startUpdate(currentLeftIkWeapon);
    } else {
        startUpdate(currentIKWeapon);
    }

    if (!canMove || playerCurrentlyBusy) return;

    if (aimingInThirdPerson || carryingWeaponInFirstPerson) {
        checkAutoShootOnTag();
        checkAvoidShootOnTag();
        checkIfCanMarkTargets();
        // The checks just above may have changed this flag, so it is read after them.
        if (autoShootOnTagActive) {
            if (usingDualWeapon)
                shootDualWeapon(true, false, true);
            else
                shootWeapon(true);
        }
    } else if (autoShootOnTagActive) {
        // Runs once when the aim or the first person weapon is given up, since the flag that leads
        // here is cleared with it.
        resetAutoShootValues();
        autoShootOnTagActive = false;
    }

    if (!usingDualWeapon) turnWeaponPivot();
}

// Turns the drawn third person weapon around its pivot toward the running direction in free fire
// mode, and back to rest otherwise. It works on currentIKWeapon, so a pair is not turned.
void playerWeaponsManager::turnWeaponPivot() {
    if (!pivotPointRotationActive || !pivotPointRotationActiveOnCurrentWeapon || !isCameraTypeFree()) return;
    if (!carryingWeaponInThirdPerson || checkToKeepWeaponAfterAimingWeaponFromShooting) return;
    if (!currentIKWeaponLocated || !currentIKWeapon->currentWeapon) return;
    const Ref<Transform> pivot = currentIKWeapon->thirdPersonWeaponInfo->weaponPivotPoint;
    if (!pivot) return;

    float targetYaw = pivotRestingYaw;
    if (usingFreeFireMode && playerManager->isPlayerRunning() &&
        playerManager->isPlayerMoving(pivotTurnMovingThreshold)) {
        const Transform& character = transform();
        // The angle is measured around the character's up axis and added to the resting yaw. An
        // angle of 30 gives -150, and 0 gives -180, the rest position itself.
        targetYaw = signedAngle(-pivot->forward(), character.forward(), character.up()) + pivotRestingYaw;
    }
    // The limit of 1 keeps a long frame from overshooting the target. At speed 10, a frame of 0.02
    // seconds covers 0.2 of the remaining turn, while one of 0.2 seconds would give 2 and goes
    // straight to the target.
    const float factor = std::min(Time::delta() * pivotPointRotationSpeed, 1.0f);
    pivot->setLocalRotation(slerp(pivot->localRotation(), Quat::euler(Vec3(0, targetYaw, 0)), factor));
}

void playerWeaponsManager::setWeaponSway() {
    movementHorizontalInput = playerManager->getHorizontalInput();
    movementVerticalInput = playerManager->getVerticalInput();
    cameraHorizontalInput = playerCameraManager->getHorizontalInput();
    cameraVerticalInput = playerCameraManager->getVerticalInput();
    const bool onGround = isPlayerOnGroundForWeapons();
    swayCanBeActive = onGround;
    // Blocked or paused movement removes the walking part of the sway; the camera input still
    // applies.
    if (pauseCurrentWeaponSwayMovementInputActive || playerManager->isObstacleToAvoidMovementFound()) {
        movementHorizontalInput = 0;
        movementVerticalInput = 0;
    }
    const bool externalShake = headBobManager && headBobManager->isExternalShaking();
    const bool usingDevice = playerManager->isUsingDevice();
    auto sway = [&](IKWeaponSystem& weapon, bool shooting) {
        weapon.setWeaponSway(cameraHorizontalInput, cameraVerticalInput, movementVerticalInput, movementHorizontalInput,
                             running, shooting, onGround, externalShake, usingDevice, isThirdPersonView, canMove);
    };
    // The two hands share the movement and camera input, but each gets its own shooting state.
    if (usingDualWeapon) {
        if (currentRightIKWeapon) sway(*currentRightIKWeapon, shootingRightWeapon);
        if (currentLeftIkWeapon) sway(*currentLeftIkWeapon, shootingLeftWeapon);
    } else if (currentIKWeaponLocated) {
        sway(*currentIKWeapon, shootingSingleWeapon);
    }
}

// The state of the character and the weapons

bool playerWeaponsManager::playerIsBusy() {
    // Carrying a physical object or editing attachments counts as busy too, which stops weapon
    // input in updateWeaponsMode and drawing in drawDualWeapons.
    return playerManager->playerIsBusy() || carryingPhysicalObject || editingWeaponAttachments;
}

void playerWeaponsManager::checkTypeView() {
    isThirdPersonView = !isFirstPersonActive();
}

bool playerWeaponsManager::isAimingWeapons() {
    return aimingInThirdPerson || aimingInFirstPerson;
}

// True for the whole change, including the waits between its steps, whereas currentWeaponIsMoving
// asks the weapon itself.
bool playerWeaponsManager::weaponsAreMoving() {
    return changingWeapon || keepingWeapon;
}

bool playerWeaponsManager::canUseInput() {
    return !playerManager->iscloseCombatAttackInProcess();
}

// A pair counts as carried only when both weapons are located and both report it.
bool playerWeaponsManager::isPlayerCarringWeapon() {
    if (usingDualWeapon)
        return currentRightIKWeapon && currentLeftIkWeapon && currentRightIKWeapon->isPlayerCarringWeapon() &&
               currentLeftIkWeapon->isPlayerCarringWeapon();
    return currentIKWeaponLocated && currentIKWeapon->isPlayerCarringWeapon();
}

// For a pair, one moving weapon is enough.
bool playerWeaponsManager::currentWeaponIsMoving() {
    if (usingDualWeapon)
        return (currentRightIKWeapon && currentRightIKWeapon->isWeaponMoving()) ||
               (currentLeftIkWeapon && currentLeftIkWeapon->isWeaponMoving());
    return currentIKWeapon && currentIKWeapon->isWeaponMoving();
}

bool playerWeaponsManager::checkIfWeaponStateIsBusy() {
    return currentWeaponIsMoving() || !isPlayerCarringWeapon();
}

// Tells whether the weapons are at rest, not whether one is drawn: a drawn weapon that is neither
// moving nor reloading still gives true. With no weapon available the answer is true without
// further checks.
bool playerWeaponsManager::checkPlayerIsNotCarringWeapons() {
    if (!anyWeaponAvailable) return true;
    if (reloadingWithAnimationActive) return false;
    if (currentIKWeaponLocated && (currentIKWeapon->isWeaponMoving() || currentIKWeapon->isReloadingWeapon()))
        return false;
    return !playerManager->isGamePaused() && !changingWeapon && !keepingWeapon;
}

bool playerWeaponsManager::currentWeaponWithHandsInPosition() {
    return currentIKWeaponLocated && currentIKWeapon->thirdPersonWeaponInfo->handsInPosition;
}

bool playerWeaponsManager::currentDualWeaponWithHandsInPosition(bool isRightWeapon) {
    if (isRightWeapon)
        return currentRightIKWeapon &&
               currentRightIKWeapon->thirdPersonWeaponInfo->rightHandDualWeaopnInfo.handsInPosition;
    return currentLeftIkWeapon && currentLeftIkWeapon->thirdPersonWeaponInfo->leftHandDualWeaponInfo.handsInPosition;
}

bool playerWeaponsManager::isCameraTypeFree() {
    return playerCameraManager->isCameraTypeFree();
}

bool playerWeaponsManager::isPlayerOnGround() {
    return playerOnGround;
}

// Ladders and wall running count as ground, so the weapon keeps its grounded sway there.
bool playerWeaponsManager::isPlayerOnGroundForWeapons() {
    return playerOnGround || playerManager->isLadderFound() || playerManager->isWallRunningActive();
}

bool playerWeaponsManager::isPlayerMoving() {
    return playerManager->isPlayerMoving(0);
}

bool playerWeaponsManager::isObstacleToAvoidMovementFound() {
    return playerManager->isObstacleToAvoidMovementFound();
}

// The end of the reload is what gets stamped, and the delays for number keys and quick-access
// slots count from that moment.
void playerWeaponsManager::setReloadingWithAnimationActiveState(bool state) {
    reloadingWithAnimationActive = state;
    if (!state) lastTimeReload = Time::now();
}

void playerWeaponsManager::setLastTimeReload() {
    lastTimeReload = Time::now();
}

bool playerWeaponsManager::isReloadingWithAnimationActive() {
    return reloadingWithAnimationActive;
}

float playerWeaponsManager::getLastTimeReload() {
    return lastTimeReload;
}

// This query also changes state: once the time is over it sets lastTimeReload to 0, which means
// that nothing is pending. For a reload that ended at 20, it gives false at 20.5 and true at 20.9.
// The duration must not become shorter than the 0.5 second key delay, or the reset would cut that
// delay short.
bool playerWeaponsManager::reloadingActionNotActive() {
    if (lastTimeReload <= 0) return true;
    if (Time::now() > lastTimeReload + reloadActionDuration) {
        lastTimeReload = 0;
        return true;
    }
    return false;
}

// The player controller is told as well, so both keep the time of the last shot.
void playerWeaponsManager::setLastTimeFired() {
    lastTimeFired = Time::now();
    playerManager->setLastTimeFiring();
}

float playerWeaponsManager::getLastTimeFired() {
    return lastTimeFired;
}

void playerWeaponsManager::setLastTimeUsed() {
    lastTimeWeaponUsed = Time::now();
}

void playerWeaponsManager::setLastTimeMoved() {
    if (usingDualWeapon) {
        if (currentRightIKWeapon) currentRightIKWeapon->setLastTimeMoved();
        if (currentLeftIkWeapon) currentLeftIkWeapon->setLastTimeMoved();
    } else if (currentIKWeaponLocated) {
        currentIKWeapon->setLastTimeMoved();
    }
}

// The state itself is ignored. Entering and leaving a pause both restart the two times, so time
// spent paused is not counted as time since the last shot or movement.
void playerWeaponsManager::setGamePausedState(bool) {
    setLastTimeFired();
    setLastTimeMoved();
}

// Starting and stopping to use a device restart the same times as a pause does.
void playerWeaponsManager::setUsingDeviceState(bool) {
    setLastTimeFired();
    setLastTimeMoved();
}

}  // namespace Velmora
