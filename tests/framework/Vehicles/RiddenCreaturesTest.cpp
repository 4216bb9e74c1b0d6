#include <cmath>
#include <numbers>

#include "engine/Animation/Animator.h"
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Core/Time.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Player/GenericModelController/VLMCharacterController.h"
#include "framework/Player/GenericModelController/basicAnimatorController.h"
#include "framework/Player/cameraControllerManager.h"
#include "framework/Vehicles/spiderCharacterController.h"
#include "framework/Vehicles/spiderControllerInterface.h"
#include "framework/Vehicles/wolfCharacterController.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Player/GenericModelController/CreatureGraph.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::creatureGraph;
constexpr float pi = std::numbers::pi_v<float>;

// A wolf standing still and undriven, its vehicle camera looking along it.
constexpr const char* wolfScene = R"(
objects:
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}}
  Rig: {cameraControllerManager: }
  Wolf:
    Rigidbody: {mass: 50, useGravity: false, freezeRotation: true}
    CapsuleCollider: {height: 1, radius: 0.4, center: [0, 0.5, 0]}
    Animator: {graph: creature.yaml}
    playerInputManager: {playerControllerManager: .}
    VLMCharacterController: {playerInput: ., rayDistance: 1.1, mainCustomCharacterControllerBase: Body}
    wolfCharacterController:
      mainCustomCharacterControllerBase: Body
      mainPlayerController: .
      vehicleTransform: .
      vehicleCameraTransform: VehicleCamera
    children:
      Body: {basicAnimatorController: {mainAnimator: Wolf, originalAnimatorController: creature.yaml}}
      VehicleCamera: {}
)";

class WolfTest : public EngineTest {
protected:
    // This runs as the initialiser of the first member, so the graph is provided and the step is
    // set before the scene that needs them is spawned, and the lookups after it find their
    // components.
    static Ref<SceneObject> spawnScene() {
        ContentFiles::provide("creature.yaml", creatureGraph);
        // One physics step in every frame, so that the axes given before a frame are the ones the step reads.
        Time::setPhysicsStep(1.0f / 60);
        return spawnFromText(wolfScene);
    }

    Ref<SceneObject> stage = spawnScene();
    wolfCharacterController& wolf = *findComponent<wolfCharacterController>();
    VLMCharacterController& controller = *findComponent<VLMCharacterController>();
    basicAnimatorController& body = *findComponent<basicAnimatorController>();

    WolfTest() {
        // The scene text does not set the player's camera on the controller, so it is wired here,
        // before the first frames run.
        controller.playerCameraManager = findComponent<cameraControllerManager>();
        controller.playerCameraTransform = findObject("Rig")->transform();
        runFrames(2);
    }

    /// One physics step with these axes.
    void step(float horizontal, float vertical) {
        wolf.horizontalAxis = horizontal;
        wolf.verticalAxis = vertical;
        runFrames(1);
    }
};

TEST_F(WolfTest, TheBodyIsMarkedActiveOnItsControllerFromTheStart) {
    EXPECT_TRUE(controller.isCustomCharacterControllerActive());
    // With no camera flag set, both direction sources start out as the vehicle camera; a later
    // test switches them over.
    EXPECT_EQ(wolf.currentCameraPivotTransform, findObject("VehicleCamera")->transform());
    EXPECT_EQ(wolf.currentMainCameraTranform, findObject("VehicleCamera")->transform());
}

TEST_F(WolfTest, TurnsTowardTheCameraRelativeMoveAndFeedsItsBody) {
    // A row gives the axes and the amounts expected from them. The boost multiplies the forward
    // amount but not the turn, so back with boost 2 gives -2 and still pi. The diagonal (1, 1) is
    // cut from length 1.41 to 1, which leaves sqrt(0.5) forward and a turn of pi / 4.
    struct Case {
        const char* what;
        Vec2 axes;
        float boost;
        bool extraRotationPaused;
        float forward;
        float turn;
    };
    for (const Case& given : {Case{"sideways", {1, 0}, 1, false, 0, pi / 2}, Case{"ahead", {0, 1}, 1, false, 1, 0},
                              Case{"back", {0, -1}, 1, false, -1, pi}, Case{"back boosting", {0, -1}, 2, false, -2, pi},
                              Case{"back with the extra rotation paused", {0, -1}, 1, true, -1, 0},
                              Case{"diagonal, no longer than 1", {1, 1}, 1, false, std::sqrt(0.5f), pi / 4}}) {
        wolf.boostInput = given.boost;
        wolf.addExtraRotationPaused = given.extraRotationPaused;
        step(given.axes.x, given.axes.y);
        EXPECT_NEAR(wolf.forwardAmount, given.forward, 1e-4f) << given.what;
        // The sign is left out because straight back may come out as pi or as -pi.
        EXPECT_NEAR(std::abs(wolf.turnAmount), given.turn, 1e-3f) << given.what;
        EXPECT_NEAR(body.forwardAmount, given.forward, 1e-4f) << given.what;
        EXPECT_NEAR(body.turnAmount, wolf.turnAmount, 1e-6f) << given.what;
        EXPECT_LE(wolf.currentMoveInput.length(), 1.0001f) << given.what;
        // The controller gets the raw axes, (1, 1) for the diagonal, while the wolf's own move is
        // limited to length 1.
        EXPECT_EQ(controller.customAxisValues, given.axes) << given.what;
    }
    EXPECT_GT(wolf.turnAmount, -1) << "a right turn is positive";

    // Sideways input alone counts as moving.
    wolf.horizontalAxis = 1;
    wolf.verticalAxis = 0;
    wolf.updateMovingState();
    EXPECT_TRUE(wolf.moving);
}

TEST_F(WolfTest, WithoutAHubItReadsItsRidersAxesEveryFrameWhileDriven) {
    // The wolf scene has no input manager, so this test adds one and hands it to the wolf itself.
    inputActionManager& input = findObject("Wolf")->addComponent<inputActionManager>();
    wolf.mainInputActionManager = input;
    input.overrideInputValues({0.5f, 1}, 0, 0, true);

    // The axes are already held while nobody drives, so zeros on the controller show that the wolf
    // ignores them and not that none were given.
    runFrames(2);
    EXPECT_EQ(controller.customAxisValues, Vec2{}) << "an undriven wolf stands";

    // What a mount's rider system does through its get-on events.
    wolf.changeVehicleState();
    wolf.turnOnOrOff(true, false);
    runFrames(3);
    EXPECT_FLOAT_EQ(wolf.verticalAxis, 1);
    EXPECT_FLOAT_EQ(wolf.horizontalAxis, 0.5f);
    EXPECT_EQ(controller.customAxisValues, (Vec2{0.5f, 1}));
    EXPECT_GT(body.forwardAmount, 0.5f);

    // The call that put the rider on also takes him off, and it turns the wolf off and clears the
    // axes without a separate turnOnOrOff.
    wolf.changeVehicleState();
    runFrames(2);
    EXPECT_FALSE(wolf.isTurnedOn);
    EXPECT_EQ(controller.customAxisValues, Vec2{}) << "the rider got off";
}

TEST_F(WolfTest, TheCameraFlagsChooseTheDirectionSources) {
    wolf.setUseForwardDirectionForCameraDirectionState(true);
    // With a flag set, the wolf's own transform takes the camera's place as the source of that
    // direction; clearing it brings the camera back. The two flags act on separate sources.
    EXPECT_EQ(wolf.currentCameraPivotTransform, wolf.transform());
    wolf.setUseRightDirectionForCameraDirectionState(true);
    EXPECT_EQ(wolf.currentMainCameraTranform, wolf.transform());
    wolf.setUseForwardDirectionForCameraDirectionState(false);
    EXPECT_EQ(wolf.currentCameraPivotTransform, findObject("VehicleCamera")->transform());
    wolf.setAddExtraRotationPausedState(true);
    // The wolf passes this flag on, so the pause also holds in the controller.
    EXPECT_TRUE(controller.addExtraRotationPaused);
}

TEST_F(WolfTest, TurboBoostsOnlyWhileDrivenAndTurnedOn) {
    wolf.driving = true;
    wolf.isTurnedOn = true;
    wolf.vehicleControllerSettings.canUseBoost = true;
    wolf.inputHoldOrReleaseTurbo(true);
    EXPECT_TRUE(wolf.usingBoost);
    // A boost of 2 stands for one in progress, so that the release has something to reset to 1.
    wolf.boostInput = 2;
    wolf.inputHoldOrReleaseTurbo(false);
    EXPECT_FALSE(wolf.usingBoost);
    EXPECT_FLOAT_EQ(wolf.boostInput, 1);

    wolf.isTurnedOn = false;
    wolf.inputHoldOrReleaseTurbo(true);
    EXPECT_FALSE(wolf.usingBoost) << "a wolf that is turned off ignores the turbo";
    wolf.driving = false;
}

/// A spider body that remembers what it was told.
class RecordingSpider : public spiderControllerInterface {
public:
    Vec3 groundNormal = Vec3::up;
    Ref<Transform> cameraTarget;
    // The ground checks are kept as a list, unlike the directions, of which only the latest
    // remains. This way a test can count the calls per frame and see when there are none.
    List<bool> groundChecks;
    Vec3 walked;
    Vec3 ran;
    Vec3 turned;

    void setGroundcheck(bool state) override { groundChecks.add(state); }
    void walk(Vec3 direction) override { walked = direction; }
    void run(Vec3 direction) override { ran = direction; }
    void turn(Vec3 goalForward) override { turned = goalForward; }
    Vec3 getGroundNormal() override { return groundNormal; }
    Ref<Transform> getCameraTarget() override { return cameraTarget; }
};

class SpiderTest : public EngineTest {
protected:
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  CameraTarget: {}
  Spider:
    inputActionManager: {}
    spiderCharacterController: {mainInputActionManager: .}
)");
    spiderCharacterController& rider = *findComponent<spiderCharacterController>();
    inputActionManager& input = *findComponent<inputActionManager>();
    RecordingSpider& spider = findObject("Spider")->addComponent<RecordingSpider>();

    SpiderTest() {
        // The target and the body are set before the first frame runs, because a controller
        // without a body switches itself off, as the last test shows.
        spider.cameraTarget = findObject("CameraTarget")->transform();
        rider.spider = spider;
    }
    void give(Vec2 axes) { input.overrideInputValues(axes, 0, 0, true); }
};

TEST_F(SpiderTest, TheMoveFollowsTheSlopeItStandsOn) {
    give({0, 1});
    // getGoalDirection reads the input and the ground normal when called, so no frame has to run
    // between changing them and checking the result.
    EXPECT_TRUE(isNear(rider.getGoalDirection(), Vec3::forward));

    // The ground leans 20 degrees forward about the spider's right axis.
    spider.groundNormal = Quat::angleAxis(20, Vec3::right) * Vec3::up;
    // The move tilts with the ground and points down the slope: 20 degrees turn (0, 0, 1) into
    // about (0, -0.34, 0.94).
    EXPECT_TRUE(isNear(rider.getGoalDirection(), Quat::angleAxis(20, Vec3::right) * Vec3::forward));

    give({1, 1});
    spider.groundNormal = Vec3::up;
    // Both axes held would give a length of 1.41, so a diagonal move must be brought back to 1.
    EXPECT_NEAR(rider.getGoalDirection().length(), 1, 1e-5f);
}

TEST_F(SpiderTest, HoldingJumpSwitchesTheGroundCheckOffWhileDrivenAndTurnedOn) {
    runFrames(2);
    rider.driving = rider.isTurnedOn = true;
    rider.inputHoldOrReleaseJump(true);
    rider.driving = false;  // so that the frame keeps the axes at zero
    spider.groundChecks.clear();
    runFrames(2);
    // One call per frame is expected, so two frames leave two entries, and both say off while jump
    // is held.
    EXPECT_EQ(spider.groundChecks, (List<bool>{false, false}));

    rider.driving = true;
    rider.isTurnedOn = false;
    rider.inputHoldOrReleaseJump(false);
    // Letting go while turned off is ignored as well, so the jump state stays as it was.
    EXPECT_TRUE(rider.jumpInputActive) << "ignored while turned off";

    rider.setPauseSpiderInputState(true);
    rider.driving = false;
    spider.groundChecks.clear();
    runFrames(2);
    // Paused input stops the ground check calls altogether, instead of sending them with the last
    // state.
    EXPECT_TRUE(spider.groundChecks.empty());
}

TEST_F(SpiderTest, WithoutItsBodyTheControllerSwitchesItselfOff) {
    spawnFromText("{spiderCharacterController: {}}");
    runFrames(1);
    // Disabled components have to be included, or the controller that switched itself off would be
    // missing from the list. The fixture's own comes first and the one spawned here second.
    const List<Ref<spiderCharacterController>> riders = findComponents<spiderCharacterController>(Inactive::Include);
    ASSERT_EQ(riders.count(), 2);
    EXPECT_FALSE(riders[1]->enabled());
    EXPECT_TRUE(rider.enabled());
}

}  // namespace
}  // namespace Velmora
