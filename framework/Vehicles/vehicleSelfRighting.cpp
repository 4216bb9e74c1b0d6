/*
 * Decides frame by frame whether a slow, tilted vehicle has waited long enough, and turns it
 * upright in a separate routine; the flag `rotating` keeps the count from growing during the turn.
 */
#include "framework/Vehicles/vehicleSelfRighting.h"

#include <cmath>

#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float smallestLengths = 1e-15f;  ///< Below this product of lengths two vectors make no angle.

}  // namespace

bool vehicleSelfRighting::isDue(float timeToFlip, float currentSpeed, Vec3 normal, Vec3 up, float frameTime) {
    if (currentSpeed >= maxSpeed) return false;
    // A zero vector has no direction to measure, so it counts as not tilted.
    const bool measurable = std::sqrt(normal.lengthSquared() * up.lengthSquared()) >= smallestLengths;
    const bool tilted = measurable && angle(normal, up) > maxTilt && !rotating;
    if (!tilted) {
        if (clearTimeWhenUpright) resetTimer = 0;
        return false;
    }
    resetTimer += frameTime;
    // With timeToFlip 2 and frames of 0.5 s, the fourth frame only reaches 2 and the fifth passes
    // it.
    if (resetTimer <= timeToFlip) return false;
    resetTimer = 0;
    return true;
}

Routine vehicleSelfRighting::rotateVehicle(Ref<Rigidbody> body, Vec3 normal) {
    rotating = true;
    Transform& vehicle = body->transform();
    const Quat from = vehicle.rotation();
    // Both ends are fixed here, so the turn keeps to the normal given at its start.
    const Quat to = Quat::lookRotation(vehicle.forward(), normal);
    float t = 0;
    while (t < 1) {
        t += turnRate * Time::delta();
        vehicle.setRotation(slerp(from, to, t));
        body->setVelocity(Vec3::zero);
        co_await nextFrame();
    }
    rotating = false;
}

}  // namespace Velmora
