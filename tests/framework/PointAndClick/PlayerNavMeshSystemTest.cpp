#include "engine/Content/Content.h"
#include "engine/Input/InputFeed.h"
#include "engine/Navigation/NavigationAgent.h"
#include "engine/Rendering/Camera.h"
#include "engine/Ui/Label.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Menu/menuPause.h"
#include "framework/Player/playerController.h"
#include "framework/PointAndClick/playerNavMeshSystem.h"
#include "framework/PointAndClick/pointAndClickElement.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Player/TestDevice.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;
using testing::TestDevice;

// The yard of the AI's tests seen from straight above, with the framework's player on click-to-move and a lever that is
// a point-and-click device: its element is a trigger on the Prop layer, reaching to the spot where the player stands
// to pull it, 2 m south of it.
constexpr const char* yard = R"(
objects:
  Log: {Recorder: }
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}, NavigationSurface: }
  West Wall: {position: [-7.5, 1.5, 0], BoxCollider: {size: [25, 3, 0.3]}}
  East Wall: {position: [13.5, 1.5, 0], BoxCollider: {size: [13, 3, 0.3]}}
  Steep Rock: {position: [-12, 1, -12], rotation: [0, 0, 85], BoxCollider: {size: [4, 0.5, 4]}}
  Top Camera: {position: [0, 40, 0], rotation: [90, 0, 0], Camera: {depth: -5}}
  Player:
    from: framework/characters/player.yaml
    edit:
      Character:
        position: [-5, 0, -8]
        playerComponentsManager: {mainPlayerNavMeshSystem: .}
        playerNavMeshSystem:
          agent: Agent
          playerControllerManager: .
          playerCameraManager: ../Camera Rig
          pauseManager: /Menu
          devicesManager: .
          rayCastPosition: Look
          mainCamera: /Top Camera
          layerToPress: [Default, Prop]
          layerForGround: [Default]
          layerForElements: [Prop]
          layerToFindGround: [Default]
          minDistanceToSurface: 0.5
          minDistanceToObjects: 0.6
          usePointAndClickPanel: true
          pointAndClickPanel: /Element Panel
          useElementInfoText: true
          elementInfoText: /Element Panel/Info
          useElementNameText: true
          elementNameText: /Element Panel/Name
          useDeviceButtons: true
          startUseDeviceButton: /Element Panel/Start
          stopToUseDeviceButton: /Element Panel/Stop
          startUseDeviceButtonText: /Element Panel/Start
          stopToUseDeviceButtonText: /Element Panel/Stop
        children:
          Agent: {NavigationAgent: {speed: 1}}
          Look: {position: [0, 1.6, 0]}
  Menu: {menuPause: {playerControllerManager: /Player/Character, playerInput: /Player/Character,
                     playerCameraManager: /Player/Camera Rig}}
  Element Panel:
    active: false
    children:
      Info: {Label: }
      Name: {Label: }
      Start: {active: false, Label: }
      Stop: {active: false, Label: }
  Lever:
    position: [8, 1.5, 8]
    tag: Device
    layer: Prop
    BoxCollider: {trigger: true, size: [3, 3, 6]}
    deviceStringAction: {deviceAction: Pull, currentDeviceAction: Pull, deviceName: Lever}
    TestDevice:
    pointAndClickElement:
      objectToUse: .
      positionForNavMesh: Stand
      layerForElements: [Player]
      useElementTextInfo: true
      elementTextInfo: Opens the gate
    children:
      Stand: {position: [0, -1.5, -2]}
)";

class PlayerNavMeshSystemTest : public EngineTest {
protected:
    PlayerNavMeshSystemTest() {
        loadProject();
        spawnFromText(yard);
        run(0.5s);
    }

    static playerNavMeshSystem& navigation() { return *findComponent<playerNavMeshSystem>(); }
    static Vec3 at() { return findObject("Player/Character")->transform().position(); }

    /// A click of the left button on the pixel where the top camera sees `point`.
    static void clickAt(Vec3 point) {
        const Vec3 pixel = findObject("Top Camera")->getComponent<Camera>()->worldToScreen(point);
        InputFeed::placeMouseAt({pixel.x, pixel.y});
        runFrames();
        InputFeed::press(Key::MouseLeft);
        runFrames();
        InputFeed::release(Key::MouseLeft);
        runFrames();
    }

    static bool shown(const Ref<SceneObject>& object) { return object->active(); }
};

TEST_F(PlayerNavMeshSystemTest, AClickOnTheGroundAndThenOnADeviceWalksThePlayerThereAndOffersTheDevice) {
    playerNavMeshSystem& walker = navigation();
    walker.setPlayerNavMeshEnabledState(true);
    const playerController& controller = *walker.playerControllerManager;
    EXPECT_TRUE(controller.playerNavMeshEnabled);
    EXPECT_TRUE(walker.playerCameraManager->playerNavMeshEnabled);
    EXPECT_TRUE(findComponent<menuPause>()->usingPointAndClick);
    EXPECT_TRUE(walker.transformToFollow->object().active());

    // Behind the wall, through the door at x = 5.
    clickAt({-5, 0, 8});
    EXPECT_TRUE(walker.targetIsSurface);
    EXPECT_TRUE(isNear(walker.transformToFollow->position(), {-5, 0, 8}, 0.05f));
    EXPECT_TRUE(runUntil([] { return at().z > 0.5f; }, 20s));
    EXPECT_NEAR(at().x, 5, 1.5f);
    EXPECT_TRUE(runUntil([&] { return !walker.followingTarget && !walker.targetToReach; }, 20s));
    EXPECT_LT(distance(at(), {-5, 0, 8}), 0.7f);

    // The lever: the panel tells what it is at once, and the player walks to its standing point.
    clickAt({8, 3, 8});
    EXPECT_TRUE(shown(walker.pointAndClickPanel));
    EXPECT_EQ(walker.elementInfoText->text, "Opens the gate");
    EXPECT_EQ(walker.elementNameText->text, "Lever");
    EXPECT_TRUE(walker.targetIsObject);
    EXPECT_FALSE(shown(walker.startUseDeviceButton));
    ASSERT_TRUE(runUntil([&] { return !walker.targetToReach; }, 20s));
    EXPECT_LT(distance(at().withY(0), {8, 0, 6}), 0.8f);
    EXPECT_TRUE(shown(walker.startUseDeviceButton));
    EXPECT_EQ(walker.startUseDeviceButtonText->text, "Pull");

    walker.startToUseDevice();
    EXPECT_EQ(findComponent<TestDevice>()->uses(), 1);
}

}  // namespace
}  // namespace Velmora
