/*
 * Drives the grab power through its whole cycle on real physics bodies: lift, float, then release
 * by dropping or launching. The fixture wires a hero, its view and two carry points into the
 * power, and each test calls lift before checking what changed on the rocks. A lift changes
 * parent, tag, layer and gravity, and a release has to restore them. Time matters throughout,
 * since a release is accepted only after a wait, and some effects show only once frames have run.
 */
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Scene/Scene.h"
#include "framework/GrabObjects/grabbedObjectState.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Powers/grabObjectsPowerSystem.h"
#include "framework/Powers/launchedObjects.h"
#include "framework/Powers/otherPowers.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// A character with the grab power, two carry points over its shoulders, and two tagged rocks and a bench around it.
class GrabObjectsPowerTest : public EngineTest {
protected:
    // Members are initialised in the order they are declared, so the hero and its capsule must
    // come first: the points are parented to it, and the power's setup dereferences the capsule.
    SceneObject& hero = []() -> SceneObject& {
        SceneObject& made = SceneObject::create("Hero");
        made.addComponent<CapsuleCollider>();
        return made;
    }();
    SceneObject& eye = point("Eye", {0, 1.5f, 0});
    SceneObject& left = point("Left", {-1, 2.5f, 0});
    SceneObject& right = point("Right", {1, 2.5f, 0});
    otherPowers& powers = hero.addComponent<otherPowers>();
    Ref<SceneObject> rock = thing("Rock", {-2, 0.5f, 2}, "Rock");
    Ref<SceneObject> pebble = thing("Pebble", {2, 0.5f, 2}, "Rock");
    // At about 3 units from the hero the bench is well within the grab radius of 5, so only its
    // tag keeps it from being lifted.
    Ref<SceneObject> bench = thing("Bench", {0, 0.5f, 3}, "Untagged");
    grabObjectsPowerSystem& power = hero.addComponent<grabObjectsPowerSystem>([&](grabObjectsPowerSystem& it) {
        it.grabObjectsEnabled = true;
        it.ableToGrabTags = {"Rock"};
        it.layerToDamage = LayerMask::of(Layers::standard);
        it.layerToDetectObjects = LayerMask::of(Layers::standard);
        it.grabRadius = 5;
        it.mainCameraTransform = Ref(eye.transform());
        it.mainOtherPowers = Ref(powers);
        it.carryObjectsTransform = Ref(hero.transform());
        it.carryObjectsTransformFirstPersonList = {Ref(left.transform()), Ref(right.transform())};
        it.carryObjectsTransformThirdPersonList = {Ref(left.transform()), Ref(right.transform())};
        it.mainPlayerCollider = Ref<Collider>(*hero.getComponent<CapsuleCollider>());
    });

    SceneObject& point(const char* name, Vec3 at) {
        SceneObject& made = SceneObject::create(name, Ref(hero.transform()));
        made.transform().setLocalPosition(at);
        return made;
    }
    static Ref<SceneObject> thing(const char* name, Vec3 at, const char* tag) {
        SceneObject& made = SceneObject::create(name);
        made.setTag(tag);
        made.transform().setPosition(at);
        made.addComponent<Rigidbody>().setMass(3);
        made.addComponent<BoxCollider>();
        return Ref(made);
    }
    void lift() {
        run(0.05s);
        power.inputGrabObjects();
        ASSERT_TRUE(power.carryingObjects);
    }
};

TEST_F(GrabObjectsPowerTest, LiftsTheTaggedBodiesToTheNearestCarryPointsAndHoldsThemThere) {
    lift();
    ASSERT_EQ(power.grabbedObjectList.count(), 2);
    // The rock starts 3 units from Left and about 4.1 from Right, and the pebble mirrors it, so
    // nearest-point matching gives each its own side.
    EXPECT_EQ(rock->transform().parent(), Ref(left.transform()));
    EXPECT_EQ(pebble->transform().parent(), Ref(right.transform()));
    EXPECT_FALSE(bench->transform().parent());
    // While held, the rock loses the tag that made it grabbable and moves to a layer that raycasts
    // skip; the release test checks that both come back.
    EXPECT_EQ(rock->tag(), "Untagged");
    EXPECT_EQ(rock->layer(), Layers::ignoreRaycast);
    EXPECT_FALSE(rock->getComponent<Rigidbody>()->usesGravity());
    EXPECT_TRUE(rock->getComponent<grabbedObjectState>()->isGrabbed());
    run(2s);
    // The carry point is the rock's parent, so its local position is its offset from that point.
    // With the point at height 2.5, an offset of at most 1 keeps the rock at 1.5 or higher,
    // against 0.5 at the start.
    EXPECT_LE(rock->transform().localPosition().length(), 0.8f + 0.2f);
    EXPECT_GT(rock->transform().position().y, 1.5f) << "floating by its carry point";

    power.inputGrabObjects();
    EXPECT_EQ(power.grabbedObjectList.count(), 2) << "a second lift is refused while objects float";
}

TEST_F(GrabObjectsPowerTest, AReleaseWaitsForTheDelayAndAnUnchargedOneLetsTheObjectsFall) {
    lift();
    run(0.5s);
    power.inputReleaseToLaunchObjects();
    EXPECT_TRUE(power.carryingObjects) << "a release before the wait is ignored";
    // This brings the time since the lift to 1.1 seconds, so the required wait lies somewhere
    // between 0.5 and 1.1.
    run(0.6s);
    expectError("is not built yet");  // The power cursor, built with the character's powers.
    power.inputReleaseToLaunchObjects();
    EXPECT_FALSE(power.carryingObjects);
    EXPECT_FALSE(rock->transform().parent());
    EXPECT_EQ(rock->tag(), "Rock");
    EXPECT_EQ(rock->layer(), Layers::standard);
    // Without charge there is no launch, so the rock does not get the component that deals damage
    // on impact.
    EXPECT_FALSE(rock->getComponent<launchedObjects>());
    EXPECT_FALSE(
        Physics::isCollisionIgnored(*rock->getComponent<BoxCollider>(), *hero.getComponent<CapsuleCollider>()));
    // Parent, tag, layer and collisions are checked straight after the release, but gravity and
    // the removal of the grabbed state only after frames have run.
    runFrames();
    EXPECT_TRUE(rock->getComponent<Rigidbody>()->usesGravity());
    EXPECT_FALSE(rock->getComponent<grabbedObjectState>());
}

TEST_F(GrabObjectsPowerTest, AChargedReleaseHurlsEveryObjectAtThePointUnderTheView) {
    lift();
    run(1.1s);
    expectError("is not built yet");  // The power cursor, built with the character's powers.
    // The charge is set directly instead of being built up by holding the input.
    power.currentForceToLaunchObjects = 1000;
    // The bench's position is read only now because it is a free body and may have moved during
    // the wait.
    eye.transform().lookAt(bench->transform().position());
    power.inputReleaseToLaunchObjects();
    ASSERT_TRUE(rock->getComponent<launchedObjects>());
    EXPECT_TRUE(pebble->getComponent<launchedObjects>());
    // One physics step lets the launch show up as velocity before it is measured.
    Physics::simulate(Time::physicsStep());
    const Vec3 towardBench = bench->transform().position() - rock->transform().position();
    // The dot product of two unit vectors is the cosine of the angle between them, so above 0.9
    // means within about 26 degrees of the bench.
    EXPECT_GT(dot(rock->getComponent<Rigidbody>()->velocity().normalized(), towardBench.normalized()), 0.9f);
}

TEST_F(GrabObjectsPowerTest, ALiftedObjectDestroyedWhileFloatingLeavesTheList) {
    lift();
    destroy(rock);
    run(0.1s);
    EXPECT_EQ(power.grabbedObjectList.count(), 1);
    // Dropping detaches the pebble at once, whereas the list and the carrying flag are checked
    // after a further run.
    power.checkIfDropObject(pebble);
    EXPECT_FALSE(pebble->transform().parent());
    run(0.1s);
    EXPECT_TRUE(power.grabbedObjectList.empty());
    EXPECT_FALSE(power.carryingObjects);
}

TEST_F(GrabObjectsPowerTest, LiftingAPickupSwitchesItsReachOnAgain) {
    SceneObject& reach = SceneObject::create("Reach", Ref(rock->transform()));
    SphereCollider& sphere = reach.addComponent<SphereCollider>([](SphereCollider& it) { it.setTrigger(true); });
    rock->addComponent<pickUpObject>([](pickUpObject& it) { it.usePickupIconOnScreen = false; });
    runFrames(1);
    // Switched off after the pickup has had its first frame, so the enabled state found at the end
    // comes from what follows.
    sphere.setEnabled(false);
    lift();
    EXPECT_TRUE(sphere.enabled());
}

}  // namespace
}  // namespace Velmora
