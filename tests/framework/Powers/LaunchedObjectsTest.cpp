/*
 * Follows the launched component from throw to removal and checks the damage it deals and when the
 * thrower's collisions return. A hit on a damageable target ends it right away, a hit on anything
 * else starts a timer first, and triggers do not count. Damage follows the speed of the impact,
 * even when the crate is at rest and the target is the one moving.
 */
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "framework/Powers/launchedObjects.h"
#include "tests/framework/Projectiles/shootingRange.h"

namespace Velmora::testing {
namespace {

using namespace engine;

/// A thrower beside a crate thrown at 12 m/s along z, without gravity, whose collisions with the thrower are off.
class LaunchedObjectsTest : public ShootingRange {
protected:
    Ref<SceneObject> crate = makeCrate();
    // Declared after the crate because its initialiser adds the component to it. The reference
    // turns false once the component is gone, which the tests use to see its removal.
    Ref<launchedObjects> launched = Ref(crate->addComponent<launchedObjects>(
        [this](launchedObjects& it) { it.setCurrentPlayerAndCollider(shooter, shooter->getComponent<Collider>()); }));

    Ref<SceneObject> makeCrate() {
        SceneObject& made = SceneObject::create("Crate");
        made.transform().setPosition({0, 1, 1});
        Rigidbody& body = made.addComponent<Rigidbody>();
        body.setMass(5);
        body.setUseGravity(false);
        made.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({0.5f, 0.5f, 0.5f}); });
        // The component is expected to undo this, so it has to be in force beforehand or the later
        // checks would prove nothing.
        Physics::ignoreCollision(*made.getComponent<Collider>(), *shooter->getComponent<Collider>());
        body.setVelocity({0, 0, 12});
        return Ref(made);
    }
};

TEST_F(LaunchedObjectsTest, TheFirstDamageableHitHurtsByTheSpeedOnceAndTheComponentGoes) {
    hitTarget& enemy = makeTarget("Enemy", {0, 1, 4});
    // At 12 m/s the crate could cover 4.8 units in this time, and the enemy is 3 away.
    run(std::chrono::milliseconds(400));
    EXPECT_EQ(enemy.hitsTaken, 1);
    // The speed that it struck with, which the impact itself takes away.
    EXPECT_NEAR(enemy.damageTaken, 12, 0.01f);
    EXPECT_FALSE(launched);
    EXPECT_FALSE(Physics::isCollisionIgnored(*crate->getComponent<Collider>(), *shooter->getComponent<Collider>()));
}

TEST_F(LaunchedObjectsTest, AHitOnSomethingUndamageableGivesTheThrowerItsCollisionsBackASecondLater) {
    SceneObject& sensor = SceneObject::create("Sensor");
    sensor.transform().setPosition({0, 1, 2.5f});
    sensor.addComponent<BoxCollider>([](BoxCollider& box) { box.setTrigger(true); });
    sensor.addComponent<hitTarget>();
    SceneObject& wall = SceneObject::create("Wall");
    wall.transform().setPosition({0, 1, 4});
    wall.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({3, 3, 0.2f}); });
    run(std::chrono::milliseconds(400));
    EXPECT_EQ(sensor.getComponent<hitTarget>()->hitsTaken, 0);  // A trigger is passed through.
    ASSERT_TRUE(launched);
    // The wall's near face is at 3.9 and the crate's front starts at 1.25, so the hit comes after
    // about 0.22 seconds and the timer has run for less than 0.2.
    EXPECT_GT(launched->timer, 0);
    EXPECT_TRUE(Physics::isCollisionIgnored(*crate->getComponent<Collider>(), *shooter->getComponent<Collider>()));
    // Adds up to about 1.28 seconds since the hit, past the one-second delay.
    run(std::chrono::milliseconds(1100));
    EXPECT_FALSE(launched);
    EXPECT_FALSE(Physics::isCollisionIgnored(*crate->getComponent<Collider>(), *shooter->getComponent<Collider>()));
}

TEST_F(LaunchedObjectsTest, AnObjectAtRestHurtsByTheSpeedOfWhatRunsIntoIt) {
    // Cancels the throw, so any damage must come from the target's own motion.
    crate->getComponent<Rigidbody>()->setVelocity(Vec3::zero);
    hitTarget& enemy = makeTarget("Enemy", {0, 1, 3}, {0.5f, 0.5f, 0.5f});
    Rigidbody& runner = enemy.object().addComponent<Rigidbody>();
    runner.setUseGravity(false);
    runner.setMass(50);
    runner.setVelocity({0, 0, -5});
    // The centres start 2 apart and the runner covers up to 3 in this time, enough to meet the
    // crate.
    run(std::chrono::milliseconds(600));
    EXPECT_EQ(enemy.hitsTaken, 1);
    EXPECT_NEAR(enemy.damageTaken, 5, 0.3f);
}

}  // namespace
}  // namespace Velmora::testing
