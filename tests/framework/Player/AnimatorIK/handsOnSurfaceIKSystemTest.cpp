/*
 * Stands a biped next to a wall, lets time run, and checks whether the right hand goes to the wall
 * or to its rest spot. The fixture builds the IK hub first, then the hand system that points to
 * it, then the wall, and links the hub back to the hand system. Each test changes one condition
 * and reads the result from the hand's entry in handsToSurfaceInfoList, from the animated bone, or
 * from both. A weight of 1 means the hand is fully on the wall, 0 that it is at rest.
 */
#include "engine/Physics/BoxCollider.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/AnimatorIK/handsOnSurfaceIKSystem.h"
#include "tests/framework/Player/AnimatorIK/Biped.h"

namespace Velmora {
namespace {

using namespace engine;

// A wall stands 0.62 m to the right of the hero. The right hand's two rays leave the shoulder, one level and one
// a little down, and the hand rests 3 cm short of where they hit.
class HandsOnSurfaceTest : public BipedTest {
protected:
    IKSystem& ik = hero->addComponent<IKSystem>([&](IKSystem& hub) {
        hub.animator = animator;
        hub.playerControllerManager = controller;
    });
    // Has to come after ik: the lambda passes ik on as IKManager, and members are built in the
    // order of their declaration.
    handsOnSurfaceIKSystem& hands = hero->addComponent<handsOnSurfaceIKSystem>([&](handsOnSurfaceIKSystem& system) {
        system.layerToAdjustHandsToSurfaces = LayerMask::of(Layers::standard);
        system.animator = animator;
        system.IKManager = ik;
        system.playerControllerManager = controller;
        system.playerTransform = hero->transform();
        handsOnSurfaceIKSystem::handsToSurfaceInfo right;
        right.Name = "Right";
        right.isRightHand = true;
        right.raycastTransform = marker("RightRays", {0.22f, 1.34f, 0}, true);
        for (const float pitch : {0.0f, 15.0f}) {
            const Ref<Transform> ray = marker("Ray", {0.22f, 1.34f, 0}, true);
            ray->setParent(right.raycastTransform);
            // A yaw of 90 turns the ray from +z to +x, towards the wall, and a positive pitch tips
            // it down.
            ray->setLocalEulerAngles({pitch, 90, 0});
            right.raycastTransformList.push_back({ray, false, {}, {}, 1});
        }
        right.handSurfaceOffset = -0.03f;
        right.movementSpeed = right.walkingMovementSpeed = 8;
        right.rotationSpeed = 8;
        // The rest spot lies behind the wall's face, at x = 0.74 against about 0.59 for a hand on
        // the wall, so the two outcomes cannot be confused.
        right.noSurfaceHandPosition = marker("RightRest", {0.74f, 1.34f, 0}, true);
        system.handsToSurfaceInfoList.push_back(right);
    });
    Ref<BoxCollider> wall;

    HandsOnSurfaceTest() {
        ik.handsOnSurfaceIKComponent = hands;
        controller.playerOnGround = true;
        SceneObject& object = SceneObject::create("Wall");
        object.transform().setPosition({0.67f, 1, 0});
        // Half the thickness of 0.1 taken from the centre at x = 0.67 puts the near face at 0.62.
        wall = object.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({0.1f, 2, 2}); });
    }
    // Looks the entry up on each call, so no test holds a reference to it while another hand is
    // added to the list.
    handsOnSurfaceIKSystem::handsToSurfaceInfo& right() { return hands.handsToSurfaceInfoList[0]; }
};

TEST_F(HandsOnSurfaceTest, AFreeHandRestsOnANearWallAfterTheLandingWait) {
    run(1.4s);
    EXPECT_EQ(right().currentHandWeight, 0) << "Hands stay off for 1.5 s after landing.";
    run(1.6s);
    EXPECT_NEAR(right().currentHandWeight, 1, 0.01f);
    // The average of the two hits, on the wall's face at x = 0.62, pulled back 3 cm along the rays.
    const Vec3 hand = bone(HumanBone::RightHand).position();
    // 7.5 is the mean of the two pitches, 0 and 15 degrees, which gives x = 0.62 - 0.0297, about
    // 0.59.
    EXPECT_NEAR(hand.x, 0.62f - 0.03f * std::cos(7.5f * pi / 180), 0.01f);
    EXPECT_LT(hand.y, 1.34f) << "The lower ray pulls the hand down the wall.";
    EXPECT_GT(dot(bone(HumanBone::RightHand).up(), Vec3::left), 0.98f)
        << "The back of the hand faces out of the wall, the palm lies on it.";
}

TEST_F(HandsOnSurfaceTest, HandsTakenByAnythingElseSnapToRest) {
    run(3s);
    ik.setGrabedObjectState(true, false, {});
    // Two frames are far too few for a fade, so an exact 0 here means the weight was snapped.
    runFrames(2);
    EXPECT_EQ(right().currentHandWeight, 0);
    EXPECT_TRUE(isNear(right().currentHandPosition, {0.74f, 1.34f, 0}));
    EXPECT_TRUE(isNear(bone(HumanBone::RightHand).position(), {0.74f, 1.34f, 0}));
}

TEST_F(HandsOnSurfaceTest, AnActionThatFreesTheHandsFadesThemOutAndThenEndsTheFade) {
    handsOnSurfaceIKSystem::handsToSurfaceInfo left;  // no rays: it rests all along
    left.Name = "Left";
    left.IKGoal = IkGoal::LeftHand;
    left.IKHint = IkHint::LeftElbow;
    left.noSurfaceHandPosition = marker("LeftRest", {-0.74f, 1.34f, 0}, true);
    hands.handsToSurfaceInfoList.push_back(left);
    run(3s);
    hands.setAdjustHandsPausedState(true);
    hands.setSmoothBusyDisableActiveState(true);
    run(0.2s);
    EXPECT_GT(right().currentHandWeight, 0.1f) << "Fading, not snapped.";
    EXPECT_GT(bone(HumanBone::RightHand).position().x, 0.5f);
    run(2s);
    EXPECT_EQ(right().currentHandWeight, 0) << "At rest, a hand's weight is 0.";
    EXPECT_FALSE(hands.smoothBusyDisableActive) << "Both hands reached 0, so the fade is over.";
}

TEST_F(HandsOnSurfaceTest, ASlowWeightStillFadesIn) {
    hands.setWeightLerpSpeedValue(0.3f);  // less than 0.01 of weight a step
    // After the landing wait of 1.5 s, 4.5 s are left for the fade.
    run(6s);
    EXPECT_GT(right().currentHandWeight, 0.5f);
}

TEST_F(HandsOnSurfaceTest, ASurfaceTooNearTheShoulderIsIgnored) {
    right().useMinDistance = true;
    // The level ray hits after 0.40 m and the lower one after 0.40 / cos 15°, about 0.41 m, so
    // both fall below this limit.
    right().minDistance = 0.5f;
    run(3s);
    EXPECT_FALSE(right().surfaceFound);
    EXPECT_EQ(right().currentHandWeight, 0);
}

}  // namespace
}  // namespace Velmora
