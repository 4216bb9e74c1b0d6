/*
 * Turns the player's weapon inputs into shots, aims, weapon actions, weapon changes and the
 * drawing or keeping of one weapon or a pair. Each handler first passes guards on the input
 * switches and the player's state. A fire press starts a coroutine that calls the matching hold
 * handler after each physics step, until the release or a failed guard stops it. In third person a
 * press can also start free fire, an aim brought on by shooting that outlasts the release. Weapon
 * changes may be requested through changingWeapon and keepingWeapon, which block firing and
 * further changes while set. usingDualWeapon decides throughout whether the single weapon or the
 * pair is addressed.
 */
#include "framework/Weapons/playerWeaponsManager.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Menu/menuPause.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponListManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// A release this soon after a draw ends a free-fire aim at once; the quick draw waits as long before it aims.
constexpr float freeFireDrawWindow = 0.2f;
/// Weapons are not changed by name or by the next and previous inputs this soon after a reload.
constexpr float changeAfterReloadDelay = 0.5f;

}  // namespace

// Guards shared by the inputs

bool playerWeaponsManager::playerCanAIm() {
    // A reload of the current weapon blocks both the start and the end of an aim through this
    // guard.
    if (currentWeaponSystem && currentWeaponSystem->isWeaponReloading()) return false;
    if (canAimOnAirThirdPerson || isFirstPersonActive() || playerManager->isPlayerOnGround()) return true;
    // In the air, with no other permission, only a player who is already aiming passes, which lets
    // the aim input be released before landing.
    return aimingInThirdPerson;
}

// The basic guard for weapon inputs: weapons mode on, player free to move and not busy, and no
// close combat attack running.
bool playerWeaponsManager::canUseWeaponsInput() {
    if (!canMove || !weaponsModeActive || playerCurrentlyBusy || !anyWeaponAvailable) return false;
    // A single weapon must be marked as the current one. For a pair this is not tested, so
    // handlers check the firing part of each hand.
    if (!usingDualWeapon && !(currentIKWeapon && currentIKWeapon->currentWeapon)) return false;
    return !playerManager->usingGenericModelActive && !playerManager->iscloseCombatAttackInProcess();
}

// Stricter than canUseWeaponsInput: a weapon must also be carried, so actions such as reloading do
// not reach a weapon that is put away.
bool playerWeaponsManager::canUseCarriedWeaponsInput() {
    return canUseWeaponsInput() && (carryingWeaponInThirdPerson || carryingWeaponInFirstPerson);
}

// Decides whether a fire press can lead to anything now. Third person normally needs an aim,
// unless free fire or drawing by the fire button is enabled. An unlocked cursor or a running
// weapon change blocks it in either view.
bool playerWeaponsManager::fireInputReady() {
    const bool aimReady = aimingInThirdPerson || carryingWeaponInFirstPerson || canFireWeaponsWithoutAiming ||
                          drawWeaponIfFireButtonPressed;
    return aimReady && cursorLocked && !changingWeapon && !keepingWeapon;
}

// Empty hands pass as well when the fire button may draw; startFreeFire then uses the press for
// that.
bool playerWeaponsManager::fireInputHasWeapon() {
    return carryingWeaponInThirdPerson || carryingWeaponInFirstPerson || drawWeaponIfFireButtonPressed;
}

// Carrying in third person without aiming is not enough for a shot, which is why startFreeFire has
// to bring on an aim first.
bool playerWeaponsManager::inShotPosture() {
    return carryingWeaponInFirstPerson || aimingInThirdPerson;
}

// Free fire

bool playerWeaponsManager::startFreeFire(bool forDualWeapons) {
    // The result tells the caller whether the press is used up. True means it went into drawing,
    // so no shot may follow. False means the caller goes on to its own posture checks, also after
    // a free-fire aim was requested here.
    if (playerManager->isPlayerNavMeshEnabled()) return false;
    if (isThirdPersonView && carryingWeaponInThirdPerson && !aimingInThirdPerson && canFireWeaponsWithoutAiming) {
        // In the full 3D world the aim is marked as coming from shooting, so that the release can
        // end it later. Otherwise a separate flag for the 2.5D case is set.
        if (playerManager->isPlayerMovingOn3dWorld()) {
            if (forDualWeapons) aimingWeaponFromShooting = true;
            enableFreeFireModeState();
            aimingWeaponFromShooting = true;
            // The aim comes from the fire button, so it must not look like a press of the aim
            // input.
            aimModeInputPressed = false;
            // With quick draw the aim waits 0.2 after the draw. Drawn at 10.0, a press at 10.1
            // does not aim yet, but a hold step at 10.25 comes through here again and does.
            if (!useQuickDrawWeapon || Time::now() > lastTimeDrawWeapon + freeFireDrawWindow) aimCurrentWeaponInput();
        } else {
            checkToKeepWeaponAfterAimingWeaponFromShooting2_5d = true;
            aimCurrentWeaponInput();
        }
    }
    // A single weapon that is still moving uses up the press without another call, since
    // drawOrKeepWeaponInput serves for drawing and for keeping alike.
    if (!carryingWeaponInThirdPerson && !carryingWeaponInFirstPerson && drawWeaponIfFireButtonPressed) {
        // The fire button draws instead of firing.
        if (forDualWeapons || !(currentIKWeaponLocated && currentIKWeapon->moving)) drawOrKeepWeaponInput();
        return true;
    }
    return false;
}

// Ends the firing part of free fire when the button is released; the aim itself may last longer.
// The single weapon passes true for tellController and a pair passes false, so for a pair the
// controller is not told here.
void playerWeaponsManager::endFreeFireOnRelease(bool tellController) {
    if (playerManager->isPlayerMovingOn3dWorld() && canFireWeaponsWithoutAiming) {
        // While aiming, the end of the aim is only scheduled. Not aiming yet and within 0.2 of the
        // draw, free fire ends at once: drawn at 10.0, a release at 10.1 takes that path.
        if (aimingInThirdPerson) {
            if (aimingWeaponFromShooting && isThirdPersonView) {
                // The per-frame update ends the aim once the stop delay after the last shot has passed.
                checkToKeepWeaponAfterAimingWeaponFromShooting = true;
                if (tellController) playerManager->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(true);
            }
        } else if (aimingWeaponFromShooting && isThirdPersonView &&
                   Time::now() < lastTimeDrawWeapon + freeFireDrawWindow) {
            disableFreeFireModeState();
        }
    }
    // These flags are cleared on each release, but checkToKeepWeaponAfterAimingWeaponFromShooting
    // survives, and isUsingFreeFireMode therefore stays true until the scheduled end.
    aimingWeaponFromShooting = false;
    usingFreeFireMode = false;
    if (tellController) playerManager->setUsingFreeFireModeState(false);
}

// Cancels a scheduled end of the aim before marking free fire as active. A new press during the
// stop delay thus keeps the aim. The controller holds its own copies of both flags, so they are
// set in pairs.
void playerWeaponsManager::enableFreeFireModeState() {
    checkToKeepWeaponAfterAimingWeaponFromShooting = false;
    playerManager->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(false);
    playerManager->setUsingFreeFireModeState(true);
    usingFreeFireMode = true;
}

void playerWeaponsManager::stopFreeFireOnDrawWeaponWithAnimation() {
    if (!usingFreeFireMode) return;
    // The hold routine is stopped before the reset, or its next step could begin firing again.
    if (holdShootActive) stopUpdateHoldShootWeaponCoroutine();
    resetWeaponFiringAndAimingIfPlayerDisabled();
}

// Also true after the release, for as long as the aim from the last shot is waiting to end.
bool playerWeaponsManager::isUsingFreeFireMode() {
    return usingFreeFireMode || checkToKeepWeaponAfterAimingWeaponFromShooting;
}

// The fire button of a single weapon

bool playerWeaponsManager::singleFireInputAllowed() {
    // Switches that apply to the single weapon's fire button. A pair is refused because it has its
    // own handlers.
    return generalWeaponsInputActive && !usingDualWeapon && fireWeaponsInputActive && shootWeaponEnabled;
}

// Handles press and release of the fire button. The press fires semi-automatic and burst weapons
// once; the hold routine it starts serves the rest.
void playerWeaponsManager::inputHoldOrReleaseShootWeapon(bool held) {
    // A release refused here does not stop the hold routine directly; the hold step makes the same
    // check and stops itself.
    if (!singleFireInputAllowed()) return;
    if (!canUseWeaponsInput()) {
        // A release must end the hold even when the weapon cannot be used, or the routine would go
        // on as if the button were still down.
        if (!held) stopUpdateHoldShootWeaponCoroutine();
        return;
    }
    // The hold starts before the readiness checks. A press made during a weapon change is
    // therefore not lost: the hold steps keep trying and act once the weapon is ready.
    if (held) setHoldShootWeaponState(true);
    if (!fireInputHasWeapon() || !fireInputReady()) {
        if (!held) stopUpdateHoldShootWeaponCoroutine();
        return;
    }
    // The weapon is told of the release first, then free fire is wound down, and the hold routine
    // goes last.
    if (!held) {
        shootWeapon(false);
        endFreeFireOnRelease(true);
        stopUpdateHoldShootWeaponCoroutine();
        return;
    }
    if (startFreeFire(false)) return;
    // In third person the hands must have reached the weapon; first person skips that check.
    if (!inShotPosture() || !(isFirstPersonActive() || currentWeaponWithHandsInPosition())) return;
    // An automatic weapon without bursts fires from the hold step only.
    const weaponInfo& settings = currentWeaponSystem->weaponSettings;
    if (!settings.automatic || settings.useBurst) shootWeapon(true);
}

// One step of a held fire button, called by repeatHeldFire. Failed guards on the input switches or
// the player's state end the hold, while a weapon that is merely not ready leaves it running.
void playerWeaponsManager::inputHoldShootWeapon() {
    if (!singleFireInputAllowed()) {
        stopUpdateHoldShootWeaponCoroutine();
        return;
    }
    if (holdShootActive && currentWeaponSystem && currentWeaponSystem->isWeaponReloading()) {
        // Fire resumes only with a new press.
        stopUpdateHoldShootWeaponCoroutine();
        return;
    }
    if (!canUseWeaponsInput()) {
        stopUpdateHoldShootWeaponCoroutine();
        return;
    }
    // Returns without stopping the hold, so that firing can begin in a later step, for example
    // when the aim is in place.
    if (!fireInputHasWeapon() || !fireInputReady()) return;
    if (startFreeFire(false)) return;
    if (!inShotPosture() || !(isFirstPersonActive() || currentWeaponWithHandsInPosition())) return;
    const weaponInfo& settings = currentWeaponSystem->weaponSettings;
    // A weapon that is not automatic gets its ability's hold check, and an automatic one without
    // bursts fires at each step. An automatic weapon with bursts does nothing here, as its burst
    // came from the press.
    if (!settings.automatic)
        currentWeaponSystem->checkWeaponAbilityHoldButton();
    else if (!settings.useBurst)
        shootWeapon(true);
}

// The fire buttons of a pair

void playerWeaponsManager::inputHoldOrReleaseShootRightWeapon(bool held) {
    // The hand is passed as a flag, true for right, and both hands share one implementation.
    if (generalWeaponsInputActive) holdOrReleaseShootRightOrLeftDualWeapon(held, true);
}

void playerWeaponsManager::inputHoldOrReleaseShootLeftWeapon(bool held) {
    if (generalWeaponsInputActive) holdOrReleaseShootRightOrLeftDualWeapon(held, false);
}

void playerWeaponsManager::inputHoldShootRightWeapon() {
    if (generalWeaponsInputActive) holdShootRightOrLeftDualWeapon(true);
}

void playerWeaponsManager::inputHoldShootLeftWeapon() {
    if (generalWeaponsInputActive) holdShootRightOrLeftDualWeapon(false);
}

// The counterpart of inputHoldOrReleaseShootWeapon for one hand of a pair, with the same order of
// steps.
void playerWeaponsManager::holdOrReleaseShootRightOrLeftDualWeapon(bool held, bool isRightWeapon) {
    if (!fireWeaponsInputActive || !shootWeaponEnabled) return;
    // Stops the routine of this hand alone, so releasing one button leaves the other hand firing.
    auto stopHand = [&] {
        if (isRightWeapon)
            stopUpdateHoldRightShootWeaponCoroutine();
        else
            stopUpdateHoldLeftShootWeaponCoroutine();
    };
    if (!usingDualWeapon || !canUseWeaponsInput()) {
        if (!held) stopHand();
        return;
    }
    // Started before the readiness checks, as with the single weapon, so an early press takes
    // effect once the pair is ready.
    if (held) {
        if (isRightWeapon)
            setHoldRightShootWeaponState(true);
        else
            setHoldLeftShootWeaponState(true);
    }
    if (!fireInputHasWeapon() || !fireInputReady()) {
        if (!held) stopHand();
        return;
    }
    if (held) {
        if (startFreeFire(true)) return;
        const Ref<playerWeaponSystem> firing = isRightWeapon ? currentRightWeaponSystem : currentLeftWeaponSystem;
        if (!firing || !inShotPosture()) return;
        // Only the hand whose button was pressed has to be in position, not both.
        if (!isFirstPersonActive() && !currentDualWeaponWithHandsInPosition(isRightWeapon)) return;
        if (!firing->weaponSettings.automatic || firing->weaponSettings.useBurst)
            shootDualWeapon(true, isRightWeapon, false);
        return;
    }
    // The weapon is not tested for null on a release, unlike on a press, so shootDualWeapon is
    // called for either hand.
    shootDualWeapon(false, isRightWeapon, false);
    endFreeFireOnRelease(false);
    stopHand();
}

// One hold step for a hand of a pair. Guards that concern the pair as a whole stop both hands,
// since neither could go on firing.
void playerWeaponsManager::holdShootRightOrLeftDualWeapon(bool isRightWeapon) {
    auto stopBoth = [&] {
        stopUpdateHoldRightShootWeaponCoroutine();
        stopUpdateHoldLeftShootWeaponCoroutine();
    };
    if (!fireWeaponsInputActive || !shootWeaponEnabled || !generalWeaponsInputActive || !usingDualWeapon) {
        stopBoth();
        return;
    }
    // Both hands are examined whichever one is stepping. If the left step finds the right weapon
    // reloading during a hold, it ends the right hold and gives up this step; the left hand goes
    // on with its next one.
    if (holdRightShootActive && currentRightWeaponSystem && currentRightWeaponSystem->isWeaponReloading()) {
        stopUpdateHoldRightShootWeaponCoroutine();
        return;
    }
    if (holdLeftShootActive && currentLeftWeaponSystem && currentLeftWeaponSystem->isWeaponReloading()) {
        stopUpdateHoldLeftShootWeaponCoroutine();
        return;
    }
    if (!canUseWeaponsInput()) {
        stopBoth();
        return;
    }
    if (!fireInputHasWeapon() || !fireInputReady()) return;
    if (startFreeFire(true)) return;
    const Ref<playerWeaponSystem> firing = isRightWeapon ? currentRightWeaponSystem : currentLeftWeaponSystem;
    if (!firing || !inShotPosture()) return;
    if (!isFirstPersonActive() && !currentDualWeaponWithHandsInPosition(isRightWeapon)) return;
    // Automatic weapons without bursts fire at each step. Burst weapons had their shot from the
    // press.
    if (firing->weaponSettings.automatic) {
        if (!firing->weaponSettings.useBurst) shootDualWeapon(true, isRightWeapon, false);
    } else if (isRightWeapon) {
        // The left weapon's ability hold check would need a busy character, which the guards above exclude.
        firing->checkWeaponAbilityHoldButton();
    }
}

// The hold routines

void playerWeaponsManager::setHoldShootWeaponState(bool state) {
    // Stopping first means there is never a second routine for the button, and a call with false
    // needs nothing more.
    stopUpdateHoldShootWeaponCoroutine();
    if (!state) return;
    restart(holdShootWeaponCoroutine, repeatHeldFire(heldFire::single));
    // Set after the restart, because the stop above has cleared it. The reload check in the hold
    // step reads this flag.
    holdShootActive = true;
}

void playerWeaponsManager::setHoldRightShootWeaponState(bool state) {
    stopUpdateHoldRightShootWeaponCoroutine();
    if (!state) return;
    restart(holdShootRightWeaponCoroutine, repeatHeldFire(heldFire::right));
    holdRightShootActive = true;
}

void playerWeaponsManager::setHoldLeftShootWeaponState(bool state) {
    stopUpdateHoldLeftShootWeaponCoroutine();
    if (!state) return;
    restart(holdShootLeftWeaponCoroutine, repeatHeldFire(heldFire::left));
    holdLeftShootActive = true;
}

// Routine and flag change together, so holdShootActive is not left true after a stop.
void playerWeaponsManager::stopUpdateHoldShootWeaponCoroutine() {
    holdShootWeaponCoroutine.stop();
    holdShootActive = false;
}

void playerWeaponsManager::stopUpdateHoldRightShootWeaponCoroutine() {
    holdShootRightWeaponCoroutine.stop();
    holdRightShootActive = false;
}

void playerWeaponsManager::stopUpdateHoldLeftShootWeaponCoroutine() {
    holdShootLeftWeaponCoroutine.stop();
    holdLeftShootActive = false;
}

// Repeats the hold step of one button after each physics step. It waits before the first call, so
// the press handler finishes first. The loop has no end of its own and relies on the stop methods.
Routine playerWeaponsManager::repeatHeldFire(heldFire which) {
    while (true) {
        co_await afterPhysicsStep();
        switch (which) {
            case heldFire::single: inputHoldShootWeapon(); break;
            case heldFire::right: inputHoldShootRightWeapon(); break;
            case heldFire::left: inputHoldShootLeftWeapon(); break;
        }
    }
}

// The holds are ended through their stop methods rather than directly, so that their flags are
// cleared too.
void playerWeaponsManager::stopAllCoroutinesOnDeath() {
    weaponMessageCoroutine.stop();
    cameraFovCoroutine.stop();
    disableWeaponHUDCoroutine.stop();
    changeExtraRotation.stop();
    stopUpdateHoldShootWeaponCoroutine();
    stopUpdateHoldRightShootWeaponCoroutine();
    stopUpdateHoldLeftShootWeaponCoroutine();
}

// Aiming, wielding, reloads and the weapon's own actions

void playerWeaponsManager::inputStartOrStopAimWeapon(bool aim) {
    // The guards apply to press and release alike. A pair is not aimed through this input.
    if (!generalWeaponsInputActive || usingDualWeapon || !playerCanAIm() || !canUseWeaponsInput()) return;
    setAimWeaponState(aim);
}

// The input is recorded even with empty hands. With a weapon carried it sets the aim; otherwise a
// press may draw and aim in one go.
void playerWeaponsManager::setAimWeaponState(bool aim) {
    aimModeInputPressed = aim;
    if (carryingWeaponInThirdPerson || carryingWeaponInFirstPerson) {
        // Releasing the aim button during free fire keeps the aim: aim is false but
        // usingFreeFireMode is true, so true is passed on.
        aimCurrentWeapon(aim || usingFreeFireMode);
        return;
    }
    // Only a press in third person draws; a release with empty hands does nothing beyond the
    // record above.
    if (drawAndAimWeaponIfFireButtonPressed && isThirdPersonView && aim) {
        quickDrawWeaponThirdPersonAction();
        aimCurrentWeaponInput();
    }
}

// Switches the carried weapon between one and two hands. First person, an aim, a reload or a
// weapon in motion rules it out.
void playerWeaponsManager::inputSetCurrentWeaponAsOneOrTwoHandsWield() {
    if (!generalWeaponsInputActive || !canUseCarriedWeaponsInput() || usingDualWeapon) return;
    if (isFirstPersonActive() || !currentIKWeaponLocated || !currentWeaponSystem) return;
    if (currentWeaponSystem->isWeaponReloading() || currentIKWeapon->moving) return;
    if (aimingInThirdPerson || aimingInFirstPerson) return;
    if (showDebugLog) Log::info("change hand");
    if (currentIKWeapon->usingWeaponAsOneHandWield)
        setCurrentWeaponAsTwoHandsWield();
    else
        setCurrentWeaponAsOneHandWield();
}

void playerWeaponsManager::setCurrentWeaponAsOneHandWield() {
    if (!currentIKWeaponLocated) return;
    // The weapon is put into its dual state although it is held alone; the manager's
    // usingDualWeapon stays false. setCurrentWeaponAsTwoHandsWield takes this back.
    currentIKWeapon->setUsingDualWeaponState(true);
    currentIKWeapon->setCurrentWeaponAsOneHandWield();
    // Called last, when the weapon's grip has already been changed.
    getCurrentWeaponRotation(currentIKWeapon);
}

void playerWeaponsManager::setCurrentWeaponAsTwoHandsWield() {
    if (!currentIKWeaponLocated) return;
    currentIKWeapon->setUsingDualWeaponState(false);
    currentIKWeapon->setCurrentWeaponAsTwoHandsWield();
    getCurrentWeaponRotation(currentIKWeapon);
}

// This and the next three handlers require a carried weapon. The methods they call have no such
// guard, so other callers must decide for themselves whether the action is allowed.
void playerWeaponsManager::inputActivateSecondaryAction() {
    if (generalWeaponsInputActive && canUseCarriedWeaponsInput()) activateSecondaryAction();
}

void playerWeaponsManager::inputActivateSecondaryActionOnPressDown() {
    if (generalWeaponsInputActive && canUseCarriedWeaponsInput()) activateSecondaryActionOnDownPress();
}

void playerWeaponsManager::inputActivateSecondaryActionOnPressUp() {
    if (generalWeaponsInputActive && canUseCarriedWeaponsInput()) activateSecondaryActionOnUpPress();
}

void playerWeaponsManager::inputActivateSecondaryActionOnPressHold() {
    if (generalWeaponsInputActive && canUseCarriedWeaponsInput()) activateSecondaryActionOnUpHold();
}

// Calls one method of the firing part on what is held: right then left for a pair, else the single
// weapon. A hand without a firing part is skipped, so the callers need no checks of their own.
void playerWeaponsManager::forEachHeldFiringPart(void (playerWeaponSystem::*operation)()) {
    if (usingDualWeapon) {
        if (currentRightWeaponSystem) ((*currentRightWeaponSystem).*operation)();
        if (currentLeftWeaponSystem) ((*currentLeftWeaponSystem).*operation)();
    } else if (currentWeaponSystem) {
        ((*currentWeaponSystem).*operation)();
    }
}

void playerWeaponsManager::activateSecondaryAction() {
    forEachHeldFiringPart(&playerWeaponSystem::activateSecondaryAction);
}

void playerWeaponsManager::activateSecondaryActionOnDownPress() {
    forEachHeldFiringPart(&playerWeaponSystem::activateSecondaryActionOnDownPress);
}

void playerWeaponsManager::activateSecondaryActionOnUpPress() {
    forEachHeldFiringPart(&playerWeaponSystem::activateSecondaryActionOnUpPress);
}

void playerWeaponsManager::activateSecondaryActionOnUpHold() {
    forEachHeldFiringPart(&playerWeaponSystem::activateSecondaryActionOnUpHold);
}

void playerWeaponsManager::activateForwardAcion() {
    forEachHeldFiringPart(&playerWeaponSystem::activateForwardAcion);
}

void playerWeaponsManager::activateBackwardAcion() {
    forEachHeldFiringPart(&playerWeaponSystem::activateBackwardAcion);
}

// A melee attack also obeys shootWeaponEnabled, which the secondary actions ignore.
void playerWeaponsManager::inputWeaponMeleeAttack() {
    if (generalWeaponsInputActive && shootWeaponEnabled && canUseCarriedWeaponsInput()) useMeleeAttack();
}

void playerWeaponsManager::inputReloadWeapon() {
    if (!generalWeaponsInputActive || !canUseCarriedWeaponsInput()) return;
    // One press reloads both weapons of a pair.
    forEachHeldFiringPart(&playerWeaponSystem::manualReload);
}

// Does not ask for a carried weapon here; only the input switch and the two settings of the
// attachments menu are tested.
void playerWeaponsManager::inputEditWeaponAttachments() {
    if (!generalWeaponsInputActive || !openWeaponAttachmentsMenuEnabled || openWeaponAttachmentsMenuPaused) return;
    editWeaponAttachmentsByCheckingBusyState();
}

// Changing weapons

void playerWeaponsManager::inputNextOrPreviousWeaponByButton(bool next) {
    // Keys and mouse wheel have separate switches, so one can be turned off while the other keeps
    // working.
    if (!generalWeaponsInputActive || !changeWeaponsWithKeysActive || playerManager->isActionActive()) return;
    setNextOrPreviousWeapon(next);
}

void playerWeaponsManager::inputNextOrPreviousWeapnByMouse(bool next) {
    if (!generalWeaponsInputActive || !changeWeaponsWithMouseWheelActive || playerManager->isActionActive()) return;
    setNextOrPreviousWeapon(next);
}

// Refuses a change while the weapon is moving or reloading, the game is paused, or another change
// is under way.
bool playerWeaponsManager::readyToChangeByInput() {
    if (!currentIKWeaponLocated || currentIKWeapon->moving || reloadingWithAnimationActive) return false;
    if (currentWeaponSystem && currentWeaponSystem->isWeaponReloading()) return false;
    if (playerManager->isGamePaused() || changingWeapon || keepingWeapon) return false;
    // After a reload at 10.0 a change is accepted only later than 10.5.
    return Time::now() > lastTimeReload + changeAfterReloadDelay;
}

void playerWeaponsManager::setNextOrPreviousWeapon(bool next) {
    if (!canMove || !weaponsModeActive || playerCurrentlyBusy || !anyWeaponAvailable) return;
    if (!currentIKWeaponLocated || !currentIKWeapon->currentWeapon || !readyToChangeByInput()) return;
    if (next)
        chooseNextWeapon(false, true);
    else
        choosePreviousWeapon(false, true);
}

// Makes the first enabled weapon with this name the chosen one. Depending on what is carried, it
// either starts a swap, only records the choice, or draws the weapon as well.
void playerWeaponsManager::selectWeaponByName(const std::string& weaponName, bool drawSelectedWeapon) {
    if ((currentIKWeaponLocated && currentIKWeapon->moving) || changingWeapon || keepingWeapon) return;
    // The count bounds the loop below, so it is brought up to date before the list is read.
    updateWeaponListCount();
    const bool carrying = carryingWeaponInThirdPerson || carryingWeaponInFirstPerson;
    for (int index = 0; index < weaponListCount; index++) {
        const Ref<IKWeaponSystem>& weapon = weaponsList[index];
        if (!weapon->weaponEnabled || weapon->getWeaponSystemName() != weaponName) continue;
        // The weapon is chosen already: without a draw request there is nothing to do, and when it
        // is carried the method ends. With empty hands it goes on and gets drawn.
        if (index == choosedWeapon) {
            if (!drawSelectedWeapon) continue;
            if (carrying) return;
        }
        // The old weapon gives up its current state while currentIKWeapon still points to it.
        if (currentIKWeaponLocated) currentIKWeapon->setCurrentWeaponState(false);
        choosedWeapon = index;
        // With a weapon in the hands the swap is only started here: quick draw in third person has
        // its own action, otherwise changingWeapon asks for it.
        if (carrying) {
            if (useQuickDrawWeapon && isThirdPersonView)
                quicChangeWeaponThirdPersonAction();
            else
                changingWeapon = true;
        } else if (!drawSelectedWeapon) {
            weaponChanged();
        } else if (weaponsModeActive) {
            weaponChanged();
            drawOrKeepWeaponInput();
        }
        // The first match ends the search, so a second enabled weapon of the same name is not
        // considered.
        return;
    }
}

// Unlike selectWeaponByName it does not test weaponEnabled and does not stop at the first match:
// each weapon with the name goes to checkWeaponToChangeByIndex.
void playerWeaponsManager::changeCurrentWeaponByName(const std::string& weaponName) {
    updateWeaponListCount();
    for (int index = 0; index < weaponListCount; index++) {
        const Ref<IKWeaponSystem>& weapon = weaponsList[index];
        if (weapon->getWeaponSystemName() != weaponName) continue;
        const int key = weapon->getWeaponSystemKeyNumber();
        checkWeaponToChangeByIndex(weapon, key, key, index);
    }
}

// For callers that must respect a running change or a recent reload; the plain version makes no
// such check.
void playerWeaponsManager::changeCurrentWeaponByNameCheckingIfReady(const std::string& weaponName) {
    if (!readyToChangeByInput()) return;
    changeCurrentWeaponByName(weaponName);
}

// The cursor

void playerWeaponsManager::inputLockOrUnLockCursor() {
    if (!generalWeaponsInputActive || !canMove || !weaponsModeActive || !anyWeaponAvailable) return;
    // Reads one permission flag, chosen by member pointer. For a pair the permission of either
    // weapon is enough.
    auto allows = [&](bool IKWeaponSystem::*flag) {
        if (usingDualWeapon)
            return (currentRightIKWeapon && (*currentRightIKWeapon).*flag) ||
                   (currentLeftIkWeapon && (*currentLeftIkWeapon).*flag);
        return currentIKWeaponLocated && currentIKWeapon->currentWeapon && (*currentIKWeapon).*flag;
    };
    // Each view has its own permission flag. With no weapon carried the input is ignored.
    if (carryingWeaponInFirstPerson) {
        if (!allows(&IKWeaponSystem::canUnlockCursor)) return;
    } else if (carryingWeaponInThirdPerson) {
        if (!allows(&IKWeaponSystem::canUnlockCursorOnThirdPerson)) return;
    } else {
        return;
    }
    // A device, a submenu or the attachment editor keeps the cursor as it is while in use.
    if (playerManager->isUsingDevice() || playerManager->isUsingSubMenu() || editingWeaponAttachments) return;
    lockOrUnlockCursor(!cursorLocked);
}

// Switches between playing, with the cursor locked, and a free cursor. True restores the camera,
// the weapon cursor and the on-screen elements; false brings up the mouse cursor and a menu-like
// state.
void playerWeaponsManager::lockOrUnlockCursor(bool state) {
    // fireInputReady reads this flag, so an unlocked cursor also stops the weapons from firing.
    cursorLocked = state;
    if (pauseManager) {
        menuPause& pause = *pauseManager;
        // The calls about the cursor and the menu take the opposite of state, while those about
        // the camera and the screen elements take state itself.
        pause.showOrHideCursor(!state);
        pause.changeCameraState(state);
        pause.setHeadBobPausedState(!state);
        pause.openOrClosePlayerMenu(!state, {}, false);
        pause.usingDeviceState(!state);
        pause.enableOrDisableDynamicElementsOnScreen(state);
        pause.checkEnableOrDisableTouchZoneList(state);
        pause.showOrHideMouseCursorController(!state);
    }
    setLastTimeFired();
    setLastTimeMoved();
    enableOrDisableGeneralWeaponCursor(state);
    if (grabObjectsManager) grabObjectsManager->enableOrDisableGeneralCursorFromExternalComponent(state);
    // For a pair one weapon that hides the HUD is enough. The test also runs on locking, so the
    // HUD comes back by the same rule.
    const bool hidesHUD = usingDualWeapon
                              ? (currentRightIKWeapon && currentRightIKWeapon->disableHUDWhenCursorUnlocked) ||
                                    (currentLeftIkWeapon && currentLeftIkWeapon->disableHUDWhenCursorUnlocked)
                              : currentIKWeaponLocated && currentIKWeapon->disableHUDWhenCursorUnlocked;
    if (hidesHUD && pauseManager) pauseManager->enableOrDisablePlayerHUD(state);
}

bool playerWeaponsManager::isCursorLocked() {
    return cursorLocked;
}

// Dual weapons

void playerWeaponsManager::inputDrawRightWeapon() {
    if (canSeparateDualWeaponsByInput(true)) keepDualWeaponAndDrawSingle(true);
}

void playerWeaponsManager::inputDrawLeftWeapon() {
    if (canSeparateDualWeaponsByInput(true)) keepDualWeaponAndDrawSingle(false);
}

// Keeps the pair with the same request as inputDrawRightWeapon, but is not refused while
// changingDualWeapon is set.
void playerWeaponsManager::inputKeepDualWeapons() {
    if (canSeparateDualWeaponsByInput(false)) keepDualWeaponAndDrawSingle(true);
}

// Shared guard for the inputs that break up a pair. The flag says whether a running change of the
// pair should block the input too.
bool playerWeaponsManager::canSeparateDualWeaponsByInput(bool checkChangingDualWeapon) {
    if (!generalWeaponsInputActive || !usingDualWeapon || !canMove || !weaponsModeActive) return false;
    if (playerIsBusy() || !anyWeaponAvailable || currentWeaponIsMoving()) return false;
    return !checkChangingDualWeapon || !changingDualWeapon;
}

// Draws or keeps one hand's weapon of the pair. It makes that weapon the current one, so that the
// common drawOrKeepWeapon acts on it. The weapon of the chosen hand must exist.
void playerWeaponsManager::drawCurrentDualWeaponSelected(bool rightHand) {
    // The single weapon held before gives up its current state, unless it is part of the new pair.
    if (previousSingleIKWeapon && previousSingleIKWeapon->currentWeapon &&
        previousSingleIKWeapon != currentRightIKWeapon && previousSingleIKWeapon != currentLeftIkWeapon) {
        previousSingleIKWeapon->setCurrentWeaponState(false);
        previousSingleIKWeapon = {};
    }
    const Ref<IKWeaponSystem> handWeapon = rightHand ? currentRightIKWeapon : currentLeftIkWeapon;
    currentIKWeapon = handWeapon;
    checkIfCurrentIkWeaponNotNull();
    currentWeaponSystem = handWeapon->weaponSystemManager;
    handWeapon->setCurrentWeaponState(true);
    if (showDebugLog)
        Log::info("drawing right weapon {} {}", rightHand ? "True" : "False", handWeapon->getWeaponSystemName());
    // A weapon in motion is neither drawn nor kept, though it has already become the current one.
    if (handWeapon->isWeaponMoving()) return;

    // Both views get the hand, so the pair stays consistent when the view changes.
    for (IKWeaponInfo* view : {handWeapon->thirdPersonWeaponInfo.get(), handWeapon->firstPersonWeaponInfo.get()}) {
        view->dualWeaponActive = true;
        view->usedOnRightHand = rightHand;
    }
    playerWeaponSystem& firing = *currentWeaponSystem;
    // The direction comes from this weapon's own flags. The manager's flags would mislead, as they
    // may be true because of the other hand.
    const bool drawing = !firing.carryingWeaponInThirdPerson && !firing.carryingWeaponInFirstPerson;
    if (drawing) {
        usingDualWeapon = true;
        if (mainWeaponListManager) mainWeaponListManager->usingDualWepaon = true;
        getCurrentWeaponRotation(currentRightIKWeapon);
    }
    if (rightHand)
        IKManager->setIKWeaponsRightHandSettings(handWeapon->thirdPersonWeaponInfo);
    else
        IKManager->setIKWeaponsLeftHandSettings(handWeapon->thirdPersonWeaponInfo);
    if (isThirdPersonView) IKManager->setUsingDualWeaponState(true);
    handWeapon->setUsingRightHandDualWeaponState(rightHand);
    handWeapon->setUsingDualWeaponState(true);

    // The pair's state and hand settings are set before this call, which carries out the draw or
    // the keep.
    drawOrKeepWeapon(drawing);

    auto carried = [](const Ref<playerWeaponSystem>& weapon) {
        return weapon && (weapon->carryingWeaponInThirdPerson || weapon->carryingWeaponInFirstPerson);
    };
    // Checked after the draw or keep. If the right weapon is put away while the left is still
    // carried, the pair remains; once neither is carried, a single weapon takes over.
    if (carried(currentRightWeaponSystem) || carried(currentLeftWeaponSystem)) {
        if (isThirdPersonView)
            carryingWeaponInThirdPerson = true;
        else
            carryingWeaponInFirstPerson = true;
        enableOrDisableWeaponsHUD(true);
    } else {
        takeSingleWeaponAfterThePair();
    }
    disableFreeFireModeState();
}

void playerWeaponsManager::separateDualWeapons() {
    // Recorded first, because usingDualWeapon is cleared just below.
    carryingDualWeaponsPreviously = usingDualWeapon && (carryingWeaponInThirdPerson || carryingWeaponInFirstPerson);
    if (carryingDualWeaponsPreviously) keepDualWeapons();
    usingDualWeapon = false;
    disableDualWeaponStateOnWeapons();
    for (const Ref<IKWeaponSystem>& weapon : {currentRightIKWeapon, currentLeftIkWeapon})
        if (weapon) weapon->setWeaponConfiguredAsDualWeaponState(false, "");
    // The switch step draws the single weapon once the pair is away.
    changingWeapon = true;
    // Together with changingWeapon this blocks firing and changes by input until the switch is
    // done.
    keepingWeapon = true;
    changingDualWeapon = false;
    changingSingleWeapon = true;
    updateSingleWeaponSlotInfo();
}

// Gives the two weapons of the former pair their single slots in the inventory. It has no effect
// unless picked weapons are stored there.
void playerWeaponsManager::updateSingleWeaponSlotInfo() {
    if (!storePickedWeaponsOnInventory || !playerInventoryManager) return;
    playerInventoryManager->updateSingleWeaponSlotInfo(currentRighWeaponName, currentLeftWeaponName);
    // The index is refreshed before the next call passes it on to mark the selected slot.
    updateCurrentChoosedDualWeaponIndex();
    playerInventoryManager->updateWeaponCurrentlySelectedIcon(chooseDualWeaponIndex, true);
}

// The pair is away: the weapon asked for, or one of the pair, is the single weapon again.
void playerWeaponsManager::takeSingleWeaponAfterThePair() {
    usingDualWeapon = false;
    disableDualWeaponStateOnWeapons();
    // A weapon asked for by number key may lie outside the pair, so both weapons of the pair first
    // give up their current state. The request is then used up.
    if (settingSingleWeaponFromNumberKeys) {
        for (const Ref<IKWeaponSystem>& weapon : {currentRightIKWeapon, currentLeftIkWeapon})
            if (weapon) weapon->setCurrentWeaponState(false);
        setWeaponByName(singleWeaponNameToChangeFromNumberkeys);
        settingSingleWeaponFromNumberKeys = false;
    } else {
        // The right weapon is taken if it is wanted and enabled. Otherwise the left one steps in,
        // also when the right was wanted but is missing or disabled.
        if (setRightWeaponAsCurrentSingleWeapon && currentRightIKWeapon && currentRightIKWeapon->weaponEnabled) {
            setWeaponByName(currentRighWeaponName);
        } else if (currentLeftIkWeapon && currentLeftIkWeapon->weaponEnabled) {
            // When the left weapon was asked for, the right one is made current before the name is
            // set.
            if (!setRightWeaponAsCurrentSingleWeapon) currentIKWeapon = currentRightIKWeapon;
            setWeaponByName(currentLeftWeaponName);
        }
        // A wish for the left weapon holds for one separation; afterwards the right is the default
        // again.
        setRightWeaponAsCurrentSingleWeapon = true;
    }
    weaponChanged();
}

// Forms a pair from the current weapon as the right one and another available weapon as the left.
void playerWeaponsManager::drawDualWeaponsIfNotCarryingWeapons() {
    if (!activateDualWeaponsEnabled || !canMove || !weaponsModeActive || playerIsBusy() || !anyWeaponAvailable) return;
    if (usingDualWeapon || !currentIKWeaponLocated || !currentIKWeapon->weaponEnabled) return;
    const std::string rightName = currentIKWeapon->getWeaponSystemName();
    std::string leftName;
    // With the inventory in use, it names the partner; otherwise the list order decides.
    if (storePickedWeaponsOnInventory) {
        if (!playerInventoryManager) return;
        leftName = playerInventoryManager->getFirstSingleWeaponSlot(rightName);
    } else {
        // Takes the first enabled weapon with another name that is not part of a configured pair.
        // With the current weapon first, a disabled one second and a free one third, the third is
        // chosen.
        for (const Ref<IKWeaponSystem>& weapon : weaponsList) {
            if (weapon->weaponEnabled && !weapon->weaponConfiguredAsDualWeapon &&
                weapon->getWeaponSystemName() != rightName) {
                leftName = weapon->getWeaponSystemName();
                break;
            }
        }
    }
    // Without a partner the single weapon stays as it is.
    if (leftName.empty()) return;
    changeDualWeapons(rightName, leftName);
    updateWeaponSlotInfo();
}

// Frees each enabled weapon with this key from its pair setting, not just the first one found;
// disabled weapons are left alone.
void playerWeaponsManager::removeWeaponConfiguredAsDualWeaponState(int keyNumberToSearch) {
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon->weaponEnabled && weapon->getWeaponSystemKeyNumber() == keyNumberToSearch)
            weapon->setWeaponConfiguredAsDualWeaponState(false, "");
}

// The weapons mode

void playerWeaponsManager::setWeaponsModeActive(bool state) {
    const bool previousState = weaponsModeActive;
    weaponsModeActive = state;
    if (drawKeepWeaponWhenModeChanged && canMove && !playerIsBusy() && anyWeaponAvailable &&
        (startInitialized || !notActivateWeaponsAtStart)) {
        // The view is determined first, since drawing and keeping depend on it.
        checkTypeView();
        if (state) {
            // A draw needs a real change from off to on, empty hands and no pause. A paused draw
            // is skipped once, as the next line of this branch clears the pause.
            if (!previousState && !drawWeaponsPaused && !carryingWeaponInThirdPerson && !carryingWeaponInFirstPerson)
                checkIfDrawSingleOrDualWeapon();
            drawWeaponsPaused = false;
        } else {
            checkIfKeepSingleOrDualWeapon();
            disableFreeFireModeState();
        }
    }
    // Events and inventory slots follow real changes only. The block above also runs on a repeated
    // call, so a second false still puts away a weapon that is carried.
    if (previousState == state) return;
    checkEventsOnStateChange(state);
    if (storePickedWeaponsOnInventory && playerInventoryManager)
        playerInventoryManager->checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeapon(state);
}

void playerWeaponsManager::checkEventsOnStateChange(bool state) {
    if (!useEventsOnStateChange) return;
    if (state)
        evenOnStateEnabled();
    else
        eventOnStateDisabled();
}

void playerWeaponsManager::checkIfDrawSingleOrDualWeapon() {
    // Set when the mode was switched off with a pair in use. It is cleared on reading, and if one
    // of the two firing parts is gone the single weapon is drawn instead.
    if (usingDualWeaponsPreviously) {
        usingDualWeaponsPreviously = false;
        if (currentRightWeaponSystem && currentLeftWeaponSystem) {
            drawDualWeapons();
            return;
        }
    }
    if (!currentIKWeaponLocated || !currentIKWeapon->currentWeapon) return;
    if (!activateWaitOnDrawWeaponWithAnimationOnThirdPerson) {
        drawOrKeepWeaponInput();
        return;
    }
    // The waiting draw is used for one time only: the flag is cleared below, and later draws are
    // immediate unless it is set again.
    restart(delayedDrawCoroutine, drawAfterWaiting());
    activateWaitOnDrawWeaponWithAnimationOnThirdPerson = false;
}

// Puts away what is held and remembers a pair in usingDualWeaponsPreviously, so that
// checkIfDrawSingleOrDualWeapon can bring both weapons back.
void playerWeaponsManager::checkIfKeepSingleOrDualWeapon() {
    if (isPlayerCarringWeapon()) {
        if (usingDualWeapon) {
            keepDualWeapons();
            usingDualWeaponsPreviously = true;
        } else {
            drawOrKeepWeaponInput();
        }
    } else if (carryingWeaponInThirdPerson || carryingWeaponInFirstPerson) {
        // Still on its way to the hands: put away at once.
        if (usingDualWeapon) {
            disableCurrentDualWeapon();
            usingDualWeaponsPreviously = true;
        } else {
            disableCurrentWeapon();
        }
    }
}

// Decides whether the next draw by checkIfDrawSingleOrDualWeapon should wait, which is the case
// for a third person weapon with a draw animation. On an early return the earlier decision stands.
void playerWeaponsManager::checkIfDrawWeaponWithAnimationAfterAction() {
    if (!weaponsModeActive || playerCameraManager->isFirstPersonActive()) return;
    if (!currentIKWeaponLocated || !currentIKWeapon->currentWeapon) return;
    activateWaitOnDrawWeaponWithAnimationOnThirdPerson = currentIKWeapon->isUseDrawKeepWeaponAnimationActive();
}

void playerWeaponsManager::setActivateWaitOnDrawWeaponWithAnimationOnThirdPersonState(bool state) {
    activateWaitOnDrawWeaponWithAnimationOnThirdPerson = state;
}

// Plain switches and answers

void playerWeaponsManager::setFireWeaponsInputActiveState(bool state) {
    // Affects the fire buttons only; aiming, reloading and changing weapons go on.
    fireWeaponsInputActive = state;
}

void playerWeaponsManager::setGeneralWeaponsInputActiveState(bool state) {
    // Gates the weapon inputs as a whole. A running hold of a single weapon ends at its next step,
    // which finds the switch off.
    generalWeaponsInputActive = state;
}

void playerWeaponsManager::setChangeWeaponsWithNumberKeysActiveState(bool state) {
    changeWeaponsWithNumberKeysActive = state;
}

void playerWeaponsManager::setChangeWeaponsWithKeysActive(bool state) {
    changeWeaponsWithKeysActive = state;
}

void playerWeaponsManager::setChangingWeaponState(bool state) {
    // While true, firing and weapon changes by input are refused.
    changingWeapon = state;
}

void playerWeaponsManager::setAimModeInputPressedState(bool state) {
    // Only records the input and leaves the aim itself unchanged; setAimWeaponState does both.
    aimModeInputPressed = state;
}

void playerWeaponsManager::disableAimModeInputPressedState() {
    aimModeInputPressed = false;
}

void playerWeaponsManager::setUsingDualWeaponsState(bool state) {
    // Changes the manager's flag alone; the weapons keep their own dual state.
    usingDualWeapon = state;
}

void playerWeaponsManager::setSelectingWeaponState(bool state) {
    usingDualWeapon = state;
}

bool playerWeaponsManager::isWeaponsModeActive() {
    return weaponsModeActive;
}

bool playerWeaponsManager::isActivateDualWeaponsEnabled() {
    return activateDualWeaponsEnabled;
}

bool playerWeaponsManager::isUsingDualWeapons() {
    return usingDualWeapon;
}

bool playerWeaponsManager::isCarryingWeaponInThirdPerson() {
    // Already true while the weapon is still on its way to the hands, so it does not prove that
    // the weapon is in position.
    return carryingWeaponInThirdPerson;
}

bool playerWeaponsManager::isAimingInThirdPerson() {
    return aimingInThirdPerson;
}

}  // namespace Velmora
