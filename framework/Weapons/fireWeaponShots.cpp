#include "framework/Weapons/fireWeaponShots.h"

#include "engine/Core/Random.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Light.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/PoolingSystem/VLM_PoolingSystem.h"
#include "framework/Projectiles/projectileSystem.h"

namespace Velmora::fireWeaponShots {

using namespace engine;

namespace {

/// A missed ray shot draws its trail this far ahead, in metres.
constexpr float missedTrailLength = 50;
/// The missed trail runs at this part of its usual speed.
constexpr float missedTrailSpeedMultiplier = 0.3f;

}  // namespace

std::optional<RayHit> castPastShooter(Vec3 origin, Vec3 direction, float length, LayerMask layers,
                                      Ref<Collider> shooter, bool solidFirstHit) {
    std::optional<RayHit> first = Physics::castRay(origin, direction, length, layers);
    if (!first) return std::nullopt;
    if (solidFirstHit && first->collider->isTrigger()) return std::nullopt;
    if (!shooter || first->collider != shooter) return first;
    return Physics::castRay(first->point + direction.normalized() * pastShooterOffset, direction, length, layers);
}

Ref<SceneObject> spawn(Ref<SceneObject> prefab, Vec3 position, Quat rotation, bool pooled, int poolCapacity) {
    if (pooled) return VLM_PoolingSystem::Spawn(prefab, position, rotation, poolCapacity);
    return instantiate(prefab, position, rotation);
}

void remove(Ref<SceneObject> object, bool pooled) {
    if (!object) return;
    if (pooled)
        VLM_PoolingSystem::Despawn(object);
    else
        destroy(object);
}

Vec3 randomSpread(float amount) {
    if (amount <= 0) return Vec3::zero;
    const float x = Random::range(-amount, amount);
    const float y = Random::range(-amount, amount);
    const float z = Random::range(-amount, amount);
    return {x, y, z};
}

Routine flashLight(Ref<Light> light, float duration) {
    light->setEnabled(true);
    co_await seconds(duration);
    light->setEnabled(false);
}

void resolveRayShot(projectileSystem& projectile, const rayShot& shot) {
    const std::optional<RayHit> first = Physics::castRay(shot.origin, shot.direction, shot.length, shot.layers);
    std::optional<RayHit> target = first;
    if (first && shot.shooter && first->collider == shot.shooter)
        target = Physics::castRay(first->point + shot.direction.normalized() * pastShooterOffset, shot.direction,
                                  shot.length, shot.layers);

    if (target) {
        if (shot.useFakeTrails) projectile.creatFakeProjectileTrail(target->point);
        projectile.rayCastShoot(target->collider, target->point, shot.direction);
        return;
    }
    projectile.initializeProjectile();
    if (first) return;  // Only the shooter was in the way: the shot flies on by itself.

    if (shot.useFakeTrails) {
        projectile.setFakeProjectileTrailSpeedMultiplier(missedTrailSpeedMultiplier);
        projectile.setDestroyTrailAfterTimeState(true);
        projectile.creatFakeProjectileTrail(shot.origin + shot.direction * missedTrailLength);
    }
    projectile.destroyProjectile();
}

}  // namespace Velmora::fireWeaponShots
