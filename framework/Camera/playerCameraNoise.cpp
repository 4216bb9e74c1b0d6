/*
 * Feeds shot kicks, continuous noise and device tilt into the shared horizontalInput and
 * verticalInput, and passes shakes on to the head bob. A shot kick waits behind a flag until it is
 * consumed, while noise runs on from a copied state. Shakes are stored as a flag and a name, which
 * updateShakeHandOff turns into a head bob state for as long as the flag is set.
 */
#include "engine/Core/Random.h"
#include "engine/Input/Input.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/headBob.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Player/playerController.h"

// Shot kicks, noise, the hand-off of shakes to the head bob and the device tilt.

namespace Velmora {

using namespace engine;

namespace {

constexpr const char* highShakingStateName = "High Shaking";
constexpr const char* shakingStateName = "Shaking";

}  // namespace

// --- Shot noise and camera noise ---

void playerCamera::setShotCameraNoise(Vec2 noiseAmount) {
    // A second kick before the next addShotNoise replaces this one; they don't add up.
    shotCameraNoise = noiseAmount;
    addNoiseToCamera = true;
}

void playerCamera::addShotNoise(float deltaTime) {
    if (!addNoiseToCamera) return;
    addNoiseToCamera = false;
    // The kick replaces the look input instead of adding to it, and the cleared flag limits it to
    // one call.
    horizontalInput = shotCameraNoise.x;
    verticalInput = shotCameraNoise.y;
    clampLookAngle(deltaTime);
}

void playerCamera::setCameraNoiseState(const std::string& cameraNoiseName) {
    // Walks the whole list: with duplicate names the last state wins.
    for (const cameraNoiseState& state : cameraNoiseStateList) {
        if (state.Name != cameraNoiseName) continue;
        // A random start keeps repeated runs from beginning at the same sample. An unknown name
        // never gets here, so the noise already running goes on.
        tick = static_cast<float>(Random::range(-100, 100));
        currentCameraNoiseState = state;
        cameraNoiseActive = true;
    }
}

void playerCamera::addCameraNoise(float deltaTime) {
    if (!cameraNoiseActive) return;
    // Subtracting 0.5 turns a sample of 0.7 into 0.2 and one of 0.3 into -0.2, so the view can
    // wobble both ways.
    currentNoiseValues = {perlinNoise(tick, 0) - 0.5f, perlinNoise(0, tick) - 0.5f};
    tick += deltaTime * currentCameraNoiseState.roughness;
    cameraNoiseState& state = currentCameraNoiseState;
    state.currentNoise = {state.noiseAmount.x * currentNoiseValues.x * state.noiseSpeed.x * deltaTime,
                          state.noiseAmount.y * currentNoiseValues.y * state.noiseSpeed.y * deltaTime};
    horizontalInput += state.currentNoise.x;
    verticalInput += state.currentNoise.y;
    // Only the wobble of this step: the frame's own input has been taken already.
    takeLookInput(state.currentNoise);
    keepPitchInLimits(deltaTime);
}

// --- Shakes ---

void playerCamera::setShakeCameraState(bool state, const std::string& stateName) {
    setShakingCameraActiveState(state);
    // The name is stored even when the run state refused to start the shake.
    currentCameraShakeStateName = stateName;
}

void playerCamera::setShakingCameraActiveState(bool state) {
    // Blocks only the start; turning a shake off works in any state.
    if (state && currentState.ignoreCameraShakeOnRunState) return;
    settings.shakingCameraActive = state;
}

void playerCamera::startShakeCamera() {
    setShakingCameraActiveState(true);
    currentCameraShakeStateName = shakingStateName;
}

void playerCamera::stopShakeCamera() {
    settings.shakingCameraActive = false;
    settings.accelerateShaking = false;
    // Clearing the flags alone would leave the head bob in the last shaking state handed over.
    setDefaultHeadbobState();
}

void playerCamera::updateShakeHandOff() {
    if (!settings.enableShakeCamera || !settings.shakingCameraActive) return;
    setHeadbobState(settings.accelerateShaking ? highShakingStateName : currentCameraShakeStateName);
}

// --- The head bob ---

void playerCamera::playOrPauseHeadBob(bool state) {
    // Without a head bob manager this call and the ones below do nothing.
    if (headBobManager) headBobManager->headBobCanBeUsed = state;
}

void playerCamera::stopAllHeadbobMovements() {
    if (headBobManager) headBobManager->stopAllHeadbobMovements();
}

void playerCamera::pauseHeadBodWithDelay(float delayAmount) {
    if (headBobManager) headBobManager->pauseHeadBodWithDelay(delayAmount);
}

void playerCamera::setHeadbobState(const std::string& stateName) {
    if (headBobManager) headBobManager->setState(stateName);
}

void playerCamera::setDefaultHeadbobState() {
    if (headBobManager) headBobManager->setDefaultState();
}

// --- Device tilt ---

void playerCamera::addAccelerometerInput() {
    if (!settings.useAcelerometer || usedByAI || !playerInput || !playerInput->isUsingTouchControls()) return;
    const bool gravityPower = playerControllerManager && playerControllerManager->isGravityPowerActive();
    if (!playerAiming && !gravityPower) return;
    const float sensitivity = playerInput->rightTouchSensitivity;
    acelerationAxis.x = Input::acceleration().x;
    horizontalInput += acelerationAxis.x * sensitivity;
    // Horizontal tilt uses the raw reading; only the vertical part is calibrated and smoothed. The
    // filter moves on only when this line is reached, so it keeps its old value between aims.
    const Vec3 filtered = lowpass();
    acelerationAxis.y = filtered.z;
    verticalInput += filtered.z * sensitivity;
}

void playerCamera::calibrateAccelerometer() {
    if (usedByAI || !settings.useAcelerometer || !playerInput || !playerInput->isUsingTouchControls()) return;
    // The inverse rotation maps the present pose onto the right axis, where z is 0, so holding the
    // device this way settles to no vertical input.
    calibrationMatrix = Quat::fromTo(Vec3::right, Input::acceleration()).inverse();
}

Vec3 playerCamera::lowpass() {
    const Vec3 reading = getAccelerometer(Input::acceleration());
    // A ratio of 0.25 takes the value from 0 to 0.25, then 0.4375, for a steady reading of 1. The
    // step is per call, not scaled by frame time.
    lowPassValue = lerp(lowPassValue, reading, clamp01(AccelerometerUpdateInterval / LowPassKernelWidthInSeconds));
    return lowPassValue;
}

Vec3 playerCamera::getAccelerometer(Vec3 accelerator) {
    return calibrationMatrix * accelerator;
}

}  // namespace Velmora
