#pragma once

#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Scene/Scene.h"
#include "framework/Health/healthManagement.h"
#include "framework/PoolingSystem/VLM_PoolingSystem.h"
#include "framework/Projectiles/projectileSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora::testing {

/// A target that writes down each hit it is sent, and can be told that it has died.
class hitTarget : public healthManagement {
public:
    int hitsTaken = 0;
    float damageTaken = 0;
    bool lastHitConstant = false;
    int lastDamageType = -1;
    int kills = 0;
    bool dead = false;
    Ref<Transform> aimPoint;
    Ref<SceneObject> belongsTo;  ///< The character that it is a part of.

    void setDamageWithHealthManagement(float damageAmount, Vec3, Vec3, Ref<SceneObject>, Ref<SceneObject>,
                                       bool damageConstant, bool, bool, bool, bool, bool, int,
                                       int damageTypeID) override {
        ++hitsTaken;
        damageTaken += damageAmount;
        lastHitConstant = damageConstant;
        lastDamageType = damageTypeID;
    }
    void killCharacterWithHealthManagement(Ref<SceneObject>, Vec3, Vec3, Ref<SceneObject>, bool) override { ++kills; }
    bool checkIfDeadWithHealthManagement() override { return dead; }
    Ref<Transform> getPlaceToShootWithHealthManagement() override { return aimPoint; }
    Ref<SceneObject> getCharacterOrVehicleWithHealthManagement() override { return belongsTo; }
};

/// An empty range with a shooter at the origin and a template of a small, fast bullet: a body without gravity, a
/// sphere trigger, a mesh child and the mesh shown once it sticks.
class ShootingRange : public engine::EngineTest {
protected:
    static constexpr int shotLayer = 8;
    const LayerMask targetLayers = LayerMask::of(engine::Layers::standard);

    Ref<SceneObject> shooter = makeShooter();
    Ref<SceneObject> bulletTemplate = makeBulletTemplate();

    static Ref<SceneObject> makeShooter() {
        SceneObject& shooter = SceneObject::create("Shooter");
        shooter.addComponent<engine::SphereCollider>([](engine::SphereCollider& body) { body.setRadius(0.3f); });
        return Ref(shooter);
    }

    static Ref<SceneObject> makeBulletTemplate() {
        SceneObject& bullet = SceneObject::createTemplate("Bullet");
        bullet.setLayer(shotLayer);
        bullet.addComponent<engine::Rigidbody>().setUseGravity(false);
        bullet.addComponent<engine::SphereCollider>([](engine::SphereCollider& shape) {
            shape.setRadius(0.1f);
            shape.setTrigger(true);
        });
        bullet.addComponent<projectileSystem>();
        SceneObject::create("Mesh", Ref(bullet.transform())).setLayer(shotLayer);
        SceneObject& stuck = SceneObject::create("Stuck", Ref(bullet.transform()));
        stuck.setLayer(shotLayer);
        stuck.setActive(false);
        return Ref(bullet);
    }

    /// A box target on the default layer with a receiver of its own.
    static hitTarget& makeTarget(const std::string& name, Vec3 position, Vec3 size = {2, 2, 0.2f}) {
        SceneObject& target = SceneObject::create(name);
        target.transform().setPosition(position);
        target.addComponent<engine::BoxCollider>([&](engine::BoxCollider& box) { box.setSize(size); });
        return target.addComponent<hitTarget>();
    }

    /// A shot of 10 damage at 20 m/s that hits the default layer and goes 0.5 s after its impact.
    Shared<projectileInfo> makeShot() const {
        Shared<projectileInfo> info = engine::makeShared<projectileInfo>();
        info->projectileDamage = 10;
        info->projectileSpeed = 20;
        info->targetToDamageLayer = targetLayers;
        info->owner = shooter;
        info->useDisableTimer = true;
        info->noImpactDisableTimer = 5;
        info->impactDisableTimer = 0.5f;
        return info;
    }

    /// Takes a bullet as a firing component does, aims it and launches it.
    Ref<projectileSystem> fire(Shared<projectileInfo> info, Vec3 from = {0, 1, 0}, Vec3 direction = Vec3::forward,
                               Ref<SceneObject> templateObject = nullptr) {
        Ref<projectileSystem> projectile = take(info, from, direction, templateObject);
        projectile->initializeProjectile();
        return projectile;
    }

    Ref<projectileSystem> take(Shared<projectileInfo> info, Vec3 from, Vec3 direction,
                               Ref<SceneObject> templateObject = nullptr) {
        const Ref<SceneObject> source = templateObject ? templateObject : bulletTemplate;
        const Quat aim = Quat::lookRotation(direction);
        const Ref<SceneObject> bullet = info && info->projectilesPoolEnabled
                                            ? VLM_PoolingSystem::Spawn(source, from, aim, 3)
                                            : engine::instantiate(source, from, aim);
        const Ref<projectileSystem> projectile = bullet->getComponent<projectileSystem>();
        projectile->checkToResetProjectile();
        projectile->setProjectileInfo(info);
        return projectile;
    }
};

}  // namespace Velmora::testing
