/*
 * Shows and refreshes what the player sees of the held weapon or pair: the ammo panels, the
 * reticles, the aim camera and the fields of view. HUD objects are switched through setShown,
 * which ignores null, so a missing widget is skipped. The weapons HUD has two gates,
 * weaponsHUDActive for the request and weaponsHUDCanBeActive for the permission, plus a
 * restartable coroutine that hides it after a delay. Choosing a reticle ends by telling the camera
 * whether one is visible. The flags for view, aim and pair are only read here, so they must be
 * current before these methods run.
 */
#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RawPicture.h"
#include "engine/Ui/Slider.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Player/AnimatorIK/headTrack.h"
#include "framework/Player/AnimatorIK/upperBodyRotationSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// Writes an object's state only when it changes, so that repeated calls cause no flicker.
void setShown(const Ref<SceneObject>& target, bool state) {
    // A null target is ignored, which lets callers pass optional HUD objects unchecked.
    if (target && target->active() != state) target->setActive(state);
}

// A null object counts as hidden.
bool shown(const Ref<SceneObject>& target) {
    return target && target->active();
}

// Switches the scene object that carries a UI part, not the part itself; a null part is skipped.
template <class Part>
void setPartShown(const Ref<Part>& part, bool state) {
    if (part) setShown(Ref(part->object()), state);
}

}  // namespace

// The weapons HUD

void playerWeaponsManager::enableOrDisableWeaponsHUD(bool state) {
    // Leaving here also leaves weaponsHUDActive as it was, so a weapon without a canvas HUD
    // changes neither the panels nor the remembered request.
    if (!weaponsHUD || !currentWeaponSystem || !currentWeaponSystem->weaponSettings.useCanvasHUD) return;
    // The panel that does not fit is hidden on either path, so going from a pair to a single
    // weapon leaves no stale panel behind.
    if (usingDualWeapon) {
        setShown(dualWeaponHUD, state);
        setShown(singleWeaponHUD, false);
    } else {
        setShown(dualWeaponHUD, false);
        setShown(singleWeaponHUD, state);
    }
    // Without permission the root and its timer are left alone, but the panels above and the
    // request below are still updated. enableOrDisableHUD can then bring up the right panel later.
    if (weaponsHUDCanBeActive) {
        setShown(weaponsHUD, state && weaponsHUDEnabled);
        checkDisableWeaponsHUDAfterDelay(state);
    }
    weaponsHUDActive = state;
}

// Grants or withdraws permission for the HUD root. After a call with false,
// enableOrDisableWeaponsHUD(true) prepares its panel and sets weaponsHUDActive but the root stays
// hidden; the next call with true shows it, provided weaponsHUDEnabled is set.
void playerWeaponsManager::enableOrDisableHUD(bool state) {
    if (weaponsHUDActive && weaponsHUD) {
        setShown(weaponsHUD, state && weaponsHUDEnabled);
        checkDisableWeaponsHUDAfterDelay(state);
    }
    weaponsHUDCanBeActive = state;
}

// Tells the last accepted request, not what is on screen: it stays true after the delayed hide.
bool playerWeaponsManager::isWeaponsHUDActive() {
    return weaponsHUDActive;
}

// Restarts the countdown on a show and merely cancels it on a hide. The old countdown is stopped
// first, so each show gets the full delay instead of the rest of an earlier one.
void playerWeaponsManager::checkDisableWeaponsHUDAfterDelay(bool state) {
    if (!disableWeaponsHUDAfterDelayEnabled) return;
    stopDisableWeaponsHUDAfterDelay();
    if (state) restart(disableWeaponHUDCoroutine, hideWeaponsHUDAfterDelay());
}

void playerWeaponsManager::stopDisableWeaponsHUDAfterDelay() {
    disableWeaponHUDCoroutine.stop();
}

// Leaves weaponsHUDActive true when it hides the root, so enableOrDisableHUD(true) can show it
// again as well.
Routine playerWeaponsManager::hideWeaponsHUDAfterDelay() {
    co_await seconds(delayToDisableWeaponsHUD);
    // Only the root goes: a later draw shows it again.
    setShown(weaponsHUD, false);
}

// Full refresh for a newly held weapon: name, ammo, slider range and which elements are visible.
// updateAmmo is the lighter version that touches the ammo values alone.
void playerWeaponsManager::updateWeaponHUDInfo() {
    // The name text stands for the whole HUD here: without it the texts of a pair are not
    // refreshed either.
    if (!currentWeaponNameText) return;
    // A pair that is still being changed already counts as a pair. Each hand needs both its text
    // and its firing part, so one hand can be refreshed without the other.
    if (usingDualWeapon || changingDualWeapon) {
        if (currentRightWeaponAmmoText && currentRightWeaponSystem)
            currentRightWeaponAmmoText->setText(currentRightWeaponSystem->getCurrentAmmoText());
        if (currentLeftWeaponAmmoText && currentLeftWeaponSystem)
            currentLeftWeaponAmmoText->setText(currentLeftWeaponSystem->getCurrentAmmoText());
        return;
    }
    if (!currentWeaponSystem) return;
    const weaponInfo& settings = currentWeaponSystem->weaponSettings;
    currentWeaponNameText->setText(currentWeaponSystem->getWeaponSystemName());
    if (currentWeaponAmmoText) currentWeaponAmmoText->setText(currentWeaponSystem->getCurrentAmmoText());
    if (ammoSlider) {
        // ammoPerClip is the full clip and clipSize the rounds now in it: 12 rounds in a clip of
        // 30 put the slider at 12 on a scale up to 30.
        ammoSlider->maxValue = float(settings.ammoPerClip);
        ammoSlider->setValueSilently(float(settings.clipSize));
    }
    updateElementsEnabledOnHUD();
}

// Builds the ammo text from the clip and, if wanted, the reserve. With clipSize 12 and remainAmmo
// 90 it gives "12/90", with infinite ammo "12/Inf", and "12" when showRemainAmmoText is off.
std::string playerWeaponsManager::ammoTextOf(playerWeaponSystem& firing) {
    const weaponInfo& settings = firing.weaponSettings;
    std::string text = std::to_string(settings.clipSize);
    if (showRemainAmmoText) text += settings.infiniteAmmo ? "/Inf" : "/" + std::to_string(settings.remainAmmo);
    return text;
}

// Rewrites the ammo values from the weapon settings. The text of the single weapon must exist even
// when a pair is shown, since its absence ends the method before the pair is looked at.
void playerWeaponsManager::updateAmmo() {
    if (!currentWeaponAmmoText) return;
    if (usingDualWeapon || changingDualWeapon) {
        if (currentRightWeaponAmmoText && currentRightWeaponSystem)
            currentRightWeaponAmmoText->setText(ammoTextOf(*currentRightWeaponSystem));
        if (currentLeftWeaponAmmoText && currentLeftWeaponSystem)
            currentLeftWeaponAmmoText->setText(ammoTextOf(*currentLeftWeaponSystem));
        return;
    }
    if (!currentWeaponSystem) return;
    currentWeaponAmmoText->setText(ammoTextOf(*currentWeaponSystem));
    // The slider's maximum is not touched here, so updateWeaponHUDInfo has to run after a change
    // of weapon or of clip capacity.
    if (ammoSlider) ammoSlider->setValueSilently(float(currentWeaponSystem->weaponSettings.clipSize));
}

// Applies the current weapon's own choice of visible elements. It works on the single weapon's
// widgets; the texts of a pair have no such switches here.
void playerWeaponsManager::updateElementsEnabledOnHUD() {
    if (!currentWeaponSystem) return;
    const weaponInfo& settings = currentWeaponSystem->weaponSettings;
    setPartShown(currentWeaponNameText, settings.showWeaponNameInHUD);
    setPartShown(currentWeaponIcon, settings.showWeaponIconInHUD);
    // The texture is set only for a visible icon, so a weapon that hides its icon leaves the
    // previous texture in place.
    if (currentWeaponIcon && settings.showWeaponIconInHUD) currentWeaponIcon->setTexture(settings.weaponIConHUD);
    setPartShown(ammoSlider, settings.showWeaponAmmoSliderInHUD);
    setPartShown(currentWeaponAmmoText, settings.showWeaponAmmoTextInHUD);
}

void playerWeaponsManager::setAttachmentPanelState(bool state) {
    setShown(attachmentPanel, state);
}

void playerWeaponsManager::setRightWeaponAttachmentPanelState(bool state) {
    setShown(rightAttachmentPanel, state);
}

void playerWeaponsManager::setLeftWeaponAttachmentPanelState(bool state) {
    setShown(leftAttachmentPanel, state);
}

void playerWeaponsManager::checkToUpdateInventoryWeaponAmmoText() {
    if (!currentWeaponSystem) return;
    checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey(currentWeaponSystem->getWeaponNumberKey());
}

// Refreshes the quick access slot that belongs to a number key, if picked weapons are stored in
// the inventory and its slots are set to be always shown. The ammo test reads the current weapon,
// whichever key is passed.
void playerWeaponsManager::checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey(int currentWeaponNumberKey) {
    if (!storePickedWeaponsOnInventory || !playerInventoryManager || !currentWeaponSystem) return;
    if (!currentWeaponSystem->weaponSettings.weaponUsesAmmo) return;
    if (!playerInventoryManager->isShowWeaponSlotsAlwaysActive()) return;
    // Number keys count from 1 and slots from 0, so key 3 refreshes slot 2.
    playerInventoryManager->updateQuickAccesSlotAmount(currentWeaponNumberKey - 1);
}

// The weapon cursor and its reticles

void playerWeaponsManager::enableOrDisableGeneralWeaponCursor(bool state) {
    // Without the weapon cursor in use it is only ever hidden.
    setShown(weaponCursor, state && weaponCursorActive);
}

void playerWeaponsManager::enableOrDisableRegularWeaponCursor(bool state) {
    setShown(weaponCursorRegular, state);
}

// Chooses the visible reticle from view, aim, sight and the weapon's settings. The value is a
// wish: in several branches the weapon's own reticle settings decide instead.
void playerWeaponsManager::enableOrDisableWeaponCursor(bool value) {
    // With the weapon cursor out of use nothing is switched; the camera is just told that no
    // reticle is shown.
    if (!weaponCursorActive) {
        playerCameraManager->checkUpdateReticleActiveState(false);
        return;
    }
    if (!weaponCursorRegular) return;
    const bool weaponKnown = currentIKWeapon && currentIKWeapon->weaponSystemManager;
    // Both wishes come from currentIKWeapon, also for a pair, and are false when no weapon with a
    // firing part is known.
    const bool wantsAimReticle = weaponKnown && currentIKWeapon->isUseReticleOnAimingEnabled();
    const bool wantsReticle = weaponKnown && currentIKWeapon->isUseReticleEnabled();

    // Third person uses the regular reticle alone. When not aiming, the weapon's reticle setting
    // replaces the value just written, unless a custom reticle takes over.
    if (carryingWeaponInThirdPerson) {
        setShown(weaponCursorRegular, value);
        setShown(weaponCursorAimingInFirstPerson, false);
        if (aimingInThirdPerson)
            checkRegularCustomWeaponReticle(weaponCursorRegular, wantsAimReticle && value, wantsAimReticle);
        else
            checkRegularCustomWeaponReticle(weaponCursorRegular, wantsReticle, wantsReticle);
    } else if (!carryingWeaponInFirstPerson) {
        setShown(weaponCursorRegular, value);
        setShown(weaponCursorAimingInFirstPerson, value);
        checkRegularCustomWeaponReticle(weaponCursorRegular, value, false);
    } else if (aimingInFirstPerson) {
        // For a pair, one weapon using its sight is enough.
        const bool sightInUse = usingDualWeapon ? (currentRightWeaponSystem && currentRightWeaponSystem->usingSight) ||
                                                      (currentLeftWeaponSystem && currentLeftWeaponSystem->usingSight)
                                                : currentWeaponSystem && currentWeaponSystem->usingSight;
        // An active sight hides both plain reticles, whatever value was passed.
        if (sightInUse) {
            setShown(weaponCursorAimingInFirstPerson, false);
            setShown(weaponCursorRegular, false);
        } else {
            if (wantsAimReticle) {
                setShown(weaponCursorAimingInFirstPerson, value);
                checkRegularCustomWeaponReticle(weaponCursorAimingInFirstPerson, value, true);
            } else {
                checkRegularCustomWeaponReticle(weaponCursorAimingInFirstPerson, false, false);
            }
            setShown(weaponCursorRegular, false);
        }
    } else {
        // First person without aiming ignores the value: the regular reticle is switched on, and
        // the next call then hides or replaces it according to the weapon.
        setShown(weaponCursorAimingInFirstPerson, false);
        setShown(weaponCursorRegular, true);
        checkRegularCustomWeaponReticle(weaponCursorRegular, wantsReticle, wantsReticle);
    }

    // The mark for a blocked shot goes once neither plain reticle is visible. A custom reticle
    // does not count here, because it hides the plain one it replaces.
    if (!shown(weaponCursorRegular) && !shown(weaponCursorAimingInFirstPerson) && shown(weaponCursorUnableToShoot))
        setShown(weaponCursorUnableToShoot, false);
    // Must come last, since it reads the visibility that the branches above have just written.
    checkIfAnyReticleActive();
}

// Shows either the plain cursor passed in or the weapon's custom reticle in its place, never both.
// Without a firing part it changes nothing.
void playerWeaponsManager::checkRegularCustomWeaponReticle(Ref<SceneObject> cursorToCheck, bool state,
                                                           bool weaponReticleActive) {
    const Ref<playerWeaponSystem> weapon = usingDualWeapon ? currentRightWeaponSystem : currentWeaponSystem;
    if (!weapon) return;
    // A pair uses the right weapon's custom reticle even when weaponReticleActive is false; a
    // single weapon needs both conditions.
    const bool custom = (weaponReticleActive && weapon->useCustomReticleEnabled()) ||
                        (usingDualWeapon && weapon->useCustomReticleEnabled());
    if (!custom) {
        setShown(weaponCustomReticle, false);
        setShown(cursorToCheck, state);
        return;
    }
    // Hiding a custom reticle leaves the plain cursor as the caller set it.
    if (!state) {
        setShown(weaponCustomReticle, false);
        return;
    }
    setShown(weaponCustomReticle, true);
    setShown(cursorToCheck, false);
    if (!weaponCustomReticle) return;
    if (const Ref<RawPicture> image = weaponCustomReticle->getComponent<RawPicture>()) {
        const bool aiming = aimingInThirdPerson || aimingInFirstPerson;
        // The aim picture needs both the weapon's setting and an aim in either view; otherwise the
        // regular picture is used.
        image->setTexture(weapon->weaponSettings.useAimCustomReticle && aiming ? weapon->getAimCustomReticle()
                                                                               : weapon->getRegularCustomReticle());
    }
}

void playerWeaponsManager::checkIfAnyReticleActive() {
    if (!weaponCursor) return;
    // The reticles count only while weaponCursor itself is active, whereas the mark for a blocked
    // shot counts on its own.
    const bool reticleShown =
        weaponCursor->active() &&
        (shown(weaponCursorRegular) || shown(weaponCursorAimingInFirstPerson) || shown(weaponCustomReticle));
    playerCameraManager->checkUpdateReticleActiveState(reticleShown || shown(weaponCursorUnableToShoot));
}

// Swaps the reticles for the mark of a blocked muzzle and back.
void playerWeaponsManager::enableOrDisableWeaponCursorUnableToShoot(bool state) {
    if (!weaponCursorRegular) return;
    if (state && usingDualWeapon) {
        // A pair is blocked only when both muzzles are.
        const bool bothBlocked = currentRightIKWeapon && currentRightIKWeapon->surfaceDetected && currentLeftIkWeapon &&
                                 currentLeftIkWeapon->surfaceDetected;
        if (!bothBlocked) return;
    }
    // The visibility is saved before hiding; read afterwards, it would be false and the release
    // would have nothing to restore.
    if (state) {
        weaponCursorRegularPreviouslyEnabled = shown(weaponCursorRegular);
        weaponCursorAimingInFirstPersonPreviouslyEnabled = shown(weaponCursorAimingInFirstPerson);
        setShown(weaponCursorRegular, false);
        setShown(weaponCursorAimingInFirstPerson, false);
        setShown(weaponCustomReticle, false);
    } else {
        setShown(weaponCursorRegular, weaponCursorRegularPreviouslyEnabled);
        setShown(weaponCursorAimingInFirstPerson, weaponCursorAimingInFirstPersonPreviouslyEnabled);
        // The restored state may be out of date, so the reticle is chosen again for the view and
        // aim at the moment of release.
        enableOrDisableWeaponCursor(true);
    }
    // These settings govern the mark alone: the reticles have been hidden above even if the
    // current view shows no mark.
    const bool viewAllowsIt = (useWeaponCursorUnableToShootThirdPerson && carryingWeaponInThirdPerson) ||
                              (useWeaponCursorUnableToShootFirstPerson && carryingWeaponInFirstPerson);
    setShown(weaponCursorUnableToShoot, state && viewAllowsIt);
}

// Does nothing while locked, which spares the menu and HUD changes that lockOrUnlockCursor makes
// on each call.
void playerWeaponsManager::lockCursorAgain() {
    if (!cursorLocked) lockOrUnlockCursor(true);
}

void playerWeaponsManager::enableOrDisableWeaponsCamera(bool state) {
    if (!weaponsCamera) return;
    if (weaponsCamera->enabled() != state) weaponsCamera->setEnabled(state);
}

// Carries the start or end of an aim to the camera, the player controller and then the head or
// upper body.
void playerWeaponsManager::activateOrDeactivateAimMode(bool state) {
    if (state) {
        // A free-fire aim leaves the camera alone unless asked to aim it too.
        const bool freeFireAim = canFireWeaponsWithoutAiming && aimingWeaponFromShooting;
        // An aim that comes from shooting still reaches the controller and the body below, even
        // when the camera stays as it is.
        if (!freeFireAim || useAimCameraOnFreeFireMode) {
            checkUseCustomCameraStateOnAim();
            playerCameraManager->activateAiming();
        }
    } else {
        playerCameraManager->deactivateAiming();
    }
    playerManager->enableOrDisableAiminig(state);

    if (ignoreUpperBodyRotationSystem) {
        if (headTrackManager) headTrackManager->setHeadTrackActiveWhileAimingState(state);
        return;
    }
    if (!upperBodyRotationManager) return;
    upperBodyRotationSystem& upperBody = *upperBodyRotationManager;
    // The points are handed over before the pause check, so a paused upper body system still knows
    // the current weapon's points.
    if (!playerCameraManager->isFirstPersonActive()) handRotationPointsToUpperBody(upperBody);
    if (pauseUpperBodyRotationSystemActive) return;
    checkSetExtraRotationCoroutine(state);
    upperBody.enableOrDisableIKUpperBody(state);
    upperBody.setCurrentBodyRotation(extraRotation);
    checkUpperBodyRotationSystemValues(state);
}

// Gives the upper body the points it turns the weapon about. Each weapon used here must have its
// third person settings, as they are read without a null check.
void playerWeaponsManager::handRotationPointsToUpperBody(upperBodyRotationSystem& upperBody) {
    if (usingDualWeapon) {
        for (const Ref<IKWeaponSystem>& weapon : {currentRightIKWeapon, currentLeftIkWeapon}) {
            if (!weapon) continue;
            const IKWeaponInfo& view = *weapon->thirdPersonWeaponInfo;
            // A weapon of a pair without a rotation point is skipped, and that hand keeps the
            // point it had.
            if (!view.useWeaponRotationPoint) continue;
            const bool right = weapon == currentRightIKWeapon;
            const dualWeaponInfo& hand = right ? view.rightHandDualWeaopnInfo : view.leftHandDualWeaponInfo;
            // The hand's own point wins if enabled; otherwise both hands use the weapon's general
            // point.
            const Ref<Transform> point =
                hand.useDualRotationPoint ? hand.weaponRotationPoint : view.weaponRotationPoint;
            if (right)
                upperBody.setCurrentRightWeaponRotationPoint(point, view.rotationPointInfo, 1);
            else
                upperBody.setCurrentLeftWeaponRotationPoint(point, view.rotationPointInfo, 1);
        }
        upperBody.setUsingDualWeaponState(true);
    } else {
        // A single weapon without a rotation point leaves the upper body's points as they are.
        if (!currentIKWeaponLocated || !currentIKWeapon->thirdPersonWeaponInfo->useWeaponRotationPoint) return;
        const IKWeaponInfo& view = *currentIKWeapon->thirdPersonWeaponInfo;
        upperBody.setCurrentWeaponRotationPoint(view.weaponRotationPoint, view.rotationPointInfo, 1);
        upperBody.setUsingDualWeaponState(false);
    }
    upperBody.setUsingWeaponRotationPointState(true);
}

// Brings the camera's look-at state in line with aimingInThirdPerson, so that flag must be set
// before the call, at the start and at the end of an aim.
void playerWeaponsManager::setAimAssistInThirdPersonState() {
    if (!useAimAssistInThirdPerson) return;
    playerCamera& rig = *playerCameraManager;
    const bool free = rig.isCameraTypeFree();
    // The state is left alone only if all of this holds: the keep setting is on, the camera is
    // free, the aim input is not pressed, and the player is aiming or already looking at a target.
    const bool refresh = !keepLookAtTargetActiveWhenFiringWithoutAiming || aimModeInputPressed ||
                         (!aimingInThirdPerson && !rig.isPlayerLookingAtTarget()) || !free;
    if (!refresh) return;
    if (free) {
        rig.setLookAtTargetSpeedValue(aimAssistLookAtTargetSpeed);
        rig.setLookAtTargetEnabledStateDuration(true, rig.timeToStopAimAssist, true);
    }
    rig.setCurrentLockedCameraCursor(aimingInThirdPerson ? cursorRectTransform : Ref<Widget>{});
    rig.setMaxDistanceToCameraCenter(useMaxDistanceToCameraCenterAimAssist, maxDistanceToCameraCenterAimAssist);
    if (!free && useAimAssistInLockedCamera) rig.setLookAtTargetOnLockedCameraState();
    rig.setLookAtTargetState(aimingInThirdPerson, {});
    rig.disableStrafeModeActivateFromNoTargetsFoundActive();
}

void playerWeaponsManager::setAimAssistInFirstPersonState() {
    if (!useAimAssistInFirstPerson) return;
    playerCamera& rig = *playerCameraManager;
    // When the aim ends while the player is looking at a target, the look-at is not switched off
    // here.
    if (!aimingInFirstPerson && rig.isPlayerLookingAtTarget()) return;
    if (rig.isCameraTypeFree()) {
        rig.setLookAtTargetSpeedValue(aimAssistLookAtTargetSpeed);
        rig.setLookAtTargetEnabledStateDuration(true, rig.timeToStopAimAssist, true);
    }
    rig.setMaxDistanceToCameraCenter(useMaxDistanceToCameraCenterAimAssist, maxDistanceToCameraCenterAimAssist);
    rig.setLookAtTargetState(aimingInFirstPerson, {});
}

// The fields of view

Ref<IKWeaponSystem> playerWeaponsManager::fovWeapon() {
    // A pair takes its field of view settings from the right weapon. The result may be null, so
    // callers check it.
    return usingDualWeapon ? currentRightIKWeapon : currentIKWeapon;
}

void playerWeaponsManager::changeCameraFov(bool increaseFov) {
    // Running is ended first because that sets the main camera back to its original field of view;
    // done later, it would overwrite the aim value set below.
    disablePlayerRunningState();
    playerCameraManager->disableZoom();
    const Ref<IKWeaponSystem> weapon = fovWeapon();
    if (!weapon) return;
    const float speed = weapon->aimFovSpeed;
    playerCameraManager->setMainCameraFov(increaseFov ? weapon->aimFovValue : originalFov, speed);
    // The weapons camera returns to its original value both when aiming starts and when it ends.
    // The exact comparison works because the coroutine finishes on the target itself.
    if (weaponsCameraLocated && weaponsCamera && weaponsCamera->fieldOfView != originalWeaponsCameraFov)
        changeWeaponsCameraFov(false, originalWeaponsCameraFov, speed);
}

// The target counts only when increaseFov is true; otherwise the camera goes to its original
// value. A move already under way is replaced.
void playerWeaponsManager::changeWeaponsCameraFov(bool increaseFov, float targetFov, float speed) {
    restart(cameraFovCoroutine, moveWeaponsCameraFov(increaseFov ? targetFov : originalWeaponsCameraFov, speed));
}

// Moves the field of view by speed times the frame time until it reaches the target. From 60 to 55
// with a step of 2 it passes 58 and 56, then lands on 55 because the remaining 1 is within a step.
// The speed must be above zero, or the loop does not end by itself.
Routine playerWeaponsManager::moveWeaponsCameraFov(float targetFov, float speed) {
    if (!weaponsCameraLocated || !weaponsCamera) co_return;
    while (weaponsCamera->fieldOfView != targetFov) {
        const float step = speed * Time::delta();
        const float difference = targetFov - weaponsCamera->fieldOfView;
        weaponsCamera->fieldOfView =
            std::abs(difference) <= step ? targetFov : weaponsCamera->fieldOfView + std::copysign(step, difference);
        co_await nextFrame();
    }
}

// Leaves the camera at whatever value it has reached.
void playerWeaponsManager::stopChangeWeaponsCameraFovCoroutine() {
    cameraFovCoroutine.stop();
}

// Starts or ends the changed field of view for running. The weapon must not be null; it receives
// the running flag before a pair switches to the right weapon for the settings.
void playerWeaponsManager::setPlayerRunningState(bool state, Ref<IKWeaponSystem> IKWeaponToUse) {
    IKWeaponToUse->playerRunning = state;
    playerRunningWithNewFov = state;
    // A pair runs with the right weapon's settings.
    if (usingDualWeapon && currentRightIKWeapon) IKWeaponToUse = currentRightIKWeapon;
    const IKWeaponInfo& firstPerson = *IKWeaponToUse->firstPersonWeaponInfo;
    if (!state) {
        playerCameraManager->setMainCameraFov(playerCameraManager->getOriginalCameraFov(), firstPerson.changeFovSpeed);
        return;
    }
    playerCameraManager->setMainCameraFov(firstPerson.newFovOnRun, firstPerson.changeFovSpeed);
    // Zoom does not last into a run: it is switched off and the weapons camera returns to its
    // original value.
    if (playerCameraManager->isUsingZoom()) {
        changeWeaponsCameraFov(true, originalWeaponsCameraFov, IKWeaponToUse->aimFovSpeed);
        playerCameraManager->disableZoom();
    }
}

void playerWeaponsManager::disablePlayerRunningState() {
    const Ref<IKWeaponSystem> weapon = fovWeapon();
    if (weapon && weapon->playerRunning) setPlayerRunningState(false, weapon);
}

// Needs no weapon, as it takes the speed from the camera. The weapon's own playerRunning flag
// stays as it is, unlike with setPlayerRunningState(false).
void playerWeaponsManager::resetPlayerRunningState() {
    playerRunningWithNewFov = false;
    playerCameraManager->setMainCameraFov(playerCameraManager->getOriginalCameraFov(), playerCameraManager->zoomSpeed);
}

bool playerWeaponsManager::isPlayerRunningWithNewFov() {
    return playerRunningWithNewFov;
}

}  // namespace Velmora
