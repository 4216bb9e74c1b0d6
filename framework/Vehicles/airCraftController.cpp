/*
 * Flies an aircraft that can take off, land and fall with its engines cut. Each frame
 * `vehicleUpdate` turns input or the camera's direction into axes; each physics step
 * `onPhysicsStep` looks for ground and turns those axes into flight, either through forces in
 * `flyRealistic` or by setting the velocity in `flyArcade`. `isTurnedOn` only lets the driver act,
 * while `enginesOn` makes it fly and is set by `beginFlight`. Take-off, landing, braking and trail
 * fades run as routines beside these updates.
 */
#include "framework/Vehicles/airCraftController.h"

#include <cmath>

#include "engine/Animation/ClipPlayer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/TrailRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Vehicles/shipInterfaceInfo.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleGravityControl.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Vehicles/vehicleKindEffects.h"
#include "framework/Vehicles/vehiclePlainGravity.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float landMarkLift = 0.2f;  ///< Metres above the ground.
constexpr float landMarkSpin = 100;  ///< Degrees a second.
constexpr float joystickDeadBand = 0.1f;
constexpr float stoppedSpeed = 0.1f;
constexpr float stopRate = 2;
constexpr float exhaustRate = 5;
constexpr float arcadeEnginePowerRate = 5;
constexpr float soundFadeRate = 2;
constexpr float tinyLength = 0.00001f;

// Gives zero for a vector too short to have a direction, so a standing aircraft gets no lift
// direction instead of a division by 0.
Vec3 normalizedOrZero(Vec3 vector) {
    return vector.length() <= tinyLength ? Vec3::zero : vector / vector.length();
}

/// A joystick angle pushed by the input, or eased back to rest when the input is near 0.
float pushJoystick(float angle, float input, float sensitivity, float frameTime) {
    angle += input * sensitivity;
    // An input of 0.05 counts as released, so a slightly off-centre stick still lets the joystick
    // return.
    if (std::abs(input) <= joystickDeadBand) angle = lerp(angle, 0, frameTime * sensitivity);
    return angle;
}

}  // namespace

void airCraftController::InitializeAudioElements() {
    initializeEngineSounds(vehicleParts);
    setUpAudioElement(vehicleParts.windAudioElement, vehicleParts.windClip, vehicleParts.windAudio);
}

void airCraftController::onStart() {
    if (vehicleParts.exhausts) {
        for (const Ref<ParticleSystem>& particles : vehicleParts.exhausts->getComponentsInChildren<ParticleSystem>()) {
            // The authored speed is kept before it is set to 0, because `driveExhausts` uses it as
            // the full speed of the exhaust.
            exhaustParticles.add({particles, particles->speed, 0});
            particles->speed = 0;
            particles->object().setActive(false);
        }
    }
    setEngineSoundsPlaying(*this, vehicleParts, false, &vehicleParts.windAudioElement);
    playAnimation(true, vehicleParts.wings, settings.wingsAnimation);
    for (const Ref<TrailRenderer>& trail : vehicleParts.trails)
        if (trail) trail->time = 0;

    Rigidbody& body = *mainRigidbody;
    body.drag = realisticMovements ? realisticSettings.initialDrag : nonRealisticSettings.initialDrag;
    body.angularDrag =
        realisticMovements ? realisticSettings.initialAngularDrag : nonRealisticSettings.initialAngularDrag;
    // Taken after the flight mode has set its drag. `flyRealistic` works out the drag from these
    // values in each step, so its increases do not pile up.
    originalDrag = body.drag;
    originalAngularDrag = body.angularDrag;
    if (settings.useLandMark && vehicleParts.landMark) vehicleParts.landMark->setActive(false);
    usePlainGravityNormal(*this);
}

// The order matters: the input is read first, the camera fills in only where there is none, and
// the joysticks then show the result.
void airCraftController::vehicleUpdate() {
    if (!driving) return;
    const float frameTime = Time::delta();
    if (isTurnedOn) readDriverInput();
    steerByCamera();
    if (usingBoost) askForBoost();
    if (mainVehicleHUDManager) {
        mainVehicleHUDManager->getSpeed(currentSpeed, vehicleControllerSettings.maxForwardSpeed);
        // Fuel is asked for only while moving. When it runs out, the engines go off along the same
        // path as a switch-off by the driver.
        if (moving && !mainVehicleHUDManager->useFuel() && isTurnedOn) turnOnOrOff(false, true);
    }
    moveJoysticks(frameTime);
    mixSounds(frameTime);
}

void airCraftController::readDriverInput() {
    axisValues = mainInputActionManager->getPlayerMovementAxis();
    horizontalAxis = axisValues.x;
    verticalAxis = axisValues.y;
    moving = enginesOn && currentSpeed > 0;
}

void airCraftController::steerByCamera() {
    if (!mainVehicleCameraController || !mainVehicleCameraController->currentState.useCameraSteer) return;
    // Any input on either axis overrides the camera. While turned on, the axes have just been read
    // again, so last frame's camera value is not mistaken for input.
    if (horizontalAxis != 0 || verticalAxis != 0) return;
    Vec3 look = transform().directionToLocal(mainVehicleCameraController->getLookDirection());
    // Looking behind the aircraft steers fully to that side. A local direction with x 0.1 and z
    // -0.99 would otherwise give a turn of only 0.1.
    if (look.z < 0) look.x = sign(look.x);
    steering = horizontalAxis = clamp(look.x, -1, 1);

    const Ref<Transform> pivot = mainVehicleCameraController->currentState.pivotTransform;
    if (!pivot || !settings.vehicleCamera) return;
    Vec3 aim = settings.vehicleCamera->transform().directionToLocal(pivot->forward());
    if (aim.z < 0) aim.y = sign(aim.y);
    steering = verticalAxis = -clamp(aim.y, -1, 1);
}

void airCraftController::moveJoysticks(float frameTime) {
    const float sensitivity = settings.joysticksSensitivity;
    rightJoystickAngle.x = pushJoystick(rightJoystickAngle.x, horizontalAxis, sensitivity, frameTime);
    rightJoystickAngle.y = pushJoystick(rightJoystickAngle.y, verticalAxis, sensitivity, frameTime);
    leftJoystickAngle.x = pushJoystick(leftJoystickAngle.x, -rollInput, sensitivity, frameTime);
    if (usingBoost)
        leftJoystickAngle.y += sensitivity * 0.5f;
    else if (braking)
        leftJoystickAngle.y -= sensitivity * 0.5f;
    else
        leftJoystickAngle.y = lerp(leftJoystickAngle.y, 0, frameTime * sensitivity);

    // The pair holds a lower and an upper limit, not one limit for each axis: (20, 30) lets both
    // angles of both joysticks run from -20 to 30.
    const Vec2 clamps = settings.joystickClamps;
    for (Vec2* angle : {&rightJoystickAngle, &leftJoystickAngle}) {
        angle->x = clamp(angle->x, -clamps.x, clamps.y);
        angle->y = clamp(angle->y, -clamps.x, clamps.y);
    }
    if (vehicleParts.rightJoystick)
        vehicleParts.rightJoystick->setLocalEulerAngles({rightJoystickAngle.y, 0, -rightJoystickAngle.x});
    if (vehicleParts.leftJoystick)
        vehicleParts.leftJoystick->setLocalEulerAngles({leftJoystickAngle.y, 0, -leftJoystickAngle.x});
}

void airCraftController::mixSounds(float frameTime) {
    const Ref<AudioSource> engine = vehicleParts.engineAudioElement.audioSource;
    const Ref<AudioSource> wind = vehicleParts.windAudioElement.audioSource;
    // With the engines off only the pitch fades; the volumes stay as they were.
    if (!enginesOn) {
        if (engine) engine->pitch = lerp(engine->pitch, 0, soundFadeRate * frameTime);
        if (wind) wind->pitch = lerp(wind->pitch, 0, soundFadeRate * frameTime);
        return;
    }
    const float power = maxEnginePower == 0 ? 0 : clamp01(EnginePower / maxEnginePower);
    if (engine) {
        engine->pitch =
            lerp(m_EngineMinThrottlePitch, m_EngineMaxThrottlePitch, power) + ForwardSpeed * m_EngineFwdSpeedMultiplier;
        // Without engine power or master volume there is nothing to hear, rather than a volume of 0 / 0.
        const float loudest = maxEnginePower * engineMasterVolume;
        engine->volume = loudest == 0 ? 0 : clamp01(EnginePower / loudest);
    }
    if (wind) {
        wind->pitch = m_WindBasePitch + m_WindSpeedPitchFactor * currentSpeed;
        // The wind grows with the speed up to its own limit: at half of `m_WindMaxSpeedVolume` and
        // a master volume of 0.5, the volume is 0.25.
        wind->volume = clamp01(currentSpeed / m_WindMaxSpeedVolume) * windMasterVolume;
    }
}

void airCraftController::onPhysicsStep() {
    // Measured with or without a driver, since the exhausts below go on following the speed.
    currentSpeed = mainRigidbody->velocity().length();
    if (driving) {
        findLandingPlace();
        if (interfaceInfo) {
            interfaceInfo->shipCanLand(canLand);
            interfaceInfo->shipEnginesState(enginesOn);
        }
        if (enginesOn) {
            // Copied from the axes in each step, which also discards the levelling that
            // `flyRealistic` wrote into `pitchInput` in the step before.
            pitchInput = verticalAxis;
            yawInput = horizontalAxis;
            if (realisticMovements)
                flyRealistic();
            else
                flyArcade();
        }
    }
    driveExhausts();
}

void airCraftController::findLandingPlace() {
    const Transform& origin = vehicleParts.landMarkRaycasPosition ? *vehicleParts.landMarkRaycasPosition : transform();
    // Casts along the aircraft's own down, not the world's, so a banked aircraft looks for ground
    // to its side. `hit` and `canLand` are kept for the landing.
    hit = Physics::castRay(origin.position(), -transform().up(), settings.distanceToLand, settings.layer);
    canLand = hit.has_value();
    const Ref<SceneObject> mark = vehicleParts.landMark;
    if (!canLand) {
        if (mark) mark->setActive(false);
        return;
    }
    if (!settings.useLandMark || !mark) return;
    mark->setActive(true);
    Transform& placed = mark->transform();
    placed.setPosition(hit->point + hit->normal * landMarkLift);
    // The cross product turns the mark's present heading into the plane of the ground, so the mark
    // tilts with the slope without spinning round.
    placed.setRotation(Quat::lookRotation(cross(placed.right(), hit->normal), hit->normal));
    if (placed.childCount() > 0) placed.child(0).rotate(Vec3::up, landMarkSpin * Time::delta());
}

void airCraftController::flyRealistic() {
    Rigidbody& body = *mainRigidbody;
    const Transform& plane = transform();
    const float step = Time::delta();
    if (settings.canRoll) rollInput = lerp(rollInput, rollDirection, step * rollForce);
    if (vehicleControllerSettings.canUseBoost)
        currentBoost = lerp(currentBoost, usingBoost ? boostMultiplier : 0, boostAccelerationSpeed * step);
    // There is no throttle control: the throttle climbs to full by itself and falls only while
    // braking.
    ThrottleInput = braking ? -1 : 1;

    Vec3 flatForward = plane.forward().withY(0);
    // With the nose straight up or down there is no level heading, and both angles keep their last
    // values.
    if (flatForward.lengthSquared() > 0) {
        flatForward = normalizedOrZero(flatForward);
        const Vec3 localFlatForward = plane.directionToLocal(flatForward);
        // In radians, and negative with the nose up: at 30 degrees up, the level direction has
        // local y -0.5 and z 0.87, which gives about -0.52.
        PitchAngle = std::atan2(localFlatForward.y, localFlatForward.z);
        const Vec3 localFlatRight = plane.directionToLocal(cross(Vec3::up, flatForward));
        RollAngle = std::atan2(localFlatRight.y, localFlatRight.x);
    }

    m_BankedTurnAmount = std::sin(RollAngle);
    if (rollInput == 0) rollInput = -RollAngle * bankedRollForce;
    // Without pitch input the aircraft levels itself. The second term has the same sign for a left
    // and a right bank: at 30 degrees the sine is 0.5, so a quarter of `bankedTurnPitch` is taken
    // off.
    if (pitchInput == 0)
        pitchInput = -PitchAngle * bankedPitchForce - std::abs(square(m_BankedTurnAmount) * bankedTurnPitch);

    const Vec3 velocity = body.velocity();
    ForwardSpeed = std::max(0.0f, plane.directionToLocal(velocity).z);
    Throttle = clamp01(Throttle + ThrottleInput * step * throttleChangeSpeed);
    // Boost is added on top, so the power may exceed `maxEnginePower`.
    EnginePower = currentBoost + maxEnginePower * Throttle;

    // For example, an original drag of 0.1 at 50 m/s with a factor of 0.001 makes 0.15, and a
    // `brakesForce` of 2 doubles that to 0.3.
    body.drag = (originalDrag + velocity.length() * dragIncreaseFactor) * (braking ? brakesForce : 1);
    body.angularDrag = originalAngularDrag + ForwardSpeed / (body.mass() / 10);

    if (velocity.length() > 0) {
        // This is 1 when flying along the nose, 0.25 at 60 degrees off it and 0 sideways. Squaring
        // also gives 1 tail first, but `ForwardSpeed` is then 0 and cancels it.
        m_AeroFactor = square(dot(plane.forward(), velocity.normalized()));
        body.setVelocity(
            lerp(velocity, plane.forward() * ForwardSpeed, ForwardSpeed * m_AeroFactor * aeroDynamicForce * step));
        // The velocity has just been bent towards the nose; now the nose turns towards the
        // velocity. `plane` refers to the same transform, so the lift and torque below use the new
        // heading.
        transform().setRotation(
            slerp(plane.rotation(), Quat::lookRotation(body.velocity(), plane.up()), aeroDynamicForce * step));
    }

    const Vec3 liftDirection = normalizedOrZero(cross(body.velocity(), plane.right()));
    // Falls from 1 at rest to 0 at `stopLiftAtSpeed`: with 300 there, 150 gives (150 - 300) / -300
    // = 0.5. A setting of 0 means no lift at all.
    const float zeroLiftFactor =
        stopLiftAtSpeed == 0 ? 0 : clamp01((ForwardSpeed - stopLiftAtSpeed) / -stopLiftAtSpeed);
    const float lift = square(ForwardSpeed) * liftAmount * zeroLiftFactor * m_AeroFactor;
    // Multiplying by the mass makes the acceleration the same for light and heavy aircraft.
    body.addForce((plane.forward() * EnginePower + liftDirection * lift) * body.mass());

    const Vec3 torque = pitchInput * pitchForce * plane.right() + yawInput * yawForce * plane.up() +
                        rollInput * rollForce * plane.forward() + m_BankedTurnAmount * bankedTurnForce * plane.up();
    // Scaled by the forward speed, so the controls do nothing on a standing aircraft.
    body.addTorque(torque * ForwardSpeed * m_AeroFactor * body.mass());
}

void airCraftController::flyArcade() {
    Rigidbody& body = *mainRigidbody;
    const airCraftNonRealisticSettings& arcade = nonRealisticSettings;
    const float step = Time::delta();
    if (settings.canRoll) rollInput = lerp(rollInput, rollDirection, step * arcade.rollForce);

    const float speed = body.velocity().length();
    currentVelocity = speed;
    if (vehicleControllerSettings.canUseBoost) {
        // Boost wins over the brake when both are held.
        const float target = usingBoost ? arcade.maxBoostSpeed : braking ? arcade.brakeSpeed : arcade.maxForwardSpeed;
        currentVelocity = lerp(speed, target, arcade.boostAccelerationSpeed * step);
    }

    const float mass = body.mass();
    body.addLocalTorque(Vec3{pitchInput * arcade.pitchForce, yawInput * arcade.yawForce, rollInput * arcade.rollForce} *
                        step * mass * mass);

    // The velocity is carried from step to step and changes by at most `accelerationSpeed * step`,
    // so the flight path lags behind the nose in a turn.
    airCraftVelocity = moveTowards(airCraftVelocity, transform().forward() * currentVelocity, accelerationSpeed * step);
    body.setVelocity(airCraftVelocity);
    // Applies no force in this mode; it feeds the engine sound in `mixSounds`.
    EnginePower = lerp(EnginePower, speed / 10, arcadeEnginePowerRate * step);
}

void airCraftController::driveExhausts() {
    if (currentSpeed == 0) return;
    const float step = Time::delta();
    const float boostRaise = boostInput * 0.5f;
    for (exhaustsParticlesInfo& exhaust : exhaustParticles) {
        // An exhaust with a start speed of 8, at 50 of 100 forward speed, aims for 4. Boosting
        // with a `boostInput` of 2 raises that to 5 and the ceiling from 8 to 9.
        float target = currentSpeed / nonRealisticSettings.maxForwardSpeed * exhaust.startSpeed;
        target = usingBoost ? clamp(target + boostRaise, 0, exhaust.startSpeed + boostRaise)
                            : clamp(target, 0, exhaust.startSpeed);
        exhaust.currentSpeed = lerp(exhaust.currentSpeed, target, exhaustRate * step);
        if (exhaust.particles) exhaust.particles->speed = exhaust.currentSpeed;
    }
}

void airCraftController::startExhausts() {
    for (const exhaustsParticlesInfo& exhaust : exhaustParticles)
        if (exhaust.particles) startLoopingParticles(*exhaust.particles);
}

void airCraftController::stopExhaustsLooping() {
    for (const exhaustsParticlesInfo& exhaust : exhaustParticles)
        if (exhaust.particles) exhaust.particles->loop = false;
}

void airCraftController::beginFlight() {
    startExhausts();
    enginesOn = true;
    // `landingOrTakeOffAirCraft` paused the down force before this. Realistic flight takes it back
    // here, while arcade flight leaves it paused.
    if (realisticMovements) pauseVehicleDownForce(*this, false);
    showTrails(true);
}

void airCraftController::showTrails(bool state) {
    restart(trailsCoroutine, enableOrDisableTrailsState(state));
}

void airCraftController::inputLandOrTakeOff() {
    if (driving && isTurnedOn) landingOrTakeOffAirCraft();
}

// Running engines mean a landing, or a cut when no ground was found in the last physics step.
// Stopped engines mean a take-off, or an immediate restart when already in the air.
void airCraftController::landingOrTakeOffAirCraft() {
    if (enginesOn) {
        resetInputValues();
        if (!canLand) {
            // No ground within reach: the engines cut and it falls.
            enginesOn = false;
            showTrails(false);
            return;
        }
        landing = true;
        takeOff = false;
        restart(stopCoroutine, stopShip());
        setTurnOffStateSound(isTurnedOn);
        restart(placeCoroutine, placeOnGroundOrOnAir(false));
        return;
    }

    const bool onGround = Velmora::isVehicleOnGround(*this, settings.layer);
    pauseVehicleDownForce(*this, true);
    if (!onGround) {
        // After an engine cut in flight `takeOff` is still set, and the gear and wings are already
        // in their flying pose. They move only if the aircraft has not taken off since it was last
        // landed or switched off.
        if (!takeOff) {
            playAnimation(true, vehicleParts.landingGear, settings.landingGearAnimation);
            playAnimation(false, vehicleParts.wings, settings.wingsAnimation);
        }
        beginFlight();
        return;
    }
    landing = false;
    takeOff = true;
    setTurnOnStateSound();
    restart(placeCoroutine, placeOnGroundOrOnAir(true));
}

Routine airCraftController::placeOnGroundOrOnAir(bool state) {
    if (state) {
        Rigidbody& body = *mainRigidbody;
        // An impulse times the mass changes the speed by `extraTakeOffForce` whatever the mass,
        // along the aircraft's own up.
        body.addForce(transform().up() * settings.extraTakeOffForce * body.mass(), ForceMode::Impulse);
        playAnimation(true, vehicleParts.landingGear, settings.landingGearAnimation);
        playAnimation(false, vehicleParts.wings, settings.wingsAnimation);
        // The engines start only after this wait. `turnOnOrOff` can stop the routine during it,
        // and `beginFlight` is then never reached.
        co_await seconds(settings.waitTimeToTakeOff);
        beginFlight();
    } else if (canLand) {
        stopExhaustsLooping();
        enginesOn = false;
        playAnimation(false, vehicleParts.landingGear, settings.landingGearAnimation);
        playAnimation(true, vehicleParts.wings, settings.wingsAnimation);
        if (settings.rotateToSurfaceInLand && hit) {
            if (mainVehicleGravityControl)
                mainVehicleGravityControl->rotateVehicleToLandSurface(hit->normal);
            else
                turnVehicleToSurface(transform(), hit->normal);
        }
        showTrails(false);
    }
    co_await nextFrame();
}

// Fades every trail for about a second. Each pass starts from the trail's present time with a
// growing weight, so a fade that takes over from another goes on from where the trail is.
Routine airCraftController::enableOrDisableTrailsState(bool state) {
    const float target = state ? settings.trailsTime : 0;
    float t = 0;
    while (t < 1) {
        t += Time::delta();
        for (const Ref<TrailRenderer>& trail : vehicleParts.trails)
            if (trail) trail->time = lerp(trail->time, target, t);
        co_await nextFrame();
    }
}

// Takes a share of the remaining speed each frame, about 4% at 0.02 s, so it would only creep
// towards 0. The threshold is what ends the loop.
Routine airCraftController::stopShip() {
    while (mainRigidbody->velocity().length() > stoppedSpeed) {
        mainRigidbody->setVelocity(lerp(mainRigidbody->velocity(), Vec3::zero, stopRate * Time::delta()));
        co_await nextFrame();
    }
}

void airCraftController::playAnimation(bool forward, Ref<SceneObject> animated, const std::string& clip) {
    if (!settings.useAnimations || !animated) return;
    const Ref<ClipPlayer> player = animated->getComponent<ClipPlayer>();
    if (!player) return;
    if (forward) {
        player->setSpeed(clip, 1);
    } else {
        player->setSpeed(clip, -1);
        // A clip played backwards has to start from its end; from its beginning it would have
        // nothing left to play.
        player->setTime(clip, player->length(clip));
    }
    player->play(clip);
}

void airCraftController::resetInputValues() {
    pitchInput = yawInput = rollInput = 0;
    currentVelocity = 0;
    // Arcade flight carries this velocity between steps, so the next flight would otherwise begin
    // with the old one.
    airCraftVelocity = Vec3::zero;
}

void airCraftController::setTurnOnStateSound() {
    setEngineSoundsPlaying(*this, vehicleParts, true, &vehicleParts.windAudioElement);
}

void airCraftController::setTurnOffStateSound(bool previouslyTurnedOn) {
    if (!previouslyTurnedOn) return;
    playEngineEndSound(*this, vehicleParts, &vehicleParts.windAudioElement);
}

void airCraftController::setCollisionDetected(const Collision& collision) {
    playCrashSound(*this, vehicleParts.crashAudioElements, collision, collisionForceLimit);
}

void airCraftController::changeVehicleState() {
    // The base call goes first, so that the interface is shown or hidden by the value of `driving`
    // that it leaves.
    vehicleController::changeVehicleState();
    if (interfaceInfo) interfaceInfo->enableOrDisableInterface(driving);
}

void airCraftController::disableVehicle() {
    silenceEngineSounds(*this, vehicleParts, &vehicleParts.windAudioElement);
    if (interfaceInfo) interfaceInfo->enableOrDisableInterface(false);
    if (usingBoost) {
        // Cleared before `usingBoosting`, which shows or hides the boost particles by this flag.
        usingBoost = false;
        endBoostOnCamera();
        usingBoosting();
        resetInputValues();
    }
    for (const exhaustsParticlesInfo& exhaust : exhaustParticles)
        if (exhaust.particles) exhaust.particles->stop();
    showTrails(false);
    setEnabled(false);
}

void airCraftController::inputHoldOrReleaseTurbo(bool holdingButton) {
    if (driving && isTurnedOn) holdOrReleaseVehicleTurbo(*this, holdingButton, false);
}

void airCraftController::inputSetTurnOnState() {
    // Unlike the other inputs this does not ask for `isTurnedOn`, or the aircraft could not be
    // switched on.
    if (driving && !usingGravityControl && mainVehicleHUDManager->canSetTurnOnState) setEngineOnOrOffState();
}

void airCraftController::inputHoldOrReleaseBrake(bool holdingButton) {
    if (driving && isTurnedOn) braking = holdingButton;
}

void airCraftController::turnOnOrOff(bool state, bool previouslyTurnedOn) {
    isTurnedOn = state;
    // Turning on starts nothing: the engines start at take-off.
    if (state) return;
    setTurnOffState(previouslyTurnedOn);
    // A take-off still waiting for its engines is called off with them, or a switched-off aeroplane would fly.
    if (takeOff) placeCoroutine.stop();
    // Lets the next start in the air move the gear and wings again, since `setTurnOffState` put a
    // flying aircraft's back.
    takeOff = false;
}

void airCraftController::setTurnOffState(bool previouslyTurnedOn) {
    vehicleController::setTurnOffState(previouslyTurnedOn);
    setTurnOffStateSound(previouslyTurnedOn);
    resetInputValues();
    // Skipped when the engines were not running. The reversed clips start from their end, so
    // playing them on a landed aircraft would make its gear and wings jump.
    if (enginesOn) {
        stopExhaustsLooping();
        enginesOn = false;
        playAnimation(false, vehicleParts.landingGear, settings.landingGearAnimation);
        playAnimation(true, vehicleParts.wings, settings.wingsAnimation);
        pauseVehicleDownForce(*this, false);
    }
    showTrails(false);
}

void airCraftController::usingBoosting() {
    showBoostingParticles(boostingParticles, usingBoost);
}

void airCraftController::inputSetRotateToLeftState(bool state) {
    // Sets only the direction that `rollInput` eases towards in flight. Left is 1 and right is -1,
    // and releasing either one returns it to 0.
    if (driving && isTurnedOn) rollDirection = state ? 1 : 0;
}

void airCraftController::inputSetRotateToRightState(bool state) {
    if (driving && isTurnedOn) rollDirection = state ? -1 : 0;
}

}  // namespace Velmora
