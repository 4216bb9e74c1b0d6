/*
 * Turns the driver's input into the throttle, steering and boost values that a vehicle kind drives
 * with. The input handlers mostly set flags such as usingBoost, usingImpulse and braking;
 * vehicleUpdate acts on them in the next frame, reading the axes first, then boost, motorInput,
 * fuel and the auto brake. Switching the engine goes through turnOnOrOff, whose off branch clears
 * input left over from driving. The references to the hub, camera, body and input set come from
 * getVehicleComponents and have to be in place before the vehicle is driven.
 */
#include "framework/Vehicles/vehicleController.h"

#include <algorithm>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Mobile/touchJoystick.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleGravityControl.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

void vehicleController::onCreate() {
    touchPlatform = touchJoystick::checkTouchPlatform();
    InitializeAudioElements();
}

void vehicleController::vehicleUpdate() {
    if (!driving || usingGravityControl) {
        // The smoothed axes keep their last values, so that a kind can coast on them.
        horizontalAxis = verticalAxis = 0;
        // Clearing the raw axes makes isPlayerUsingInput report false while nobody steers.
        rawAxisValues = Vec2{};
    } else {
        readDriverAxes();
        // With the engine off the throttle is not refilled and stays at the 0 that setTurnOffState
        // left, while steering is still read.
        if (isTurnedOn) {
            verticalAxis = axisValues.y;
            applyHoldJumpImpulse();
        }
        if (usingBoost) checkBoost();
        if (mainVehicleHUDManager)
            mainVehicleHUDManager->getSpeed(speedShownOnHUD(), vehicleControllerSettings.maxForwardSpeed);
        // Forward times the throttle plus right times the steering.
        if (updatePassengersAngularDirection && mainIKDrivingSystem)
            mainIKDrivingSystem->setNewAngularDirection(Vec3{horizontalAxis, 0, verticalAxis});
    }

    // During a gear change a throttle of 0.8 becomes 0, but -0.5 passes unchanged.
    motorInput = changingGear ? std::clamp(verticalAxis, -1.0f, 0.0f) : verticalAxis;

    updateMovingState();
    // This comes after motorInput is set, so that a refusal can overwrite it with 0. By the base
    // rule moving means a non-zero throttle, not speed, so a vehicle that only coasts asks for no
    // fuel.
    if (moving && mainVehicleHUDManager && !mainVehicleHUDManager->useFuel()) {
        motorInput = 0;
        if (isTurnedOn) turnOnOrOff(false, true);
    }
    // Checked with or without a driver, since the auto brake does its work after the driver has
    // left.
    checkAutoBrakeOnGetOffState();
}

void vehicleController::readDriverAxes() {
    const bool fullThrottle = vehicleControllerSettings.canUseBoostWithoutVerticalInput && usingBoost;
    axisValues = mainInputActionManager->getPlayerMovementAxis();
    // Full throttle replaces whatever the driver holds: even an axis of -1 reads 1 while boosting.
    if (fullThrottle) axisValues.y = 1;
    horizontalAxis = axisValues.x;

    rawAxisValues = mainInputActionManager->getPlayerRawMovementAxis();
    if (fullThrottle) rawAxisValues.y = 1;
    if (!useHorizontalInputLerp && !touchPlatform) horizontalAxis = rawAxisValues.x;

    // The driver's own steering wins: the camera steers only when the horizontal axis is exactly
    // 0. The axis is read afresh each frame, so the camera's value written into it does not block
    // the next check.
    if (mainVehicleCameraController && mainVehicleCameraController->currentState.useCameraSteer &&
        horizontalAxis == 0) {
        localLook = transform().directionToLocal(mainVehicleCameraController->getLookDirection());
        updateCameraSteerState();
    }
}

void vehicleController::applyHoldJumpImpulse() {
    const vehicleControllerSettingsInfo& settings = vehicleControllerSettings;
    if (!settings.canImpulseHoldingJump || !usingImpulse) return;

    // The drain is timed, not per frame: with a rate of 0.5, energy is taken at most once in half
    // a second, however many frames pass.
    if (settings.impulseUseEnergy && Time::now() > lastTimeImpulseUsed + settings.impulseUseEnergyRate) {
        vehicleHUDManager& hub = *mainVehicleHUDManager;
        // Energy and boost share this one amount. With 3 left and a drain of 5 it stops at 0, and
        // auxPowerAmount is kept equal to it.
        hub.boostAmount = std::max(0.0f, hub.boostAmount - settings.impulseUseEnergyAmount);
        hub.updateEnergySlider(hub.boostAmount);
        hub.auxPowerAmount = hub.boostAmount;
        lastTimeImpulseUsed = Time::now();
    }
    // The push goes on with the energy at 0, as authored vehicles expect.
    mainRigidbody->addForce(transform().up() * mainRigidbody->mass() * settings.impulseForce);
}

void vehicleController::checkBoost() {
    // Brings moving up to date with this frame's throttle before the hub is asked, as
    // vehicleUpdate refreshes it only later.
    updateMovingState();
    askForBoost();
}

void vehicleController::askForBoost() {
    if (mainVehicleHUDManager->useBoost(moving)) {
        boostInput = vehicleControllerSettings.maxBoostMultiplier;
        usingBoosting();
        return;
    }
    // Clearing the flag stops vehicleUpdate from asking again, so a refused boost stays off until
    // the turbo input sets it once more.
    usingBoost = false;
    // While gravity power is active the camera keeps its boost effect, although the boost itself
    // ends.
    if (!mainVehicleGravityControl || !mainVehicleGravityControl->gravityPowerActive) endBoostOnCamera();
    // The hook runs before boostInput returns to 1, so a kind has to tell a refusal by usingBoost,
    // not by the multiplier.
    usingBoosting();
    boostInput = 1;
}

void vehicleController::endBoostOnCamera() {
    const vehicleControllerSettingsInfo& settings = vehicleControllerSettings;
    if (mainVehicleCameraController)
        mainVehicleCameraController->usingBoost(false, settings.boostCameraShakeStateName, settings.useBoostCameraShake,
                                                settings.moveCameraAwayOnBoost);
}

void vehicleController::updateCameraSteerState() {
    // Looking behind the vehicle gives full lock towards that side: a local x of -0.3 with
    // negative z becomes -1, while 0.6 with positive z stays 0.6.
    if (localLook.z < 0) localLook.x = localLook.x >= 0 ? 1.0f : -1.0f;
    steering = std::clamp(localLook.x, -1.0f, 1.0f);
    // In reverse the steering is mirrored, so 0.6 becomes -0.6.
    if (axisValues.y < 0) steering = -steering;
    horizontalAxis = steering;
}

// This is a toggle, so it must run exactly once per change of driver. The flag flips before the
// engine and gravity calls, which therefore already see the new value.
void vehicleController::changeVehicleState() {
    const bool wasDriving = driving;
    driving = !driving;
    if (wasDriving)
        turnOnOrOff(false, isTurnedOn);
    else if (mainVehicleHUDManager && mainVehicleHUDManager->autoTurnOnWhenGetOn)
        turnOnOrOff(true, isTurnedOn);

    if (mainVehicleGravityControl) mainVehicleGravityControl->changeGravityControlState(driving);
    if (driving) autobrakeActive = false;
}

void vehicleController::disableVehicle() {
    vehicleDestroyed = true;
    // Called directly so that a kind's override also runs, and before the component is disabled;
    // isTurnedOn is not written here.
    setTurnOffState(false);
    setEnabled(false);
}

bool vehicleController::canTakeInput() const {
    return driving && !usingGravityControl;
}

void vehicleController::inputJump() {
    if (!canTakeInput() || !isTurnedOn || !vehicleControllerSettings.canJump) return;
    // Only a request: the kind's own step performs the jump and clears the flag.
    jumpInputPressed = true;
}

void vehicleController::inputHoldOrReleaseJump(bool holdingButton) {
    if (!canTakeInput() || !isTurnedOn || !vehicleControllerSettings.canImpulseHoldingJump) return;
    // A release is ignored while input is blocked, which is why setTurnOffState and
    // changeGravityControlUse clear usingImpulse themselves.
    if (!holdingButton) {
        usingImpulse = false;
        return;
    }
    // After a jump at 10.0 s, holding counts only past 10.2 s, so the press that jumps does not
    // push at once.
    if (Time::now() > lastTimeJump + jumpImpulseDelay) usingImpulse = true;
}

void vehicleController::inputHoldOrReleaseTurbo(bool holdingButton) {
    if (!canTakeInput() || !isTurnedOn) return;
    const vehicleControllerSettingsInfo& settings = vehicleControllerSettings;
    if (holdingButton) {
        if (!settings.canUseBoost) return;
        usingBoost = true;
        if (mainVehicleCameraController)
            mainVehicleCameraController->usingBoost(true, settings.boostCameraShakeStateName,
                                                    settings.useBoostCameraShake, settings.moveCameraAwayOnBoost);
        return;
    }
    // The release is not tied to canUseBoost, so a boost can be ended even if the setting was
    // turned off meanwhile.
    usingBoost = false;
    endBoostOnCamera();
    usingBoosting();
    boostInput = 1;
}

void vehicleController::inputSetTurnOnState() {
    if (canTakeInput() && mainVehicleHUDManager->canSetTurnOnState) setEngineOnOrOffState();
}

void vehicleController::inputHorn() {
    if (canTakeInput()) pressHorn();
}

void vehicleController::inputHoldOrReleaseBrake(bool holdingButton) {
    if (canTakeInput()) braking = holdingButton;
}

void vehicleController::pressHorn() {
    mainVehicleHUDManager->activateHorn();
}

void vehicleController::setEngineOnOrOffState() {
    const vehicleHUDManager& hub = *mainVehicleHUDManager;
    // An empty tank blocks the switch in both directions, unless the vehicle uses no fuel.
    if (hub.fuelAmount > 0 || !hub.vehicleUseFuel) turnOnOrOff(!isTurnedOn, isTurnedOn);
}

void vehicleController::turnOnOrOff(bool state, bool previouslyTurnedOn) {
    isTurnedOn = state;
    if (state)
        setTurnOnState();
    else
        setTurnOffState(previouslyTurnedOn);
}

// The base ignores the earlier engine state; the parameter is there for kinds that override this.
void vehicleController::setTurnOffState(bool) {
    motorInput = 0;
    boostInput = 1;
    horizontalAxis = verticalAxis = 0;
    if (usingBoost) {
        // Cleared before the hook, so that usingBoosting sees the boost as ended; boostInput is
        // already 1 here.
        usingBoost = false;
        endBoostOnCamera();
        usingBoosting();
    }
    usingImpulse = false;
}

void vehicleController::changeGravityControlUse(bool state) {
    usingGravityControl = state;
    usingImpulse = false;
}

bool vehicleController::isUseOfGravityActive() {
    return mainVehicleGravityControl && mainVehicleGravityControl->useGravity;
}

Vec3 vehicleController::getCurrentNormal() {
    return mainVehicleGravityControl ? mainVehicleGravityControl->getCurrentNormal() : Vec3::up;
}

void vehicleController::activateAutoBrakeOnGetOff() {
    braking = true;
    autobrakeActive = true;
}

void vehicleController::checkAutoBrakeOnGetOffState() {
    if (!autobrakeActive || !mainRigidbody) return;
    // Speed 0.3 releases the brake, while exactly 0.5 still holds it. The full velocity counts, so
    // a falling vehicle keeps braking.
    if (mainRigidbody->velocity().length() < autoBrakeStopSpeed) autobrakeActive = braking = false;
}

void vehicleController::setAudioState(Audio::AudioElement& source, float distance, float volume, bool loop, bool play,
                                      bool stop) {
    // An element without a source skips the setup but is still passed to the player. With both
    // play and stop set, the stop comes last.
    if (source.audioSource) {
        AudioSource& audioSource = *source.audioSource;
        audioSource.minDistance = distance;
        audioSource.volume = volume;
        audioSource.loop = loop;
        audioSource.spatialBlend = 1;
    }
    if (play) Audio::AudioPlayer::Play(&source, Ref(object()));
    if (stop) Audio::AudioPlayer::Stop(&source, Ref(object()));
}

Vec2 vehicleController::getPlayerMouseAxis() const {
    return mainInputActionManager->getPlayerMouseAxis();
}

Vec2 vehicleController::getPlayerMovementAxis() const {
    return mainInputActionManager->getPlayerMovementAxis();
}

void vehicleController::getVehicleComponents(Ref<SceneObject> mainVehicleObject) {
    mainVehicleHUDManager = mainVehicleObject->getComponentInChildren<vehicleHUDManager>(Inactive::Include);
    mainVehicleCameraController = mainVehicleObject->getComponentInChildren<vehicleCameraController>(Inactive::Include);
    mainVehicleGravityControl = mainVehicleObject->getComponentInChildren<vehicleGravityControl>(Inactive::Include);
    mainIKDrivingSystem = mainVehicleObject->getComponentInChildren<IKDrivingSystem>(Inactive::Include);
    mainInputActionManager = mainVehicleObject->getComponentInChildren<inputActionManager>(Inactive::Include);
    // The body is taken from the hub's own object, so the hub has to be found first; without a hub
    // there is no body.
    mainRigidbody = mainVehicleHUDManager ? mainVehicleHUDManager->object().getComponent<Rigidbody>() : nullptr;
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

}  // namespace Velmora
