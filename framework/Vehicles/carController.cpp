/*
 * Runs a wheeled car in two linked halves. The frame update sums the driven wheels' rpm, eases the
 * steering and starts gear shifts; the physics step poses the wheels, leans the chassis, sets
 * brake and motor torques and measures the speed, from which the next frame picks its gear. Both
 * halves meet in shared state such as `currentRearRPM`, `steerInput`, `currentSpeed` and
 * `reversing`, so the order of calls within a step decides which values are fresh. Gear shifts,
 * the upright turn and the passenger bounce run as routines over several frames and hold off
 * competing code through `changingGear`, `rotating` and `bouncingVehicle`.
 */
#include "framework/Vehicles/carController.h"

#include <algorithm>
#include <cmath>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "framework/Vehicles/shipInterfaceInfo.h"
#include "framework/Vehicles/skidsManager.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Vehicles/vehicleWheels.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float radiansToDegrees = 57.29578f;
/// The car's own speed unit, in which its gears and top speed are set: three to a metre a second.
constexpr float speedUnitsPerMetrePerSecond = 3;
/// Metres a second backwards from which the HUD shows the speed with a minus sign, so that standing still never reads
/// "-0".
constexpr float reversingShownFrom = 0.2f;
constexpr float uprightTurnRate = 3;  ///< The upright turn takes a third of a second.
constexpr float turnTorque = 5000;  ///< Newton metres of yaw at full steering with every driven wheel down.

}  // namespace

// Start and sounds.

void carController::InitializeAudioElements() {
    OtherCarParts& parts = otherCarParts;
    initializeHornSounds(parts);
    setUpAudioElement(parts.skidAudioElement, parts.skidClip, parts.skidAudio);
    vehicleGearbox::initializeAudioElements(gearsList, parts.gearShiftingSound);
}

// Records how the models sit at rest: mudguard and suspension offsets are measured from the wheel
// mesh, in local positions, so `placeWheels` can carry the parts along as the mesh moves. A wheel
// without a mesh gets no offsets, and `placeWheels` leaves its parts where they are.
void carController::onStart() {
    for (Wheels& wheel : wheelsList) {
        wheel.hasMudGuard = static_cast<bool>(wheel.mudGuard);
        wheel.hasSuspension = static_cast<bool>(wheel.suspension);
        wheel.hasParticles = static_cast<bool>(wheel.wheelParticleSystem);
        if (!wheel.wheelMesh) continue;
        const Vec3 wheelPosition = wheel.wheelMesh->transform().localPosition();
        if (wheel.hasMudGuard) {
            wheel.mudGuardOriginalLocalEuler = wheel.mudGuard->transform().localEulerAngles();
            wheel.mudGuardOffset = wheel.mudGuard->transform().localPosition() - wheelPosition;
        }
        if (wheel.hasSuspension) wheel.suspensionOffset = wheel.suspension->transform().localPosition() - wheelPosition;
    }
    setEngineSoundsPlaying(*this, otherCarParts, false, &otherCarParts.skidAudioElement);

    if (mainRigidbody) mainRigidbody->maxAngularSpeed = 5;
    // The authored limit has to be saved because `measureSpeed` overwrites
    // `settings.steerAngleLimit` on each physics step and needs a fixed starting point.
    defSteerAngle = settings.steerAngleLimit;
    boostingParticles = vehicleWheels::findBoostingParticles(otherCarParts);
    originalJumpPower = vehicleControllerSettings.jumpPower;
}

// Each frame.

void carController::vehicleUpdate() {
    vehicleController::vehicleUpdate();
    // Stopping for a driver who gets out, the car is no longer driven, but its speed still counts down on the bars
    // until he is out: frozen there, it read as if the key had done nothing.
    if (externalBrakeActive && mainVehicleHUDManager)
        mainVehicleHUDManager->getSpeed(speedShownOnHUD(), vehicleControllerSettings.maxForwardSpeed);

    // This is a sum, not a mean: two driven wheels at 300 rpm give 600. Code that compares it with
    // an rpm limit halves it, which yields the mean for a car with two driven wheels.
    currentRearRPM = 0;
    for (const Wheels& wheel : wheelsList)
        if (wheel.powered) currentRearRPM += wheel.wheelCollider->rpm();
    // Closes a fraction of the gap to the input each frame: with a speed of 5 and a frame of 0.02
    // s, a tenth of what is left.
    steerInput = lerp(steerInput, horizontalAxis, Time::delta() * settings.steerInputSpeed);
    for (Wheels& wheel : wheelsList)
        if (wheel.steerable)
            wheel.wheelCollider->steerAngle =
                settings.steerAngleLimit * steerInput * (wheel.reverseSteer ? -1.0f : 1.0f);

    // Must come after the rpm sum above, whose sign tells the gearbox whether the wheels turn
    // forward.
    shiftGears();
    checkLyingOnSide();
    turnSteeringWheelModel();
}

// A negative gear from `gearToShiftTo` means no shift. While a shift is under way no other is
// started here, and under gravity control the gear stays put.
void carController::shiftGears() {
    if (changingGear || usingGravityControl) return;
    const vehicleGearbox::shiftRule rule{.wheelsTurnForward = currentRearRPM > 0};
    const int gear = vehicleGearbox::gearToShiftTo(gearsList, currentGear, currentSpeed, rule);
    if (gear >= 0) start(changeGear(gear));
}

// Works only below 5 speed units, about 1.7 metres a second. Time tipped further than `sideAngle`
// from the ground normal adds up in `resetTimer`, and once it passes `uprightAfterSeconds` the
// count restarts, whether or not the car may turn itself up. The zero checks keep out vectors that
// have no angle.
void carController::checkLyingOnSide() {
    if (!isUseOfGravityActive() || currentSpeed >= 5) return;
    const Vec3 up = transform().up();
    if (currentNormal != Vec3{} && up != Vec3{} && angle(currentNormal, up) > sideAngle && !rotating) {
        resetTimer += Time::delta();
        if (resetTimer > uprightAfterSeconds) {
            resetTimer = 0;
            if (rotateVehicleUpward) rotateVehicle();
        }
    }
    // Reached at low speed even when the car stands upright, so a slowing car drops straight to
    // the lowest gear instead of stepping down through the list.
    if (currentGear > 0 && !changingGear) start(changeGear(0));
}

void carController::turnSteeringWheelModel() {
    const Ref<Transform>& wheel = otherCarParts.SteeringWheel;
    if (!wheel) return;
    // The model turns against the steering and is corrected by the drift: with a limit of 30, an
    // input of 0.5 and no drift it stands at -15 degrees. `steeringAssistanceDivider` must not be
    // 0 here or in `placeWheels`.
    const float angle =
        2 * driftAngle / static_cast<float>(settings.steeringAssistanceDivider) - settings.steerAngleLimit * steerInput;
    if (std::abs(angle) <= 0.01f) return;
    const Vec3 euler = wheel->localEulerAngles();
    wheel->setLocalEulerAngles({euler.x, euler.y, angle});
}

// The old gear stays in `currentGear` until `shiftSeconds` have passed. Meanwhile `changingGear`
// blocks further shifts and keeps `applyBrakes` from treating a released throttle as coasting.
Routine carController::changeGear(int gear) {
    changingGear = true;
    if (gearsList.hasIndex(gear))
        setAudioState(gearsList[gear].gearShiftingAudioElement, 5, vehicleGearbox::shiftVolume, false, true, false);
    co_await seconds(vehicleGearbox::shiftSeconds);
    changingGear = false;
    // Gear 7 of a five-gear list becomes 4. The inner `max` keeps the upper bound at 0 for an
    // empty list, since `std::clamp` is undefined when the upper bound is below the lower.
    currentGear = std::clamp(gear, 0, std::max(0, gearsList.count() - 1));
}

// Each physics step.

void carController::onPhysicsStep() {
    const float dt = Time::delta();
    // Goes first because it refreshes the two wheel contacts that the skid sound and the chassis
    // lean read later in the step.
    placeWheels(dt);
    updateSkidSound(dt);
    leanChassis(dt);
    stabiliseInAir(dt);
    applyBrakes();
    applyAntiRoll();
    applyTurnAndJump();
    // Sets `reversing` and `currentRPM` for the engine sound and the motor torque below.
    // `applyBrakes` has already run, so it works with `reversing` from the step before.
    measureSpeed(dt);
    updateEngineSound(dt);
    applyMotorTorque();
    // Has to follow `applyBrakes` and `applyMotorTorque`, because it overwrites the torques they
    // set.
    holdWhenParked();
    leaveSkidMarks(dt);
    updateExhausts();
    // Updated after the calls above, so the skid sound and `stabiliseInAir` see the ground state
    // of the previous step.
    anyOnGround = std::any_of(wheelsList.begin(), wheelsList.end(),
                              [](const Wheels& wheel) { return wheel.wheelCollider->isGrounded(); });
    updateCockpitDisplay();
}

// Poses the wheel models from their colliders and gathers drift, load and contacts on the way. The
// order of `wheelsList` matters, since `driftAngle` and `load` change during the loop and later
// wheels use the newer values.
void carController::placeWheels(float dt) {
    // The wheel tilt reads the most recent driven right wheel's load of this step.
    float load = 0;
    // Cleared so that a car with no driven or steered right wheel reports no contact instead of an
    // old one.
    poweredContact.reset();
    steeredContact.reset();
    const float yScale = transform().localScale().y;
    for (Wheels& wheel : wheelsList) {
        WheelCollider& collider = *wheel.wheelCollider;
        const Transform& frame = collider.transform();
        vehicleWheels::placeWheelModel(collider, wheel.wheelMesh, settings.layer, yScale);

        // One rpm is 360 degrees in 60 seconds, hence the 6: at 100 rpm a step of 0.02 s adds 12
        // degrees.
        wheel.rotationValue += dt * collider.rpm() * 6;
        // The rotation quaternion's z component taken as a number of degrees, as the wheels have always been drawn.
        const float z = frame.rotation().z;
        if (wheel.wheelMesh) {
            const float steer =
                wheel.steerable
                    ? collider.steerAngle + driftAngle / static_cast<float>(settings.steeringAssistanceDivider)
                    : 0.0f;
            if (wheel.steerable || wheel.powered)
                wheel.wheelMesh->transform().setRotation(frame.rotation() * Quat::euler(wheel.rotationValue, steer, z));
        }

        if (wheel.steerable && wheel.hasMudGuard) {
            const Vec3 euler = wheel.mudGuardOriginalLocalEuler + Vec3{0, settings.steerAngleLimit * steerInput, 0};
            if (euler != Vec3{}) wheel.mudGuard->transform().setLocalEulerAngles(euler);
        }
        // Runs after `placeWheelModel` has moved the mesh, so the mudguard follows this step's
        // suspension height and not the last one's.
        if (wheel.hasMudGuard && wheel.wheelMesh)
            wheel.mudGuard->transform().setLocalPosition(wheel.wheelMesh->transform().localPosition() +
                                                         wheel.mudGuardOffset);
        if (wheel.hasSuspension && wheel.wheelMesh)
            wheel.suspension->transform().setLocalPosition(wheel.wheelMesh->transform().localPosition() +
                                                           wheel.suspensionOffset);

        if (wheel.powered && wheel.rightSide) {
            const std::optional<WheelContact>& contact = collider.contact();
            if (contact) {
                const float slip =
                    std::clamp(contact->sidewaysSlip, settings.driftAngleLimit.x, settings.driftAngleLimit.y);
                driftAngle = lerp(driftAngle, slip, 2 * dt);
                load = contact->load;
            }
        }

        // Maps the load to a tilt from -1 to 1 degree, mirrored on the left: a load of 3000
        // against a setting of 4000 gives 0.75, then 0.5, or -0.5 on the left. A wheel listed
        // before the first driven right wheel in contact works with load 0, which gives -1, or 1
        // on the left.
        float tilt = clamp01(load / settings.steerWheelRotationPercentage) * 2 - 1;
        if (wheel.leftSide) tilt = -tilt;
        // Changes of a hundredth of a degree or less are dropped, which spares the collider's
        // transform a write on nearly every step.
        if (std::abs(tilt - wheel.lastWheelColliderRotationValue) > 0.01f) {
            wheel.lastWheelColliderRotationValue = tilt;
            Transform& colliderFrame = collider.transform();
            const Vec3 euler = colliderFrame.localEulerAngles();
            colliderFrame.setLocalEulerAngles({euler.x, euler.y, tilt});
        }

        // The last matching wheel in the list decides, so if it has no contact it also clears what
        // an earlier one stored.
        if (wheel.powered && wheel.rightSide) poweredContact = collider.contact();
        if (wheel.steerable && wheel.rightSide) steeredContact = collider.contact();
    }
}

void carController::updateSkidSound(float dt) {
    const Ref<AudioSource>& source = otherCarParts.skidAudio;
    if (!source) return;
    currentSkidsVolume = vehicleWheels::updateSkidSound(*source, poweredContact, steeredContact, anyOnGround,
                                                        mainRigidbody->velocity().length(), dt);
}

// Eases two leans towards the body's motion: pitch from its angular velocity, scaled by
// `chassisLean.y`, and roll from its yaw rate, scaled by `chassisLean.x`, with the side chosen by
// the sign of the slip. Both stay within `chassisLeanLimit`.
void carController::leanChassis(float dt) {
    Rigidbody& body = *mainRigidbody;
    const Vec3 angularVelocity = body.angularVelocity();
    const float limit = settings.chassisLeanLimit;
    verticalLean = std::clamp(lerp(verticalLean, angularVelocity.x * settings.chassisLean.y, 3 * dt), -limit, limit);

    // During a passenger bounce `bounceChassis` writes the same rotation, so this block keeps off
    // until the flag falls.
    if (!bouncingVehicle && otherCarParts.chassis) {
        const float slip = poweredContact ? poweredContact->sidewaysSlip : 0;
        const float yawRate = std::abs(transform().directionToLocal(angularVelocity).y);
        const float side = std::clamp(slip, -1.0f, 1.0f) > 0 ? -1.0f : 1.0f;
        horizontalLean =
            std::clamp(lerp(horizontalLean, yawRate * side * settings.chassisLean.x, 3 * dt), -limit, limit);
        Transform& chassis = otherCarParts.chassis->transform();
        const Quat q = chassis.localRotation();
        const Vec3 target = Quat::euler(verticalLean, q.y + angularVelocity.z, horizontalLean).eulerAngles();
        // A lean that is not a finite number would otherwise be written into the chassis transform
        // and carried on to whatever hangs below it.
        if (target.length() > 0.01f && std::isfinite(target.x) && std::isfinite(target.y) && std::isfinite(target.z))
            chassis.setLocalEulerAngles(target);
    }
    if (otherCarParts.COM) {
        const Vec3 local = otherCarParts.COM->localPosition();
        const Vec3 scale = transform().localScale();
        // The marker's local position is scaled by the car: y of -0.5 on a car scaled by 2 becomes
        // -1. This fits a marker placed directly under the car's own transform. Repeating it each
        // step lets the marker be moved while the car runs.
        body.setCenterOfMass({local.x * scale.x, local.y * scale.y, local.z * scale.z});
    }
}

// After 0.6 seconds off the ground, without a collision and faster than 5 speed units, takes the
// rotation away from physics and turns the car by hand, its roof towards the ground normal and its
// nose towards its path. Touching ground hands rotation back and clears the timer.
void carController::stabiliseInAir(float dt) {
    Rigidbody& body = *mainRigidbody;
    if (anyOnGround) {
        body.setFreezeRotation(false);
        timeToStabilize = 0;
        return;
    }
    if (!settings.preserveDirectionWhileInAir || colliding || rotating || currentSpeed <= 5) return;
    if (timeToStabilize < 0.6f) {
        timeToStabilize += dt;
        return;
    }
    body.setFreezeRotation(true);
    const Vec3 tilt = transform().directionToLocal(cross(currentNormal.normalized(), transform().up()));
    const Vec3 heading = transform().directionToLocal(cross(body.velocity().normalized(), transform().forward()));
    // The cross product of two unit vectors has the sine of their angle as its length, so the
    // arcsine turns each component into degrees of error. Rounding can push a component just past
    // 1, where `asin` would return NaN, hence the clamp.
    const float a = std::asin(std::clamp(tilt.x, -1.0f, 1.0f)) * radiansToDegrees;
    const float b = std::asin(std::clamp(heading.y, -1.0f, 1.0f)) * radiansToDegrees;
    const float c = std::asin(std::clamp(tilt.z, -1.0f, 1.0f)) * radiansToDegrees;
    // Removes the error at a rate of its own size per second: 30 degrees off and a step of 0.02 s
    // give a turn of 0.6 degrees, so the correction softens as the car lines up.
    transform().setRotation(transform().rotation() * Quat::euler(-a * dt, -b * dt, -c * dt));
}

// Picks one of four cases per wheel, in order: handbrake, coasting, braking with reverse input
// while still rolling forward, and released. A wheel that both steers and drives takes the
// steering value.
void carController::applyBrakes() {
    const float brake = settings.brake;
    for (Wheels& wheel : wheelsList) {
        WheelCollider& collider = *wheel.wheelCollider;
        // The handbrake bites almost entirely on the driven wheels: a `brake` of 100 gives them
        // 1500 and the steered ones 10.
        if (braking) {
            if (wheel.steerable)
                collider.brakeTorque = brake / 10;
            else if (wheel.powered)
                collider.brakeTorque = brake * 15;
        } else if (std::abs(motorInput) <= 0.05f && !changingGear) {
            // A light drag on each wheel while the throttle is released, 4 for a `brake` of 100. A
            // gear shift is excepted so that it doesn't slow the car.
            collider.brakeTorque = brake / 25;
        } else if (motorInput < 0 && !reversing) {
            // With `brake` 100 and input -0.5, steered wheels get 50 and driven ones 25. Once
            // `measureSpeed` finds the wheels slow enough it sets `reversing`, and the last case
            // lets the brakes go so the motor can back the car up.
            if (wheel.steerable)
                collider.brakeTorque = brake * std::abs(motorInput);
            else if (wheel.powered)
                collider.brakeTorque = std::abs(motorInput * 0.5f) * brake;
        } else {
            collider.brakeTorque = 0;
        }
    }
}

void carController::applyAntiRoll() {
    // Finishes the left-minus-right travel for the whole group before any force is applied. With
    // `antiRoll` 5000 and a difference of 0.2, grounded left wheels get -1000 along their up axis
    // and the others 1000. Airborne wheels count in the difference but receive no force, and a
    // wheel that both steers and drives is handled in both groups.
    auto group = [&](bool steered) {
        float difference = 0;
        for (const Wheels& wheel : wheelsList) {
            if (steered ? !wheel.steerable : !wheel.powered) continue;
            const float travel = vehicleWheels::suspensionTravel(*wheel.wheelCollider);
            if (wheel.leftSide) difference += travel;
            if (wheel.rightSide) difference -= travel;
        }
        for (const Wheels& wheel : wheelsList) {
            if (steered ? !wheel.steerable : !wheel.powered) continue;
            const WheelCollider& collider = *wheel.wheelCollider;
            if (!collider.isGrounded()) continue;
            const float force = settings.antiRoll * difference * (wheel.leftSide ? -1.0f : 1.0f);
            mainRigidbody->addForceAt(collider.transform().up() * force, collider.transform().position());
        }
    };
    group(true);
    group(false);
}

void carController::applyTurnAndJump() {
    // Starts true, so one driven wheel off the ground is enough to withhold the yaw torque,
    // whereas a jump needs just one driven or steered wheel down.
    bool allPoweredDown = true;
    bool anyDown = false;
    for (const Wheels& wheel : wheelsList) {
        const bool grounded = wheel.wheelCollider->isGrounded();
        if (wheel.powered && !grounded) allPoweredDown = false;
        if ((wheel.powered || wheel.steerable) && grounded) anyDown = true;
    }
    Rigidbody& body = *mainRigidbody;
    if (allPoweredDown) body.addLocalTorque({0, steerInput * turnTorque, 0});
    // The request is cleared only when the jump happens, so one made in the air stays pending in
    // this method until a wheel touches down.
    if (anyDown && jumpInputPressed) {
        // Multiplying by the mass cancels it out, so one `jumpPower` lifts light and heavy cars
        // alike.
        body.addForce(transform().up() * body.mass() * vehicleControllerSettings.jumpPower);
        jumpInputPressed = false;
        lastTimeJump = Time::now();
    }
}

// Derives the values other methods steer by. `currentSpeed` has no sign and includes sideways and
// vertical motion, while `lastVelocity` keeps the signed speed along the nose, which
// `speedShownOnHUD` uses for its minus sign.
void carController::measureSpeed(float dt) {
    Rigidbody& body = *mainRigidbody;
    currentSpeed = body.velocity().length() * speedUnitsPerMetrePerSecond;
    const float forwardVelocity = transform().directionToLocal(body.velocity()).z;
    acceleration = dt > 0 ? (forwardVelocity - lastVelocity) / dt : 0;
    lastVelocity = forwardVelocity;
    // Drag grows with forward acceleration: 10 metres a second squared give 0.2, 50 or more give
    // 1, and slowing down gives 0.
    body.drag = clamp01(acceleration / 50);

    // Narrows the steering with speed: from 30 degrees towards 10 at a speed of 100, a car at 50
    // gets 20. Beyond that speed the limit stays at 10.
    settings.steerAngleLimit = defSteerAngle + (settings.highSpeedSteerAngle - defSteerAngle) *
                                                   clamp01(currentSpeed / settings.highSpeedSteerAngleAtSpeed);
    currentRPM = vehicleGearbox::engineRPM(currentRearRPM, settings.gearShiftRate, settings.minRPM, settings.maxRPM,
                                           currentGear);
    // Also true for a car standing still with no input; that is harmless to the drive, because the
    // reverse torque is multiplied by the input and comes out as 0.
    reversing = motorInput <= 0 && currentRearRPM < 20;
}

float carController::speedShownOnHUD() {
    return lastVelocity < -reversingShownFrom ? -currentSpeed : currentSpeed;
}

void carController::updateEngineSound(float dt) {
    const Ref<AudioSource>& source = otherCarParts.engineAudio;
    if (!source || vehicleDestroyed) return;
    vehicleWheels::updateEngineSound(*source, reversing ? std::abs(motorInput) : motorInput, currentRPM,
                                     settings.minRPM, settings.maxRPM, dt);
}

// Gives the full torque to each driven wheel, without dividing it among them. Forward drive ends
// above the top speed, beyond a halved rpm sum of 3000 or under gravity control.
void carController::applyMotorTorque() {
    float torque = 0;
    const bool limited = currentSpeed > vehicleControllerSettings.maxForwardSpeed ||
                         std::abs(currentRearRPM * 0.5f) > 3000 || usingGravityControl;
    if (!limited && !reversing)
        torque = vehicleGearbox::torqueFactor(gearsList, currentGear, currentSpeed, settings.useCurves) * boostInput *
                 settings.engineTorque * clamp01(motorInput);
    // `motorInput` is zero or negative here, which makes the torque push backwards.
    // `rearEngineTorque` also sets the rpm ceiling: 2000 allows a halved sum below 2500.
    if (reversing)
        torque = currentSpeed < settings.maxBackWardSpeed &&
                         std::abs(currentRearRPM * 0.5f) < settings.rearEngineTorque + 500
                     ? motorInput * settings.rearEngineTorque
                     : 0.0f;
    for (Wheels& wheel : wheelsList)
        if (wheel.powered) wheel.wheelCollider->motorTorque = torque;
}

// Holds a car without a driver at a tenth of the brake on each wheel. While an external brake or
// the autobrake is active it steps aside, so the stronger values from `applyBrakes` remain.
void carController::holdWhenParked() {
    if (driving || externalBrakeActive || autobrakeActive) return;
    for (Wheels& wheel : wheelsList) {
        wheel.wheelCollider->motorTorque = 0;
        wheel.wheelCollider->brakeTorque = settings.brake / 10;
    }
}

void carController::leaveSkidMarks(float dt) {
    vehicleWheels::leaveSkidMarks(wheelsList, skidMarksManager, mainRigidbody->velocity(), dt);
}

void carController::updateExhausts() {
    vehicleWheels::showExhausts(otherCarParts, isTurnedOn && currentSpeed < 10,
                                isTurnedOn && currentSpeed > 10 && motorInput > 0.1f);
}

void carController::updateCockpitDisplay() {
    // `interfaceActive` remembers the last state sent, so the display is told only when the engine
    // turns on or off.
    if (!interfaceInfo || interfaceActive == isTurnedOn) return;
    interfaceActive = isTurnedOn;
    interfaceInfo->shipEnginesState(isTurnedOn);
}

// Slots.

void carController::setCollisionDetected(const Collision& collision) {
    // Beyond the crash sound, a hit gives rotation back to physics so the impact can spin the car,
    // and restarts the 0.6 second wait of `stabiliseInAir`.
    playCrashSound(*this, otherCarParts.crashAudioElements, collision, collisionForceLimit);
    mainRigidbody->setFreezeRotation(false);
    colliding = true;
    timeToStabilize = 0;
}

void carController::onCollisionStay(const Collision&) {
    mainRigidbody->setFreezeRotation(false);
    colliding = true;
    timeToStabilize = 0;
}

void carController::onCollisionExit(const Collision&) {
    // If the car still touches something else, `onCollisionStay` sets the flag again.
    colliding = false;
}

void carController::startBrakeVehicleToStopCompletely() {
    // `externalBrakeActive` does more than brake: it keeps `holdWhenParked` from weakening the
    // stop and keeps the HUD speed updated after the driver has left.
    braking = externalBrakeActive = true;
}

void carController::endBrakeVehicleToStopCompletely() {
    braking = externalBrakeActive = false;
}

void carController::changeVehicleState() {
    vehicleController::changeVehicleState();
    if (interfaceInfo) interfaceInfo->enableOrDisableInterface(driving);
}

void carController::passengerGettingOnOff() {
    vehicleBounceMovement(settings.horizontalLeanPassengerAmount, settings.verticalLeanPassengerAmount);
}

void carController::disableVehicle() {
    silenceEngineSounds(*this, otherCarParts, &otherCarParts.skidAudioElement);
    if (skidMarksManager) skidMarksManager->skidsEnabled = false;
    vehicleDestroyed = true;
    // Passing false skips the engine's end sound, so the sounds silenced above stay silent.
    setTurnOffState(false);
    for (const Wheels& wheel : wheelsList)
        if (wheel.hasParticles) wheel.wheelParticleSystem->stop();
    vehicleWheels::stopExhausts(otherCarParts);
    setEnabled(false);
    if (interfaceInfo) interfaceInfo->enableOrDisableInterface(false);
}

void carController::inputHoldOrReleaseTurbo(bool holdingButton) {
    vehicleController::inputHoldOrReleaseTurbo(holdingButton);
}

void carController::pressHorn() {
    vehicleController::pressHorn();
    playHornSound(*this, otherCarParts);
}

void carController::setTurnOnState() {
    setEngineSoundsPlaying(*this, otherCarParts, true, &otherCarParts.skidAudioElement);
}

void carController::setTurnOffState(bool previouslyTurnedOn) {
    vehicleController::setTurnOffState(previouslyTurnedOn);
    if (previouslyTurnedOn) playEngineEndSound(*this, otherCarParts);
    steerInput = 0;
}

void carController::changeGravityControlUse(bool state) {
    vehicleController::changeGravityControlUse(state);
    // `shiftGears` does nothing under gravity control, so the gear is dropped here and the car
    // returns to normal driving in the lowest one.
    if (usingGravityControl) start(changeGear(0));
}

void carController::usingBoosting() {
    showBoostingParticles(boostingParticles, usingBoost);
}

// Upright turn and passenger bounce.

void carController::rotateVehicle() {
    restart(uprightTurn, turnUpright());
}

// Keeps the heading and swings the roof to the ground normal. `rotating` pauses both the
// tipped-over timer and the air stabiliser, which would otherwise work against the turn.
Routine carController::turnUpright() {
    rotating = true;
    timeToStabilize = 0;
    const Quat from = transform().rotation();
    const Quat to = Quat::lookRotation(transform().forward(), currentNormal);
    for (float t = 0; t < 1;) {
        t += uprightTurnRate * Time::delta();
        transform().setRotation(slerp(from, to, t));
        // Zeroed on each frame so that the car neither slides nor gathers falling speed while its
        // rotation is being set by hand.
        mainRigidbody->setVelocity(Vec3{});
        co_await nextFrame();
    }
    rotating = false;
}

void carController::vehicleBounceMovement(float horizontalLeanAmount, float verticalLeanAmount) {
    if (!bounceVehicleOnPassengerGettingOnOff) return;
    restart(passengerBounce, bounceChassis(horizontalLeanAmount, verticalLeanAmount));
}

// Needs a chassis, which it uses without a check, and a `leanPassengerSpeed` above 0, as `t` would
// otherwise never advance. The leans stored at the start outlast the routine, so `leanChassis`
// eases back from them.
Routine carController::bounceChassis(float horizontalLeanAmount, float verticalLeanAmount) {
    bouncingVehicle = true;
    const float limit = settings.chassisLeanLimit;
    horizontalLean = std::clamp(horizontalLeanAmount, -limit, limit);
    verticalLean = std::clamp(verticalLeanAmount, -limit, limit);
    Transform& chassis = otherCarParts.chassis->transform();
    const Quat q = chassis.localRotation();
    const Vec3 target = Quat::euler(q.x + verticalLean, q.y, q.z + horizontalLean).eulerAngles();
    const Quat targetRotation = Quat::euler(target);
    for (float t = 0; (chassis.localEulerAngles() - target).lengthSquared() >= 1e-10f && t < 1;) {
        t += Time::delta() * settings.leanPassengerSpeed;
        // Starts from the current rotation each time with a growing `t`, so the chassis closes an
        // ever larger share of the remaining gap.
        chassis.setLocalRotation(slerp(chassis.localRotation(), targetRotation, t));
        co_await nextFrame();
    }
    bouncingVehicle = false;
    co_await nextFrame();
}

// The hub's targets.

void carController::useVehicleJumpPlatform(Vec3 direction) {
    // An impulse of direction times mass changes the velocity by exactly `direction`, the same
    // result as the velocity change in `useJumpPlatformParable`: (0, 10, 0) adds 10 metres a
    // second upwards.
    mainRigidbody->addForce(direction * mainRigidbody->mass(), ForceMode::Impulse);
}

void carController::useJumpPlatformParable(Vec3 direction) {
    mainRigidbody->addForce(direction, ForceMode::VelocityChange);
}

void carController::setNewJumpPower(float newJumpPower) {
    // Takes a value a hundred times smaller than the stored one, so 5 becomes 500. `setJumpPower`
    // and `setOriginalJumpPower` store theirs unscaled.
    vehicleControllerSettings.jumpPower = newJumpPower * 100;
}

void carController::setOriginalJumpPower() {
    vehicleControllerSettings.jumpPower = originalJumpPower;
}

void carController::setJumpPower(float newJumpPower) {
    vehicleControllerSettings.jumpPower = newJumpPower;
}

void carController::setMaxSpeed(float value) {
    // Expects the car's own speed unit, so 90 means 30 metres a second.
    vehicleControllerSettings.maxForwardSpeed = value;
}

void carController::setMaxAcceleration(float value) {
    // Scales forward drive only; reverse torque comes from `rearEngineTorque`.
    settings.engineTorque = value;
}

void carController::setMaxBrakePower(float value) {
    settings.brake = value;
}

void carController::setMaxTurboPower(float value) {
    vehicleControllerSettings.maxBoostMultiplier = value;
}

void carController::setCanJumpState(bool state) {
    vehicleControllerSettings.canJump = state;
}

}  // namespace Velmora
