/*
 * Switches between first and third person and picks the camera state that fits the view, the
 * stance and the aim side. firstPersonActive, crouching, aimingInThirdPerson and aimSide are the
 * shared inputs: methods update them, then pass the matching state name to setCameraState(). A
 * full switch goes through changeCameraView(), which also informs the head bob, player, powers,
 * gravity and weapons managers. Flags must be set before a name is chosen, because aimStateName()
 * and updatePlayerStatesToView() read them directly.
 */
#include "engine/Scene/Scene.h"
#include "framework/Camera/headBob.h"
#include "framework/Camera/playerCamera.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/Gravity/gravitySystem.h"
#include "framework/Others/ScannerSystem/scannerSystem.h"
#include "framework/Player/characterStateIconSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Powers/otherPowers.h"
#include "framework/Weapons/playerWeaponsManager.h"

// First and third person, the aim states and the aim side.

namespace Velmora {

using namespace engine;

// --- The view ---

void playerCamera::changeCameraView() {
    firstPersonActive = !firstPersonActive;
    if (firstPersonActive) {
        activateFirstPersonCamera();
    } else {
        deactivateFirstPersonCamera();
    }
    setFirstOrThirdHeadBobView(firstPersonActive);
    if (playerControllerManager) playerControllerManager->setLastTimeMoved();
    if (powersManager) powersManager->changeCameraToThirdOrFirstView(firstPersonActive);
    if (gravityManager) gravityManager->changeCameraView(firstPersonActive);
    if (weaponsManager) weaponsManager->setCurrentWeaponsParent(firstPersonActive);
}

// Refuses while the player aims in third person or the scanner mode is on. The overload with a
// bool skips both tests and only avoids switching to the view already in use.
void playerCamera::changeCameraToThirdOrFirstView() {
    if (playerControllerManager && playerControllerManager->isPlayerAimingInThirdPerson()) return;
    if (scannerManager && scannerManager->scannerModeIsActivated) return;
    changeCameraView();
}

void playerCamera::changeCameraToThirdOrFirstView(bool state) {
    if (state != firstPersonActive) changeCameraView();
}

// Sets the flag itself, so it also works when called directly. Such a call does not inform the
// head bob, powers, gravity and weapons managers, which only changeCameraView() does.
void playerCamera::activateFirstPersonCamera() {
    firstPersonActive = true;
    setCameraState(crouching ? defaultFirstPersonCrouchStateName : defaultFirstPersonStateName);
    updatePlayerStatesToView();
}

void playerCamera::deactivateFirstPersonCamera() {
    firstPersonActive = false;
    setCameraState(crouching ? defaultThirdPersonCrouchStateName : defaultThirdPersonStateName);
    updatePlayerStatesToView();
}

void playerCamera::activateFirstPersonCameraEditor() {
    // The flag is up just for this call. It makes updatePlayerStatesToView() skip the grabbed
    // object, the ground raycast and the writing of the ground state.
    changingCameraViewOnEditor = true;
    activateFirstPersonCamera();
    changingCameraViewOnEditor = false;
}

void playerCamera::deactivateFirstPersonCameraEditor() {
    changingCameraViewOnEditor = true;
    deactivateFirstPersonCamera();
    changingCameraViewOnEditor = false;
}

// Brings the player in line with firstPersonActive, which must already hold the new view. Managers
// that aren't assigned are skipped.
void playerCamera::updatePlayerStatesToView() {
    playerController* controller = playerControllerManager.get();
    if (controller) controller->checkAnimatorIsEnabled(firstPersonActive);
    if (characterStateIconManager) characterStateIconManager->checkCharacterStateIconForViewChange();
    if (controller) controller->setFootStepManagerState(firstPersonActive);

    // Starts from the camera's own flag and is replaced by a fresh raycast when there is a
    // controller and the change is not made in the editor.
    bool onGroundNow = onGround;
    if (!changingCameraViewOnEditor) {
        if (grabObjectsManager) grabObjectsManager->checkPhysicalObjectGrabbedPosition(firstPersonActive);
        if (controller) {
            onGroundNow = controller->checkIfPlayerOnGroundWithRaycast();
            controller->setOnGroundState(onGroundNow);
            controller->setOnGroundAnimatorIDValueWithoutCheck(onGroundNow);
        }
    }
    if (controller) {
        controller->setFirstPersonViewActiveState(firstPersonActive);
        controller->setCharacterMeshObjectState(!firstPersonActive);
    }

    if (useEventOnThirdFirstPersonViewChange) {
        if (firstPersonActive) {
            setFirstPersonEvent();
        } else {
            setThirdPersonEvent();
        }
    }
    // Custom aim states don't outlive a change of view unless they are paused, so the next aim
    // uses the default names again.
    if (!useCustomThirdPersonAimActivePaused) {
        useCustomThirdPersonAimActive = false;
        useCustomThirdPersonAimCrouchActive = false;
    }
    if (!changingCameraViewOnEditor && controller) {
        // Writes the ground state again now that the view calls and events have run, reusing the
        // result from above instead of casting a second ray.
        controller->setOnGroundState(onGroundNow);
        controller->setOnGroundAnimatorIDValueWithoutCheck(onGroundNow);
    }
    // Comes after the view is settled, because the reticle's visibility depends on
    // firstPersonActive.
    updateReticleActive();
}

// Only raises the event for the chosen view; firstPersonActive is not changed here. That is why
// toggleViewOnEditor() passes the opposite of the flag.
void playerCamera::setFirstOrThirdPersonInEditor(bool state) {
    if (state) {
        setFirstPersonInEditorEvent();
    } else {
        setThirdPersonInEditorEvent();
    }
}

void playerCamera::setFirstPersonInEditor() {
    setFirstOrThirdPersonInEditor(true);
}

void playerCamera::setThirdPersonInEditor() {
    setFirstOrThirdPersonInEditor(false);
}

void playerCamera::toggleViewOnEditor() {
    setFirstOrThirdPersonInEditor(!firstPersonActive);
}

void playerCamera::setFirstOrThirdHeadBobView(bool state) {
    if (headBobManager) headBobManager->setFirstOrThirdHeadBobView(state);
}

void playerCamera::inputChangeCameraView() {
    if (playerIsBusy()) return;
    if (playerControllerManager && !playerControllerManager->canPlayerMove()) return;

    // A temporary locked view counts as locked here, even if the camera type is still free.
    if (isCameraTypeFree() && !temporalCameraViewToLockedCameraActive) {
        if (changeCameraViewEnabled) {
            if (weaponsManager && weaponsManager->editingWeapon) return;
            // One input serves two purposes. While the player aims in third person, the first call
            // may swap the side and the second refuses; when not aiming, the first returns early
            // and the second toggles the view.
            changeAimSide();
            changeCameraToThirdOrFirstView();
        } else {
            changeAimSide();
        }
        return;
    }
    switchLockedZoneViewByInput();
}

void playerCamera::changeTypeView() {
    changeAimSide();
    changeCameraToThirdOrFirstView();
}

void playerCamera::enableOrDisableAllChangeCameraEnabledView(bool state) {
    changeCameraViewEnabled = state;
    moveCameraPositionWithMouseWheelActive = state;
}

// Undoes enableOrDisableAllChangeCameraEnabledView() by restoring the two saved settings, which
// need not be equal to each other.
void playerCamera::setOriginalAllChangeCameraViewEnabledState() {
    changeCameraViewEnabled = originalChangeCameraViewEnabled;
    moveCameraPositionWithMouseWheelActive = originalMoveCameraPositionWithMouseWheelActive;
}

// --- Crouching ---

void playerCamera::crouch(bool isCrouching) {
    // A camera that is not free keeps its state, but the stance is still recorded below for later
    // choices.
    if (isCameraTypeFree()) {
        if (isCrouching) {
            setCameraState(firstPersonActive ? defaultFirstPersonCrouchStateName : defaultThirdPersonCrouchStateName);
        } else {
            setCameraState(firstPersonActive ? defaultFirstPersonStateName : defaultThirdPersonStateName);
        }
    }
    // Has to be set before activateAiming(), since aimStateName() reads it. For a player who
    // crouches while aiming with a free camera, the crouch state selected above then gives way to
    // the crouched aim state.
    crouching = isCrouching;
    if (!firstPersonActive && aimingInThirdPerson) activateAiming();
}

// --- Aiming ---

const std::string& playerCamera::aimStateName(sideToAim side) const {
    if (side == sideToAim::Right) {
        if (crouching)
            return useCustomThirdPersonAimCrouchActive ? customDefaultThirdPersonAimRightCrouchStateName
                                                       : defaultThirdPersonAimRightCrouchStateName;
        return useCustomThirdPersonAimActive ? customDefaultThirdPersonAimRightStateName
                                             : defaultThirdPersonAimRightStateName;
    }
    if (crouching)
        return useCustomThirdPersonAimCrouchActive ? customDefaultThirdPersonAimLeftCrouchStateName
                                                   : defaultThirdPersonAimLeftCrouchStateName;
    return useCustomThirdPersonAimActive ? customDefaultThirdPersonAimLeftStateName
                                         : defaultThirdPersonAimLeftStateName;
}

void playerCamera::activateAiming() {
    aimingInThirdPerson = true;
    if (!isCameraTypeFree()) {
        setCameraState(defaultLockedCameraStateName);
        // The locked state has no aim sides, so custom aim names are dropped here unless they are
        // paused.
        if (!useCustomThirdPersonAimActivePaused) {
            useCustomThirdPersonAimActive = false;
            useCustomThirdPersonAimCrouchActive = false;
        }
    } else {
        setCameraState(aimStateName(aimSide));
    }
    calibrateAccelerometer();
}

void playerCamera::deactivateAiming() {
    aimingInThirdPerson = false;
    // Ending the aim also ends the custom names, so they must be set again before the next aim
    // unless they are paused.
    if (!useCustomThirdPersonAimActivePaused) {
        useCustomThirdPersonAimActive = false;
        useCustomThirdPersonAimCrouchActive = false;
    }
    if (!isCameraTypeFree()) {
        setCameraState(defaultLockedCameraStateName);
    } else if (crouching) {
        setCameraState(defaultThirdPersonCrouchStateName);
    } else {
        setCameraState(defaultThirdPersonStateName);
    }
}

void playerCamera::setAimModeSide(bool state) {
    // Negating the enum value flips the side, which relies on Right being 1 and Left being -1:
    // from Right, 1 becomes -1 and gives Left; from Left, -1 becomes 1 and gives Right. With state
    // false the side stays and only the powers manager is told about it.
    const int side = state ? -static_cast<int>(aimSide) : static_cast<int>(aimSide);
    aimSide = side == 1 ? sideToAim::Right : sideToAim::Left;
    if (state) setCameraState(aimStateName(aimSide));
    if (powersManager) powersManager->setAimModeSide(aimSide == sideToAim::Right);
}

void playerCamera::changeAimSide() {
    if (!changeCameraSideActive || firstPersonActive) return;
    if (!playerControllerManager || !playerControllerManager->isPlayerAimingInThirdPerson()) return;
    // The side is kept while the aim comes from shooting, or while it is being held afterwards.
    if (checkToKeepAfterAimingFromShooting || aimingFromShooting) return;
    setAimModeSide(true);
}

// Applies the state for a side, 1 for right and any other number for left, without storing it in
// aimSide. The next activateAiming() with a free camera therefore returns to the stored side.
void playerCamera::changeAimSide(int value) {
    setCameraState(aimStateName(value == 1 ? sideToAim::Right : sideToAim::Left));
}

void playerCamera::setUseCustomThirdPersonAimActiveState(
    bool state, const std::string& newCustomDefaultThirdPersonAimRightStateName,
    const std::string& newCustomDefaultThirdPersonAimLeftStateName) {
    // Only stores the choice. The names take effect when aimStateName() is next asked, so set them
    // before activateAiming().
    useCustomThirdPersonAimActive = state;
    if (!state) return;
    // An empty name falls back to the default for that side, so a caller can customise one side
    // alone.
    customDefaultThirdPersonAimRightStateName = newCustomDefaultThirdPersonAimRightStateName.empty()
                                                    ? defaultThirdPersonAimRightStateName
                                                    : newCustomDefaultThirdPersonAimRightStateName;
    customDefaultThirdPersonAimLeftStateName = newCustomDefaultThirdPersonAimLeftStateName.empty()
                                                   ? defaultThirdPersonAimLeftStateName
                                                   : newCustomDefaultThirdPersonAimLeftStateName;
}

void playerCamera::setUseCustomThirdPersonAimCrouchActiveState(
    bool state, const std::string& newCustomDefaultThirdPersonAimRightStateName,
    const std::string& newCustomDefaultThirdPersonAimLeftStateName) {
    useCustomThirdPersonAimCrouchActive = state;
    if (!state) return;
    customDefaultThirdPersonAimRightCrouchStateName = newCustomDefaultThirdPersonAimRightStateName.empty()
                                                          ? defaultThirdPersonAimRightCrouchStateName
                                                          : newCustomDefaultThirdPersonAimRightStateName;
    customDefaultThirdPersonAimLeftCrouchStateName = newCustomDefaultThirdPersonAimLeftStateName.empty()
                                                         ? defaultThirdPersonAimLeftCrouchStateName
                                                         : newCustomDefaultThirdPersonAimLeftStateName;
}

// --- Moving the camera away ---

void playerCamera::moveAwayCamera() {
    // Moving away is a feature of the free third-person view outside aiming; elsewhere it would
    // replace a state that is in use.
    if (!isCameraTypeFree() || aimingInThirdPerson || firstPersonActive) return;
    if (playerControllerManager && playerControllerManager->isPlayerOnZeroGravityMode()) return;
    // The controller is asked to change the stance, then crouching is read again. If the player is
    // still crouched, for instance because there is no controller to ask, the camera stays where
    // it is.
    if (crouching && playerControllerManager) playerControllerManager->crouch();
    if (crouching) return;
    // Works as a toggle on the name of the active state: from the away state it goes back to the
    // default third-person state, and from any other state it moves away.
    setCameraState(currentStateName == defaultMoveCameraAwayStateName ? defaultThirdPersonStateName
                                                                      : defaultMoveCameraAwayStateName);
}

void playerCamera::inputMoveCamerAway() {
    if (cameraActionsInputEnabled && isCameraTypeFree() && cameraCanBeUsed && settings.moveAwayCameraEnabled)
        moveAwayCamera();
}

}  // namespace Velmora
