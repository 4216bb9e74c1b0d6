/*
 * Runs a free camera by moving the main camera onto a yaw transform with a pitch pivot below it,
 * and puts it back under its old parent afterwards. Starting saves the old time scale, parent and
 * position, lines the two transforms up with the current view and launches a routine that makes
 * one flight step a frame in real time. The movement and roll inputs just raise flags, which the
 * next step uses and clears. Ending stops that routine, turns the player's rig to the free view
 * and glides the camera home; until the glide is over, no switch is accepted.
 */
#include "framework/Camera/photoModeSystem.h"

#include <cmath>

#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Menu/menuPause.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Powers/timeBullet.h"

namespace Velmora {

using namespace engine;

namespace {

/// Degrees in (-180, 180].
float folded(float degrees) {
    // fmod leaves a value between -360 and 360, so one correction is enough: 350 becomes -10, and
    // -190 becomes 170.
    float angle = std::fmod(degrees, 360.0f);
    if (angle > 180) angle -= 360;
    if (angle <= -180) angle += 360;
    return angle;
}

/// The flight moves at most once a frame, and by real time, so that it goes on while the game's time stands still.
constexpr float flightStepWait = 0.00001f;

}  // namespace

void photoModeSystem::setPhotoModeActiveState(bool state) {
    // A repeated request is dropped, so the saved parent and time scale are not overwritten with
    // photo mode's own.
    if (state == photoModeActive || resetingCamera) return;
    if (state)
        startPhotoMode();
    else
        endPhotoMode();
}

void photoModeSystem::startPhotoMode() {
    photoModeActive = true;
    if (setCustomTimeScale) {
        // Read before the calls below change the scale, or the changed one would be restored at
        // the end.
        previosScaleTime = Time::scale();
        if (mainTimeBullet) mainTimeBullet->setTimeValues(true, customTimeScale);
        if (pauseManager) pauseManager->setTimeScale(customTimeScale);
    }
    if (freezeAllCharactersOnScene) VLM_Utils::pauseOrResumeAllCharactersScene(true);

    currentLookAngle = {};
    movementAxisValues = {};
    mouseAxisValues = {};
    eventOnPhotoModeActive();

    lastCameraPosition = mainCameraTransform->position();
    previousMainCameraParent = mainCameraTransform->parent();
    const Vec3 cameraAngles = mainCameraTransform->eulerAngles();
    mainTransform->setPosition(lastCameraPosition);
    // The view is split into yaw here and pitch on the pivot, and any roll is dropped. The stored
    // pitch is folded because a reported angle of 350 would otherwise be clamped as far down
    // instead of 10 degrees up.
    mainTransform->setRotation(Quat::euler({0, cameraAngles.y, 0}));
    pivotTransform->setLocalRotation(Quat::euler({cameraAngles.x, 0, 0}));
    currentLookAngle.y = folded(cameraAngles.x);
    mainCameraTransform->setParent(pivotTransform);
    photoModeInputActive = true;
    turboActive = false;

    restart(cameraMovementCoroutine, flyCamera());
}

Routine photoModeSystem::flyCamera() {
    while (photoModeActive && photoModeInputActive) {
        co_await realSeconds(flightStepWait);
        // Photo mode may have ended during the wait, so both flags are tested again before the
        // camera moves.
        if (!photoModeActive || !photoModeInputActive) break;
        flyStep(Time::realDelta());
    }
}

void photoModeSystem::flyStep(float frameTime) {
    if (playerInput) {
        movementAxisValues = playerInput->getPlayerRawMovementAxisWithoutCheckingEnabled();
        mouseAxisValues = playerInput->getPlayerMouseAxis();
    }

    float yawInput = 0;
    if (cameraRotationActive) {
        yawInput = mouseAxisValues.x * rotationSpeed;
        currentLookAngle.y -= mouseAxisValues.y * rotationSpeed;
    }
    // Negative pitch looks up, so the upward limit is negated: a clampTiltX of (80, 60) allows -80
    // to 60.
    currentLookAngle.y = std::clamp(currentLookAngle.y, -clampTiltX.x, clampTiltX.y);
    currentPivotRotation = Quat::euler({currentLookAngle.y, 0, 0});
    pivotTransform->setLocalRotation(
        slerp(pivotTransform->localRotation(), currentPivotRotation, smoothCameraRotationSpeedVertical * frameTime));

    // Without input the turn fades towards zero, so the camera coasts to a stop.
    currentLookAngle.x =
        lerp(currentLookAngle.x, yawInput, std::clamp(smoothCameraRotationSpeedHorizontal * frameTime, 0.0f, 1.0f));
    mainTransform->rotate(Vec3::up, currentLookAngle.x, Space::Local);

    if (rotatingCameraToRight) mainTransform->rotate(Vec3::forward, -sidesRotationSpeed, Space::Local);
    if (rotatingCameraToLeft) mainTransform->rotate(Vec3::forward, sidesRotationSpeed, Space::Local);
    rotatingCameraToRight = rotatingCameraToLeft = false;

    const float speed = movementSpeed * (turboActive ? turboSpeedMultiplier : 1);
    // Forward flight follows the pitch as well as the yaw, while the up and down inputs use the
    // world's vertical.
    moveInput =
        (pivotTransform->forward() * movementAxisValues.y + pivotTransform->right() * movementAxisValues.x) * speed;
    if (movingCameraUp) moveInput += Vec3::up * speed;
    if (movingCameraDown) moveInput -= Vec3::up * speed;
    movingCameraUp = movingCameraDown = false;
    mainTransform->setPosition(mainTransform->position() + moveInput * frameTime);

    if (clampCameraDistance) {
        // The limit is a sphere round the starting point: with a radius of 5, a camera 7 away is
        // set back to 5 along the same line, so it slides along the edge.
        const Vec3 away = mainTransform->position() - lastCameraPosition;
        if (away.length() > maxCameraRadius)
            mainTransform->setPosition(lastCameraPosition + away.normalized() * maxCameraRadius);
    }
}

void photoModeSystem::endPhotoMode() {
    photoModeActive = false;
    photoModeInputActive = false;
    cameraMovementCoroutine.stop();
    resetCameraPosition();

    if (setCustomTimeScale) {
        // A saved scale below 1, such as 0.5, means time was already slowed before photo mode, so
        // that slowing is put back rather than switched off.
        const bool slow = previosScaleTime < 1;
        if (mainTimeBullet) {
            if (slow)
                mainTimeBullet->setTimeValues(true, previosScaleTime);
            else
                mainTimeBullet->disableTimeBullet();
        }
        if (pauseManager) pauseManager->setTimeScale(slow ? previosScaleTime : 1);
    }
    if (freezeAllCharactersOnScene) VLM_Utils::pauseOrResumeAllCharactersScene(false);
}

void photoModeSystem::resetCameraPosition() {
    restart(resetCameraCoroutine, returnCamera());
}

void photoModeSystem::setCameraDirection() {
    if (!mainPlayerCamera) return;
    Transform& rig = mainPlayerCamera->transform();
    rig.setRotation(Quat::angleAxis(mainTransform->eulerAngles().y, rig.up()));
    const Quat pitch = pivotTransform->localRotation();
    if (mainPlayerCamera->pivotCameraTransform) mainPlayerCamera->pivotCameraTransform->setLocalRotation(pitch);
    // The player camera sets its pivot from lookAngle.y, so without this line the view would swing
    // back to the old pitch.
    mainPlayerCamera->lookAngle = {0, folded(pitch.eulerAngles().x)};
}

Routine photoModeSystem::returnCamera() {
    setCameraDirection();
    if (!previousMainCameraParent) {
        eventOnPhotoModeDeactive();
        co_return;
    }

    resetingCamera = true;
    mainCameraTransform->setParent(previousMainCameraParent);
    const float duration =
        VLM_Utils::distance(previousMainCameraParent->position(), mainCameraTransform->position()) / movementSpeed;
    float t = 0;
    while (true) {
        const bool home =
            mainCameraTransform->localPosition() == Vec3::zero && mainCameraTransform->localRotation() == Quat();
        if (home || t >= 1) break;
        t += glideStep(Time::realDelta(), duration);
        // Each step starts from the pose already reached while t grows, so the camera closes in
        // faster than in a straight blend: with t rising by 0.1 a step, 0.9 * 0.8 * 0.7, about
        // half the distance, is left after three steps. At t = 1 it lands exactly.
        mainCameraTransform->setLocalPosition(
            lerp(mainCameraTransform->localPosition(), Vec3::zero, std::clamp(t, 0.0f, 1.0f)));
        mainCameraTransform->setLocalRotation(slerp(mainCameraTransform->localRotation(), Quat(), t));
        co_await nextFrame();
    }
    // Cleared before the callbacks, so that a listener can start photo mode again.
    resetingCamera = false;
    eventOnPhotoModeDeactive();
}

void photoModeSystem::inputTakePhoto() {
    if (photoModeActive) takePhoto();
}

void photoModeSystem::inputToogleCameraRotation() {
    if (photoModeActive) cameraRotationActive = !cameraRotationActive;
}

void photoModeSystem::inputSetTurboMode(bool state) {
    if (photoModeActive && canUseTurboEnabled) turboActive = state;
}

}  // namespace Velmora
