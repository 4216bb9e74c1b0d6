#include "framework/Projectiles/fakeProjectileTrailSystem.h"

#include "engine/Rendering/TrailRenderer.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

namespace {
/// The length in time that a trail is given back by a reset.
constexpr float resetTrailTime = 1;
}  // namespace

void fakeProjectileTrailSystem::instantiateFakeProjectileTrail(Vec3 target) {
    if (!trailEnabled) {
        object().setActive(false);
        return;
    }
    if (!object().active()) object().setActive(true);
    originalPosition = transform().position();
    transform().setParent(nullptr);
    trailActive = true;
    transform().lookAt(target);
    targetPosition = target;
    lastTimeInstantiated = Time::now();
}

void fakeProjectileTrailSystem::resetFakeProjectileTrail() {
    if (!trailActive) return;
    trailActive = false;
    if (mainTrail) {
        mainTrail->time = resetTrailTime;
        mainTrail->clear();
    }
    timerSpeed = 0;
    movementActive = true;
    destroyTrailAfterTime = false;
}

void fakeProjectileTrailSystem::stopTrailMovement() {
    movementActive = false;
}

void fakeProjectileTrailSystem::setSpeedMultiplier(float multiplier) {
    speedMultiplier = multiplier;
}

void fakeProjectileTrailSystem::setDestroyTrailAfterTimeState(bool state) {
    destroyTrailAfterTime = state;
}

void fakeProjectileTrailSystem::changeDestroyForSetActiveFunction(bool state) {
    disableInsteadOfDestroyActive = state;
}

void fakeProjectileTrailSystem::onUpdate() {
    if (!trailActive) return;

    if (movementActive) {
        // A travel time of 0 puts the trail at its end in the first frame, also in a frame of no game time (a pause),
        // where the division would give no number and leave the trail nowhere for good.
        timerSpeed = speedMultiplier > 0 ? timerSpeed + Time::delta() / speedMultiplier : 1;
        transform().setPosition(lerp(originalPosition, targetPosition, std::clamp(timerSpeed, 0.0f, 1.0f)));
    } else if (mainTrail) {
        mainTrail->time -= Time::delta() * reduceTrailTimeSpeed;
        if (mainTrail->time <= 0) {
            endTrail();
            return;
        }
    }

    if (destroyTrailAfterTime && Time::now() > lastTimeInstantiated + maxSpawnTime) endTrail();
}

void fakeProjectileTrailSystem::endTrail() {
    if (disableInsteadOfDestroyActive) {
        object().setActive(false);
        resetFakeProjectileTrail();
    } else {
        destroy(Ref(object()));
    }
}

}  // namespace Velmora
