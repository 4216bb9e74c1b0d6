/*
 * Turns the rider's input into forces on the board's rigid body. The frame update refreshes the
 * engines, their sound and the self-righting check; the physics step steers, floats and pushes the
 * board, then records whether an engine finds ground, which the next jump reads. Two flags hold
 * forces back: jumpInputPressed pauses the engines after a jump, and usingHoverBoardWaypoint ends
 * the physics step early while a rail moves the body. The rail sets the second through
 * enterOrExitFromWayPoint, and a jump ends the ride through the rail's pickOrReleaseVehicle.
 */
#include "framework/Vehicles/hoverBoardController.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "framework/Vehicles/hoverBoardAnimationSystem.h"
#include "framework/Vehicles/hoverBoardWayPoints.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleGravityControl.h"
#include "framework/Vehicles/vehicleKindEffects.h"
#include "framework/Vehicles/vehiclePlainGravity.h"

namespace Velmora {

using namespace engine;

void hoverBoardController::InitializeAudioElements() {
    setUpAudioElement(otherCarParts.engineAudioElement, otherCarParts.engineClip, otherCarParts.engineAudio);
    if (!otherCarParts.crashClips.empty())
        otherCarParts.crashAudioElements = makeCrashAudioElements(otherCarParts.crashClips, otherCarParts.crashAudio);
}

void hoverBoardController::onStart() {
    hoverEngineListCount = hoverEngineList.count();
    for (const Ref<ParticleSystem>& particles : otherCarParts.boostingParticles)
        if (particles) particles->object().setActive(false);
    findHoverEngineParts(hoverEngineList);
    setAudioState(otherCarParts.engineAudioElement, vehicleSoundDistance, 0, true, false, false);
    if (otherCarParts.gravityCenterCollider) otherCarParts.gravityCenterCollider->setEnabled(false);
    // Kept so that setOriginalJumpPower can undo a later setNewJumpPower.
    originalJumpPower = vehicleControllerSettings.jumpPower;
    usePlainGravityNormal(*this);
}

void hoverBoardController::vehicleUpdate() {
    vehicleController::vehicleUpdate();
    mainRigidbody->setCenterOfMass(settings.centerOfMassOffset);

    const float frameTime = Time::delta();
    maxEnginePower = showHoverEngines(hoverEngineList, frameTime);
    audioPower = playVehicleEngineSound(otherCarParts.engineAudioElement.audioSource, maxEnginePower, motorInput,
                                        {settings.audioEngineSpeed, settings.engineMinVolume, settings.engineMaxVolume,
                                         settings.minAudioPitch, settings.maxAudioPitch});

    if (selfRighting.isDue(settings.timeToFlip, currentSpeed, currentNormal, transform().up(), frameTime))
        restart(rotationCoroutine, rotateVehicle());
}

void hoverBoardController::updateCameraSteerState() {
    float x = localLook.x;
    // A look behind the board counts as a full turn to that side. With localLook.x at 0.3, looking
    // ahead gives a steering of 0.3, but looking back gives 1.
    if (localLook.z < 0) x = sign(x);
    steering = clamp(x, -1, 1);
    // Idle is judged by the vertical axis and not by speed, so a board that coasts without input
    // uses the idle threshold.
    const float threshold = verticalAxis == 0 ? minSteerInputIdle : minSteerInputMoving;
    horizontalAxis = std::abs(steering) > threshold ? steering : 0;
}

void hoverBoardController::onPhysicsStep() {
    Rigidbody& body = *mainRigidbody;
    currentSpeed = body.velocity().length();
    // On a rail the body is kinematic and the rail sets its position, so no forces are applied.
    // Only the speed is refreshed, and anyOnGround keeps its last value.
    if (usingHoverBoardWaypoint) return;

    steerHoverVehicle(body, horizontalAxis, settings.steeringTorque, settings.brakingTorque, settings.rollOnTurns,
                      settings.rollOnTurnsTorque);
    // Steering still works during a jump; damping, levelling, hovering and thrust do not,
    // otherwise they would act against the impulse.
    if (!usingGravityControl && !jumpInputPressed) hoverAndPush();
    anyOnGround = anyHoverEngineOnGround(hoverEngineList, settings.layer);
}

void hoverBoardController::hoverAndPush() {
    Rigidbody& body = *mainRigidbody;
    dampHoverVelocity(body, settings.extraRigidbodyForce);

    gravityForce = currentNormal.normalized();
    for (hoverEngineSettings& hoverEngine : hoverEngineList)
        if (!hoverEngine.mainEngine) pushHoverEngine(hoverEngine, body, gravityForce, settings.layer);

    const Vec3 cameraUp = mainVehicleCameraController ? mainVehicleCameraController->transform().up() : gravityForce;
    // The cross product is the axis that turns the board's up towards the camera's up, and its
    // length is the sine of the angle between them. At the default factors a tilt of 30 degrees
    // gives 0.5 * 1 * 2 = 1, and a level board gets no torque.
    body.addTorque(cross(transform().up(), cameraUp) * stabilityForce * stabilitySpeed);

    if (braking) {
        // The fade runs once for each main engine, so their number sets how hard the board brakes.
        // With a delta of 0.02, a speed of 10 falls to 9.8 with one main engine and to 9.604 with
        // two.
        for (const hoverEngineSettings& hoverEngine : hoverEngineList)
            if (hoverEngine.mainEngine) body.setVelocity(lerp(body.velocity(), Vec3::zero, Time::delta()));
        return;
    }

    transformForward = transform().forward();
    transformUp = transform().up();
    const hoverThrustTuning tuning{.maxSpeed = settings.maxSpeed,
                                   .maxForwardAcceleration = settings.maxForwardAcceleration,
                                   .maxReverseAcceleration = settings.maxReverseAcceleration,
                                   .maxBrakingDeceleration = settings.maxBrakingDeceleration,
                                   .autoBrakingDeceleration = settings.autoBrakingDeceleration,
                                   .maxSurfaceAngle = settings.maxSurfaceAngle,
                                   .maxSurfaceVerticalReduction = settings.maxSurfaceVerticalReduction,
                                   .dragCompensation = settings.extraRigidbodyForce.z,
                                   .inAirMovementMultiplier = settings.inAirMovementMultiplier};
    for (hoverEngineSettings& hoverEngine : hoverEngineList)
        if (hoverEngine.mainEngine)
            pushMainEngine(hoverEngine, body, transformForward, -transformUp, gravityForce, motorInput, boostInput,
                           tuning, settings.accelerationCurve, settings.layer);
}

void hoverBoardController::setCollisionDetected(const Collision& collision) {
    playCrashSound(*this, otherCarParts.crashAudioElements, collision, collisionForceLimit);
}

void hoverBoardController::changeVehicleState() {
    vehicleController::changeVehicleState();
    // Read after the base call, so that a change the base makes to driving reaches the collider
    // and the rider.
    if (otherCarParts.gravityCenterCollider) otherCarParts.gravityCenterCollider->setEnabled(driving);
    setRiderDriving(driving);
}

void hoverBoardController::disableVehicle() {
    setAudioState(otherCarParts.engineAudioElement, vehicleSoundDistance, 0, false, false, false);
    setTurnOffState(false);
    if (otherCarParts.gravityCenterCollider) otherCarParts.gravityCenterCollider->setEnabled(false);
    setEnabled(false);
    setRiderDriving(false);
}

void hoverBoardController::setRiderDriving(bool state) {
    if (mainHoverBoardAnimationSystem) mainHoverBoardAnimationSystem->changeVehicleState(state);
}

void hoverBoardController::inputJump() {
    if (!driving || !isTurnedOn || usingGravityControl || !vehicleControllerSettings.canJump) return;
    Rigidbody& body = *mainRigidbody;
    const float jumpPower = vehicleControllerSettings.jumpPower;
    if (anyOnGround && !jumpInputPressed) {
        restart(jumpCoroutine, jumpRoutine());
        // Multiplying by the mass makes the gain in speed independent of it: with a unit normal, a
        // jumpPower of 10 on 80 kilograms is an impulse of 800, which adds 10 metres a second.
        body.addForce(currentNormal * body.mass() * jumpPower, ForceMode::Impulse);
    }
    if (usingHoverBoardWaypoint) {
        restart(jumpCoroutine, jumpRoutine());
        // The release must come before the impulse, because it makes the body dynamic again and a
        // kinematic body does not respond to forces.
        if (wayPointsManager) wayPointsManager->pickOrReleaseVehicle(false, false);
        body.addForce((currentNormal + transform().forward()) * body.mass() * jumpPower, ForceMode::Impulse);
    }
}

// Holds off hoverAndPush for the length of the jump. Callers restart it on one shared handle, so a
// new jump replaces the earlier wait, which could otherwise clear the flag too soon.
Routine hoverBoardController::jumpRoutine() {
    jumpInputPressed = true;
    co_await seconds(jumpDuration);
    jumpInputPressed = false;
}

Routine hoverBoardController::rotateVehicle() {
    co_await selfRighting.rotateVehicle(mainRigidbody, currentNormal);
}

void hoverBoardController::inputHoldOrReleaseTurbo(bool holdingButton) {
    if (!driving || !isTurnedOn || usingGravityControl || usingHoverBoardWaypoint) return;
    holdOrReleaseVehicleTurbo(*this, holdingButton, true);
}

void hoverBoardController::setTurnOnState() {
    setAudioState(otherCarParts.engineAudioElement, vehicleSoundDistance, 0, true, true, false);
}

void hoverBoardController::setTurnOffState(bool previouslyTurnedOn) {
    vehicleController::setTurnOffState(previouslyTurnedOn);
    if (previouslyTurnedOn)
        setAudioState(otherCarParts.engineAudioElement, vehicleSoundDistance, 0, false, false, true);
}

void hoverBoardController::usingBoosting() {
    showBoostingParticles(otherCarParts.boostingParticles, usingBoost);
}

void hoverBoardController::enterOrExitFromWayPoint(bool state) {
    usingHoverBoardWaypoint = state;
    if (mainVehicleGravityControl) mainVehicleGravityControl->setEnabled(!state);
    mainRigidbody->setKinematic(state);
    // The rail's onTriggerEnter refuses the board until reentryDelay has passed since this time; 0
    // means there is no release to wait out.
    lastTimeReleasedFromWaypoint = state ? 0 : Time::now();
}

void hoverBoardController::useVehicleJumpPlatform(Vec3 direction) {
    restart(jumpCoroutine, jumpRoutine());
    // Scaled by the mass, the impulse makes direction the change of velocity itself, and the pause
    // in the engines keeps the hover damping from weakening it.
    mainRigidbody->addForce(direction * mainRigidbody->mass(), ForceMode::Impulse);
}

void hoverBoardController::useJumpPlatformParable(Vec3 direction) {
    // VelocityChange already ignores the mass, so direction is not multiplied by it. Unlike
    // useVehicleJumpPlatform, this does not pause the engines.
    mainRigidbody->addForce(direction, ForceMode::VelocityChange);
}

}  // namespace Velmora
