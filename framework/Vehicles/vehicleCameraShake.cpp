/*
 * Wobbles a camera by setting its local rotation from sine waves while a named state plays, then
 * turns it back to rest. startShake picks the state and restarts a routine that takes one step
 * after each physics step; stopShake ends it and starts the return. An outside shake takes the
 * same path, with its own values and a timer that ends in stopShake. Until a camera is handed
 * over, the steps do nothing.
 */
#include "framework/Vehicles/vehicleCameraShake.h"

#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void vehicleCameraShake::getCurrentCameraTransform(Ref<Transform> cameraTransform) {
    mainCamera = cameraTransform;
    mainCameraAssigned = static_cast<bool>(cameraTransform);
}

void vehicleCameraShake::startShake(const std::string& name) {
    if (currentBobStateName == name) return;

    for (const Shared<bobStates>& state : bobStatesList) {
        state->isCurrentState = state->Name == name;
        if (!state->isCurrentState) continue;
        playerBobState = state;
        currentBobStateName = state->Name;
    }
    // An unknown name plays on with the state that played before, under the name it had; before any state has played
    // there is none.
    if (!playerBobState) return;

    shakingActive = true;
    restart(updateCoroutine, updateRoutine());
}

Routine vehicleCameraShake::updateRoutine() {
    while (true) {
        updateSystem();
        co_await afterPhysicsStep();
    }
}

void vehicleCameraShake::updateSystem() {
    if (!mainCameraAssigned || !mainCamera || !headBobEnabled || !shakingActive) return;
    if (!playerBobState || !playerBobState->stateEnabled) return;

    const bobStates& state = *playerBobState;
    const float now = Time::now();
    // The angles follow game time alone: amount 2 and speed 3 give x = 0 at time 0, while y, on
    // the cosine, begins at its full amount.
    eulTargetX = state.eulAmount.x * std::sin(now * state.eulSpeed.x);
    eulTargetY = state.eulAmount.y * std::cos(now * state.eulSpeed.y);
    eulTargetZ = state.eulAmount.z * std::sin(now * state.eulSpeed.z);
    eulTarget = {eulTargetX, eulTargetY, eulTargetZ};
    // With eulSmooth 10 and a delta of 0.02 s, the camera covers 0.2 of the way to the target in
    // this step.
    mainCamera->setLocalRotation(
        lerp(mainCamera->localRotation(), Quat::euler(eulTarget), Time::delta() * state.eulSmooth));
}

void vehicleCameraShake::stopShake() {
    shakingActive = false;
    if (mainCameraAssigned && mainCamera) restart(resetCoroutine, resetCameraRoutine());
    // Without this, startShake would take the same name for one still playing and return early.
    currentBobStateName.clear();
    updateCoroutine.stop();
}

Routine vehicleCameraShake::resetCameraRoutine() {
    if (!vehicleActive || !mainCamera) co_return;
    const Quat from = mainCamera->localRotation();
    // i rises before it is used, so the last step has i at 1 or more; ResetSpeed must be positive
    // for the loop to end.
    for (float i = 0; i < 1;) {
        i += Time::delta() * ResetSpeed;
        if (!mainCamera) co_return;
        mainCamera->setLocalRotation(lerp(from, Quat::identity, i));
        co_await nextFrame();
    }
}

void vehicleCameraShake::setExternalShakeState(const externalShakeInfo& shake) {
    // Starting first makes playerBobState the state that the values below are written into.
    startShake(externalForceStateName);
    if (!playerBobState) return;

    // The scratch state keeps these values for good: a later start of it plays them.
    playerBobState->eulAmount = shake.shakeRotation;
    playerBobState->eulSpeed = shake.shakeRotationSpeed;
    playerBobState->eulSmooth = shake.shakeRotationSmooth;
    externalShakeDuration = shake.shakeDuration;

    externalShake = true;
    setExternalShakeDuration();
}

void vehicleCameraShake::setExternalShakeDuration() {
    restart(externalShakeCoroutine, externalShakeTimer());
}

Routine vehicleCameraShake::externalShakeTimer() {
    co_await seconds(externalShakeDuration);
    externalShake = false;
    stopShake();
}

}  // namespace Velmora
