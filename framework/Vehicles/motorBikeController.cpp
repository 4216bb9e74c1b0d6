/*
 * Drives a motorbike on wheel colliders and keeps it upright with torque. Each physics step
 * measures the speed, sets steering, motor and brake torque, counts the wheels off the ground and
 * then corrects the roll; each frame shifts gears, places the wheel models and leans the chassis
 * from what the last step left. Gear shifts, the chassis tilt at low speed and the rider's foot
 * run as routines over several frames, and flags such as `changingGear` and `adjustChassisLean`
 * keep the regular updates from working against them. The wheels are reached by the indices that
 * the start records.
 */
#include "framework/Vehicles/motorBikeController.h"

#include <algorithm>
#include <cmath>

#include "engine/Animation/ClipPlayer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "framework/Vehicles/skidsManager.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleWheels.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float radiansToDegrees = 57.29578f;
// Kilometres an hour, the unit of `currentSpeed`.
constexpr float exhaustSpeed = 20;
constexpr float chassisTiltSeconds = 2;  ///< A tilt gives up after this long.
constexpr float footExtraSeconds = 2;  ///< And a foot this long after it should have arrived.
constexpr float steepFallSpeed = -20;  ///< Falling faster than this along the normal, the bike stops correcting.

}  // namespace

// Start and sounds.

void motorBikeController::InitializeAudioElements() {
    OtherCarParts& parts = otherCarParts;
    initializeHornSounds(parts);
    setUpAudioElement(parts.skidAudioElement, parts.skidClip, parts.skidAudio);
    vehicleGearbox::initializeAudioElements(gearsList, parts.gearShiftingSound);
}

void motorBikeController::onStart() {
    for (int index = 0; index < wheelsList.count(); ++index) {
        Wheels& each = wheelsList[index];
        // The last wheel of each side in the list is the one.
        (each.wheelSide == wheelType::front ? frontWheel : rearWheel) = index;
        // These flags are taken once, and `placeWheels` and `stopVehicleParticles` go by them, so
        // a part assigned after the start is not picked up.
        each.hasMudGuard = static_cast<bool>(each.mudGuard);
        each.hasSuspension = static_cast<bool>(each.suspension);
        each.hasParticles = static_cast<bool>(each.wheelParticleSystem);
    }
    OtherCarParts& parts = otherCarParts;
    setEngineSoundsPlaying(*this, parts, false, &parts.skidAudioElement);
    if (parts.COM && mainRigidbody) mainRigidbody->setCenterOfMass(parts.COM->localPosition());
    // Angular velocity is in radians a second here, so the bike turns at most about 115 degrees a
    // second about any axis.
    if (mainRigidbody) mainRigidbody->maxAngularSpeed = 2;
    // Kept because `steer` overwrites `steerAngleLimit` in every step and needs the authored angle
    // to start from.
    defSteerAngle = settings.steerAngleLimit;
    boostingParticles = vehicleWheels::findBoostingParticles(parts);
    originalJumpPower = vehicleControllerSettings.jumpPower;
}

// Each frame.

void motorBikeController::vehicleUpdate() {
    vehicleController::vehicleUpdate();
    const float dt = Time::delta();
    shiftGears();
    placeWheels(dt);
    leanChassis(dt);
    // Read again every frame, so moving the `COM` transform while the game runs shifts the bike's
    // balance.
    if (otherCarParts.COM) {
        const Vec3 local = otherCarParts.COM->localPosition();
        const Vec3 worldScale = transform().worldScale();
        mainRigidbody->setCenterOfMass(
            {local.x * worldScale.x, local.y * worldScale.y, local.z * transform().localScale().z});
    }
}

void motorBikeController::shiftGears() {
    // `currentGear` changes only at the end of a shift. Without this test, every frame of the wait
    // would start another shift to the same gear.
    if (changingGear || usingGravityControl) return;
    const Wheels* rear = wheel(rearWheel);
    const vehicleGearbox::shiftRule rule{.wheelsTurnForward = rear && rear->wheelCollider->rpm() >= 0,
                                         .dropToFirstBelowSpeed = 5,
                                         .dropToFirstAboveGear = 1};
    const int gear = vehicleGearbox::gearToShiftTo(gearsList, currentGear, currentSpeed, rule);
    // A negative answer means that the present gear stays.
    if (gear >= 0) start(changeGear(gear));
}

void motorBikeController::placeWheels(float dt) {
    const float yScale = transform().localScale().y;
    for (int index = 0; index < wheelsList.count(); ++index) {
        Wheels& each = wheelsList[index];
        WheelCollider& collider = *each.wheelCollider;
        const Quat frame = collider.transform().rotation();
        // The rotation quaternion's z component taken as a number of degrees, as the wheels have always been drawn.
        const float z = frame.z;
        vehicleWheels::placeWheelModel(collider, each.wheelMesh, settings.layer, yScale);
        if (index == frontWheel && otherCarParts.steeringHandlebar)
            otherCarParts.steeringHandlebar->setRotation(frame * Quat::euler(0, collider.steerAngle, z));
        if (!each.wheelMesh) continue;
        Transform& model = each.wheelMesh->transform();
        // The guard and the suspension take their place from the wheel model, so they come after
        // `placeWheelModel` has moved it.
        if (each.hasMudGuard) each.mudGuard->transform().setPosition(model.position());
        if (each.hasSuspension) {
            Transform& suspension = each.suspension->transform();
            const Vec3 along = suspension.position() - model.position();
            // A suspension exactly at the wheel's centre gives no direction to look along, so it
            // keeps its rotation.
            if (along != Vec3{}) suspension.setRotation(Quat::lookRotation(along, suspension.up()));
        }
        // RPM times 6 is degrees a second: 100 RPM adds 12 degrees in a frame of 0.02 seconds. The
        // sum is kept apart from the model because its rotation is rebuilt whole each frame from
        // the collider's frame and the steering.
        each.rotationValue += collider.rpm() * 6 * dt;
        model.setRotation(frame * Quat::euler(each.rotationValue, collider.steerAngle, z));
    }
}

void motorBikeController::leanChassis(float dt) {
    const Vec3 localSpin = transform().directionToLocal(mainRigidbody->angularVelocity());
    // The lean follows the pitching spin with a lag: at 0.02 seconds a frame, it closes a tenth of
    // the gap each time.
    verticalLean = std::clamp(lerp(verticalLean, localSpin.x * settings.chassisLean.y, 5 * dt),
                              -settings.chassisLeanLimit.y, settings.chassisLeanLimit.y);
    // Changes the side of the sideways lean when the bike rolls backward; standing still counts as
    // backward.
    normalizedLeanAngle = transform().directionToLocal(mainRigidbody->velocity()).z > 0 ? -1.0f : 1.0f;

    if (placeDriverFeetOnGroundOnLowSpeed) {
        lowSpeedDetected = currentSpeed < minimumLowSpeed && anyOnGround;
        // Hands the chassis over to `turnChassis`. Speeding up does not set the flag again at
        // once: that routine does so when the chassis is upright, so the lean and the tilt never
        // write the rotation in the same stretch.
        if (lowSpeedDetected) adjustChassisLean = false;
        checkDriverFootPosition();
    } else {
        adjustChassisLean = true;
    }

    // Computed even while the lean is not applied, so that it resumes from a current value and not
    // from an old one.
    horizontalLean =
        std::clamp(lerp(horizontalLean, localSpin.y * normalizedLeanAngle * settings.chassisLean.x, 3 * dt),
                   -settings.chassisLeanLimit.x, settings.chassisLeanLimit.x);
    if (!adjustChassisLean || !otherCarParts.chassis) return;
    Transform& chassis = otherCarParts.chassis->transform();
    const Quat q = chassis.localRotation();
    chassis.setLocalRotation(Quat::euler(verticalLean, q.y + mainRigidbody->angularVelocity().z, horizontalLean));
}

// While the wait lasts, `applyMotorTorque` leaves the forward torque as it was and `applyBrakes`
// adds no coasting brake. A gear outside the list makes no sound but still becomes the current
// one.
Routine motorBikeController::changeGear(int gear) {
    changingGear = true;
    if (gearsList.hasIndex(gear))
        setAudioState(gearsList[gear].gearShiftingAudioElement, 5, vehicleGearbox::shiftVolume, false, true, false);
    co_await seconds(vehicleGearbox::shiftSeconds);
    changingGear = false;
    currentGear = gear;
}

// The rider's foot at low speed.

void motorBikeController::checkDriverFootPosition() {
    if (lowSpeedDetected == previoslyLowSpeedDetected) return;
    // Recorded before the ray is cast, so one change of state gives one attempt. If no ground is
    // found, the next attempt comes after the bike has left low speed and returned to it.
    previoslyLowSpeedDetected = lowSpeedDetected;
    if (!lowSpeedDetected) {
        setChassisRotation(Vec3{});
        adjustFeetToGround(false);
        return;
    }
    const Vec3 normal = getCurrentNormal();
    // The sign of the angle between the bike's up and the ground's normal picks the foot; a level
    // bike, at 0, uses the right one. The choice is kept until the next stop, so the foot that
    // went down is also the one that `moveFoot` brings back.
    useRightFootForGround = !(signedAngle(transform().up(), normal, transform().forward()) > 0);
    const Ref<Transform>& origin = useRightFootForGround ? rightRaycastPositionToFeet : leftRaycastPositionToFeet;
    if (!origin) return;
    const std::optional<RayHit> hit =
        Physics::castRay(origin->position(), -normal, footRayLength, settings.layer, Triggers::Ignore);
    if (!hit) return;
    const Vec3 offset = footOnGroundPositionOffset;
    // The offset's x runs along the bike's right, its y along the ground's normal and its z along
    // the bike's forward.
    raycastPositionFoundForFeet =
        hit->point + transform().right() * offset.x + hit->normal * offset.y + transform().forward() * offset.z;
    if (footPositionOnGround) {
        footPositionOnGround->setPosition(raycastPositionFoundForFeet);
        footPositionOnGround->setParent(footPositionOnGroundParent);
        footPositionOnGround->setLocalRotation(Quat{});
    }
    // The sign follows the chosen foot, so the chassis tilts to opposite sides for the right and
    // the left one.
    const float tilt = useRightFootForGround ? -lowSpeedChassisRotationAmount : lowSpeedChassisRotationAmount;
    setChassisRotation({0, 0, tilt});
    adjustFeetToGround(true);
}

void motorBikeController::setChassisRotation(Vec3 rotation) {
    // Replaces a tilt still under way, since two routines would pull the chassis toward different
    // targets.
    restart(chassisTilt, turnChassis(rotation));
}

void motorBikeController::stopSetChassisRotation() {
    chassisTilt.stop();
}

Routine motorBikeController::turnChassis(Vec3 rotation) {
    if (!otherCarParts.chassis) co_return;
    Transform& chassis = otherCarParts.chassis->transform();
    const Quat target = Quat::euler(rotation);
    float t = 0;
    float timer = 0;
    for (bool arrived = false; !arrived;) {
        arrived = angle(chassis.localRotation(), target) < 0.1f;
        // The fraction grows while each slerp starts from the present rotation, so the turn speeds
        // up as it goes: at speed 1 and 0.02 seconds a frame it covers 2 percent of the remaining
        // angle, then 4, then 6.
        t += Time::delta() * chassisRotationSpeed;
        chassis.setLocalRotation(slerp(chassis.localRotation(), target, t));
        timer += Time::delta();
        if (timer > chassisTiltSeconds) arrived = true;
        co_await nextFrame();
    }
    // The upright target is passed as an exact zero vector, so it can be compared directly.
    // Reached or timed out, the chassis goes back to the lean of `leanChassis`.
    if (rotation == Vec3{}) adjustChassisLean = true;
}

void motorBikeController::adjustFeetToGround(bool adjustToGround) {
    restart(footMove, moveFoot(adjustToGround));
}

void motorBikeController::stopAdjustFeetToGround() {
    footMove.stop();
}

Routine motorBikeController::moveFoot(bool adjustToGround) {
    const Ref<Transform> foot = useRightFootForGround ? rightFootTransform : lefFootTransform;
    const Ref<Transform> rest = useRightFootForGround ? originalRightFootPosition : originalLeftFootPosition;
    if (!foot || !footPositionOnGround || !rest) co_return;
    if (mainVehicleCameraController) {
        // Level the ground target with the camera's heading, which does not lean with the bike, and leave it where
        // the foot stands instead of rolling on with the bike.
        footPositionOnGround->setParent(Ref(mainVehicleCameraController->transform()));
        // Keeps the yaw relative to the camera and drops pitch and roll; clearing the parent
        // afterwards fixes the target in the world.
        footPositionOnGround->setLocalEulerAngles({0, footPositionOnGround->localEulerAngles().y, 0});
        footPositionOnGround->setParent(Ref<Transform>{});
    }
    // On the ground the target stands still, so the foot is moved in world space. On the way back
    // the rest place travels with the bike, so local space is used, which needs the foot and its
    // rest place to share a parent.
    const Transform& target = adjustToGround ? *footPositionOnGround : *rest;
    auto targetPosition = [&] { return adjustToGround ? target.position() : target.localPosition(); };
    auto targetRotation = [&] { return adjustToGround ? target.rotation() : target.localRotation(); };
    auto footPosition = [&] { return adjustToGround ? foot->position() : foot->localPosition(); };
    auto footRotation = [&] { return adjustToGround ? foot->rotation() : foot->localRotation(); };

    // The lower bound keeps the division below finite when the speed is set to zero. At 1.5 metres
    // a second, a foot 0.3 metres away gets 0.2 seconds.
    const float speed = std::max(adjustFeetToGroundSpeed, 1e-3f);
    const float duration = distance(footPosition(), targetPosition()) / speed;
    float moved = 0;
    float turned = 0;
    float total = 0;
    while (true) {
        // Reaches 1 when the duration is over, and from then on the lerp lands on the target
        // itself. A foot already in place has a duration of zero and takes the whole step at once.
        moved += duration > 0 ? Time::delta() / duration : 1.0f;
        const Vec3 position = lerp(footPosition(), targetPosition(), clamp01(moved));
        turned += Time::delta() * adjustFeetToGroundSpeed;
        const Quat rotation = lerp(footRotation(), targetRotation(), clamp01(turned));
        if (adjustToGround)
            foot->setPose(position, rotation);
        else {
            foot->setLocalPosition(position);
            foot->setLocalRotation(rotation);
        }
        total += Time::delta();
        // Compares only the up directions, so a difference in heading does not hold the routine
        // open.
        const bool upright = angle(foot->up(), target.up()) < 0.1f;
        if ((upright && distance(footPosition(), targetPosition()) < 0.01f) || total > duration + footExtraSeconds)
            break;
        co_await nextFrame();
    }
}

// Each physics step.

void motorBikeController::onPhysicsStep() {
    const float dt = Time::delta();
    // Metres a second to kilometres an hour: 10 becomes 36. It comes first because the calls below
    // compare their limits with it. `leaveSkidMarks` has to precede `checkGroundAndJump`, which
    // uses its count; the calls before that still see the `anyOnGround` of the last step.
    currentSpeed = mainRigidbody->velocity().length() * 3.6f;
    keepAttitudeInAir(dt);
    steer(dt);
    updateEngine(dt);
    applyMotorTorque();
    applyBrakes();
    updateSkidSound(dt);
    leaveSkidMarks(dt);
    updateExhausts();
    checkGroundAndJump();
    keepUpright();
}

void motorBikeController::keepAttitudeInAir(float dt) {
    if (anyOnGround || currentSpeed <= 5 || !settings.preserveDirectionWhileInAir) return;
    if (dot(mainRigidbody->velocity(), currentNormal.normalized()) <= steepFallSpeed) return;
    // The x part of this cross product is the sine of the pitch between the ground's last normal
    // and the bike's up.
    const Vec3 tilt = transform().directionToLocal(cross(currentNormal.normalized(), transform().up()));
    const float a = std::asin(std::clamp(tilt.x, -1.0f, 1.0f)) * radiansToDegrees;
    const Vec3 rightInOwnSpace = transform().directionToLocal(transform().right());
    // The bike's right in its own space is the x axis, so only the x angle changes. An error of 10
    // degrees is corrected by 0.2 in a step of 0.02 seconds, so the correction fades as it nears
    // its goal.
    transform().setEulerAngles(transform().eulerAngles() - rightInOwnSpace * (a * dt));
}

void motorBikeController::steer(float dt) {
    steerInput = lerp(steerInput, horizontalAxis, dt * settings.steerInputSpeed);
    // Narrows the steering as the speed rises. With 40 degrees at rest and 10 at a speed of 100,
    // the limit is 25 at 50 and stays 10 above 100.
    settings.steerAngleLimit = defSteerAngle + (settings.highSpeedSteerAngle - defSteerAngle) *
                                                   clamp01(currentSpeed / settings.highSpeedSteerAngleAtSpeed);
    if (Wheels* front = wheel(frontWheel)) front->wheelCollider->steerAngle = steerInput * settings.steerAngleLimit;
}

void motorBikeController::updateEngine(float dt) {
    const Wheels* front = wheel(frontWheel);
    const Wheels* rear = wheel(rearWheel);
    const float wheelRPM = (front ? front->wheelCollider->rpm() : 0) + (rear ? rear->wheelCollider->rpm() : 0);
    currentRPM =
        vehicleGearbox::engineRPM(wheelRPM, settings.gearShiftRate, settings.minRPM, settings.maxRPM, currentGear);
    // Set before the return for a destroyed vehicle, because `applyMotorTorque` still reads it in
    // the same step.
    reversing = motorInput < 0;
    if (vehicleDestroyed) return;
    if (const Ref<AudioSource>& engine = otherCarParts.engineAudio)
        vehicleWheels::updateEngineSound(*engine, motorInput, currentRPM, settings.minRPM, settings.maxRPM, dt);
    // Fades the starter by a fifth of full volume a second, so a full one is silent after five
    // seconds.
    if (const Ref<AudioSource>& starter = otherCarParts.engineStartAudio; starter && starter->volume > 0)
        starter->volume = std::max(0.0f, starter->volume - dt / 5);
}

void motorBikeController::applyMotorTorque() {
    Wheels* rear = wheel(rearWheel);
    if (!rear) return;
    WheelCollider& collider = *rear->wheelCollider;
    if (currentSpeed > vehicleControllerSettings.maxForwardSpeed || usingGravityControl) {
        collider.motorTorque = 0;
    } else if (!reversing) {
        if (changingGear) return;  // the torque stays as it was through the shift
        speedMultiplier = vehicleGearbox::torqueFactor(gearsList, currentGear, currentSpeed, settings.useCurves);
        collider.motorTorque = speedMultiplier * boostInput * clamp01(motorInput) * settings.engineTorque;
    }
    // Reverse uses neither gears nor boost: the negative input scales the engine torque directly,
    // until the speed reaches `maxBackwardSpeed` or the wheel turns at 6000 RPM.
    if (reversing)
        collider.motorTorque = currentSpeed < settings.maxBackwardSpeed && std::abs(collider.rpm() * 0.5f) < 3000
                                   ? motorInput * settings.engineTorque
                                   : 0.0f;
}

void motorBikeController::applyBrakes() {
    Wheels* front = wheel(frontWheel);
    Wheels* rear = wheel(rearWheel);
    // Both torques start from zero and are written in every step, so releasing the brake frees the
    // wheels. A `brake` of 100 gives 500 in front and 2500 behind while braking, and 4 on each
    // wheel when coasting.
    float frontTorque = 0;
    float rearTorque = 0;
    if (braking) {
        frontTorque = settings.brake * 5;
        rearTorque = settings.brake * 25;
    } else if (std::abs(motorInput) <= 0.05f && !changingGear) {
        frontTorque = rearTorque = settings.brake / 25;
    }
    if (front) front->wheelCollider->brakeTorque = frontTorque;
    if (rear) rear->wheelCollider->brakeTorque = rearTorque;
}

void motorBikeController::updateSkidSound(float dt) {
    const Ref<AudioSource>& source = otherCarParts.skidAudio;
    if (!source) return;
    const Wheels* front = wheel(frontWheel);
    const Wheels* rear = wheel(rearWheel);
    const std::optional<WheelContact> powered = front ? front->wheelCollider->contact() : std::nullopt;
    const std::optional<WheelContact> steered = rear ? rear->wheelCollider->contact() : std::nullopt;
    currentSkidsVolume =
        vehicleWheels::updateSkidSound(*source, powered, steered, anyOnGround, mainRigidbody->velocity().length(), dt);
}

void motorBikeController::leaveSkidMarks(float dt) {
    totalWheelsOnAir = vehicleWheels::leaveSkidMarks(wheelsList, skidMarksManager, mainRigidbody->velocity(), dt);
}

void motorBikeController::updateExhausts() {
    if (isTurnedOn) {
        checkVehicleTurnedOn = true;
        // The arguments are two separate tests: slower than `exhaustSpeed`, and faster than it
        // with more than half throttle. Fast riding on little throttle sets neither.
        vehicleWheels::showExhausts(otherCarParts,
                                    currentSpeed<exhaustSpeed, currentSpeed> exhaustSpeed && motorInput > 0.5f);
    } else if (checkVehicleTurnedOn) {
        // Cleared so that the particles are stopped once after switching off and not in every
        // step.
        checkVehicleTurnedOn = false;
        stopVehicleParticles();
    }
}

void motorBikeController::checkGroundAndJump() {
    if (totalWheelsOnAir == wheelsList.count()) {
        anyOnGround = false;
        return;
    }
    anyOnGround = true;
    // A press is cleared here only when it makes the bike jump; one still set in the air takes
    // effect at the first step with a wheel on the ground.
    if (!jumpInputPressed) return;
    // Multiplying by the mass makes the jump the same for light and heavy bikes. The force lasts
    // one step: a `jumpPower` of 300 over 0.02 seconds adds 6 metres a second.
    mainRigidbody->addForce(transform().up() * mainRigidbody->mass() * vehicleControllerSettings.jumpPower);
    jumpInputPressed = false;
}

void motorBikeController::keepUpright() {
    Rigidbody& body = *mainRigidbody;
    const Vec3 spin = body.angularVelocity();
    const float spinDegrees = spin.length() * radiansToDegrees;
    // Looks ahead to where the present spin will carry the bike's up, which damps the correction
    // before it overshoots. Spinning at 57 degrees a second with a ratio of 0.15, it looks about
    // 8.6 degrees ahead. Without spin there is no axis to turn about.
    predictedUp = spin == Vec3{}
                      ? transform().up()
                      : Quat::angleAxis(spinDegrees * stabilityForce / stabilitySpeed, spin) * transform().up();
    torqueVector = cross(predictedUp, cameraUp());
    // Only the part about the forward axis is used, so this corrects roll and leaves pitch and
    // heading alone.
    body.addTorque(transform().forward() * transform().directionToLocal(torqueVector).z * stabilitySpeed *
                   stabilitySpeed);
}

Vec3 motorBikeController::cameraUp() const {
    return mainVehicleCameraController ? mainVehicleCameraController->transform().up() : Vec3::up;
}

// Slots.

void motorBikeController::setCollisionDetected(const Collision& collision) {
    playCrashSound(*this, otherCarParts.crashAudioElements, collision, collisionForceLimit);
}

void motorBikeController::changeVehicleState() {
    vehicleController::changeVehicleState();
    // Comes after the base call so that it sees `driving` as that call leaves it.
    playStandAnimation(driving);
}

void motorBikeController::disableVehicle() {
    silenceEngineSounds(*this, otherCarParts, &otherCarParts.skidAudioElement);
    if (skidMarksManager) skidMarksManager->skidsEnabled = false;
    // Set after the sounds are silenced, so that `updateEngine` does not bring them up again. The
    // `false` below skips the engine's end sound.
    vehicleDestroyed = true;
    setTurnOffState(false);
    stopVehicleParticles();
    setEnabled(false);
}

void motorBikeController::inputHorn() {
    if (driving) pressHorn();
}

void motorBikeController::pressHorn() {
    vehicleController::pressHorn();
    playHornSound(*this, otherCarParts);
}

void motorBikeController::setTurnOnState() {
    setEngineSoundsPlaying(*this, otherCarParts, true, &otherCarParts.skidAudioElement);
}

void motorBikeController::setTurnOffState(bool previouslyTurnedOn) {
    vehicleController::setTurnOffState(previouslyTurnedOn);
    if (previouslyTurnedOn) playEngineEndSound(*this, otherCarParts);
    // Dropped at once, so the steering does not ease back from an old turn.
    steerInput = 0;
}

void motorBikeController::changeGravityControlUse(bool state) {
    vehicleController::changeGravityControlUse(state);
    // Goes to the first gear of the list; `shiftGears` then holds it for as long as gravity
    // control is in use.
    if (usingGravityControl) start(changeGear(0));
}

void motorBikeController::usingBoosting() {
    showBoostingParticles(boostingParticles, usingBoost);
}

void motorBikeController::playStandAnimation(bool playForward) {
    if (!useStandAnimation || !mainAnimation) return;
    if (playForward)
        mainAnimation->playForwards(standAnimationName);
    else
        mainAnimation->playBackwards(standAnimationName);
}

void motorBikeController::stopVehicleParticles() {
    for (const Wheels& each : wheelsList)
        if (each.hasParticles) each.wheelParticleSystem->stop();
    vehicleWheels::stopExhausts(otherCarParts);
}

void motorBikeController::useVehicleJumpPlatform(Vec3 direction) {
    // An impulse of direction times mass adds `direction` itself to the velocity, the same change
    // that `useJumpPlatformParable` asks for directly.
    mainRigidbody->addForce(direction * mainRigidbody->mass(), ForceMode::Impulse);
}

void motorBikeController::useJumpPlatformParable(Vec3 direction) {
    mainRigidbody->addForce(direction, ForceMode::VelocityChange);
}

void motorBikeController::setNewJumpPower(float newJumpPower) {
    // The power is given in hundreds: 3 becomes 300. `setOriginalJumpPower` puts back the value
    // saved at the start.
    vehicleControllerSettings.jumpPower = newJumpPower * 100;
}

void motorBikeController::setOriginalJumpPower() {
    vehicleControllerSettings.jumpPower = originalJumpPower;
}

void motorBikeController::setCanJumpState(bool state) {
    vehicleControllerSettings.canJump = state;
}

}  // namespace Velmora
