/*
 * Turns ray casts under a hovering vehicle into forces on its body, and engine power into turbine
 * spin, dust and sound. The push functions add their force for the coming physics step and leave
 * the ray's hit, and for a hover engine the power, in the engine's record. The frame functions
 * read that record and cast nothing, so they show the state of the last cast.
 */
#include "framework/Vehicles/hoverEngines.h"

#include <algorithm>
#include <cmath>

#include "engine/Audio/AudioSource.h"
#include "engine/Physics/HoverThrust.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float degreesPerRevolutionMinute = 6;  ///< 360 degrees over 60 seconds.
// Metres along the ground's normal to the point the dust emitter looks at. The emitter lies on the
// same normal, so this must exceed `dustHeight` or the emitter would face the ground.
constexpr float dustFacingDistance = 10;

bool isZero(float value) {
    return approximately(value, 0);
}

}  // namespace

void findHoverEngineParts(hoverEngineSettings& hoverEngine) {
    hoverEngine.hasTurbine = static_cast<bool>(hoverEngine.turbine);
    hoverEngine.hasParticles = static_cast<bool>(hoverEngine.dustParticles);
}

void pushHoverEngine(hoverEngineSettings& hoverEngine, Rigidbody& body, Vec3 gravityUp, LayerMask layer) {
    const Transform& place = *hoverEngine.engineTransform;
    // With a limit of 15 degrees, an engine tilted 10 degrees pushes exactly along `gravityUp`,
    // while one tilted 40 degrees still pushes 25 degrees off it.
    const Vec3 direction =
        rotateTowards(place.up(), gravityUp, hoverEngine.maxEngineAngle * degreesToRadians, 0).normalized();
    const HoverThrust thrust{.maxHeight = hoverEngine.maxHeight,
                             .force = hoverEngine.engineForce,
                             .damping = hoverEngine.damping,
                             .exponent = hoverEngine.Exponent,
                             .layers = layer};
    const HoverThrust::Result result = thrust.apply(body, place.position(), direction);
    hoverEngine.maxEnginePower = result.power;
    hoverEngine.hit = result.hit;
}

void pushMainEngine(hoverEngineSettings& mainEngine, Rigidbody& body, Vec3 forward, Vec3 down, Vec3 gravityUp,
                    float motorInput, float boostInput, const hoverThrustTuning& tuning, const Curve& accelerationCurve,
                    LayerMask layer) {
    const Vec3 origin = mainEngine.engineTransform->position();
    // Cast before the speed check below can return, so the hit stays current even when the engine
    // adds no push.
    mainEngine.hit = Physics::castRay(origin, down, mainEngine.maxHeight, layer);
    const bool grounded = mainEngine.hit.has_value();

    const float speed = dot(body.velocity(), forward);
    float throttle = motorInput;
    bool autoBraking = false;
    if (isZero(motorInput) && tuning.autoBrakingDeceleration > 0) {
        // Stands in for the missing input and points against the motion: with 20 over 30, a
        // vehicle moving forward gets a throttle of -0.67.
        throttle = -sign(speed) * tuning.autoBrakingDeceleration / tuning.maxBrakingDeceleration;
        autoBraking = true;
    }

    const bool opposing = speed * motorInput < 0;
    if (!opposing && std::abs(speed) >= tuning.maxSpeed) return;

    // The speed counts as positive along the requested direction: reversing at -15 of 30 reads the
    // curve at 0.5, and braking from +15 with reverse input reads it at -0.5.
    const float curve = accelerationCurve.evaluate((motorInput >= 0 ? speed : -speed) / tuning.maxSpeed);
    const float rate = opposing       ? tuning.maxBrakingDeceleration
                       : throttle > 0 ? tuning.maxForwardAcceleration
                                      : tuning.maxReverseAcceleration;
    // The two speed terms give back what velocity damping and the body's drag take. They follow
    // the speed, not the throttle, so a coasting vehicle gets them too.
    float push = throttle * curve * rate + speed * tuning.dragCompensation + speed * body.drag;

    // Climbing a slope steeper than the limit weakens the push; going down it does not.
    const float climb = dot(forward, gravityUp);
    // The product is also positive when backing uphill. Testing for less than 90 keeps the divisor
    // below from being zero; with a limit of 45 and a reduction of 10, a 54 degree slope divides
    // the push by 9 / 45 * 10 + 1 = 3.
    if (tuning.maxSurfaceAngle < 90 && !autoBraking && throttle * climb > 0) {
        const float slope = std::asin(std::min(1.0f, std::abs(climb))) * radiansToDegrees;
        if (slope > tuning.maxSurfaceAngle)
            push /=
                (slope - tuning.maxSurfaceAngle) / (90 - tuning.maxSurfaceAngle) * tuning.maxSurfaceVerticalReduction +
                1;
    }
    body.addForce(forward * (grounded ? 1 : tuning.inAirMovementMultiplier) * push * boostInput,
                  ForceMode::Acceleration);
}

void dampHoverVelocity(Rigidbody& body, Vec3 extraRigidbodyForce) {
    const Vec3 local = body.transform().directionToLocal(body.velocity());
    // The mass cancels out: a factor of 0.2 at 10 metres a second slows the vehicle by 2 metres a
    // second squared.
    body.addLocalForce(-(local * extraRigidbodyForce) * body.mass());
}

void steerHoverVehicle(Rigidbody& body, float horizontalAxis, float steeringTorque, float brakingTorque,
                       float rollOnTurns, float rollOnTurnsTorque) {
    const Transform& vehicle = body.transform();
    if (isZero(horizontalAxis)) {
        body.addLocalTorque({0, brakingTorque * -dot(body.angularVelocity(), vehicle.up()), 0});
        return;
    }
    const float roll = std::asin(std::clamp(vehicle.right().y, -1.0f, 1.0f)) * radiansToDegrees;
    // An input of 1 with `rollOnTurns` 10 asks for -10 degrees; at a roll of -4 the remaining -6
    // is multiplied by the torque.
    const float targetRoll = -horizontalAxis * rollOnTurns;
    // Already leaning further than the turn asks: no more lean.
    const float rollTorque =
        std::abs(roll) > std::abs(targetRoll) ? 0 : deltaAngle(roll, targetRoll) * rollOnTurnsTorque;
    body.addLocalTorque({0, horizontalAxis * steeringTorque, rollTorque});
}

bool hoverEngineOnGround(hoverEngineSettings& hoverEngine, LayerMask layer) {
    const Transform& place = *hoverEngine.engineTransform;
    hoverEngine.hit = Physics::castRay(place.position(), -place.up(), hoverEngine.maxHeight, layer);
    return hoverEngine.hit.has_value();
}

void showHoverEngine(hoverEngineSettings& hoverEngine, float frameTime) {
    const float power = hoverEngine.maxEnginePower;
    if (hoverEngine.turbine) {
        // Half power between 100 and 200 RPM gives 150, which is 900 degrees a second or 18
        // degrees in a frame of 0.02 seconds.
        const float degrees =
            lerp(hoverEngine.minRPM, hoverEngine.maxRPM, power) * frameTime * degreesPerRevolutionMinute;
        hoverEngine.turbine->rotate(Vec3::up, degrees);
    }
    if (!hoverEngine.dustParticles) return;
    ParticleSystem& dust = *hoverEngine.dustParticles;
    dust.rate = hoverEngine.maxEmission * power;
    // Where the last ray found no ground, the dust stays where it was.
    if (hoverEngine.hit) {
        const RayHit& ground = *hoverEngine.hit;
        dust.transform().setPosition(ground.point + ground.normal * hoverEngine.dustHeight);
        dust.transform().lookAt(ground.point + ground.normal * dustFacingDistance);
    }
}

float playVehicleEngineSound(Ref<AudioSource> source, float power, float motorInput, const vehicleEngineSound& sound) {
    // At 0 the sound follows the power alone, at 1 the throttle alone. Power 0.8 and throttle 0.2
    // mixed at 0.5 give 0.5, the middle of both ranges.
    const float audioPower = lerp(power, motorInput, sound.audioEngineSpeed);
    if (source) {
        source->volume = lerp(sound.engineMinVolume, sound.engineMaxVolume, audioPower);
        source->pitch = lerp(sound.minAudioPitch, sound.maxAudioPitch, audioPower);
    }
    return audioPower;
}

}  // namespace Velmora
