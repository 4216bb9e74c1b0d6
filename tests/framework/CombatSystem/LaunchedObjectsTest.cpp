/*
 * Launches crates that carry launchedObjects at several kinds of obstacle and checks who is hurt,
 * by how much, and when the throw counts as over. The fixture's helpers build a crate already in
 * flight and a slab to hit; a test then steps the simulation and reads the counters of the
 * receiver that was struck. Two things on the crate tell its state: whether the launchedObjects
 * component is still there, and whether its collision with the thrower is still ignored.
 */
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "framework/Powers/launchedObjects.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/CombatSystem/meleeTargets.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::attackedTarget;

/// A thrower at the origin whose crate it no longer collides with, as the throwing code leaves them.
class LaunchedObjectsTest : public EngineTest {
protected:
    // Must stay declared above throwerShape, whose initialiser adds the collider to this object.
    SceneObject& thrower = SceneObject::create("Thrower");
    Collider& throwerShape = thrower.addComponent<SphereCollider>();

    // Gravity is off, so a crate flies straight and keeps its speed until it touches something.
    // The velocity is dropped for a kinematic crate, which stays where it was put.
    Rigidbody& crate(Vec3 position, Vec3 velocity, bool kinematic = false) {
        SceneObject& object = SceneObject::create("Crate");
        object.transform().setPosition(position);
        Rigidbody& body = object.addComponent<Rigidbody>();
        body.setUseGravity(false);
        body.setKinematic(kinematic);
        body.setMass(10);
        Collider& shape = object.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({0.5f, 0.5f, 0.5f}); });
        // The same pair of colliders is ignored here and handed to launchedObjects below, so the
        // tests can ask Physics about this pair to see whether the component has given the
        // collision back.
        Physics::ignoreCollision(shape, throwerShape);
        object.addComponent<launchedObjects>().setCurrentPlayerAndCollider(Ref(thrower), Ref(throwerShape));
        if (!kinematic) body.setVelocity(velocity);
        return body;
    }

    template <class Receiver = attackedTarget>
    static Receiver& wall(const std::string& name, Vec3 position, bool receiver = true) {
        SceneObject& object = SceneObject::create(name);
        object.transform().setPosition(position);
        object.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({4, 4, 0.5f}); });
        if (!receiver) return *static_cast<Receiver*>(nullptr);
        return object.addComponent<Receiver>();
    }

    // The component removes itself when the throw ends, so its presence alone answers the
    // question.
    static bool launched(const Rigidbody& body) { return bool(body.getComponent<launchedObjects>()); }
};

TEST_F(LaunchedObjectsTest, ACrateThrownAtAnEnemyHurtsItByItsSpeedForTheThrowerAndIsDone) {
    attackedTarget& enemy = wall("Enemy", {0, 0, 3});
    // The crate's front is at z 1.25 and the slab's near face at 2.75, so the 1.5 m gap takes
    // 0.125 s at 12 m/s. The frames run next have to cover that.
    Rigidbody& body = crate({0, 0, 1}, {0, 0, 12});
    runFrames(12);
    EXPECT_EQ(enemy.hitsTaken, 1);
    // Damage is the impact speed itself, 12; the crate's mass of 10 does not enter into it.
    EXPECT_NEAR(enemy.damageTaken, 12, 0.3f);
    EXPECT_EQ(enemy.lastAttacker, Ref(thrower));
    EXPECT_FALSE(launched(body));
    EXPECT_FALSE(Physics::isCollisionIgnored(*body.getComponent<Collider>(), throwerShape));
}

TEST_F(LaunchedObjectsTest, AfterAHarmlessHitTheCrateStillHurtsForASecondThenLetsTheThrowerBack) {
    SceneObject& floor = SceneObject::create("Floor");
    floor.transform().setPosition({0, 0, 3});
    floor.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({4, 4, 0.5f}); });
    Rigidbody& body = crate({0, 0, 1}, {0, 0, 12});
    runFrames(12);
    EXPECT_TRUE(launched(body)) << "the floor has no receiver";
    EXPECT_TRUE(Physics::isCollisionIgnored(*body.getComponent<Collider>(), throwerShape));

    // Placed between the crate and the thrower, with 0.5 m free between the faces: 1 m less half
    // of each thickness. At 8 m/s that takes about 0.06 s, well inside the second that began at
    // the floor.
    attackedTarget& enemy = wall("Enemy", body.transform().position() + Vec3{0, 0, -1});
    body.setVelocity({0, 0, -8});
    run(0.3s);
    EXPECT_EQ(enemy.hitsTaken, 1);
    EXPECT_FALSE(launched(body));

    // Only the floor: the thrower's collisions come back a second later, with the component gone.
    Rigidbody& other = crate({6, 0, 1}, {0, 0, 12});
    // At x 6 this crate and post are clear of the floor and the enemy, which reach only to x 2.
    SceneObject& post = SceneObject::create("Post");
    post.transform().setPosition({6, 0, 3});
    post.addComponent<BoxCollider>();
    runFrames(12);
    ASSERT_TRUE(launched(other));
    // The second counts from the hit, which falls within the 12 frames. After 0.8 s more it is
    // still running, and after another 0.3 s it must have ended.
    run(0.8s);
    EXPECT_TRUE(launched(other));
    run(0.3s);
    EXPECT_FALSE(launched(other));
    EXPECT_FALSE(Physics::isCollisionIgnored(*other.getComponent<Collider>(), throwerShape));
}

TEST_F(LaunchedObjectsTest, ACrateAtRestTakesTheSpeedOfWhatRunsIntoIt) {
    // Kinematic and therefore without speed of its own, so the 6 points of damage can come only
    // from the runner's 6 m/s.
    Rigidbody& body = crate({0, 0, 2}, Vec3::zero, true);
    SceneObject& runner = SceneObject::create("Runner");
    runner.transform().setPosition({0, 0, 0});
    runner.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({0.5f, 0.5f, 0.5f}); });
    Rigidbody& runnerBody = runner.addComponent<Rigidbody>();
    runnerBody.setUseGravity(false);
    attackedTarget& hurt = runner.addComponent<attackedTarget>();
    runnerBody.setVelocity({0, 0, 6});
    runFrames(30);
    EXPECT_EQ(hurt.hitsTaken, 1);
    EXPECT_NEAR(hurt.damageTaken, 6, 0.3f);
    EXPECT_FALSE(launched(body));
}

TEST_F(LaunchedObjectsTest, AVehicleHitIsHurtAndPushedByTheSameAmountTimesItsMass) {
    SceneObject& car = SceneObject::create("Car");
    car.transform().setPosition({0, 0, 3});
    car.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({4, 4, 0.5f}); });
    Rigidbody& carBody = car.addComponent<Rigidbody>();
    carBody.setUseGravity(false);
    // With this mass the two pushes are easy to tell apart: the crate carries 120 kg m/s, worth
    // 0.12 m/s to the car, while an impulse of 12 times the mass adds 12 m/s.
    carBody.setMass(1000);
    testing::vehicleTarget& hurt = car.addComponent<testing::vehicleTarget>();
    crate({0, 0, 1}, {0, 0, 12});
    runFrames(12);
    EXPECT_EQ(hurt.hitsTaken, 1);
    // The crate's own shove of 10 kg at 12 m/s is small beside the push of 12 m/s.
    EXPECT_GT(carBody.velocity().length(), 11) << carBody.velocity().x << " " << carBody.velocity().y;
    EXPECT_GT(carBody.velocity().z, 0);
}

TEST_F(LaunchedObjectsTest, ATriggerVolumeIsNoHit) {
    SceneObject& zone = SceneObject::create("Zone");
    zone.transform().setPosition({0, 0, 3});
    zone.addComponent<BoxCollider>([](BoxCollider& box) {
        box.setSize({4, 4, 0.5f});
        box.setTrigger(true);
    });
    // The zone has a receiver, so a hit would be counted if the trigger were treated as one. The
    // component staying on the crate shows that the throw was not ended either.
    attackedTarget& hurt = zone.addComponent<attackedTarget>();
    Rigidbody& body = crate({0, 0, 1}, {0, 0, 12});
    runFrames(20);
    EXPECT_EQ(hurt.hitsTaken, 0);
    EXPECT_TRUE(launched(body));
}

}  // namespace
}  // namespace Velmora
