/*
 * Flies a hovering vehicle by steering its rigidbody's velocity straight from the input. Each
 * frame vehicleUpdate turns axes, camera look and fuel into motorInput, horizontalAxis and
 * rollDirection, while the button handlers set the height and roll inputs. Each physics step fly
 * reads those fields: it senses the ground, blends the velocity, turns and levels the body, then
 * measures currentSpeed, which later frames use for sound, speed text and self-righting. Gravity
 * is paused in the air and handed back over ground, on switching off and on a change of vehicle
 * state.
 */
#include "framework/Vehicles/flyingController.h"

#include <cmath>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/hoverEngines.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleGravityControl.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Vehicles/vehiclePlainGravity.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float bobAmplitude = 0.5f;

}  // namespace

void flyingController::InitializeAudioElements() {
    initializeHornSounds(otherCarParts);
}

void flyingController::onStart() {
    switchOffParticles(otherCarParts.boostingParticles);
    setEngineSoundsPlaying(*this, otherCarParts, false);
    if (mainVehicleCameraController) vehicleCameraTransform = Ref(mainVehicleCameraController->transform());
    usePlainGravityNormal(*this);
}

// Without a vehicle camera the surface normal stands in, so the hover spring and the levelling
// torque still have an up to work against.
Vec3 flyingController::cameraUp() const {
    return vehicleCameraTransform ? vehicleCameraTransform->up() : currentNormal.normalized();
}

void flyingController::vehicleUpdate() {
    if (driving && !usingGravityControl) readDriverInput();

    // Must be known before the fuel check, which it guards: a flyer without input asks for no
    // fuel. hoverOrFloat also reads it to drop the bob in the air while the driver steers.
    moving = verticalAxis != 0 || horizontalAxis != 0 || heightInput != 0 || rollDirection != 0;
    motorInput = verticalAxis;
    if (moving && mainVehicleHUDManager && !mainVehicleHUDManager->useFuel()) {
        // Cleared here, after the copy from verticalAxis, so that the engine sound and the
        // handlebars below already see a dead throttle in this frame.
        motorInput = 0;
        if (isTurnedOn) turnOnOrOff(false, true);
    }

    const float frameTime = Time::delta();
    maxEnginePower = currentSpeed;
    audioPower =
        playVehicleEngineSound(otherCarParts.engineAudioElement.audioSource, currentSpeed, motorInput,
                               {audioEngineSpeed, engineMinVolume, engineMaxVolume, minAudioPitch, maxAudioPitch});
    moveVehicleHandlebars(handlebars, horizontalAxis, motorInput, settings.steerAngleLimit, otherCarParts.leftHandLebar,
                          otherCarParts.rightHandLebar, frameTime);
    if (selfRighting.isDue(timeToFlip, currentSpeed, currentNormal, transform().up(), frameTime))
        restart(rotationCoroutine, rotateVehicle());
}

void flyingController::readDriverInput() {
    axisValues = mainInputActionManager->getPlayerMovementAxis();
    horizontalAxis = axisValues.x;
    if (!useHorizontalInputLerp && !touchPlatform) {
        // The raw axis replaces just the sideways value; the throttle below still comes from
        // axisValues.
        rawAxisValues = mainInputActionManager->getPlayerRawMovementAxis();
        horizontalAxis = rawAxisValues.x;
    }
    // An AI steers by turning the flyer.
    if (mainVehicleHUDManager && mainVehicleHUDManager->usedByAI) {
        rollDirection = horizontalAxis;
        horizontalAxis = 0;
    }
    // A held roll button wins over the camera. The local x of the look direction tells how far it
    // points aside: 0.5 gives a rollDirection of -0.5, which fly turns into 2.5 degrees a step at
    // the default rate of 5.
    if (mainVehicleCameraController && mainVehicleCameraController->currentState.useCameraSteer && !usingRollInput) {
        Vec3 look = transform().directionToLocal(mainVehicleCameraController->getLookDirection());
        // Behind the flyer x shrinks again towards zero, so a look to the rear counts as full
        // deflection; otherwise the turn would be weakest where the most turning is needed.
        if (look.z < 0) look.x = sign(look.x);
        steering = rollDirection = -clamp(look.x, -1, 1);
    }
    if (isTurnedOn) verticalAxis = axisValues.y;
    if (usingBoost) askForBoost();
    if (mainVehicleHUDManager) mainVehicleHUDManager->getSpeed(currentSpeed, maxSpeed);
    // Forward with the throttle and the height, right with the steering, up with the turn.
    if (mainIKDrivingSystem)
        mainIKDrivingSystem->setNewAngularDirection(Vec3{horizontalAxis, rollDirection, verticalAxis + heightInput});
}

void flyingController::onPhysicsStep() {
    // While off or under gravity control the velocity is left to the physics, but the exhausts are
    // still updated so that they can stop after a switch-off.
    if (isTurnedOn && !usingGravityControl) fly();
    showExhausts();
}

// The order matters: the surface check may set heightInput, the hover pass sets groundFound and
// appliedHoverForce, and the velocity is built from their results.
void flyingController::fly() {
    Rigidbody& body = *mainRigidbody;
    surfaceDetected = false;
    if (increaseHeightIfSurfaceBelowFound) liftOverSurfaceBelow();
    hoverOrFloat();
    // Stops the driver from pushing down against the hover spring. The field itself is cleared, so
    // the descent resumes when a button handler next sets it.
    if (groundFound && heightInput < 0) heightInput = 0;

    const Transform& flyer = transform();
    // The hover term is added as a velocity in spite of its name, and boostInput scales it
    // together with the driver's share.
    const Vec3 wanted = (flyer.forward() * motorInput * forwardSpeed + flyer.right() * horizontalAxis * rightSpeed +
                         flyer.up() * heightInput * upSpeed + appliedHoverForce) *
                        boostInput;
    // Closes part of the gap each step: a delta of 0.02 s at the default rate of 10 covers a fifth
    // of it. Speed gained from gravity or a collision is blended away in the same manner.
    body.setVelocity(lerp(body.velocity(), wanted, Time::delta() * velocityChangeSpeed));
    if (rollDirection != 0) transform().rotate(Vec3::up, rollRotationSpeed * -rollDirection);

    keepUpright();
    currentSpeed = body.velocity().length();
    turnEngines();
}

// Takes over heightInput while something is close below. With the defaults a surface at 3.5 m sets
// it to 1, and at 4.5 m, still within the ray but past the 4 m limit, the climb ends.
void flyingController::liftOverSurfaceBelow() {
    const Transform& sensor = surfaceBelowRaycastPosition ? *surfaceBelowRaycastPosition : transform();
    const std::optional<RayHit> below =
        Physics::castRay(sensor.position(), -transform().up(), raycastDistanceToCheckSurfaceBelow, settings.layer);
    const bool canClimb = driving && isTurnedOn && !usingGravityControl;
    if (below && below->distance < minDistanceToIncreaseHeight) {
        increasingHeightFromSurfaceDetected = true;
        if (canClimb) heightInput = 1;
    } else if (increasingHeightFromSurfaceDetected) {
        // Reset once, on the step when the surface gets out of reach. The flag keeps later steps
        // from wiping the height the driver asks for.
        if (canClimb) heightInput = 0;
        increasingHeightFromSurfaceDetected = false;
    }
}

void flyingController::hoverOrFloat() {
    const Transform& flyer = transform();
    const Transform& sensor = groundRaycastPosition ? *groundRaycastPosition : flyer;
    hit = Physics::castRay(sensor.position(), -flyer.up(), groundRaycastDistance, settings.layer);
    const float bob = std::cos(Time::now() * extraHoverSpeed) * bobAmplitude;
    if (hit) {
        currentHitDistance = hit->distance;
        surfaceDetected = true;
        // The spring grows linearly from zero at the ray's end to hoverForce at the sensor: with a
        // ray of 4 m, a hit at 1 m and a hoverForce of 5 it gives 3.75. A ray length of zero never
        // gets to this division unless the ray hits.
        appliedHoverForce =
            cameraUp() * ((groundRaycastDistance - hit->distance) / groundRaycastDistance * hoverForce) +
            flyer.up() * bob;
        pauseVehicleGravityForce(*this, false);
        groundFound = true;
        return;
    }
    pauseVehicleGravityForce(*this, true);
    groundFound = false;
    // The bob swings between plus and minus 0.5, so the default factor of 2 makes it plus and
    // minus 1 in the air.
    appliedHoverForce = moving ? Vec3::zero : flyer.up() * (hoverFoeceOnAir * bob);
}

// Levels the body by where its up is heading, not where it is, which damps the swing. With both
// stability values at 2, a spin of 1 radian a second is projected about 57 degrees ahead.
void flyingController::keepUpright() {
    Rigidbody& body = *mainRigidbody;
    const Vec3 spin = body.angularVelocity();
    const float degrees = spin.length() * radiansToDegrees * stabilityForce / stabilitySpeed;
    // A body at rest has no spin axis to normalize, so its present up is used.
    const Vec3 predictedUp =
        spin == Vec3::zero ? transform().up() : Quat::angleAxis(degrees, spin.normalized()) * transform().up();
    // The cross product gives the axis that brings the predicted up to the camera's up, and its
    // length fades to zero as they align.
    body.addTorque(cross(predictedUp, cameraUp()) * stabilitySpeed * stabilitySpeed);
}

void flyingController::turnEngines() {
    const float forward = engineArmRotationAmountForward;
    const float right = engineArmRotationAmountRight;
    const float extra = engineArmExtraRotationAmount;
    const float tilt = Time::delta() * engineArmRotationSpeed;
    // Throttle tilts both arms alike, while roll and height enter with opposite signs on each
    // side. With an amount of 20 and 5 extra, throttle 1 and roll -1 ask the left arm for 40
    // degrees, clamped to 25, and leave the right at 0.
    leftEngineArmTargetRotation = {
        clamp(right * (motorInput - rollDirection), -(right + extra), right + extra), 0,
        clamp(forward * (heightInput - horizontalAxis), -(forward + extra), forward + extra)};
    rightEngineArmTargetRotation = {
        clamp(right * (motorInput + rollDirection), -(right + extra), right + extra), 0,
        clamp(forward * (-heightInput - horizontalAxis), -(forward + extra), forward + extra)};
    if (leftEngineArmTransform)
        leftEngineArmTransform->setLocalRotation(
            lerp(leftEngineArmTransform->localRotation(), Quat::euler(leftEngineArmTargetRotation), tilt));
    if (rightEngineArmTransform)
        rightEngineArmTransform->setLocalRotation(
            lerp(rightEngineArmTransform->localRotation(), Quat::euler(rightEngineArmTargetRotation), tilt));

    const float spin = engineRotationSpeed * Time::delta();
    if (leftEngineTransform) leftEngineTransform->rotate(Vec3::up, spin);
    if (rightEngineTransform) rightEngineTransform->rotate(Vec3::up, spin);
}

// The two exhausts overlap: at speed 15 with throttle 0.5 both play. checkVehicleTurnedOn
// remembers that the flyer was on, so the particles are stopped once and not on each step while it
// is off.
void flyingController::showExhausts() {
    if (isTurnedOn) {
        checkVehicleTurnedOn = true;
        setParticlesPlaying(otherCarParts.normalExhaust, currentSpeed < normalExhaustMaxSpeed);
        setParticlesPlaying(otherCarParts.heavyExhaust,
                            currentSpeed > heavyExhaustMinSpeed && motorInput > heavyExhaustMinThrottle);
    } else if (checkVehicleTurnedOn) {
        stopVehicleParticles();
        checkVehicleTurnedOn = false;
    }
}

Routine flyingController::rotateVehicle() {
    co_await selfRighting.rotateVehicle(mainRigidbody, currentNormal);
}

void flyingController::setCollisionDetected(const Collision& collision) {
    playCrashSound(*this, otherCarParts.crashAudioElements, collision, collisionForceLimit);
}

void flyingController::changeVehicleState() {
    vehicleController::changeVehicleState();
    pauseVehicleGravityForce(*this, false);
}

void flyingController::disableVehicle() {
    silenceEngineSounds(*this, otherCarParts);
    // Passing false skips the engine's end sound, since the engine sounds have just been silenced.
    setTurnOffState(false);
    stopVehicleParticles();
    setEnabled(false);
}

void flyingController::inputHoldOrReleaseTurbo(bool holdingButton) {
    if (!driving || !isTurnedOn || usingGravityControl) return;
    holdOrReleaseVehicleTurbo(*this, holdingButton, false);
}

void flyingController::inputHorn() {
    if (driving) playHornSound(*this, otherCarParts);
}

void flyingController::turnOnOrOff(bool state, bool previouslyTurnedOn) {
    // Goes first because isTurnedOn is read right after it.
    vehicleController::turnOnOrOff(state, previouslyTurnedOn);
    // The gravity control watches the fall only of a flyer that is off.
    if (mainVehicleGravityControl) mainVehicleGravityControl->setCheckDownSpeedActiveState(!isTurnedOn);
}

void flyingController::setTurnOnState() {
    setEngineSoundsPlaying(*this, otherCarParts, true);
}

void flyingController::setTurnOffState(bool previouslyTurnedOn) {
    vehicleController::setTurnOffState(previouslyTurnedOn);
    if (previouslyTurnedOn) playEngineEndSound(*this, otherCarParts);
    handlebars.steerInput = 0;
    // fly may have left gravity paused in the air, and it no longer runs once the flyer is off, so
    // the pause has to end here for the flyer to fall.
    pauseVehicleGravityForce(*this, false);
}

void flyingController::usingBoosting() {
    showBoostingParticles(otherCarParts.boostingParticles, usingBoost);
}

// The value stays until a handler or the surface check changes it; releasing either height button
// sets zero, even if the other is still held.
void flyingController::inputIncreaseHeightState(bool state) {
    if (driving && isTurnedOn && !usingGravityControl) heightInput = state ? 1 : 0;
}

void flyingController::inputDecreaseHeightState(bool state) {
    if (driving && isTurnedOn && !usingGravityControl) heightInput = state ? -1 : 0;
}

void flyingController::inputSetRotateToLeftState(bool state) {
    if (!driving || !isTurnedOn) return;
    rollDirection = state ? 1 : 0;
    // Keeps camera steering in readDriverInput from overwriting the roll while the button is down.
    usingRollInput = state;
}

void flyingController::inputSetRotateToRightState(bool state) {
    if (!driving || !isTurnedOn) return;
    rollDirection = state ? -1 : 0;
    usingRollInput = state;
}

void flyingController::stopVehicleParticles() {
    setParticlesPlaying(otherCarParts.normalExhaust, false);
    setParticlesPlaying(otherCarParts.heavyExhaust, false);
    for (const Ref<ParticleSystem>& particles : otherCarParts.boostingParticles)
        if (particles) particles->loop = false;
}

}  // namespace Velmora
