/*
 * Checks what a thrown crate does to the thing it meets: a vehicle takes one hit and a push scaled
 * to its mass, while a trigger volume takes nothing and leaves the crate still launched. The crate
 * helper builds each projectile, and the tests run frames until it has had time to arrive.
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
class LaunchedObjectPushTest : public EngineTest {
protected:
    SceneObject& thrower = SceneObject::create("Thrower");
    Collider& throwerShape = thrower.addComponent<SphereCollider>();

    // Gravity is off so that the crate flies straight and keeps its speed until it hits. A
    // kinematic crate gets no velocity.
    Rigidbody& crate(Vec3 position, Vec3 velocity, bool kinematic = false) {
        SceneObject& object = SceneObject::create("Crate");
        object.transform().setPosition(position);
        Rigidbody& body = object.addComponent<Rigidbody>();
        body.setUseGravity(false);
        body.setKinematic(kinematic);
        body.setMass(10);
        Collider& shape = object.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({0.5f, 0.5f, 0.5f}); });
        Physics::ignoreCollision(shape, throwerShape);
        object.addComponent<launchedObjects>().setCurrentPlayerAndCollider(Ref(thrower), Ref(throwerShape));
        if (!kinematic) body.setVelocity(velocity);
        return body;
    }

    // The component's presence stands for being in flight, since a hit that counts removes it.
    static bool launched(const Rigidbody& body) { return bool(body.getComponent<launchedObjects>()); }
};

TEST_F(LaunchedObjectPushTest, AVehicleHitIsHurtAndPushedByTheSameAmountTimesItsMass) {
    SceneObject& car = SceneObject::create("Car");
    car.transform().setPosition({0, 0, 3});
    car.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({4, 4, 0.5f}); });
    Rigidbody& carBody = car.addComponent<Rigidbody>();
    carBody.setUseGravity(false);
    carBody.setMass(1000);
    testing::vehicleTarget& hurt = car.addComponent<testing::vehicleTarget>();
    // The crate's front is at z 1.25 and the car's near face at 2.75, so the gap of 1.5 takes
    // about 0.125 seconds at 12 m/s.
    crate({0, 0, 1}, {0, 0, 12});
    runFrames(12);
    EXPECT_EQ(hurt.hitsTaken, 1);
    // The crate's own shove of 10 kg at 12 m/s is small beside the push of 12 m/s.
    EXPECT_GT(carBody.velocity().length(), 11) << carBody.velocity().x << " " << carBody.velocity().y;
    EXPECT_GT(carBody.velocity().z, 0);
}

TEST_F(LaunchedObjectPushTest, ATriggerVolumeIsNoHit) {
    SceneObject& zone = SceneObject::create("Zone");
    zone.transform().setPosition({0, 0, 3});
    zone.addComponent<BoxCollider>([](BoxCollider& box) {
        box.setSize({4, 4, 0.5f});
        box.setTrigger(true);
    });
    attackedTarget& hurt = zone.addComponent<attackedTarget>();
    // Same start and speed as against the car, with more frames, so the crate has time to reach
    // the zone.
    Rigidbody& body = crate({0, 0, 1}, {0, 0, 12});
    runFrames(20);
    EXPECT_EQ(hurt.hitsTaken, 0);
    EXPECT_TRUE(launched(body));
}

}  // namespace
}  // namespace Velmora
