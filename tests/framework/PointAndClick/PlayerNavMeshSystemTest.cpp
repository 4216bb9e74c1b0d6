/*
 * Drives click-to-move from a mouse pixel to the player's arrival, in a small yard built from YAML
 * text. A world point becomes a press seen by the top camera, the navigation system makes that
 * press a target on the ground or on an element, and the tests step frames until the walk state
 * settles. Others hand the same walker a waypoint route through the remote override, or upset a
 * walk with death, a pause or aiming. The lever serves for the panel, the buttons, the events and
 * the standing points. The scene is the shared state, and the fixture builds it anew for each
 * test.
 */
#include "engine/Content/Content.h"
#include "engine/Input/InputFeed.h"
#include "engine/Navigation/NavigationAgent.h"
#include "engine/Physics/Collider.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Ui/Label.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Menu/menuPause.h"
#include "framework/Player/playerController.h"
#include "framework/Player/remotePlayerNavmeshOverride.h"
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

// The yard of the AI's tests seen from straight above, with the framework's player on click-to-move; a steep rock on
// the Earth layer, which is ground to press but not to find below a press; and a lever that is a point-and-click
// device: its element is a trigger on the Prop layer, reaching to the spot 2 m south where the player stands to pull
// it.
constexpr const char* yard = R"(
objects:
  Log: {Recorder: }
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}, NavigationSurface: }
  West Wall: {position: [-7.5, 1.5, 0], BoxCollider: {size: [25, 3, 0.3]}}
  East Wall: {position: [13.5, 1.5, 0], BoxCollider: {size: [13, 3, 0.3]}}
  Steep Rock: {position: [-12, 1, -12], rotation: [0, 0, 85], layer: Earth, BoxCollider: {size: [4, 0.5, 4]}}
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
          layerToPress: [Default, Prop, Earth]
          layerForGround: [Default, Earth]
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
        remotePlayerNavmeshOverride: {mainPlayerNavMeshSystem: .}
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
      activateElementEvent: {/Log.note: on}
      deactivateElementEvent: {/Log.note: off}
      positionForNavMesh: Stand
      layerForElements: [Player]
      useElementTextInfo: true
      elementTextInfo: Opens the gate
    children:
      Stand: {position: [0, -1.5, -2]}
)";

// Positions the tests lean on: the west wall spans x -20 to 5 and the east wall x 7 to 20, which
// leaves a door 2 m wide at z 0. The lever's trigger covers x 6.5 to 9.5, y 0 to 3 and z 5 to 11,
// so a press at {8, 3, 8} meets its top, and its standing point at {8, 0, 6} lies inside it. The
// player starts at {-5, 0, -8}.
class PlayerNavMeshSystemTest : public EngineTest {
protected:
    PlayerNavMeshSystemTest() {
        // The project comes first because the yard takes its player from
        // framework/characters/player.yaml. The half second then lets the new scene run before a
        // test steers it.
        loadProject();
        spawnFromText(yard);
        run(0.5s);
    }

    static playerNavMeshSystem& navigation() { return *findComponent<playerNavMeshSystem>(); }
    static Vec3 at() { return findObject("Player/Character")->transform().position(); }

    /// A click of the left button on the pixel where the top camera sees `point`.
    static void clickAt(Vec3 point) {
        const Vec3 pixel = findObject("Top Camera")->getComponent<Camera>()->worldToScreen(point);
        // The pointer rests on the pixel for a frame before the button goes down, and press and
        // release get frames of their own, so code that reads input once a frame sees separate
        // steps. When this returns, the press has been handled.
        InputFeed::placeMouseAt({pixel.x, pixel.y});
        runFrames();
        InputFeed::press(Key::MouseLeft);
        runFrames();
        InputFeed::release(Key::MouseLeft);
        runFrames();
    }

    static bool shown(const Ref<SceneObject>& object) { return object->active(); }
    static void teleport(Vec3 to) {
        // The frames after the jump let the lever's trigger notice the player before a test reads
        // its list or clicks on it.
        findObject("Player/Character")->transform().setPosition(to);
        runFrames(3);
    }
    static Transform& marker(const char* name, Vec3 at) {
        SceneObject& object = SceneObject::create(name);
        object.transform().setPosition(at);
        return object.transform();
    }
    // Reading also empties the log, so a second call would give just the newer notes. It suits a
    // scene with one Recorder; the hover test adds another and asks for that one by its object's
    // name.
    static List<std::string> heard() { return std::exchange(findComponent<Recorder>()->heard, {}); }
};

TEST_F(PlayerNavMeshSystemTest, AClickOnTheGroundAndThenOnADeviceWalksThePlayerThereAndOffersTheDevice) {
    playerNavMeshSystem& walker = navigation();
    // Click-to-move starts with this call. It also tells the controller, the camera and the pause
    // menu, and shows the marker that stands on the target.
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
    // The wall's far face is at z 0.15, so at z 0.5 he has just come through and his x shows
    // where. The shortest way from x -5 hugs the near edge of the door, and 3.5 to 6.5 is
    // accepted.
    EXPECT_TRUE(runUntil([] { return at().z > 0.5f; }, 20s));
    EXPECT_NEAR(at().x, 5, 1.5f);
    // Arrival clears both flags. He may stop minDistanceToSurface, 0.5, short of the point, which
    // the 0.7 below allows for.
    EXPECT_TRUE(runUntil([&] { return !walker.followingTarget && !walker.targetToReach; }, 20s));
    EXPECT_LT(distance(at(), {-5, 0, 8}), 0.7f);

    // The lever: the panel tells what it is at once, and the player walks to its standing point.
    clickAt({8, 3, 8});
    EXPECT_TRUE(shown(walker.pointAndClickPanel));
    EXPECT_EQ(walker.elementInfoText->text, "Opens the gate");
    EXPECT_EQ(walker.elementNameText->text, "Lever");
    EXPECT_TRUE(walker.targetIsObject);
    EXPECT_FALSE(shown(walker.startUseDeviceButton));
    // The start button stays hidden during the walk and appears on arrival, so the checks after
    // this need him there. Height is left out of the distance, and 0.8 leaves slack over
    // minDistanceToObjects, 0.6.
    ASSERT_TRUE(runUntil([&] { return !walker.targetToReach; }, 20s));
    EXPECT_LT(distance(at().withY(0), {8, 0, 6}), 0.8f);
    EXPECT_TRUE(shown(walker.startUseDeviceButton));
    EXPECT_EQ(walker.startUseDeviceButtonText->text, "Pull");

    walker.startToUseDevice();
    EXPECT_EQ(findComponent<TestDevice>()->uses(), 1);
}

TEST_F(PlayerNavMeshSystemTest, ASteepSurfaceIsRefusedUnlessTheGroundBelowItIsSought) {
    playerNavMeshSystem& walker = navigation();
    walker.setPlayerNavMeshEnabledState(true);
    // Down onto the rock's face, which stands 85 degrees from level.
    const Ray ontoTheFace{{-16, 6, -12}, {1, -1, 0}};
    // The ray goes down at 45 degrees and meets the face near x -12.15, y 2.15. The rock is on a
    // pressable layer, so it is recorded as the object pressed although no target comes of it.
    walker.checkRaycastPosition(ontoTheFace);
    EXPECT_EQ(walker.currentObjectPressed->name(), "Steep Rock");
    EXPECT_FALSE(walker.targetToReach);

    // The search below the press looks for layerToFindGround, which is Default alone. The rock on
    // Earth is therefore passed over and the ground at y 0 is found, not the face some 2 m higher.
    walker.searchCorrectSurfaceOnHighAngle = true;
    walker.checkRaycastPosition(ontoTheFace);
    ASSERT_TRUE(walker.targetToReach);
    EXPECT_NEAR(walker.positionToReach.y, 0, 0.01f);
    EXPECT_NEAR(walker.positionToReach.x, -12.4f, 0.3f);
}

TEST_F(PlayerNavMeshSystemTest, AScriptedRouteStartsAtItsNearestWaypointAndSwitchesClickToMoveOffAtItsEnd) {
    spawnFromText(R"(
objects:
  First: {position: [-9, 0, -8]}
  Second: {position: [-5, 0, -6.5]}
  Third: {position: [-1, 0, -4]}
)");
    playerNavMeshSystem& walker = navigation();
    remotePlayerNavmeshOverride& script = *findComponent<remotePlayerNavmeshOverride>();
    script.setPlayerNavMeshEnabledState(true);
    EXPECT_TRUE(walker.usingPlayerNavmeshExternally);
    // From the start at {-5, 0, -8} the waypoints are 4, 1.5 and about 5.7 m away, so the route
    // begins at index 1 and First is left out.
    script.setPlayerNavMeshWaypointTargetPosition(
        {findObject("First")->transform(), findObject("Second")->transform(), findObject("Third")->transform()});
    EXPECT_EQ(walker.currentPointIndex, 1);

    List<std::string> visited;
    ASSERT_TRUE(runUntil(
        [&] {
            // Each change of waypoint is noted once, however many frames it lasts, and frames
            // without a waypoint are skipped. The run ends when the walker switches itself off,
            // which happens at the end of the route.
            const std::string name = walker.currentWayPoint ? walker.currentWayPoint->object().name() : "";
            if (!name.empty() && (visited.empty() || visited.back() != name)) visited.add(name);
            return !walker.playerNavMeshEnabled;
        },
        20s));
    EXPECT_EQ(visited, (List<std::string>{"Second", "Third"}));
    EXPECT_LT(distance(at(), {-1, 0, -4}), 0.7f);
    EXPECT_FALSE(walker.waypointListActive);
    EXPECT_FALSE(walker.usingPlayerNavmeshExternally);
    EXPECT_FALSE(walker.playerControllerManager->playerNavMeshEnabled);
}

TEST_F(PlayerNavMeshSystemTest, DeathDropsTheWalkAClickGaveButAScriptedRouteGoesOnOnceHeIsUp) {
    playerNavMeshSystem& walker = navigation();
    playerController& controller = *walker.playerControllerManager;
    walker.setPlayerNavMeshEnabledState(true);
    clickAt({-5, 0, -2});
    runFrames(5);
    ASSERT_TRUE(walker.followingTarget);
    // The walker drops the target in its own update, hence the two frames before the check.
    controller.setPlayerDeadState(true);
    runFrames(2);
    EXPECT_FALSE(walker.targetToReach) << "his own walk ends with him";
    clickAt({-2, 0, -8});
    EXPECT_FALSE(walker.targetToReach) << "and a click while he lies walks him nowhere";
    controller.setPlayerDeadState(false);
    run(1s);
    EXPECT_FALSE(walker.targetToReach) << "nor once he is up";
    // Click-to-move goes off here so that the override below starts the walker afresh, as the
    // owner of the route.
    walker.setPlayerNavMeshEnabledState(false);

    // A route handed from outside belongs to whoever gave it: he lies still on it, and walks it to its end once up.
    spawnFromText(R"(
objects:
  First: {position: [-5, 0, -6]}
  Second: {position: [-1, 0, -4]}
)");
    remotePlayerNavmeshOverride& script = *findComponent<remotePlayerNavmeshOverride>();
    script.setPlayerNavMeshEnabledState(true);
    script.setPlayerNavMeshWaypointTargetPosition(
        {findObject("First")->transform(), findObject("Second")->transform()});
    // He has to be walking the route before he dies; otherwise lying still would prove nothing.
    ASSERT_TRUE(runUntil([&] { return walker.followingTarget; }, 1s));
    controller.setPlayerDeadState(true);
    runFrames(2);
    // The place is taken two frames after the death, once he has stopped, so the second that
    // follows measures drift alone.
    const Vec3 lying = at();
    run(1s);
    EXPECT_LT(distance(at(), lying), 0.05f);
    EXPECT_FALSE(walker.followingTarget);
    controller.setPlayerDeadState(false);
    // Nothing hands the route over again: raising him is enough for the walker to take it up,
    // finish it and switch itself off.
    ASSERT_TRUE(runUntil([&] { return !walker.playerNavMeshEnabled; }, 20s)) << "the route was left unwalked";
    EXPECT_LT(distance(at(), {-1, 0, -4}), 0.7f);
    EXPECT_FALSE(walker.usingPlayerNavmeshExternally) << "so clicks walk him again";
}

TEST_F(PlayerNavMeshSystemTest, WithoutATargetTheLookTurnsBackLevelAlongTheCharactersForward) {
    playerNavMeshSystem& walker = navigation();
    walker.setPlayerNavMeshEnabledState(true);
    // The look is turned a quarter away from the character's forward, so ending within 1 degree of
    // it takes a real turn back.
    walker.rayCastPosition->setRotation(Quat::euler(0, 90, 0));
    run(1s);
    const Vec3 facing = findObject("Player/Character")->transform().forward();
    EXPECT_LT(angle(walker.rayCastPosition->forward(), facing), 1);
    EXPECT_LT(angle(walker.playerCameraManager->navMeshCurrentLookPos, facing), 1) << "the camera is told the same";
}

TEST_F(PlayerNavMeshSystemTest, AimingDropsTheTargetAndAPauseHidesThePathUntilTheGroundIsUnderfoot) {
    playerNavMeshSystem& walker = navigation();
    walker.setPlayerNavMeshEnabledState(true);
    clickAt({-5, 0, -2});
    runFrames(5);
    ASSERT_TRUE(walker.followingTarget);
    EXPECT_TRUE(walker.lineRenderer->enabled());

    // A pause stops the walk but keeps the target, which is why he follows it again below without
    // a new click. The agent and the drawn path are both switched off meanwhile.
    walker.pauseAI(true);
    runFrames(2);
    EXPECT_FALSE(walker.lineRenderer->enabled());
    EXPECT_FALSE(walker.agent->enabled());
    EXPECT_FALSE(walker.followingTarget);
    walker.pauseAI(false);
    runFrames(2);
    EXPECT_TRUE(walker.lineRenderer->enabled());
    // Following may come back a little later than the path does, so it is waited for instead of
    // being checked on the same frame.
    EXPECT_TRUE(runUntil([&] { return walker.followingTarget; }, 1s));

    // Aiming, unlike the pause, gives the target up. The flag is set directly on the controller,
    // and the walker reads it on a later frame.
    walker.playerControllerManager->aimingInThirdPerson = true;
    runFrames(2);
    EXPECT_FALSE(walker.targetToReach);
    walker.playerControllerManager->aimingInThirdPerson = false;
}

TEST_F(PlayerNavMeshSystemTest, WithDoublePressesADeviceOutOfReachNeedsTwoPressesInTime) {
    playerNavMeshSystem& walker = navigation();
    walker.useDoubleClickToMoveTowardDevices = true;
    walker.timeBetweenClicks = 0.5f;
    walker.setPlayerNavMeshEnabledState(true);
    // The first press fills the panel but sets no target, so the player can read about a device
    // without walking to it.
    clickAt({8, 3, 8});
    EXPECT_FALSE(walker.targetToReach);
    EXPECT_EQ(walker.elementInfoText->text, "Opens the gate");

    run(1s);  // Too slow: this press is a first one again.
    clickAt({8, 3, 8});
    EXPECT_FALSE(walker.targetToReach);
    // This press follows the last one within timeBetweenClicks, 0.5 s, and completes the pair. The
    // very first press, a full second earlier, had already lapsed.
    clickAt({8, 3, 8});
    EXPECT_TRUE(walker.targetToReach);
}

TEST_F(PlayerNavMeshSystemTest, ADeviceInReachIsOfferedAtOnceAndAnElementSwitchedOffHidesThePanel) {
    playerNavMeshSystem& walker = navigation();
    walker.setPlayerNavMeshEnabledState(true);
    // He now stands on the lever's standing point, inside its trigger, and the element lists his
    // navigation system exactly once.
    teleport({8, 0, 6});
    pointAndClickElement& lever = *findComponent<pointAndClickElement>();
    EXPECT_EQ(lever.playerNavMeshSystemList, (List<Ref<playerNavMeshSystem>>{Ref(walker)}));

    clickAt({8, 3, 8});
    EXPECT_FALSE(walker.targetToReach);
    EXPECT_TRUE(shown(walker.startUseDeviceButton));
    EXPECT_TRUE(shown(walker.pointAndClickPanel));

    // The element reaches the panel through the players in its list, so switching it off also
    // takes back the button it had offered.
    lever.setElementEnabledState(false);
    EXPECT_FALSE(lever.mainCollider->enabled());
    EXPECT_FALSE(shown(walker.pointAndClickPanel));
    EXPECT_FALSE(shown(walker.startUseDeviceButton));

    // Direct use alternates between the two events, starting with the activating one, and works
    // although the element is switched off. The log holds nothing else, so neither the click nor
    // the switching off raised an event.
    lever.usePointAndClickElement();
    lever.usePointAndClickElement();
    lever.usePointAndClickElement();
    EXPECT_EQ(heard(), (List<std::string>{"on", "off", "on"}));
}

TEST_F(PlayerNavMeshSystemTest, AnOnOffDeviceIsStoppedWithItsCancelButtonAndAPickupGoesAwayOnceUsed) {
    playerNavMeshSystem& walker = navigation();
    walker.setPlayerNavMeshEnabledState(true);
    teleport({8, 0, 6});
    pointAndClickElement& lever = *findComponent<pointAndClickElement>();
    lever.useOnOffDeviceState = true;
    clickAt({8, 3, 8});
    ASSERT_TRUE(shown(walker.startUseDeviceButton));

    // In on/off mode a start swaps the two buttons instead of ending the use. The device counts 1
    // here, 2 when it is stopped and 3 for the pickup.
    walker.startToUseDevice();
    EXPECT_FALSE(shown(walker.startUseDeviceButton));
    EXPECT_TRUE(shown(walker.stopToUseDeviceButton));
    EXPECT_EQ(walker.stopToUseDeviceButtonText->text, "Cancel");
    walker.stopToUseDevice();
    EXPECT_EQ(findComponent<TestDevice>()->uses(), 2) << "used again to stop";
    EXPECT_TRUE(shown(walker.startUseDeviceButton));
    EXPECT_FALSE(shown(walker.stopToUseDeviceButton));

    // The device was stopped just before, so this start is a fresh use. A pickup closes the panel
    // and hides both buttons, even with on/off mode still set.
    lever.isPickup = true;
    walker.startToUseDevice();
    EXPECT_EQ(findComponent<TestDevice>()->uses(), 3);
    EXPECT_FALSE(shown(walker.pointAndClickPanel));
    EXPECT_FALSE(shown(walker.startUseDeviceButton));
    EXPECT_FALSE(shown(walker.stopToUseDeviceButton));
    // The object goes at the end of a frame, so one has to pass. The search includes inactive
    // objects, which tells a removed lever from a hidden one.
    runFrames();
    EXPECT_FALSE(findObject("Lever", Inactive::Include)) << "a pickup goes once used";
}

TEST_F(PlayerNavMeshSystemTest, PressedCharactersSetTheKindOfTargetAndHoveringMarksAnElement) {
    spawnFromText(R"(
objects:
  Hover Log: {Recorder: }
  Stranger:
    position: [-5, 1, 4]
    layer: Prop
    BoxCollider: {size: [1, 2, 1]}
    pointAndClickElement: {elementType: friend, useEventsOnHover: true, eventOnHoverOn: {/Hover Log.note: over},
                           eventOnHoverOff: {/Hover Log.note: away}}
)");
    playerNavMeshSystem& walker = navigation();
    walker.useCheckHoverPointAndClickElements = true;
    walker.setPlayerNavMeshEnabledState(true);
    pointAndClickElement& stranger = *findObject("Stranger")->getComponent<pointAndClickElement>();
    // The enumerator is friend_ because friend is a C++ keyword, while the YAML above writes
    // friend.
    EXPECT_TRUE(stranger.isFriend()) << "spelt as content spells it";
    struct Case {
        pointAndClickElement::typeOfObject type;
        bool friendly;
    } const cases[] = {{pointAndClickElement::typeOfObject::friend_, true},
                       {pointAndClickElement::typeOfObject::enemy, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.friendly ? "a friend" : "an enemy");
        stranger.elementType = c.type;
        // The states are set again for each case because pressing a friend clears them. The enemy
        // case would otherwise start without an attack to keep.
        walker.setCharacterStates(true, false, false, false);
        clickAt({-5, 2, 4});
        EXPECT_EQ(walker.currentPointAndClickElement, Ref(stranger));
        EXPECT_EQ(walker.targetIsFriendly, c.friendly);
        EXPECT_FALSE(walker.targetIsObject);
        EXPECT_FALSE(walker.targetIsSurface);
        EXPECT_EQ(walker.isCharacterAttacking(), !c.friendly) << "a friend ends the character states";
        EXPECT_TRUE(isNear(walker.positionToReach, {-5, 2, 4}, 0.05f)) << "walked to where it was pressed";
        EXPECT_TRUE(walker.targetToReach);
    }
    // The pointer stayed on the stranger through both clicks, so hovering began once. The click on
    // open ground ends it, and the log holds one over and one away.
    EXPECT_TRUE(stranger.hovervingPointAndClickElement);
    clickAt({-10, 0, 8});
    EXPECT_FALSE(stranger.hovervingPointAndClickElement);
    EXPECT_EQ(findObject("Hover Log")->getComponent<Recorder>()->heard, (List<std::string>{"over", "away"}));
}

TEST_F(PlayerNavMeshSystemTest, APressThatBeginsOverThePanelIsLeftToThePanel) {
    spawnFromText(R"(
objects:
  Screen Panel:
    Canvas:
    children:
      Button: {Widget: {size: 200}, Picture: }
)");
    playerNavMeshSystem& walker = navigation();
    // The panel is swapped for one with a canvas and a picture of size 200, which gives the
    // pointer something to be over.
    walker.pointAndClickPanel = findObject("Screen Panel");
    walker.setPlayerNavMeshEnabledState(true);
    // At z -1 the press would fall on open ground, since the west wall also crosses x 0 but is
    // just 0.3 m thick around z 0. Without the button there would be a target.
    clickAt({0, 0, -1});  // Seen at the middle of the screen, under the panel's button.
    EXPECT_FALSE(walker.targetToReach);
    clickAt({-10, 0, 8});
    EXPECT_TRUE(walker.targetToReach);
}

TEST_F(PlayerNavMeshSystemTest, AnElementWithTwoStandingPointsSendsTheCharacterToTheSideItIsOn) {
    pointAndClickElement& lever = *findComponent<pointAndClickElement>();
    lever.useFrontRearPositionForNavMesh = true;
    lever.frontPositionForNavMesh = Ref(marker("Front", {8, 0, 10}));
    lever.rearPositionForNavMesh = Ref(marker("Rear", {8, 0, 6}));
    // The side is told by the player's offset from the lever at {8, 1.5, 8}. At z 14 he is 6 m
    // ahead of it and at z 2 he is 6 m behind. The third player has the lever's own height and z,
    // so he is exactly beside it, and that tie goes to the rear point.
    struct Case {
        Vec3 player;
        const char* standingPoint;
    } const cases[] = {{{8, 0, 14}, "Front"}, {{8, 0, 2}, "Rear"}, {{12, 1.5f, 8}, "Rear"}};
    for (const Case& c : cases)
        EXPECT_EQ(lever.getPositionForNavMesh(c.player)->object().name(), c.standingPoint)
            << c.player.x << " " << c.player.z;
}

}  // namespace
}  // namespace Velmora
