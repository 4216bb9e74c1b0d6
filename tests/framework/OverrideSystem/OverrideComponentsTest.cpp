/*
 * Tests the parts that let a player drive another object: a controller that pushes a body, an
 * orbit camera that follows it, and an input manager that takes over the player's actions. Each
 * has a fixture that wires the component to plain scene objects through its public fields, then
 * calls its input methods directly and lets frames run. The controller records a push as a pending
 * force, so the tests read that force and clear it by hand between two inputs.
 */
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "framework/Input/playerInputManager.h"
#include "framework/OverrideSystem/overrideCameraController.h"
#include "framework/OverrideSystem/overrideController.h"
#include "framework/OverrideSystem/overrideInputManager.h"
#include "framework/Player/playerComponentsManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

/// A ball with a controller and the camera it moves by, over a floor.
class OverrideControllerTest : public EngineTest {
protected:
    // Members are initialised in the order they are declared, and later ones use earlier ones: the
    // ball must exist before its body and controller, and the camera parent before the camera.
    SceneObject& floor = SceneObject::create("Floor");
    SceneObject& ball = SceneObject::create("Ball");
    Rigidbody& body = ball.addComponent<Rigidbody>();
    Transform& cameraParent = SceneObject::create("Camera Parent").transform();
    Transform& camera = SceneObject::create("Camera", cameraParent).transform();
    overrideController& controller = ball.addComponent<overrideController>([](overrideController& made) {
        made.canJump = true;
        made.jumpPower = 100;
        made.canImpulse = true;
        made.impulseForce = 10;
        made.raycastDistance = 0.6f;
        made.layerMask = LayerMask::all;
    });

    // The floor is 1 thick and centred at -0.5, so its top lies at 0. The ball's centre is at 0.5
    // and the ground ray is 0.6 long, so it ends at -0.1, just past the floor; raising the ball by
    // more than 0.1 would lose the ground.
    OverrideControllerTest() {
        floor.addComponent<BoxCollider>().setSize({50, 1, 50});
        floor.transform().setPosition({0, -0.5f, 0});
        ball.addComponent<SphereCollider>();
        ball.transform().setPosition({0, 0.5f, 0});
        body.setMass(2);
        controller.overrideCameraTransform = camera;
        controller.overrideCameraParentTransform = cameraParent;
        controller.raycastPosition = ball.transform();
        // A quarter turn makes the camera parent's forward point along world right, so a dash
        // along it can be told from one along the ball's own forward.
        cameraParent.setRotation(Quat::euler(0, 90, 0));
        controller.changeControllerState(true);
    }
};

TEST_F(OverrideControllerTest, JumpsOnlyFromTheGround) {
    runFrames(2);
    ASSERT_TRUE(controller.onGround);
    controller.inputJump();
    EXPECT_TRUE(controller.externalForceActivated);
    // The force is scaled by mass: jumpPower 100 times mass 2 gives 200 upwards.
    EXPECT_TRUE(isNear(controller.externalForceValue, {0, 200, 0}));
    run(0.3s);
    EXPECT_GT(ball.transform().position().y, 0.6f);

    // Cleared by hand so that the last check can only see a force set by the second jump, which
    // must be refused with no ground below.
    controller.externalForceActivated = false;
    floor.setActive(false);
    run(0.5s);
    EXPECT_FALSE(controller.onGround);
    controller.inputJump();
    EXPECT_FALSE(controller.externalForceActivated);
}

TEST_F(OverrideControllerTest, ADashWithTheStickStillGoesAlongTheCameraParent) {
    run(0.6s);  // Past the cool-down counted from the start.
    controller.inputImpulse();
    // No direction is being held, so the dash falls back to the camera parent's forward, which is
    // world right. Its size is impulseForce 10 times mass 2, or 20.
    EXPECT_TRUE(isNear(controller.externalForceValue, Vec3::right * 20));
    controller.externalForceActivated = false;
    controller.inputImpulse();  // Cooling down.
    EXPECT_FALSE(controller.externalForceActivated);
}

TEST_F(OverrideControllerTest, ABrakeIsTakenOnlyOnTheGroundButHeldIntoTheAir) {
    runFrames(2);
    controller.inputSetBrakeState(true);
    EXPECT_TRUE(controller.braking);
    floor.setActive(false);
    run(0.3s);
    // Losing the ground does not release a brake already held. Letting go and pressing again in
    // the air is refused, because the ground is checked only at the press.
    EXPECT_TRUE(controller.braking);
    controller.inputSetBrakeState(false);
    controller.inputSetBrakeState(true);
    EXPECT_FALSE(controller.braking);
}

TEST_F(OverrideControllerTest, SwitchingOffStopsAndFreezesTheBody) {
    body.setVelocity({3, 0, 0});
    controller.changeControllerState(false);
    EXPECT_TRUE(body.isKinematic());
    controller.changeControllerState(true);
    EXPECT_FALSE(body.isKinematic());
    // The speed of 3 from before the switch must not return when the body is freed again.
    EXPECT_EQ(body.velocity(), Vec3::zero);
}

/// An orbit camera with a wall behind it.
class OverrideCameraControllerTest : public EngineTest {
protected:
    // The transforms form a chain from orbit to pivot to place: the orbit follows the target, and
    // the place slides along the pivot's z axis as the distance changes.
    Transform& target = SceneObject::create("Target").transform();
    overrideCameraController& orbit = make<overrideCameraController>();
    Transform& pivot = SceneObject::create("Pivot", orbit.transform()).transform();
    Transform& place = SceneObject::create("Place", pivot).transform();
    SceneObject& wall = SceneObject::create("Wall");

    // The camera rests 4 behind the pivot, and the wall's near face lies at z = -1.9, between the
    // two. The wall starts switched off and a frame runs before control begins, so the resting
    // distance is 4 and not a shortened one.
    OverrideCameraControllerTest() {
        orbit.targetToFollow = target;
        orbit.pivotTransform = pivot;
        orbit.cameraTransform = place;
        orbit.xLimits = {-30, 60};
        orbit.clipCastRadius = 0.2f;
        orbit.backClipSpeed = 0.5f;
        orbit.layer = LayerMask::all;
        place.setLocalPosition({0, 0, -4});
        wall.addComponent<BoxCollider>().setSize({10, 10, 0.2f});
        wall.transform().setPosition({0, 0, -2});
        wall.setActive(false);
        runFrames(1);
        orbit.setCameraActiveState(true);
    }
};

// Moving in takes one frame, so that the camera is not left behind the wall. Moving out is
// gradual: three frames after the wall goes, the distance is still below 3, and it needs seconds
// to come back to 4.
TEST_F(OverrideCameraControllerTest, SnapsInFrontOfAWallAndEasesBackOut) {
    runFrames(1);
    EXPECT_NEAR(orbit.currentCameraDistance, 4, 1e-3f);
    wall.setActive(true);
    runFrames(1);
    EXPECT_LT(orbit.currentCameraDistance, 2);
    EXPECT_TRUE(isNear(place.localPosition(), {0, 0, -orbit.currentCameraDistance}));
    wall.setActive(false);
    runFrames(3);
    EXPECT_LT(orbit.currentCameraDistance, 3);
    run(3s);
    EXPECT_NEAR(orbit.currentCameraDistance, 4, 0.05f);
}

TEST_F(OverrideCameraControllerTest, FollowsItsTargetAndStopsLevel) {
    target.setPosition({3, 1, 0});
    runFrames(1);
    EXPECT_EQ(orbit.transform().position(), Vec3(3, 1, 0));
    orbit.transform().setRotation(Quat::euler(0, 40, 0));
    orbit.setCameraActiveState(false);
    // Switching off clears the yaw of 40 degrees but leaves the position, and from then on the
    // target is no longer followed.
    EXPECT_EQ(orbit.transform().rotation(), Quat::identity);
    target.setPosition({5, 1, 0});
    runFrames(1);
    EXPECT_EQ(orbit.transform().position(), Vec3(3, 1, 0));

    orbit.resetRotation(Quat::euler(20, 70, 0));
    // Only the yaw is taken from the given rotation; the pitch of 20 is dropped, which keeps the
    // orbit object level.
    EXPECT_TRUE(isNear(orbit.transform().eulerAngles(), {0, 70, 0}));
}

// Gives the input manager two groups, Vehicle at index 0 and Turret at index 1, each with Fire at
// 0 and Jump at 1. The recorder notes the order in which the start and stop events arrive.
class OverrideInputManagerTest : public EngineTest {
protected:
    SceneObject& player = SceneObject::create("Player");
    playerInputManager& playerInput = player.addComponent<playerInputManager>();
    overrideInputManager& input = make<overrideInputManager>();
    Recorder& log = make<Recorder>();

    OverrideInputManagerTest() {
        player.addComponent<playerComponentsManager>().mainPlayerInputManager = playerInput;
        for (const char* name : {"Vehicle", "Turret"}) {
            input.multiAxesList.add({});
            input.multiAxesList.back().axesName = name;
            for (const char* action : {"Fire", "Jump"}) {
                input.multiAxesList.back().axes.add({});
                input.multiAxesList.back().axes.back().Name = action;
            }
        }
        input.startOverrideFunction.subscribe(&log, [this] { log.note("start"); });
        input.stopOverrideFunction.subscribe(&log, [this] { log.note("stop"); });
        input.usePreOverrideFunctions = true;
        input.preStartOverrideFunction.subscribe(&log, [this] { log.note("pre start"); });
    }
};

TEST_F(OverrideInputManagerTest, TakesOverThePlayersActionsOnlyWhileInControl) {
    EXPECT_EQ(input.getCustomMovementAxis(), Vec2{});
    // The early event belongs to this separate call, so it is heard before the start event. Taking
    // control then counts the groups and silences the player's own input until control is given
    // back.
    input.setPreOverrideControlState(true);
    input.overrideControlState(true, player);
    EXPECT_TRUE(input.inputEnabled);
    EXPECT_EQ(input.playerInput, Ref<playerInputManager>(playerInput));
    EXPECT_EQ(input.currentMultiAxesCount, 2);
    EXPECT_FALSE(playerInput.inputCurrentlyActive);
    input.multiAxesList.add({});  // Counted at the next start only.
    EXPECT_EQ(input.currentMultiAxesCount, 2);

    input.overrideControlState(false, player);
    EXPECT_FALSE(input.inputEnabled);
    EXPECT_TRUE(playerInput.inputCurrentlyActive);
    EXPECT_EQ(log.heard, (List<std::string>{"pre start", "start", "stop"}));
}

TEST_F(OverrideInputManagerTest, SwitchesActionsAndGroupsByTheirExactNames) {
    input.setPlayerInputActionState(false, "Turret", "Fire");
    // Names are compared with case, so this one matches no group and Turret's Jump stays enabled.
    input.setPlayerInputActionState(false, "turret", "Jump");
    EXPECT_TRUE(input.multiAxesList[0].axes[0].actionEnabled);
    EXPECT_FALSE(input.multiAxesList[1].axes[0].actionEnabled);
    EXPECT_TRUE(input.multiAxesList[1].axes[1].actionEnabled);
    input.disablePlayerInputMultiAxes("Vehicle");
    EXPECT_FALSE(input.multiAxesList[0].currentlyActive);
    input.enablePlayerInputMultiAxes("Vehicle");
    EXPECT_TRUE(input.multiAxesList[0].currentlyActive);
}

}  // namespace
}  // namespace Velmora
