/*
 * Takes a character in and out of a fixed hiding place and checks what that does to its visibility
 * to AI, its collider, its camera and its events. The fixture spawns a player, a locker and one
 * enemy guard. The tests enter and leave through use(), which plays the part of the device, and
 * send view input through the player's own component or as raw mouse and key input. Detection is
 * entered by hand in the guard's faction manager. Views blend, springs wait and events are
 * delayed, so most results are read after some frames have run.
 */
#include "engine/Content/Content.h"
#include "engine/Input/InputFeed.h"
#include "engine/Physics/Collider.h"
#include "engine/Rendering/Camera.h"
#include "engine/Ui/Label.h"
#include "framework/AI/characterFactionManager.h"
#include "framework/AI/hideCharacterFixedPlaceSystem.h"
#include "framework/AI/hideCharacterFixedPlaceSystemPlayerManagement.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Devices/electronicDevice.h"
#include "framework/Devices/moveCameraToDevice.h"
#include "framework/Others/ScannerSystem/scannerSystem.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Player/TestDevice.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::Recorder;
using testing::TestDevice;

// The framework's player with its binding table, at the door of the framework's locker, which also notes the device
// messages that the player sends it; a guard of an enemy faction 8 m off. The character side and the locker note
// their events.
constexpr const char* scene = R"(
objects:
  Notes: {Recorder: }
  Input: framework/input/input-bindings.yaml
  Player:
    from: framework/characters/player.yaml
    edit:
      Character:
        # Its states manager puts the scanner visor away.
        playerComponentsManager: {mainPlayerStatesManager: .}
        playerStatesManager: {playerManager: ., scannerManager: ../Scanner}
        hideCharacterFixedPlaceSystemPlayerManagement:
          useEventsOnStateChange: true
          evenOnStateEnabled: {Notes.note: in}
          eventOnStateDisabled: {Notes.note: out}
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}
  Factions:
    factionSystem:
      factionList:
        - {Name: Player, relationWithFactions: [{factionName: Guards, relation: enemy}]}
        - {Name: Guards, relationWithFactions: [{factionName: Player, relation: enemy}]}
  Guard: {position: [8, 0, 0], characterFactionManager: {factionName: Guards}}
  Locker:
    from: framework/ai/locker.yaml
    position: [0, 0, 1.6]
    rotation: 180
    TestDevice:
    hideCharacterFixedPlaceSystem:
      hideEventDelay: 2
      visibleEventDelay: 1
      hidenEvent: {Notes.note: hidden}
      visbleEvent: {Notes.note: visible}
)";

// The members are initialised in the order of their declaration, so stage has to stay first: the
// references below it are looked up in the scene that it spawns. The constructor body then runs
// half a second before it notes the field of view that the tests compare with later.
class HidingPlaceTest : public EngineTest {
protected:
    HidingPlaceTest() {
        run(0.5s);
        initialFov = camera().fieldOfView;
    }

    // The layers that the templates name come with the project.
    Ref<SceneObject> stage = (loadProject(), spawnFromText(scene));
    hideCharacterFixedPlaceSystem& place = *findComponent<hideCharacterFixedPlaceSystem>();
    electronicDevice& device = *findComponent<electronicDevice>();
    Ref<SceneObject> character = findObject("Player/Character");
    playerController& controller = *character->getComponent<playerController>();
    hideCharacterFixedPlaceSystemPlayerManagement& characterSide =
        *character->getComponent<hideCharacterFixedPlaceSystemPlayerManagement>();
    characterFactionManager& guard = *findObject("Guard")->getComponent<characterFactionManager>();
    float initialFov = 0;

    static Camera& camera() { return *findObject("Player/Camera Rig/Pivot/Lens/Eye")->getComponent<Camera>(); }
    // The hiding view is split over two transforms: the pivot takes the turn to the side and the
    // shift, the mount the tilt up and down.
    Transform& pivot() const { return *place.pivotTransform; }
    Transform& mount() const { return *place.cameraTransform; }
    List<std::string>& notes() const { return findComponent<Recorder>()->heard; }

    /// What the device does for a use: it knows its user, and the scene's binding toggles the hiding place.
    void use() {
        // The order matters: the user has to be known before the check, and the check has to run
        // before the flag is read, since it decides whether this use may toggle the place.
        device.currentPlayer = character;
        place.checkIfDetected();
        if (device.deviceCanBeUsed) place.enableOrDisableHideState();
    }
    /// Moves the mouse for a while; its motion is the camera axis that the hiding view reads.
    static void moveMouse(Vec2 perFrame, int frames) {
        // The motion is fed again before each frame, so {400, 0} over 20 frames adds up to 8000
        // units.
        for (int frame = 0; frame < frames; ++frame) {
            InputFeed::moveMouseBy(perFrame);
            runFrames(1);
        }
    }
};

TEST_F(HidingPlaceTest, ADetectedPlayerIsRefusedAndToldSoUntilTheGuardsLoseIt) {
    guard.addDetectedEnemyFromFaction(character);
    use();
    EXPECT_FALSE(device.deviceCanBeUsed);
    EXPECT_FALSE(place.hidingCharacter);
    // Called past the flag test in use(), to show that the place itself refuses too.
    place.enableOrDisableHideState();
    EXPECT_FALSE(place.hidingCharacter) << "a refused character cannot toggle the state";
    EXPECT_TRUE(controller.isCharacterVisibleToAI());

    place.showUnableToHideMessage();
    const Ref<SceneObject> message = findObject("Player/Device Prompt/Message", Inactive::Include);
    EXPECT_TRUE(message->active());
    EXPECT_EQ(findObject("Player/Device Prompt/Message/Text")->getComponent<Label>()->text,
              "They have seen you: you cannot hide now");
    run(2.1s);
    EXPECT_FALSE(message->active());

    guard.removeDetectedEnemyFromFaction(character);
    // The guard has lost the character, so the use that was refused above now goes through; the
    // block from the first check must not stick.
    use();
    EXPECT_TRUE(device.deviceCanBeUsed);
    EXPECT_TRUE(place.hidingCharacter);
}

// The first use enters and the second leaves. Visibility and collider change at once, while the
// field of view blends, which is why it gets 3 s and a tolerance of half a degree each way.
TEST_F(HidingPlaceTest, InsideThePlayerIsUnseenAndUntouchableAndLeavingGivesEverythingBack) {
    use();
    ASSERT_TRUE(place.hidingCharacter);
    EXPECT_FALSE(controller.isCharacterVisibleToAI());
    EXPECT_FALSE(controller.getMainCollider()->enabled()) << "no AI trigger senses it";
    EXPECT_TRUE(characterSide.playerHiding);
    EXPECT_EQ(characterSide.currentFixedHideSystem, Ref(place));
    run(3s);
    EXPECT_NEAR(camera().fieldOfView, 50, 0.5f) << "the locker's view";

    use();
    EXPECT_FALSE(place.hidingCharacter);
    EXPECT_TRUE(controller.isCharacterVisibleToAI());
    EXPECT_TRUE(controller.getMainCollider()->enabled());
    EXPECT_FALSE(characterSide.playerHiding);
    EXPECT_EQ(characterSide.currentFixedHideSystem, Ref(place)) << "it keeps the last hiding place";
    run(3s);
    EXPECT_NEAR(camera().fieldOfView, initialFov, 0.5f);
}

TEST_F(HidingPlaceTest, EnteringPutsTheGearAway) {
    scannerSystem& visor = *findComponent<scannerSystem>();
    visor.scannerSystemEnabled = true;
    visor.enableScanner();
    // Without this the last check would also pass if the visor had never come on.
    ASSERT_TRUE(visor.isScannerActivated());
    use();
    EXPECT_FALSE(visor.isScannerActivated());
}

TEST_F(HidingPlaceTest, AWatchedPlayerKeepsItsColliderAndIsPutOutOnceFound) {
    // Departs from the rule of the plain hiding place, where the collider goes off: with this
    // option the hidden character can still be found, and its collider stays on.
    place.checkIfDetectedWhileHidden = true;
    use();
    runFrames(2);
    EXPECT_TRUE(controller.getMainCollider()->enabled());
    TestDevice& messages = *findComponent<TestDevice>();
    // use() calls the place directly and sends the device no message, so the count starts at zero
    // and the message expected below comes from being put out.
    EXPECT_EQ(messages.uses(), 0);

    guard.addDetectedEnemyFromFaction(character);
    runFrames(2);
    EXPECT_GE(messages.uses(), 1) << "the player's own use button takes it out through the device";
    EXPECT_TRUE(place.characterFoundInsideHidePlace);
}

TEST_F(HidingPlaceTest, TheViewTurnsAndShiftsOnlyAsFarAsTheLimitsAndSpringsBack) {
    use();
    run(0.2s);
    // Five such frames already reach the limit in the next test, so 20 push hard against it.
    moveMouse({400, 0}, 20);
    EXPECT_NEAR(place.currentLookAngle.x, 60, 0.01f) << "clamped, not wrapped";
    // The sign turns over: mouse motion along negative y raises the look angle to +40.
    moveMouse({0, -400}, 20);
    EXPECT_NEAR(place.currentLookAngle.y, 40, 0.01f);
    // currentLookAngle is the goal and the transforms follow it, so they get time to catch up.
    // Half a second is also short of the second at rest after which the view springs back.
    run(0.5s);
    EXPECT_NEAR(pivot().localEulerAngles().y, 60, 2);
    EXPECT_NEAR(mount().localEulerAngles().x, 40, 2);

    InputFeed::press(Key::D);
    InputFeed::press(Key::W);
    run(0.3s);
    InputFeed::release(Key::D);
    InputFeed::release(Key::W);
    EXPECT_NEAR(place.currentMoveCameraPosition.x, 0.15f, 0.001f);
    EXPECT_NEAR(place.currentMoveCameraPosition.y, 0.1f, 0.001f);
    // The slack is for rounding alone: the pivot may approach the limit of 0.15 but not overshoot
    // it.
    EXPECT_LE(pivot().localPosition().x, 0.15f + 1e-4f);

    run(2.5s);
    EXPECT_EQ(place.currentLookAngle, Vec2::zero) << "after a second at rest";
    EXPECT_NEAR(pivot().localPosition().x, 0, 0.01f);
    // An angle just below zero may be read as nearly 360. Adding 180, taking the remainder by 360
    // and subtracting 180 brings it back around zero: 359 gives 539, then 179, then -1.
    EXPECT_NEAR(std::fmod(pivot().localEulerAngles().y + 180, 360) - 180, 0, 1);
}

TEST_F(HidingPlaceTest, TheResetInputSwitchesTheSpringsOffAndOnAgainAtOnce) {
    use();
    run(0.2s);
    // One input flips both springs, for rotation and for position.
    characterSide.hideInputResetCameraTransform();
    EXPECT_FALSE(place.canResetCameraRotation);
    EXPECT_FALSE(place.canResetCameraPosition);
    moveMouse({400, 0}, 5);
    // Twice the second at rest after which the view would spring back, so an angle still at 60
    // shows that the spring is off.
    run(2s);
    EXPECT_NEAR(place.currentLookAngle.x, 60, 0.01f) << "no spring";

    characterSide.hideInputResetCameraTransform();
    EXPECT_TRUE(place.canResetCameraRotation);
    // With the time at zero the wait counts as over, so two frames are enough for the angle to
    // return.
    EXPECT_EQ(place.lastTimeSpringRotation, 0);
    runFrames(2);
    EXPECT_EQ(place.currentLookAngle, Vec2::zero);
}

TEST_F(HidingPlaceTest, TheZoomStaysWithinItsLimitsAndAWheelStepZoomsATenthOfASecond) {
    use();
    run(2s);
    // The blend on entry has to be over, or the zoom steps below would start from a moving value.
    ASSERT_NEAR(place.currentFovValue, 50, 0.5f);

    characterSide.hideInputSetZoomValueByMouseWheel(true);
    run(0.5s);
    // 50 - 30 * 0.1 = 47. At 60 frames a second one frame more or less of zooming is 0.5 degrees,
    // which the tolerance covers.
    EXPECT_NEAR(camera().fieldOfView, 47, 0.7f) << "30 degrees a second for a tenth of a second";

    characterSide.hideInputSetIncreaseZoomStateByButton(true);
    // Two seconds at 30 degrees a second could cover 60 degrees, more than the way from 47 to 25
    // or from 25 to 60. The view therefore stops at each limit, and the comparison can be exact.
    run(2s);
    EXPECT_EQ(camera().fieldOfView, 25);
    // The button state holds until it is cleared, so zooming in is released before zooming out
    // begins.
    characterSide.hideInputSetIncreaseZoomStateByButton(false);
    characterSide.hideInputSetDecreaseZoomStateByButton(true);
    run(2s);
    EXPECT_EQ(camera().fieldOfView, 60);
}

TEST_F(HidingPlaceTest, InputIsIgnoredOutsideAndWhileTheCameraIsOnItsWay) {
    // Tried by both routes, through the player's component and on the place itself, since either
    // could let the input in.
    characterSide.hideInputSetIncreaseZoomStateByButton(true);
    place.inputSetIncreaseZoomStateByButton(true);
    EXPECT_FALSE(place.increaseZoom) << "not hiding";

    use();
    // Set by hand, so that the camera counts as travelling for as long as the test needs.
    findComponent<moveCameraToDevice>()->movingCamera = true;
    characterSide.hideInputSetIncreaseZoomStateByButton(true);
    characterSide.hideInputResetCameraTransform();
    EXPECT_FALSE(place.increaseZoom);
    // An accepted reset input would have flipped this to false.
    EXPECT_TRUE(place.canResetCameraRotation);
    moveMouse({400, 0}, 5);
    EXPECT_EQ(place.currentLookAngle, Vec2::zero) << "the view waits for the camera";

    findComponent<moveCameraToDevice>()->movingCamera = false;
    // The ignored call left nothing behind in increaseZoom, so the input is sent again once the
    // camera has arrived.
    characterSide.hideInputSetIncreaseZoomStateByButton(true);
    EXPECT_TRUE(place.increaseZoom);
}

TEST_F(HidingPlaceTest, ALockedCameraNeitherTurnsNorChangesItsFieldOfView) {
    findObject("Player/Camera Rig")->getComponent<playerCamera>()->cameraType = playerCamera::typeOfCamera::locked;
    use();
    // The lock concerns the view alone; the character still hides.
    ASSERT_TRUE(place.hidingCharacter);
    moveMouse({400, 0}, 5);
    characterSide.hideInputSetIncreaseZoomStateByButton(true);
    run(1s);
    EXPECT_EQ(place.currentLookAngle, Vec2::zero);
    EXPECT_NEAR(camera().fieldOfView, initialFov, 0.01f);
}

TEST_F(HidingPlaceTest, TheCharacterHearsAtOnceAndTheDelayedEventsWaitAndCancel) {
    use();
    EXPECT_EQ(notes(), (List<std::string>{"in"})) << "the character side, at once";
    // The hidden event is due 2 s after entering. Leaving at 1.5 s cancels it and makes the
    // visible event due 1 s later, at 2.5 s: not yet heard at 2.4 s, heard at 2.6 s. The second
    // stay lasts 2.1 s, so this time the hidden event comes through.
    run(1.5s);
    use();
    run(0.9s);
    EXPECT_EQ(notes(), (List<std::string>{"in", "out"})) << "leaving within 2 s cancelled the hidden event";
    run(0.2s);
    EXPECT_EQ(notes(), (List<std::string>{"in", "out", "visible"}));

    use();
    run(2.1s);
    EXPECT_EQ(notes(), (List<std::string>{"in", "out", "visible", "in", "hidden"}));
}

}  // namespace
}  // namespace Velmora
