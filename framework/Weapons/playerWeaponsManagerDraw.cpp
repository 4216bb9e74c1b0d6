/*
 * Draws, holsters and aims the current weapon, or a pair, in third and first person. Input
 * handlers and timed routines become a wanted state, which `drawOrKeepWeapon` and
 * `aimCurrentWeapon` pass to the variant for the active view. Each view has its own carry and aim
 * flags, and these are the shared state that the toggles, the IK callbacks and the free-fire
 * checks read. In third person the normal draw sets the carry flag first and lets the hand motion
 * call back to move the weapon, while the quick variants skip the reach. Free fire is an aim begun
 * by shooting, which ends after a pause or is taken over by the aim input.
 */
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/AnimatorIK/headTrack.h"
#include "framework/Player/AnimatorIK/upperBodyRotationSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// Seconds that the draw and aim inputs wait before an outside draw that follows an animation.
constexpr float drawWithAnimationWait = 0.6f;

}  // namespace

// The inputs

void playerWeaponsManager::inputDrawWeapon() {
    // A press is dropped, not queued, unless input, movement and weapons mode all allow it. The
    // same goes for a pair already in use and for a weapon that is still moving.
    if (!generalWeaponsInputActive || !canMove || !weaponsModeActive || playerIsBusy() || !anyWeaponAvailable) return;
    if (!currentIKWeaponLocated || !currentIKWeapon->currentWeapon || usingDualWeapon) return;
    if (currentIKWeapon->isWeaponMoving()) return;

    IKWeaponSystem& weapon = *currentIKWeapon;
    if (weapon.weaponConfiguredAsDualWeapon) {
        chooseDualWeaponIndex = weapon.getWeaponSystemKeyNumber();
        if (showDebugLog)
            Log::info("weapon to draw {}configured as dual weapon with {}", weapon.getWeaponSystemName(),
                      weapon.linkedDualWeaponName);
        const std::string own = weapon.getWeaponSystemName();
        const std::string linked = weapon.linkedDualWeaponName;
        // The right-hand weapon goes first. If this weapon is configured for the right hand the
        // call is (own, linked), otherwise (linked, own).
        if (weapon.usingRightHandDualWeapon)
            changeDualWeapons(own, linked);
        else
            changeDualWeapons(linked, own);
    } else {
        drawOrKeepWeaponInput();
    }
    disableFreeFireModeState();
    // A manual press overrides pending requests, so neither a delayed draw nor a delayed holster
    // can undo what the player has just chosen.
    drawWhenItIsReady = false;
    keepWhenItIsReady = false;
}

void playerWeaponsManager::inputAimWeapon() {
    if (!generalWeaponsInputActive || !playerCanAIm() || !canUseWeaponsInput()) return;
    // Flips before the carry test, so the press counts even when no weapon is drawn. The
    // third-person aim reads this flag to tell a deliberate aim from one started by shooting.
    aimModeInputPressed = !aimModeInputPressed;
    if (carryingWeaponInThirdPerson || carryingWeaponInFirstPerson) {
        // A free-fire aim already has the aim flag set, so a plain toggle would drop the aim.
        // Passing true instead keeps the weapon up and lets `aimOrDrawWeaponThirdPerson` turn the
        // free-fire aim into a normal one.
        if (isThirdPersonView && (checkToKeepWeaponAfterAimingWeaponFromShooting || usingFreeFireMode))
            aimCurrentWeapon(true);
        else
            aimCurrentWeaponInput();
        return;
    }
    if (isThirdPersonView && drawAndAimWeaponIfFireButtonPressed) {
        // The draw must precede the aim. The quick draw sets the carry state without waiting for
        // the hands to reach, and the aim that follows is still refused if the hands are not in
        // position.
        quickDrawWeaponThirdPersonAction();
        aimCurrentWeaponInput();
    }
}

void playerWeaponsManager::drawOrKeepWeaponInput() {
    // The flag of the active view decides the toggle. In third person with
    // `carryingWeaponInThirdPerson` true, the request is false and the weapon is put away,
    // whatever the first-person flag says.
    const bool drawnInView = isThirdPersonView ? carryingWeaponInThirdPerson : carryingWeaponInFirstPerson;
    drawOrKeepWeapon(!drawnInView);
}

void playerWeaponsManager::aimCurrentWeaponInput() {
    const bool aimingInView = isThirdPersonView ? aimingInThirdPerson : aimingInFirstPerson;
    aimCurrentWeapon(!aimingInView);
}

// Draw and holster

void playerWeaponsManager::drawOrKeepWeapon(bool state) {
    if (isThirdPersonView) {
        drawOrKeepWeaponThirdPerson(state);
    } else {
        drawOrKeepWeaponFirstPerson(state);
        if (currentWeaponSystem) currentWeaponSystem->setWeaponCarryState(false, state);
    }
    if (state) {
        // Has to come after the draw above, since it returns at once while both carry flags are
        // false.
        checkIfWeaponUseAmmoFromInventory();
        // A pair is represented by its right-hand weapon when the slot display is chosen.
        const Ref<IKWeaponSystem> drawn = usingDualWeapon ? currentRightIKWeapon : currentIKWeapon;
        if (drawn) checkShowWeaponSlotsParentWhenWeaponSelected(drawn->getWeaponSystemKeyNumber());
        updateCurrentChoosedDualWeaponIndex();
        checkToUpdateInventoryWeaponAmmoText();
    }
    setLastTimeFired();
    // These times are renewed for holstering as well as drawing, and also when the view's own
    // method returned early.
    lastTimeWeaponUsed = Time::now();
    lastTimeDrawWeapon = Time::now();
}

// Returns true when the weapon action may go on. With crouching allowed and the argument false, no
// rule applies and the player stays crouched. The argument adds the current weapon's own ban,
// which the aim uses and the draw does not.
bool playerWeaponsManager::leaveCrouchForWeapons(bool alsoWhenCurrentWeaponForbidsIt) {
    const bool ruleApplies = !playerManager->canCrouchWhenUsingWeaponsOnThirdPerson ||
                             (alsoWhenCurrentWeaponForbidsIt && ignoreCrouchWhileWeaponActive);
    if (!ruleApplies || !playerManager->isCrouching()) return true;
    playerManager->crouch();
    // Asks again after the call because standing up can fail, for instance under a low ceiling. A
    // result of false makes the callers give up before they change any weapon state.
    return !playerManager->isCrouching();
}

// Handles both directions. A draw refused by weapons mode still reports the weapon as not carried
// in either view, while a holster request passes even with the mode off, so a drawn weapon can be
// put away.
void playerWeaponsManager::drawOrKeepWeaponThirdPerson(bool state) {
    if (state && !weaponsModeActive) {
        if (currentWeaponSystem) currentWeaponSystem->setWeaponCarryState(false, false);
        return;
    }
    if (!cursorLocked) lockOrUnlockCursor(true);
    if (!leaveCrouchForWeapons(false)) return;

    // A pair can ask for the quick route by itself, even when `useQuickDrawWeapon` is off. The
    // rest of this method is then skipped, because the quick actions set the carry flag, HUD and
    // IK state themselves.
    if (useQuickDrawWeapon ||
        (usingDualWeapon && currentIKWeapon && currentIKWeapon->isQuickDrawKeepDualWeaponActive())) {
        if (state)
            quickDrawWeaponThirdPersonAction();
        else
            quickKeepWeaponThirdPersonAction();
        enableOrDisableWeaponCursor(true);
        return;
    }

    currentWeaponSystem->setWeaponCarryState(state, false);
    // Must be set before the IK system is told anything. `weaponReadyToMove` and its direct
    // counterpart take no argument and read this flag to know whether the weapon is coming out or
    // going away.
    carryingWeaponInThirdPerson = state;
    enableOrDisableWeaponsHUD(state);
    if (!usingDualWeapon) getCurrentWeapon();
    IKWeaponSystem& weapon = *currentIKWeapon;

    if (!state) {
        currentWeaponSystem->enableHUD(false);
        // The aim is undone before the hands are released, so that jumping and the grab objects
        // manager do not stay in their aiming state once the weapon is gone.
        if (aimingInThirdPerson) leaveThirdPersonAim();
        currentWeaponSystem->setWeaponAimState(false, false);
        IKManager->setIKWeaponState(false, weapon.thirdPersonWeaponInfo, false, weapon.getWeaponSystemName());
        // When holstering, the weapon's motion is started here directly instead of waiting for a
        // hand callback, and only if the weapon is really in the player's hands.
        if (weapon.isPlayerCarringWeapon()) {
            // The direct placement needs quick draw on and the animation off. With quick draw off,
            // or with both on, the weapon takes the animated path through `weaponReadyToMove`.
            const IKWeaponInfo& view = *weapon.thirdPersonWeaponInfo;
            if (!view.useQuickDrawKeepWeapon || view.useDrawKeepWeaponAnimation)
                weaponReadyToMove();
            else
                weaponReadyToMoveDirectlyOnDrawHand();
        }
        enableOrDisableWeaponCursor(false);
        setAimAssistInThirdPersonState();
        return;
    }

    updateWeaponHUDInfo();
    updateAmmo();
    weapon.checkWeaponSidePosition();
    // The IK system's hand motion calls back `weaponReadyToMove` or `weaponReadyToMoveDirectlyOnDrawHand`.
    IKManager->setIKWeaponState(true, weapon.thirdPersonWeaponInfo, true, weapon.getWeaponSystemName());
    enableOrDisableWeaponCursor(true);
}

// Ends the aim for the two holster paths without the crouch and hand checks of
// `aimOrDrawWeaponThirdPerson`, which could refuse. It does not tell the weapon system, so callers
// must also call `setWeaponAimState(false, false)`.
void playerWeaponsManager::leaveThirdPersonAim() {
    activateOrDeactivateAimMode(false);
    aimingInThirdPerson = false;
    // Jumping is given back only under the setting that took it away when the aim began. Otherwise
    // this code leaves the jump state alone.
    if (!canJumpWhileAimingThirdPerson) playerManager->setcanJumpActiveState(true);
    enableOrDisableGrabObjectsManager(false);
}

// Only a draw depends on weapons mode; a holster goes through regardless. Unlike the third-person
// variant there is no crouch check and no wait for an IK callback, as the weapon is moved within
// this call.
void playerWeaponsManager::drawOrKeepWeaponFirstPerson(bool state) {
    if (state && !weaponsModeActive) return;
    enableOrDisableWeaponsCamera(false);
    enableOrDisableWeaponsCamera(true);
    if (!cursorLocked) lockOrUnlockCursor(true);

    carryingWeaponInFirstPerson = state;
    enableOrDisableWeaponsHUD(state);
    if (!usingDualWeapon) getCurrentWeapon();

    if (state) {
        updateWeaponHUDInfo();
        updateAmmo();
        // If the player is already zooming, the weapons camera is brought to the main camera's
        // current field of view, so the two views match from the moment the weapon appears.
        if (playerCameraManager->isUsingZoom())
            changeWeaponsCameraFov(true, playerCameraManager->getMainCameraCurrentFov(), currentIKWeapon->aimFovSpeed);
    } else {
        // Holstering in mid-aim has to restore the field of view that the aim changed, otherwise
        // the camera would stay narrowed with no weapon in hand.
        if (aimingInFirstPerson) {
            aimingInFirstPerson = false;
            currentWeaponSystem->setWeaponAimState(false, false);
            changeCameraFov(false);
        }
        IKManager->setUsingWeaponsState(false);
    }
    currentIKWeapon->drawOrKeepWeaponFirstPerson(carryingWeaponInFirstPerson);
    enableOrDisableWeaponCursor(state);
    currentWeaponSystem->enableHUD(carryingWeaponInFirstPerson);
}

// Aiming

void playerWeaponsManager::aimCurrentWeapon(bool state) {
    if (isThirdPersonView)
        aimOrDrawWeaponThirdPerson(state);
    else
        aimOrDrawWeaponFirstPerson(state);
    setLastTimeFired();
    lastTimeWeaponUsed = Time::now();
}

// Runs through its gates before setting the aim flag: repeated state, weapons mode, crouch, then
// hand position. A refusal therefore leaves `aimingInThirdPerson` as it was, though the player may
// already have stood up or left free fire.
void playerWeaponsManager::aimOrDrawWeaponThirdPerson(bool state) {
    const bool freeFire = checkToKeepWeaponAfterAimingWeaponFromShooting || usingFreeFireMode;
    // A repeated aim goes through only to take a free-fire aim over.
    if (state == aimingInThirdPerson && !(state && aimModeInputPressed && freeFire)) return;
    if (state && !weaponsModeActive) return;
    if (!leaveCrouchForWeapons(true)) return;
    // Also clears `aimingWeaponFromShooting`, so the run rule further down treats this as an
    // ordinary aim.
    if (aimModeInputPressed && freeFire) disableFreeFireModeState();

    // A pair aims as a unit: one hand out of position refuses the aim for both weapons. The same
    // test applies when lowering the weapons.
    if (usingDualWeapon) {
        if (!currentRightIKWeapon || !currentLeftIkWeapon) return;
        if (!currentRightIKWeapon->isRightWeaponHandOnPositionToAim() ||
            !currentLeftIkWeapon->isLeftWeaponHandOnPositionToAim())
            return;
    } else if (!currentIKWeapon->isWeaponHandsOnPositionToAim()) {
        return;
    }

    aimingInThirdPerson = state;
    enableOrDisableWeaponCursor(state);
    if (!canJumpWhileAimingThirdPerson) playerManager->setcanJumpActiveState(!state);
    enableOrDisableGrabObjectsManager(state);

    if (usingDualWeapon) {
        for (const Ref<IKWeaponSystem>& weapon : {currentRightIKWeapon, currentLeftIkWeapon}) {
            weapon->aimOrDrawWeaponThirdPerson(state);
            // Each weapon of the pair is reached through its own manager, since
            // `currentWeaponSystem` can name only one.
            weapon->weaponSystemManager->setWeaponAimState(state, false);
            weapon->weaponSystemManager->enableHUD(state);
        }
    } else {
        currentIKWeapon->aimOrDrawWeaponThirdPerson(state);
        currentWeaponSystem->setWeaponAimState(state, false);
        currentWeaponSystem->enableHUD(state);
    }

    activateOrDeactivateAimMode(state);
    setAimAssistInThirdPersonState();

    if (!usingDualWeapon && currentIKWeapon->useLowerRotationSpeedAimedThirdPerson) {
        if (state)
            playerCameraManager->changeRotationSpeedValue(currentIKWeapon->verticalRotationSpeedAimedInThirdPerson,
                                                          currentIKWeapon->horizontalRotationSpeedAimedInThirdPerson);
        else
            playerCameraManager->setOriginalRotationSpeed();
    }

    // With the player walking, aiming stores false in `runningPreviouslyAiming` and asks for a
    // run; ending the aim then stops it if `stopRunIfPreviouslyNotRunning` is set. A player who
    // was running beforehand keeps running.
    if (runWhenAimingWeaponInThirdPerson && (!aimingWeaponFromShooting || runAlsoWhenFiringWithoutAiming)) {
        if (state) {
            runningPreviouslyAiming = running;
            if (!running) playerManager->checkIfCanRun();
        } else if (stopRunIfPreviouslyNotRunning && !runningPreviouslyAiming) {
            playerManager->stopRun();
        }
    }
}

void playerWeaponsManager::aimOrDrawWeaponFirstPerson(bool state) {
    // Pairs cannot be aimed in first person. The test covers only the start, so an aim in progress
    // can be ended even after weapons mode or the weapon's setting has changed.
    if (state && (!weaponsModeActive || usingDualWeapon || !currentIKWeapon->canAimInFirstPerson)) return;
    aimingInFirstPerson = state;
    if (state) enableOrDisableGeneralWeaponCursor(true);
    enableOrDisableWeaponCursor(state);

    IKWeaponSystem& weapon = *currentIKWeapon;
    weapon.aimOrDrawWeaponFirstPerson(state);
    // The HUD follows the opposite of the aim here: hidden while aiming and shown again
    // afterwards. Weapons without the setting keep their HUD untouched.
    if (currentWeaponSystem->weaponSettings.disableHUDInFirstPersonAim) currentWeaponSystem->enableHUD(!state);
    changeCameraFov(state);
    if (weapon.useLowerRotationSpeedAimed) {
        if (state)
            playerCameraManager->changeRotationSpeedValue(weapon.verticalRotationSpeedAimedInFirstPerson,
                                                          weapon.horizontalRotationSpeedAimedInFirstPerson);
        else
            playerCameraManager->setOriginalRotationSpeed();
    }
    currentWeaponSystem->setWeaponAimState(false, state);
    playerManager->enableOrDisableAiminig(state);
    setAimAssistInFirstPersonState();
}

// Drawing and holstering without the hands reaching for the weapon

void playerWeaponsManager::quickDrawWeaponThirdPersonAction() {
    if (!leaveCrouchForWeapons(false)) return;
    playerCameraManager->setOriginalRotationSpeed();
    carryingWeaponInThirdPerson = true;
    getCurrentWeapon();
    enableOrDisableWeaponsHUD(true);
    updateWeaponHUDInfo();
    updateAmmo();
    if (usingDualWeapon) IKManager->setUsingDualWeaponState(true);

    IKWeaponSystem& weapon = *currentIKWeapon;
    weapon.quickDrawWeaponThirdPersonAction();
    currentWeaponSystem->setPauseDrawKeepWeaponSound();
    currentWeaponSystem->setWeaponCarryState(true, false);
    IKManager->quickDrawWeaponState(weapon.thirdPersonWeaponInfo);
    enableOrDisableWeaponCursor(false);
    if (!usingDualWeapon) weapon.checkHandsPosition();
    const Ref<IKWeaponSystem> drawn = usingDualWeapon ? currentRightIKWeapon : currentIKWeapon;
    if (drawn) checkShowWeaponSlotsParentWhenWeaponSelected(drawn->getWeaponSystemKeyNumber());
}

// Has no crouch check of its own because `drawOrKeepWeaponThirdPerson` has made it already. The
// carry flag drops first, so code that reads it during the following calls sees the weapon as put
// away.
void playerWeaponsManager::quickKeepWeaponThirdPersonAction() {
    carryingWeaponInThirdPerson = false;
    enableOrDisableWeaponsHUD(false);
    IKWeaponSystem& weapon = *currentIKWeapon;
    currentWeaponSystem->enableHUD(false);
    IKManager->setIKWeaponState(false, weapon.thirdPersonWeaponInfo, false, weapon.getWeaponSystemName());
    weapon.quickKeepWeaponThirdPersonAction();
    IKManager->stopIKWeaponsActions();
    currentWeaponSystem->setPauseDrawKeepWeaponSound();
    currentWeaponSystem->setWeaponCarryState(false, false);
    enableOrDisableWeaponCursor(false);
    playerCameraManager->setOriginalRotationSpeed();
    // An interrupted aim needs its jump, grab and camera changes undone here, because the quick
    // route bypasses the normal holster branch that does so.
    if (aimingInThirdPerson) {
        leaveThirdPersonAim();
        currentWeaponSystem->setWeaponAimState(false, false);
        if (weapon.useLowerRotationSpeedAimedThirdPerson) playerCameraManager->setOriginalRotationSpeed();
    }
    setAimAssistInThirdPersonState();
}

// Needs a carry flag to be set, so it has no effect on a holstered weapon. For a pair, each side
// is handled separately and a missing side is skipped.
void playerWeaponsManager::checkIfWeaponUseAmmoFromInventory() {
    if (!carryingWeaponInThirdPerson && !carryingWeaponInFirstPerson) return;
    if (usingDualWeapon) {
        if (currentRightWeaponSystem) setWeaponRemainAmmoFromInventory(currentRightWeaponSystem);
        if (currentLeftWeaponSystem) setWeaponRemainAmmoFromInventory(currentLeftWeaponSystem);
    } else if (currentWeaponSystem) {
        setWeaponRemainAmmoFromInventory(currentWeaponSystem);
    }
}

// What the IK system's hand motion calls back

void playerWeaponsManager::weaponReadyToMove() {
    currentIKWeapon->drawOrKeepWeaponThirdPerson(carryingWeaponInThirdPerson);
}

void playerWeaponsManager::weaponReadyToMoveDirectlyOnDrawHand() {
    currentIKWeapon->placeWeaponDirectlyOnDrawHand(carryingWeaponInThirdPerson);
}

// Called once per hand, so each weapon of a pair can start moving when its own hand is ready. A
// side with no weapon is ignored.
void playerWeaponsManager::dualWeaponReadyToMove(bool isRightWeapon) {
    const Ref<IKWeaponSystem> weapon = isRightWeapon ? currentRightIKWeapon : currentLeftIkWeapon;
    if (weapon) weapon->drawOrKeepWeaponThirdPerson(carryingWeaponInThirdPerson);
}

void playerWeaponsManager::dualWeaponReadyToMoveDirectlyOnDrawHand(bool isRightWeapon) {
    const Ref<IKWeaponSystem> weapon = isRightWeapon ? currentRightIKWeapon : currentLeftIkWeapon;
    if (weapon) weapon->placeWeaponDirectlyOnDrawHand(carryingWeaponInThirdPerson);
}

void playerWeaponsManager::grabWeaponWithNoDrawHand() {
    IKManager->setIKWeaponState(carryingWeaponInThirdPerson, currentIKWeapon->thirdPersonWeaponInfo, false,
                                currentIKWeapon->getWeaponSystemName());
}

// Free fire

void playerWeaponsManager::checkForDisableFreeFireModeAfterStopFiring() {
    if (!carryingWeaponInThirdPerson || !aimingInThirdPerson) return;
    if (!checkToKeepWeaponAfterAimingWeaponFromShooting && !checkToKeepWeaponAfterAimingWeaponFromShooting2_5d) return;
    // The aim never ends during an animated reload.
    if (reloadingWithAnimationActive) setLastTimeFired();
    if (Time::now() > lastTimeFired + timeToStopAimAfterStopFiring) disableFreeFireModeAfterStopFiring();
}

void playerWeaponsManager::disableFreeFireModeAfterStopFiring() {
    setOriginalCameraBodyWeightValue();
    checkToKeepWeaponAfterAimingWeaponFromShooting = false;
    checkToKeepWeaponAfterAimingWeaponFromShooting2_5d = false;
    playerManager->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(false);
    // Cleared first so the aim call below does not take the branch for a player taking over a
    // free-fire aim. The toggle then lowers the weapon, which relies on the caller having checked
    // that `aimingInThirdPerson` is true.
    aimModeInputPressed = false;
    aimCurrentWeaponInput();
}

// Drops the free-fire state but leaves `aimingInThirdPerson` alone, so the weapon can stay raised.
// That lets `aimOrDrawWeaponThirdPerson` call it while going from a free-fire aim to a normal one.
void playerWeaponsManager::disableFreeFireModeState() {
    aimingWeaponFromShooting = false;
    checkToKeepWeaponAfterAimingWeaponFromShooting = false;
    checkToKeepWeaponAfterAimingWeaponFromShooting2_5d = false;
    playerManager->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(false);
    playerManager->setUsingFreeFireModeState(false);
    usingFreeFireMode = false;
    setOriginalCameraBodyWeightValue();
    // The flags above are cleared in all cases; only the body rotation differs. A paused system is
    // left as it is, an ignored one has just its head tracking reset, and otherwise the upper body
    // IK is switched off.
    if (pauseUpperBodyRotationSystemActive) return;
    if (ignoreUpperBodyRotationSystem) {
        if (headTrackManager) headTrackManager->setHeadTrackActiveWhileAimingState(false);
        return;
    }
    checkSetExtraRotationCoroutine(false);
    if (upperBodyRotationManager) {
        upperBodyRotationManager->enableOrDisableIKUpperBody(false);
        upperBodyRotationManager->setCurrentBodyRotation(extraRotation);
    }
    checkUpperBodyRotationSystemValues(false);
}

void playerWeaponsManager::setOriginalCameraBodyWeightValue() {
    if (headTrackManager) headTrackManager->setOriginalCameraBodyWeightValue();
}

// Stops free fire before releasing the trigger, so a disabled player does not remain in the
// shooting aim. Does nothing outside weapons mode.
void playerWeaponsManager::resetWeaponFiringAndAimingIfPlayerDisabled() {
    if (!weaponsModeActive) return;
    disableFreeFireModeState();
    if (usingDualWeapon)
        shootDualWeapon(false, false, false);
    else
        shootWeapon(false);
}

// What an AI asks for

void playerWeaponsManager::drawCurrentWeaponWhenItIsReady(bool state) {
    if (!isUsingWeapons()) drawWhenItIsReady = state;
}

// The counterpart for holstering, accepted only while a weapon is carried.
void playerWeaponsManager::keepCurrentWeaponWhenItIsReady(bool state) {
    if (isUsingWeapons()) keepWhenItIsReady = state;
}

// Aiming and ending the aim exclude each other, so the last call wins. Passing false clears both
// requests, because the opposite one is dropped whatever the argument.
void playerWeaponsManager::aimCurrentWeaponWhenItIsReady(bool state) {
    aimWhenItIsReady = state;
    stopAimWhenItIsReady = false;
}

void playerWeaponsManager::stopAimCurrentWeaponWhenItIsReady(bool state) {
    stopAimWhenItIsReady = state;
    aimWhenItIsReady = false;
}

void playerWeaponsManager::drawWeaponAIInput() {
    drawOrKeepWeapon(!drawnInCurrentView());
}

void playerWeaponsManager::keepWeaponAIInput() {
    drawOrKeepWeapon(!drawnInCurrentView());
}

// Looks at the active view only, unlike `isUsingWeapons`, which accepts either. In third person
// with just the first-person flag set, this gives false and `isUsingWeapons` gives true.
bool playerWeaponsManager::drawnInCurrentView() {
    return isThirdPersonView ? carryingWeaponInThirdPerson : carryingWeaponInFirstPerson;
}

bool playerWeaponsManager::isUsingWeapons() {
    return carryingWeaponInThirdPerson || carryingWeaponInFirstPerson;
}

// Movement states

void playerWeaponsManager::setRunningState(bool state) {
    running = state;
}

bool playerWeaponsManager::isPlayerRunning() {
    return running;
}

bool playerWeaponsManager::isPlayerCrouching() {
    return playerManager->isCrouching();
}

void playerWeaponsManager::activateCrouch() {
    playerManager->crouch();
}

// Applies only to weapons that forbid crouching, and only when there is no room to stand up.
void playerWeaponsManager::checkIfStopAimIfPlayerCantGetUpFromCrouch() {
    if (!ignoreCrouchWhileWeaponActive || !aimingInThirdPerson) return;
    if (playerManager->playerCanGetUpFromCrouch()) return;
    aimModeInputPressed = false;
    aimCurrentWeapon(false);
}

void playerWeaponsManager::checkPlayerCanJumpWhenAimingState() {
    if (!canJumpWhileAimingThirdPerson) playerManager->setcanJumpActiveState(!aimingInThirdPerson);
}

// Goes through the weapons in use, so a pair gets the state on both sides. Weapons without jump
// positions are skipped.
void playerWeaponsManager::setWeaponsJumpStartPositionState(bool state) {
    for (const Ref<IKWeaponSystem>& weapon : currentWeapons())
        if (weapon->weaponUseJumpPositions()) weapon->setPlayerOnJumpStartState(state);
}

void playerWeaponsManager::setWeaponsJumpEndPositionState(bool state) {
    for (const Ref<IKWeaponSystem>& weapon : currentWeapons())
        if (weapon->weaponUseJumpPositions()) weapon->setPlayerOnJumpEndState(state);
}

// Clears both jump phases without asking whether a weapon uses jump positions, so no weapon in use
// keeps a leftover state.
void playerWeaponsManager::disableWeaponJumpState() {
    for (const Ref<IKWeaponSystem>& weapon : currentWeapons()) {
        weapon->setPlayerOnJumpStartState(false);
        weapon->setPlayerOnJumpEndState(false);
    }
}

// The timed routines

Routine playerWeaponsManager::drawAfterWaiting() {
    activateWaitOnDrawWeaponWithAnimationOnThirdPerson = false;
    const bool inputWasActive = generalWeaponsInputActive;
    // Blocks the draw and aim inputs during the wait, since a press in that time could draw the
    // weapon early and make the toggle below put it away again.
    generalWeaponsInputActive = false;
    co_await seconds(drawWithAnimationWait);
    // Restores the saved value instead of setting true, so input that was already off stays off,
    // and in that case no draw follows.
    generalWeaponsInputActive = inputWasActive;
    if (canMove && inputWasActive && weaponsModeActive) drawOrKeepWeaponInput();
}

}  // namespace Velmora
