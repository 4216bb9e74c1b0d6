/*
 * Changes the camera's field of view for zooming, running and timed effects, and keeps the
 * rotation speeds, scanner and weapons camera in step. Most requests end in setMainCameraFov(),
 * which replaces the changes under way with a coroutine that moves the value a little each frame.
 * The limits come from currentState: minFovValue for the zoom, maxFovValue for the wide view and
 * initialFovValue for the way back. usingZoomOn is the shared record of the zoom, so code that
 * depends on it must read it before disableZoom() clears it.
 */
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Others/ScannerSystem/scannerSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/playerWeaponsManager.h"

// The zoom, the run field of view and the timed changes of the field of view.

namespace Velmora {

using namespace engine;

namespace {

// A missing controller counts as not aiming, so the camera can still zoom without one.
bool aimingInFirstPerson(const Ref<playerController>& controller) {
    return controller && controller->isPlayerAimingInFirstPerson();
}

}  // namespace

// --- Zoom ---

void playerCamera::setZoom(bool state) {
    // Leaves before usingZoomOn changes, so a refused request doesn't make the camera believe that
    // it is zoomed.
    if (aimingInFirstPerson(playerControllerManager)) return;

    usingZoomOn = state;
    const float target = state ? currentState.minFovValue : currentState.initialFovValue;
    setMainCameraFov(target, zoomSpeed);

    // Only the speeds of the current view are replaced. Zooming out restores the original values,
    // not those in force just before the zoom.
    if (firstPersonActive) {
        firstPersonVerticalRotationSpeed =
            state ? firstPersonVerticalRotationSpeedZoomIn : originalFirstPersonVerticalRotationSpeed;
        firstPersonHorizontalRotationSpeed =
            state ? firstPersonHorizontalRotationSpeedZoomIn : originalFirstPersonHorizontalRotationSpeed;
    } else {
        thirdPersonVerticalRotationSpeed =
            state ? thirdPersonVerticalRotationSpeedZoomIn : originalThirdPersonVerticalRotationSpeed;
        thirdPersonHorizontalRotationSpeed =
            state ? thirdPersonHorizontalRotationSpeedZoomIn : originalThirdPersonHorizontalRotationSpeed;
    }
    checkCurrentRotationSpeed();

    setScannerManagerState(state);
    // The weapons seen in first person have a field of view of their own, so it gets the same
    // target and speed to stay matched with the main view.
    if (weaponsManager && weaponsManager->carryingWeaponInFirstPerson)
        weaponsManager->changeWeaponsCameraFov(usingZoomOn, target, zoomSpeed);
}

void playerCamera::inputZoom() {
    if (!cameraActionsInputEnabled) return;
    if (!isCameraTypeFree()) {
        toggleLockedZoneZoom();
        return;
    }
    // The settings are tested here and not in setZoom(), so turning zoomEnabled off blocks this
    // input but not a direct call to setZoom().
    if (cameraCanBeUsed && settings.zoomEnabled) setZoom(!usingZoomOn);
}

// Clears the zoom without touching the field of view, so the caller has to set that itself, as
// changeCameraFov() does. Does nothing if no zoom is active.
void playerCamera::disableZoom() {
    if (!usingZoomOn) return;
    usingZoomOn = false;
    setOriginalRotationSpeed();
    checkCurrentRotationSpeed();
    setScannerManagerState(false);
}

// Changes just the flag and the scanner; field of view and rotation speeds stay as they are.
void playerCamera::setUsingZoomOnValue(bool state) {
    usingZoomOn = state;
    setScannerManagerState(state);
}

void playerCamera::setZoomStateDuration(bool currentState, float duration, bool nextState) {
    restart(zoomStateDurationCoroutine, setZoomStateDurationRoutine(currentState, duration, nextState));
}

Routine playerCamera::setZoomStateDurationRoutine(bool currentState, float duration, bool nextState) {
    settings.zoomEnabled = currentState;
    co_await seconds(duration);
    // Whatever nextState is, the camera is told to zoom out when the time is up. From then on
    // nextState decides whether the player's input may zoom.
    setZoom(false);
    settings.zoomEnabled = nextState;
}

// Sets the speeds of the current view only. They last until something else writes them, such as
// setZoom(), which puts in the zoom or original values.
void playerCamera::changeRotationSpeedValue(float vertical, float horizontal) {
    if (firstPersonActive) {
        firstPersonVerticalRotationSpeed = vertical;
        firstPersonHorizontalRotationSpeed = horizontal;
    } else {
        thirdPersonVerticalRotationSpeed = vertical;
        thirdPersonHorizontalRotationSpeed = horizontal;
    }
    checkCurrentRotationSpeed();
}

// --- The run field of view ---

void playerCamera::changeCameraFov(bool state) {
    if (pauseChangeCameraFovActive || !settings.enableMoveAwayInAir) return;
    if (aimingInFirstPerson(playerControllerManager)) return;
    if (weaponsManager && weaponsManager->playerRunningWithNewFov) return;

    // Despite its name, this records whether the wide view for running is requested.
    usingZoomOff = state;
    const float target = state ? currentState.maxFovValue : currentState.initialFovValue;
    float speed = fovChangeSpeed;
    // Coming from a zoom, the change runs at the zoom's speed, and the weapons camera is sent to
    // the same target.
    if (usingZoomOn) {
        speed = zoomSpeed;
        if (weaponsManager && weaponsManager->carryingWeaponInFirstPerson)
            weaponsManager->changeWeaponsCameraFov(false, target, zoomSpeed);
    }
    setMainCameraFov(target, speed);
    // Must stay last: it clears usingZoomOn, which the choice of speed above depends on. It
    // doesn't disturb the change just started, since it leaves the field of view alone.
    disableZoom();
}

// --- Timed changes of the field of view ---

void playerCamera::setMainCameraFov(float targetValue, float speed) {
    stopCameraFovStartAndEndCoroutine();
    stopFovChangeCoroutine();
    fovChangeCoroutine = start(changeFovValue(targetValue, speed));
}

void playerCamera::setMainCameraFovStartAndEnd(float startTargetValue, float endTargetValue, float speed) {
    stopCameraFovStartAndEndCoroutine();
    fovStartAndEndCoroutine = start(changeFovValueStartAndEnd(startTargetValue, endTargetValue, speed));
}

void playerCamera::setOriginalCameraFov() {
    setMainCameraFov(currentState.initialFovValue, zoomSpeed);
}

// Sets the value at once but stops no timed change. One still running carries on from the new
// value to its own target.
void playerCamera::quickChangeFovValue(float value) {
    if (const Ref<Camera> camera = getMainCamera()) camera->fieldOfView = value;
}

// Returns 0 when there is no main camera, so treat that as "no value" before calculating with it.
float playerCamera::getMainCameraCurrentFov() {
    const Ref<Camera> camera = getMainCamera();
    return camera ? camera->fieldOfView : 0;
}

void playerCamera::stopFovChangeCoroutine() {
    fovChangeCoroutine.stop();
    // A stopped coroutine never gets to its own last line, so the flag has to be cleared here.
    fieldOfViewChanging = false;
}

void playerCamera::stopCameraFovStartAndEndCoroutine() {
    fovStartAndEndCoroutine.stop();
}

// Moves at a constant rate of speed units per second. From 60 to 30 at speed 80 with frames of
// 0.25 seconds, the first step takes 20 and gives 40; the second is cut to 10 and lands on 30.
Routine playerCamera::changeFovValue(float targetValue, float speed) {
    const Ref<Camera> camera = getMainCamera();
    if (!camera) co_return;
    fieldOfViewChanging = true;
    // The exact comparison works because moveTowards() stops on the target itself. The speed must
    // be positive: with 0 the value would never arrive and the loop would go on.
    while (camera->fieldOfView != targetValue) {
        camera->fieldOfView = moveTowards(camera->fieldOfView, targetValue, speed * getCurrentDeltaTime());
        co_await nextFrame();
    }
    fieldOfViewChanging = false;
}

Routine playerCamera::changeFovValueStartAndEnd(float startTargetValue, float endTargetValue, float speed) {
    const Ref<Camera> camera = getMainCamera();
    if (!camera) co_return;
    // Goes all the way to the first target, then to the second, both at the same speed. If the
    // camera is already at the first one, that part is skipped without waiting for a frame.
    for (const float target : {startTargetValue, endTargetValue}) {
        while (camera->fieldOfView != target) {
            camera->fieldOfView = moveTowards(camera->fieldOfView, target, speed * getCurrentDeltaTime());
            co_await nextFrame();
        }
    }
}

}  // namespace Velmora
