/*
 * Drives a beam that starts at its own object but is aimed by the vehicle camera. changeLaserState
 * switches it, and on switching on starts the inherited animation and takes note of the driver.
 * While it is on, onUpdate casts a ray from the camera, turns the beam toward what the ray meets,
 * deals timed damage there and moves the effects. A hit and a miss both end in one end point, from
 * which the line is drawn.
 */
#include "framework/Vehicles/vehicleLaser.h"

#include "engine/Physics/Physics.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// The aim rays from the camera pass through triggers, such as the zone round the vehicle in which a character may
/// get in, which the camera looks through from behind.
constexpr Triggers aimThroughTriggers = Triggers::Ignore;
/// The hit particles sit this part of the way back toward the beam's start.
constexpr float particlesBackOffset = 0.02f;
/// The damage lands this far inside the surface, metres.
constexpr float damageDepth = 0.25f;
}  // namespace

void vehicleLaser::onStart() {
    changeLaserState(false);
}

void vehicleLaser::changeLaserState(bool state) {
    if (lRenderer) lRenderer->setEnabled(state);
    laserActive = state;
    // Switching off ends in this branch with the effects hidden; what follows is only for a beam
    // that comes on.
    if (!state) {
        if (hitSparks) hitSparks->setActive(false);
        if (hitParticles) hitParticles->setActive(false);
        return;
    }
    start(laserAnimation());
    // The clock starts from 0, so a beam switched on late in the game damages at its first hit.
    lastTimeDamageActive = 0;
    // The driver is read once per switch-on and owns the damage from then on, so the beam has to
    // be switched on again to name another one.
    currentDriver = vehicleHUD ? vehicleHUD->getCurrentDriver() : nullptr;
}

void vehicleLaser::showHitEffects(bool state) {
    // The comparison lets onUpdate call this on every frame while setActive runs only on a change.
    if (hitSparks && hitSparks->active() != state) hitSparks->setActive(state);
    if (hitParticles && hitParticles->active() != state) hitParticles->setActive(state);
}

void vehicleLaser::onUpdate() {
    if (!laserActive) return;
    // Without a camera manager the last camera transform stays in use. With no transform at all
    // the frame is skipped and the line keeps its former points.
    if (vehicleCameraManager) mainCameraTransform = vehicleCameraManager->getCurrentCameraTransform();
    if (!mainCameraTransform) return;

    Transform& beam = transform();
    const Vec3 aimForward = mainCameraTransform->forward();
    Vec3 endPoint;
    if (const std::optional<RayHit> found =
            Physics::castRay(mainCameraTransform->position(), aimForward, infinity, layer, aimThroughTriggers)) {
        hit = *found;
        // The turn comes before the damage, whose direction is taken from the beam's forward.
        beam.lookAt(hit.point);
        // With the default 0.5 s, a tick at 10.0 allows the next one only after 10.5. A miss does
        // not reset this time, so sweeping off a target and back brings no early tick.
        if (Time::now() > lastTimeDamageActive + laserDamageRate) {
            applyDamage::checkHealth(Ref(hit.collider->object()), {.projectile = Ref(object()),
                                                                   .damageAmount = laserDamage,
                                                                   .direction = -beam.forward(),
                                                                   .position = hit.point - hit.normal * damageDepth,
                                                                   .projectileOwner = currentDriver,
                                                                   .damageConstant = true,
                                                                   .searchClosestWeakSpot = true,
                                                                   .ignoreShield = ignoreShield,
                                                                   .ignoreDamageInScreen = false,
                                                                   .canActivateReactionSystemTemporally = false,
                                                                   .damageReactionID = -1,
                                                                   .damageTypeID = damageTypeID});
            lastTimeDamageActive = Time::now();
        }
        // Counted from the camera, where the ray starts, not from the beam.
        laserDistance = hit.distance;
        showHitEffects(true);
        if (hitParticles) {
            // With the beam's start 10 m from the hit, the particles sit 0.2 m before the surface.
            hitParticles->transform().setPosition(hit.point + (beam.position() - hit.point) * particlesBackOffset);
            hitParticles->transform().setRotation(Quat::identity);
        }
        if (hitSparks) hitSparks->transform().setRotation(Quat::lookRotation(hit.normal, beam.up()));
        endPoint = hit.point;
    } else {
        showHitEffects(false);
        laserDistance = missDistance;
        // With no point to look at, the beam runs parallel to the camera's aim, from its own
        // position.
        beam.setRotation(Quat::lookRotation(aimForward));
        endPoint = beam.position() + beam.forward() * missDistance;
    }

    laserPosition = endPoint;
    if (lRenderer) lRenderer->points = {beam.position(), endPoint};
    animateLaser();
}

}  // namespace Velmora
