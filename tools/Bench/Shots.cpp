#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "framework/PoolingSystem/VLM_PoolingSystem.h"
#include "framework/Projectiles/projectileSystem.h"
#include "tools/Bench/Benchmark.h"

namespace bench {
namespace {

using namespace engine;
using Velmora::projectileInfo;
using Velmora::projectileSystem;
using Velmora::VLM_PoolingSystem;

constexpr int shotCount = 200;
constexpr int shotLayer = 8;
constexpr float shotSpeed = 40;
constexpr float flightTime = 2;  ///< Seconds before a shot that hit nothing goes back to the pool.
constexpr float frameTime = 1.0f / 60;
constexpr float sweptRayMargin = 0.1f;  ///< Metres that the swept ray reaches past a step.

/// A bullet as the fire weapons shoot it: a body, a small trigger, a mesh child, swept by a ray each step.
Ref<SceneObject> bulletTemplate() {
    SceneObject& bullet = SceneObject::createTemplate("Bullet");
    bullet.setLayer(shotLayer);
    bullet.addComponent<Rigidbody>().setUseGravity(false);
    bullet.addComponent<SphereCollider>([](SphereCollider& shape) {
        shape.setRadius(0.05f);
        shape.setTrigger(true);
    });
    bullet.addComponent<projectileSystem>();
    SceneObject::create("Mesh", Ref(bullet.transform())).setLayer(shotLayer);
    return Ref(bullet);
}

/// Out of a ring of muzzles, each aimed a little differently, so that the shots spread over the range.
Ref<projectileSystem> fire(Ref<SceneObject> bullet, int index) {
    const float turn = static_cast<float>(index) * 360.0f / shotCount;
    const Quat aim = Quat::euler(-5, turn, 0);
    const Ref<SceneObject> copy = VLM_PoolingSystem::Spawn(bullet, {0, 2, 0}, aim, shotCount);
    const Ref<projectileSystem> shot = copy->getComponent<projectileSystem>();
    shot->checkToResetProjectile();
    Shared<projectileInfo> info = makeShared<projectileInfo>();
    info->projectileSpeed = shotSpeed;
    info->projectileDamage = 10;
    info->targetToDamageLayer = LayerMask::of(Layers::standard);
    info->useRaycastCheckingOnRigidbody = true;
    info->customRaycastCheckingDistance = sweptRayMargin;
    info->projectilesPoolEnabled = true;
    info->maxAmountOfPoolElementsOnWeapon = shotCount;
    info->useDisableTimer = true;
    info->noImpactDisableTimer = flightTime;
    shot->setProjectileInfo(info);
    shot->initializeProjectile();
    return shot;
}

double run() {
    // Walls far off, so the rays have something in the world to look through.
    for (int side = 0; side < 4; ++side) {
        SceneObject& wall = SceneObject::create("Wall");
        wall.transform().setPose(Quat::euler(0, 90.0f * side, 0) * Vec3{0, 0, 150}, Quat::euler(0, 90.0f * side, 0));
        wall.addComponent<BoxCollider>().setSize({300, 20, 1});
    }
    const Ref<SceneObject> bullet = bulletTemplate();
    List<Ref<projectileSystem>> inFlight;
    const auto refill = [&] {
        inFlight.removeWhere([](const Ref<projectileSystem>& shot) { return !shot || !shot->object().active(); });
        for (int index = inFlight.count(); index < shotCount; ++index) inFlight.add(fire(bullet, index));
    };
    refill();
    for (int frame = 0; frame < 30; ++frame) Application::runFrame(frameTime);

    const float rayLength = shotSpeed * Time::physicsStep() + sweptRayMargin;
    const auto frame = [&] {
        refill();
        Application::runFrame(frameTime);
    };
    const auto bareRays = [&] {
        for (const Ref<projectileSystem>& shot : inFlight) {
            const Vec3 from = shot->transform().position();
            keep(Physics::castRay(from, shot->transform().forward(), rayLength, LayerMask::of(Layers::standard)));
        }
    };
    const double ratio = compare({"a frame with 200 pooled shots", frame}, {"200 bare ray casts", bareRays});

    const int pooled = VLM_PoolingSystem::poolOf(bullet)->nextId - 1;
    fmt::print("shots in flight: {}; copies the pool ever made: {}\n", inFlight.count(), pooled);
    return ratio;
}

const Benchmark shots("shots", "A frame with 200 pooled shots in flight, against 200 bare ray casts", run);

}  // namespace
}  // namespace bench
