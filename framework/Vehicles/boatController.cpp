/*
 * Steers a boat by turning the driver's axes into one force and one turn, which are handed to the
 * buoyancy object. The frame update reads the axes into `forwardInput` and `moveInput` and poses
 * the wheel and sail. Each physics step then runs three stages in order: the drive stage works out
 * force and turn from the input, the wind stage, when enabled, can replace that force, and the
 * last stage smooths both and passes them on. The input methods mostly set flags that a later step
 * reads.
 */
#include "framework/Vehicles/boatController.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Physics/Buoyancy.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/Vehicles/vehicleCameraController.h"

namespace Velmora {

using namespace engine;

void boatController::onStart() {
    // Kept so that `setOriginalJumpPower` can undo `setNewJumpPower`.
    originalJumpPower = vehicleControllerSettings.jumpPower;
    if (mainVehicleCameraController) vehicleCameraTransform = Ref(mainVehicleCameraController->transform());
}

// Falls back to world up without a vehicle camera. Jumping, braking and the turn axis all use this
// direction.
Vec3 boatController::cameraUp() const {
    return vehicleCameraTransform ? vehicleCameraTransform->up() : Vec3::up;
}

// `anyOnGround` means on the water here, as found by the latest drive stage.
bool boatController::canSteerTheBoat() const {
    return driving && !usingGravityControl && isTurnedOn && anyOnGround;
}

// Each frame.

void boatController::vehicleUpdate() {
    vehicleController::vehicleUpdate();
    const float dt = Time::delta();

    forwardInput = verticalAxis;
    // A boat turning without throttle creeps forward. `rotationToApply` comes from the last
    // physics step, not from this frame's axis.
    if (!checkWindState && forwardInput == 0 && rotationToApply != 0) forwardInput = rotationExtraForwardMovement;
    moveInput = (transform().forward() * forwardInput).clampedLength(1);

    turnSteeringWheel(dt);
    if (checkWindState) trimSail(dt);
}

void boatController::turnSteeringWheel(float dt) {
    const Ref<Transform>& wheel = vehicleParts.SteeringWheel;
    if (!wheel) return;
    // The wheel turns against the axis: with a limit of 90, an axis of 1 aims for -90 degrees.
    currentSteeringWheelZAxisAngle =
        lerp(currentSteeringWheelZAxisAngle, horizontalAxis * -vehicleParts.steerAngleLimit,
             dt * vehicleParts.steerRotationSpeed);
    if (std::abs(currentSteeringWheelZAxisAngle) <= 0.01f) return;
    const Vec3 euler = wheel->localEulerAngles();
    wheel->setLocalEulerAngles({euler.x, euler.y, currentSteeringWheelZAxisAngle});
}

void boatController::trimSail(float dt) {
    if (rawAxisValues.y > 0) currentSailYAxisAngle += sailRotationAmount;
    if (rawAxisValues.y < 0) currentSailYAxisAngle -= sailRotationAmount;
    // `sailRotationClamp` must not be negative, because `std::clamp` needs its low bound at or
    // below its high one.
    currentSailYAxisAngle = std::clamp(currentSailYAxisAngle, -sailRotationClamp, sailRotationClamp);
    if (sailTransform)
        sailTransform->setLocalRotation(
            lerp(sailTransform->localRotation(), Quat::euler(0, currentSailYAxisAngle, 0), sailRotationSpeed * dt));
}

// Each physics step.

void boatController::onPhysicsStep() {
    const float dt = Time::delta();
    driveStage(dt);
    // Has to follow the drive stage, since it overwrites `forceToApply`, and precede the hand-over
    // that reads it.
    if (checkWindState) windStage(dt);
    handOver(dt);
}

void boatController::driveStage(float dt) {
    forceToApply = Vec3{};
    anyOnGround = mainObjectOnWater && mainObjectOnWater->isOnWater();

    // With wind checking on, the vertical axis gives no thrust; it trims the sail instead.
    if (!checkWindState) {
        if (anyOnGround) {
            if (forwardInput > 0) forceToApply = moveInput * moveForwardSpeedMultiplier;
            // `moveInput` already points astern here, so a positive multiplier drives the boat
            // backwards.
            if (forwardInput < 0) forceToApply = moveInput * moveBackwardSpeedMultiplier;
        } else {
            forceToApply = moveInput * airControlAmount;
        }
    }

    normalAngle = signedAngle(transform().up(), getCurrentNormal(), transform().forward());
    properlyOrientedUp = std::abs(normalAngle) < maxAngleRangeForProperOrientationForces;
    // Reads `anyOnGround` and `normalAngle`, so both must be set before this call.
    rightTheBoat();
    if (!properlyOrientedUp) forceToApply = Vec3{};

    Rigidbody& body = *mainRigidbody;
    if (anyOnGround) {
        // A hull tilted too far on the water gets no turn, and the return also skips boost, jump
        // and brake. A requested jump stays pending.
        if (!properlyOrientedUp) {
            rotationToApply = 0;
            if (externalRotationForcePointTransform)
                externalRotationForcePoint = externalRotationForcePointTransform->position();
            return;
        }
        if (usingBoost) forceToApply = forceToApply * boostInput;
        if (desiredJump) {
            forceToApply = forceToApply + cameraUp() * (body.mass() * vehicleControllerSettings.jumpPower);
            desiredJump = false;
        }
        if (braking) {
            const Vec3 up = cameraUp();
            const Vec3 velocity = body.velocity();
            // Fades only the motion across `up`. With up (0, 1, 0), velocity (6, 1, 8) and a share
            // of 0.1, the result is (5.4, 1, 7.2), so bobbing on the waves is kept.
            body.setVelocity(lerp(velocity, up * dot(velocity, up), dt * brakeForce));
        }
    }
    rotationToApply = properlyOrientedUp ? (rollRotationReversed ? horizontalAxis : -horizontalAxis) : 0.0f;
    if (externalRotationForcePointTransform)
        externalRotationForcePoint = externalRotationForcePointTransform->position();
}

void boatController::rightTheBoat() {
    const bool onWater = anyOnGround;
    const bool wanted = onWater ? autoOrientateUpOnWater && std::abs(normalAngle) > minAngleToAutoOrientateUpOnWater
                                : autoOrientateUpOnAir && std::abs(normalAngle) > minAngleToAutoOrientateUpOnAir;
    if (!wanted) return;
    const float amount = onWater ? autoOrientateUpForceAmountOnWater : autoOrientateUpForceAmountOnAir;
    // With `normalAngle` 30 and an amount of 90, `push` is -90 and the torque along the bow is
    // about +1.57, the same sign as the angle. Acceleration mode makes the effect independent of
    // mass.
    const float push = normalAngle > 0 ? -amount : amount;
    // The list is measured from the hull's up to the normal about the bow, so the push against it turns the hull
    // back the other way round the bow.
    mainRigidbody->addTorque(transform().forward() * (-push * degreesToRadians), ForceMode::Acceleration);
}

void boatController::windStage(float dt) {
    const windState& wind = mainWindOnObjectState;
    const bool windActs = wind.windDetected && (!ignoreWindForcesIfNotDrivingBoat || driving);
    if (!windActs) forceToApply = Vec3{};
    const Vec3 w = wind.windDirection.normalized();

    if (windActs && sailActive && sailDirectionTransform) {
        const Transform& frame = *sailDirectionTransform;
        windAngle = signedAngle(w, frame.forward(), frame.up());
        // Relies on angles reported from 0 to 360, where a trim of -30 reads as 330.
        sailLookingRight = sailTransform && sailTransform->localEulerAngles().y >= 180;
        regularWindAngle = angle(w, frame.forward());
        const bool ahead = sailLookingRight ? std::abs(windAngle) < 90 : std::abs(windAngle) <= 90;
        // With a clamp of 60, wind 15 degrees off the frame's forward gives 45 / 60 = 0.75, and
        // from 60 to 90 it gives nothing. Behind, 100 degrees gives 40 / 60 = 0.67, and 120 or
        // more gives the full share.
        const float a = ahead ? sailRotationClamp - regularWindAngle : regularWindAngle - sailRotationClamp;
        // A sail that cannot turn takes no wind: without this the share would be 0/0.
        windAirSpeedMultiplier = sailRotationClamp != 0 ? clamp01(a / sailRotationClamp) : 0.0f;
        // The push is along the wind, not the bow, and replaces the drive stage's force.
        forceToApply = w * (windAirSpeedMultiplier * wind.windForce * sailWindSpeedMultiplier);
        if (checkBoatOrientationOnWind) {
            boatAngleWithWind = signedAngle(w, transform().forward(), transform().up());
            const float m = std::abs(boatAngleWithWind);
            if (m > maxAngleToReduceSpeedOnIncorrectWindDirection) {
                // At 120 degrees off the wind with a multiplier of 0.5, the force is scaled by 120
                // / 180 * 0.5 = 0.33.
                reducedSpeedOnIncorrectWindMultiplier =
                    ((m > 180 ? m - 180 : m) / 180) * reduceSpeedOnIncorrectWindDirectionMultiplier;
                forceToApply = forceToApply * reducedSpeedOnIncorrectWindMultiplier;
            }
        }
    } else if (windActs && !sailActive) {
        forceToApply = addWindForceIfSailNotActive ? w * (wind.windForce * windForceMultiplierIfSailNotActive) : Vec3{};
    }

    if (showWindDirectionObject && sailActive && windDirectionTransform) {
        // The pointer stands straight up when no wind acts; a zero direction has no look rotation.
        const Quat toward = windActs && w != Vec3{} ? Quat::lookRotation(w) : Quat::lookRotation(Vec3::up);
        windDirectionTransform->setRotation(
            slerp(windDirectionTransform->rotation(), toward, dt * windDirectionRotationSpeed));
    }
}

void boatController::handOver(float) {
    const float step = Time::physicsStep();
    // A speed of 0 means no smoothing, as a lerp by 0 would freeze the total. With a step of 0.02
    // and a speed of 5, a tenth of the gap closes each step: 0 toward 1000 gives 100, then 190.
    totalForceToApply = forwardMovementLerpSpeed == 0
                            ? forceToApply
                            : lerp(totalForceToApply, forceToApply, step * forwardMovementLerpSpeed);
    totalRotationToApply = rotationLerpSpeed == 0
                               ? rotationToApply
                               : lerp(totalRotationToApply, rotationToApply, step * rotationLerpSpeed);
    if (mainObjectOnWater) {
        mainObjectOnWater->setExternalForce(totalForceToApply);
        const float turning = (anyOnGround ? rollRotationSpeed : airControlRotationAmount) * totalRotationToApply;
        mainObjectOnWater->setExternalTurn(turning, cameraUp());
    }
    // This is the size of the smoothed force, not metres a second; the HUD reads the body's
    // velocity instead.
    currentSpeed = totalForceToApply.length();
}

float boatController::speedShownOnHUD() {
    // The HUD's unit for the wheeled kinds: metres a second times 3.
    constexpr float hudSpeedPerMetrePerSecond = 3;
    return mainRigidbody ? mainRigidbody->velocity().length() * hudSpeedPerMetrePerSecond : 0.0f;
}

// Input.

void boatController::inputJump() {
    // Only a request: the next drive stage with the hull upright on the water spends it and clears
    // the flag.
    if (canSteerTheBoat() && vehicleControllerSettings.canJump) desiredJump = true;
}

void boatController::inputHoldOrReleaseBrake(bool holdingButton) {
    if (canSteerTheBoat()) braking = holdingButton;
}

void boatController::inputToggleWindCheckState() {
    if (driving) setWindCheckState(!checkWindState);
}

// The event fires on every call, even when the state does not change.
void boatController::setWindCheckState(bool state) {
    checkWindState = state;
    (state ? eventOnActiveWindDetection : eventOnDeactiveWindDetection)();
}

void boatController::inputToggleSailActive() {
    if (driving) setSailActiveState(!sailActive);
}

// Chooses which branch of the wind stage supplies the force.
void boatController::setSailActiveState(bool state) {
    sailActive = state;
    (state ? eventOnActiveSail : eventOnDeactiveSail)();
}

void boatController::inputIncreaseDensity() {
    if (!driving || !changeDensityEnabled || !mainObjectOnWater) return;
    float& density = mainObjectOnWater->density;
    density = density < densityClampValues.y ? density + densityChangeAmount : densityClampValues.y;
}

void boatController::inputDecreaseDensity() {
    if (!driving || !changeDensityEnabled || !mainObjectOnWater) return;
    float& density = mainObjectOnWater->density;
    density = density > densityClampValues.x ? density - densityChangeAmount : densityClampValues.x;
}

void boatController::useVehicleJumpPlatform(Vec3 direction) {
    // The mass cancels out: 500 kg and a direction of (0, 8, 0) make an impulse of 4000, which
    // adds 8 metres a second.
    mainRigidbody->addForce(direction * mainRigidbody->mass(), ForceMode::Impulse);
}

void boatController::useJumpPlatformParable(Vec3 direction) {
    mainRigidbody->addForce(direction, ForceMode::VelocityChange);
}

void boatController::setNewJumpPower(float newJumpPower) {
    // Callers pass hundredths of the stored value, so 5 becomes 500. The saved original is
    // restored unscaled.
    vehicleControllerSettings.jumpPower = newJumpPower * 100;
}

void boatController::setOriginalJumpPower() {
    vehicleControllerSettings.jumpPower = originalJumpPower;
}

}  // namespace Velmora
