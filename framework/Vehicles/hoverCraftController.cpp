/*
 * Drives a hovering craft by turning input into torques and thrust, and shows the result through
 * sound, handlebars and exhausts. The frame update handles the engines' display, their sound, the
 * handlebars and self-righting. The physics step steers, then hovers and pushes unless a jump or
 * gravity control holds that off, then sets the exhausts. It ends by recording anyOnGround, which
 * inputJump and the next step's roll correction read. inputJump and useVehicleJumpPlatform share
 * one timed routine, whose flag pauses the engines.
 */
#include "framework/Vehicles/hoverCraftController.h"

#include <cmath>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "framework/Vehicles/vehiclePlainGravity.h"

namespace Velmora {

using namespace engine;

namespace {

/// The angle whose sine is `value`, in degrees within (-180, 180].
float asinDegrees(float value) {
    // Rounding can push the dot product of two unit vectors just past 1, where asin gives NaN; the
    // clamp turns 1.0001 into 90 degrees.
    return std::asin(std::clamp(value, -1.0f, 1.0f)) * radiansToDegrees;
}

constexpr float rollTorqueInAir = 0.5f;  ///< The roll attitude torque is halved while no engine finds ground.

}  // namespace

void hoverCraftController::InitializeAudioElements() {
    initializeHornSounds(otherCarParts);
}

void hoverCraftController::onStart() {
    switchOffParticles(otherCarParts.boostingParticles);
    findHoverEngineParts(hoverEngineList);
    setEngineSoundsPlaying(*this, otherCarParts, false);
    originalJumpPower = vehicleControllerSettings.jumpPower;
    usePlainGravityNormal(*this);
}

void hoverCraftController::vehicleUpdate() {
    vehicleController::vehicleUpdate();
    const float frameTime = Time::delta();
    maxEnginePower = showHoverEngines(hoverEngineList, frameTime);
    audioPower =
        playVehicleEngineSound(otherCarParts.engineAudioElement.audioSource, maxEnginePower, motorInput,
                               {audioEngineSpeed, engineMinVolume, engineMaxVolume, minAudioPitch, maxAudioPitch});
    moveVehicleHandlebars(handlebars, horizontalAxis, motorInput, settings.steerAngleLimit, otherCarParts.leftHandLebar,
                          otherCarParts.rightHandLebar, frameTime);
    if (selfRighting.isDue(timeToFlip, currentSpeed, currentNormal, transform().up(), frameTime))
        restart(rotationCoroutine, rotateVehicle());
}

void hoverCraftController::updateCameraSteerState() {
    float x = localLook.x;
    // Behind the craft x shrinks again as the look nears straight back; taking only its sign keeps
    // the steering at full lock.
    if (localLook.z < 0) x = sign(x);
    steering = clamp(x, -1, 1);
    currentMinSteerInput = verticalAxis == 0 ? minSteerInputIdle : minSteerInputMoving;
    // A value that passes is used without rescaling: with a minimum of 0.4, a steering of 0.39
    // gives 0 and 0.5 gives 0.5.
    horizontalAxis = std::abs(steering) > currentMinSteerInput ? steering : 0;
}

void hoverCraftController::onPhysicsStep() {
    Rigidbody& body = *mainRigidbody;
    currentSpeed = body.velocity().length();
    steerHoverVehicle(body, horizontalAxis, maxSteeringTorque, steerBrakingTorque, rollOnTurns, rollOnTurnsTorque);
    if (!usingGravityControl && !jumpInputPressed) hoverHoldAndPush();
    showExhausts();
    anyOnGround = anyHoverEngineOnGround(hoverEngineList, settings.layer);
}

void hoverCraftController::hoverHoldAndPush() {
    Rigidbody& body = *mainRigidbody;
    dampHoverVelocity(body, extraRigidbodyForce);
    const Vec3 gravityUp = currentNormal.normalized();
    for (hoverEngineSettings& hoverEngine : hoverEngineList) {
        // holdAttitude runs once for each main engine, so two of them double its torque, and a
        // craft without one gets none.
        if (hoverEngine.mainEngine)
            holdAttitude(body);
        else
            pushHoverEngine(hoverEngine, body, gravityUp, settings.layer);
    }

    if (braking) {
        // Works against the turning about the craft's up: with a brakingTorque of 50 and a turn of
        // 0.4 radians a second, the torque is -20.
        body.addLocalTorque({0, brakingTorque * -dot(body.angularVelocity(), transform().up()), 0});
        // Each main engine takes its part of the speed in turn: with a delta of 0.1, a speed of 20
        // falls to 18 after one and to 16.2 after two.
        for (const hoverEngineSettings& hoverEngine : hoverEngineList)
            if (hoverEngine.mainEngine) body.setVelocity(lerp(body.velocity(), Vec3::zero, Time::delta()));
        // Braking skips only the thrust; the hover forces are already applied, so the craft keeps
        // floating.
        return;
    }

    const Vec3 forward = transform().forward();
    const Vec3 down = -transform().up();
    // The z of extraRigidbodyForce also goes into dampHoverVelocity above, so changing it alters
    // both the damping and its compensation.
    const hoverThrustTuning tuning{.maxSpeed = maxSpeed,
                                   .maxForwardAcceleration = maxForwardAcceleration,
                                   .maxReverseAcceleration = maxReverseAcceleration,
                                   .maxBrakingDeceleration = maxBrakingDeceleration,
                                   .autoBrakingDeceleration = autoBrakingDeceleration,
                                   .maxSurfaceAngle = maxPitchAngle,
                                   .maxSurfaceVerticalReduction = verticalReduction,
                                   .dragCompensation = extraRigidbodyForce.z,
                                   .inAirMovementMultiplier = settings.inAirMovementMultiplier};
    for (hoverEngineSettings& hoverEngine : hoverEngineList)
        if (hoverEngine.mainEngine)
            pushMainEngine(hoverEngine, body, forward, down, gravityUp, motorInput, boostInput, tuning,
                           accelerationCurve, settings.layer);
}

void hoverCraftController::holdAttitude(Rigidbody& body) {
    const Vec3 gravityUp = currentNormal.normalized();
    const float pitch = -asinDegrees(dot(gravityUp, transform().forward()));
    const float roll = -asinDegrees(dot(gravityUp, transform().right()));
    // With the right side raised by 30 degrees, roll is -30, so a rollCompensationTorque of 2
    // gives -60 over ground and -30 in the air. anyOnGround still holds the previous physics
    // step's result here.
    const float rollTorque = rollCompensationTorque * roll * (anyOnGround ? 1 : rollTorqueInAir);
    body.addLocalTorque({pitch, 0, rollTorque});
}

void hoverCraftController::showExhausts() {
    setParticlesPlaying(otherCarParts.normalExhaust, isTurnedOn && currentSpeed < normalExhaustMaxSpeed);
    // The two exhausts are decided independently, so depending on their limits both or neither can
    // play.
    setParticlesPlaying(otherCarParts.heavyExhaust,
                        isTurnedOn && currentSpeed > heavyExhaustMinSpeed && motorInput > heavyExhaustMinThrottle);
}

void hoverCraftController::setCollisionDetected(const Collision& collision) {
    playCrashSound(*this, otherCarParts.crashAudioElements, collision, collisionForceLimit);
}

void hoverCraftController::disableVehicle() {
    silenceEngineSounds(*this, otherCarParts);
    // False leaves out the end sound that setTurnOffState plays for a craft that was running.
    setTurnOffState(false);
    // Elsewhere only the physics step switches the exhausts, so they are stopped here before the
    // component is disabled.
    setParticlesPlaying(otherCarParts.normalExhaust, false);
    setParticlesPlaying(otherCarParts.heavyExhaust, false);
    setEnabled(false);
}

void hoverCraftController::inputJump() {
    if (!driving || !isTurnedOn || usingGravityControl || !vehicleControllerSettings.canJump) return;
    if (!anyOnGround || jumpInputPressed) return;
    restart(jumpCoroutine, jumpRoutine());
    Rigidbody& body = *mainRigidbody;
    body.addForce(currentNormal * body.mass() * vehicleControllerSettings.jumpPower, ForceMode::Impulse);
}

// While the flag is up, the physics step leaves out hoverHoldAndPush, so neither damping nor
// attitude torque works against the jump. Steering goes on.
Routine hoverCraftController::jumpRoutine() {
    jumpInputPressed = true;
    co_await seconds(jumpDuration);
    jumpInputPressed = false;
}

Routine hoverCraftController::rotateVehicle() {
    co_await selfRighting.rotateVehicle(mainRigidbody, currentNormal);
}

void hoverCraftController::inputHoldOrReleaseTurbo(bool holdingButton) {
    if (!driving || !isTurnedOn || usingGravityControl) return;
    holdOrReleaseVehicleTurbo(*this, holdingButton, false);
}

void hoverCraftController::inputHorn() {
    if (driving) playHornSound(*this, otherCarParts);
}

void hoverCraftController::setTurnOnState() {
    setEngineSoundsPlaying(*this, otherCarParts, true);
}

void hoverCraftController::setTurnOffState(bool previouslyTurnedOn) {
    vehicleController::setTurnOffState(previouslyTurnedOn);
    if (previouslyTurnedOn) playEngineEndSound(*this, otherCarParts);
    // Clears the steering kept between frames, so that a turn held at switch-off is not carried
    // over.
    handlebars.steerInput = 0;
}

void hoverCraftController::usingBoosting() {
    showBoostingParticles(otherCarParts.boostingParticles, usingBoost);
}

void hoverCraftController::useVehicleJumpPlatform(Vec3 direction) {
    restart(jumpCoroutine, jumpRoutine());
    // With the mass multiplied in, direction is the velocity gained: 12 upwards on 300 kilograms
    // is an impulse of 3600, which adds 12 metres a second.
    mainRigidbody->addForce(direction * mainRigidbody->mass(), ForceMode::Impulse);
}

void hoverCraftController::useJumpPlatformParable(Vec3 direction) {
    Log::info("{} {} {}", direction.x, direction.y, direction.z);
    // VelocityChange leaves the mass out, and no jump pause is started, so the hover forces keep
    // acting after the launch.
    mainRigidbody->addForce(direction, ForceMode::VelocityChange);
}

}  // namespace Velmora
