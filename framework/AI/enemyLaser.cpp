#include "framework/AI/enemyLaser.h"

#include "engine/Physics/Physics.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"

namespace Velmora {

using namespace engine;

namespace {
/// The length of a beam that hits nothing, metres.
constexpr float missDistance = 1000;
/// The hit moves this far into what it hits, so that the damage lands inside it.
constexpr float hitDepth = 0.25f;
/// The particles sit this part of the way back toward the beam's start.
constexpr float particlesOffset = 0.02f;
}  // namespace

void enemyLaser::onStart() {
    start(laserAnimation());
}

void enemyLaser::setOwner(Ref<SceneObject> laserOwner) {
    owner = laserOwner;
}

void enemyLaser::onUpdate() {
    const Vec3 origin = transform().position();
    const Vec3 forward = transform().forward();
    if (const std::optional<RayHit> hit = Physics::castRay(origin, forward, infinity, layer)) {
        applyDamage::checkHealth(Ref(hit->collider->object()), {.projectile = Ref(object()),
                                                                .damageAmount = laserDamage,
                                                                .direction = -forward,
                                                                .position = hit->point - hit->normal * hitDepth,
                                                                .projectileOwner = owner,
                                                                .damageConstant = true,
                                                                .searchClosestWeakSpot = true,
                                                                .ignoreShield = ignoreShield,
                                                                .ignoreDamageInScreen = false,
                                                                .canActivateReactionSystemTemporally = false,
                                                                .damageReactionID = -1,
                                                                .damageTypeID = damageTypeID});
        laserDistance = hit->distance;
        hitSparks->setActive(true);
        hitParticles->setActive(true);
        hitParticles->transform().setPosition(hit->point + (origin - hit->point) * particlesOffset);
        hitParticles->transform().setRotation(Quat::identity);
        hitSparks->transform().setRotation(Quat::lookRotation(hit->normal, transform().up()));
    } else {
        hitSparks->setActive(false);
        hitParticles->setActive(false);
        laserDistance = missDistance;
    }
    // The line runs along the beam's own forward, in its own space.
    if (lRenderer) {
        if (lRenderer->points.count() < 2) lRenderer->points.resize(2);
        lRenderer->points[1] = {0, 0, laserDistance};
    }
    animateLaser();
}

}  // namespace Velmora
