/*
 * Pauses a character and its camera through one pauser and checks, part by part, what goes off and
 * what comes back. The fixture wires the parts into a playerComponentsManager, through which the
 * pauser reaches them, and the log records events in the order they arrive. A pause ends by a
 * direct call, after a delay, or when a moved camera is back in its place. A driver, a missing
 * player and a repeated pause have tests of their own.
 */
#include "framework/Camera/pauseOrResumePlayerControllerAndCameraSystem.h"

#include "engine/Rendering/Camera.h"
#include "framework/Camera/headBob.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Menu/menuPause.h"
#include "framework/Player/AnimatorIK/headTrack.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

/// A character whose parts only answer calls here: their own frames do not run.
class PauseOrResumePlayerTest : public EngineTest {
protected:
    Recorder& log = make<Recorder>();
    // The order of these members matters: later ones are built from earlier ones, such as the
    // camera from its point and the head bob from the camera. Members are initialised in the order
    // of their declaration, so moving one up could use a reference not yet bound.
    SceneObject& character = SceneObject::create("Player");
    SceneObject& rigObject = SceneObject::create("Rig");
    Transform& cameraPoint = SceneObject::create("Camera Point", rigObject.transform()).transform();
    Camera& camera = SceneObject::create("Main Camera", cameraPoint).addComponent<Camera>();
    playerController& controller = character.addComponent<playerController>();
    playerCamera& rig = rigObject.addComponent<playerCamera>();
    headBob& bob = camera.object().addComponent<headBob>();
    playerInputManager& input = character.addComponent<playerInputManager>();
    headTrack& head = character.addComponent<headTrack>();
    pauseOrResumePlayerControllerAndCameraSystem& pauser = make<pauseOrResumePlayerControllerAndCameraSystem>();

    PauseOrResumePlayerTest() {
        for (Component* part : std::initializer_list<Component*>{&controller, &rig, &bob, &input, &head})
            part->setEnabled(false);
        rig.mainCamera = camera;
        cameraPoint.setLocalPosition({0, 1.5f, -3});
        playerComponentsManager& hub = character.addComponent<playerComponentsManager>();
        hub.mainPlayerController = controller;
        hub.mainPlayerCamera = rig;
        hub.mainHeadBob = bob;
        hub.mainPlayerInputManager = input;
        hub.mainHeadTrack = head;
        pauser.assignPlayerManually = true;
        pauser.currentPlayer = character;
        pauser.eventOnPause.subscribe(&log, [this] { log.note("paused"); });
        pauser.eventOnResume.subscribe(&log, [this] { log.note("resumed"); });
        pauser.useEventOnPause = true;
        pauser.useEventOnResume = true;
        // Runs last, so the pauser starts with the parts and the player already in place.
        runFrames(1);
    }
};

TEST_F(PauseOrResumePlayerTest, HidesTheHudAndTheMarkersOnTheScreenWhilePaused) {
    menuPause& pause = make<menuPause>();
    const Ref<SceneObject> markers = SceneObject::create("Markers");
    pause.dynamicUIElementsParent = markers;
    pause.eventToEnableOrDisableAllPlayerHUD.subscribe(&log, [this](bool shown) { log.noteBool(shown); });
    character.getComponent<playerComponentsManager>()->mainPauseManager = pause;
    // The constructor has already run a frame, before this menu was hooked in, so the same player
    // is handed over again.
    pauser.getCurrentPlayer(character);
    pauser.pauseOrPlayPlayerComponents(true);
    EXPECT_FALSE(markers->active());
    pauser.pauseOrPlayPlayerComponents(false);
    EXPECT_TRUE(markers->active());
    EXPECT_EQ(log.heard, (List<std::string>{"False", "paused", "True", "resumed"}));
}

TEST_F(PauseOrResumePlayerTest, PausesMovementInputCameraAndHeadBobAndGivesThemBack) {
    pauser.pauseOrPlayPlayerComponents(true);
    EXPECT_FALSE(controller.canMove);
    EXPECT_TRUE(controller.usingDevice);
    EXPECT_FALSE(controller.headTrackCanBeUsed);
    EXPECT_TRUE(head.useSmoothHeadTrackDisable);
    EXPECT_FALSE(rig.cameraCanBeUsed);
    EXPECT_FALSE(bob.headBobCanBeUsed);
    EXPECT_TRUE(input.avoidInputActive);
    EXPECT_TRUE(input.inputPausedForExternalComponents);

    // A second pause is turned away with a message and no second event, and the single resume
    // further down gives control back.
    pauser.pauseOrPlayPlayerComponents(true);
    EXPECT_EQ(timesLogged("Trying to pause the player when it is already paused"), 1);
    EXPECT_EQ(log.heard, (List<std::string>{"paused"}));

    pauser.pauseOrPlayPlayerComponents(false);
    EXPECT_TRUE(controller.canMove);
    EXPECT_FALSE(controller.usingDevice);
    EXPECT_TRUE(rig.cameraCanBeUsed);
    EXPECT_TRUE(bob.headBobCanBeUsed);
    EXPECT_FALSE(input.inputPausedForExternalComponents);
    EXPECT_EQ(log.heard, (List<std::string>{"paused", "resumed"}));
}

TEST_F(PauseOrResumePlayerTest, ResumesByItselfAfterTheDelayUnlessSomethingComesFirst) {
    pauser.resumePlayerAfterDelay = true;
    pauser.delayToResumePlayer = 3;
    pauser.pauseOrPlayPlayerComponents(true);
    run(2.9s);
    EXPECT_TRUE(pauser.playerComponentsPaused);
    run(0.2s);
    EXPECT_FALSE(pauser.playerComponentsPaused);

    pauser.pauseOrPlayPlayerComponents(true);
    run(1s);
    pauser.pauseOrPlayPlayerComponents(false);
    // The pause before was ended after 1 second of its 3. A timer left over from it would fire 2
    // seconds into the new pause, well inside the 3 seconds run here.
    pauser.resumePlayerAfterDelay = false;
    pauser.pauseOrPlayPlayerComponents(true);
    run(3s);
    EXPECT_TRUE(pauser.playerComponentsPaused);
}

TEST_F(PauseOrResumePlayerTest, AMovedCameraStaysInTheWorldAndGlidesBackIntoTheRig) {
    pauser.cameraIsMoved = true;
    pauser.resetCameraPositionSpeed = 2;
    // An offset other than zero tells a return to the camera's own place from a mere return to the
    // parent's origin.
    camera.transform().setLocalPosition({0, 0, 0.5f});
    pauser.pauseOrPlayPlayerComponents(true);
    EXPECT_FALSE(camera.transform().parent());
    const Vec3 heldAt = camera.transform().position();
    rigObject.transform().setPosition({4, 0, 0});
    EXPECT_EQ(camera.transform().position(), heldAt);

    // The camera joins its parent at once and then glides to its local place. The pause lasts
    // until the glide ends, so waiting for playerComponentsPaused to clear also waits for the
    // camera.
    pauser.resetCameraPosition();
    EXPECT_EQ(camera.transform().parent(), Ref<Transform>(cameraPoint));
    // 4 m at 2 m/s, and at most a second beyond.
    EXPECT_TRUE(runUntil([&] { return !pauser.playerComponentsPaused; }, 3.1s));
    EXPECT_TRUE(isNear(camera.transform().localPosition(), {0, 0, 0.5f}, 0.01f));
}

TEST_F(PauseOrResumePlayerTest, AMovedCameraWithoutASpeedIsBackAtOnceRatherThanNever) {
    pauser.cameraIsMoved = true;  // The speed is left at 0.
    camera.transform().setLocalPosition({0, 0, 0.5f});
    pauser.pauseOrPlayPlayerComponents(true);
    rigObject.transform().setPosition({4, 0, 0});
    pauser.resetCameraPosition();
    EXPECT_TRUE(runUntil([&] { return !pauser.playerComponentsPaused; }, 0.2s));
    EXPECT_TRUE(isNear(camera.transform().localPosition(), {0, 0, 0.5f}, 0.01f));

    // Nor does a camera that sits on its parent, with no way to go and no speed, end at a position of NaN.
    camera.transform().setLocalPosition(Vec3::zero);
    // The rig has not moved this time, so the way is 0 long. A duration taken as 0 / 0 is NaN, and
    // ordering comparisons with NaN are false, so a wait for the end might never finish.
    pauser.pauseOrPlayPlayerComponents(true);
    pauser.resetCameraPosition();
    EXPECT_TRUE(runUntil([&] { return !pauser.playerComponentsPaused; }, 0.2s));
    EXPECT_EQ(camera.transform().localPosition(), Vec3::zero);
    EXPECT_TRUE(camera.transform().position().isFinite());
}

TEST_F(PauseOrResumePlayerTest, ADriverOnlyGetsItsHeadBackForThePause) {
    controller.driving = true;
    // The scale is changed first, since without that the check during the pause would hold by
    // itself. Movement, camera and head bob stay on, unlike in a pause on foot.
    controller.changeHeadScale(true);
    pauser.pauseOrPlayPlayerComponents(true);
    EXPECT_TRUE(controller.canMove);
    EXPECT_TRUE(rig.cameraCanBeUsed);
    EXPECT_TRUE(bob.headBobCanBeUsed);
    EXPECT_FALSE(controller.isHeadScaleChanged());
    pauser.pauseOrPlayPlayerComponents(false);
    EXPECT_TRUE(controller.isHeadScaleChanged());
}

TEST_F(PauseOrResumePlayerTest, TurnsTheRigToTheGivenDirectionsAtTheEnd) {
    Transform& facing = SceneObject::create("Facing").transform();
    facing.setRotation(Quat::euler(0, 90, 0));
    Transform& tilt = SceneObject::create("Tilt").transform();
    tilt.setLocalRotation(Quat::euler(-20, 0, 0));
    Transform& pivot = SceneObject::create("Pivot", rigObject.transform()).transform();
    rig.pivotCameraTransform = pivot;
    pauser.setCameraDirectionAtEnd = true;
    pauser.cameraDirection = facing;
    pauser.pivotDirection = tilt;
    pauser.setCameraDirection();
    EXPECT_TRUE(isNear(rigObject.transform().forward(), Vec3::right));
    // The pitch goes into lookAngle.y with its sign, as -20 and not 340. The yaw of 90 degrees
    // turns the rig object itself, so lookAngle.x stays 0.
    EXPECT_NEAR(rig.lookAngle.y, -20, 1e-3f);
    EXPECT_EQ(rig.lookAngle.x, 0);
}

TEST_F(PauseOrResumePlayerTest, WithoutAPlayerNothingHappens) {
    pauseOrResumePlayerControllerAndCameraSystem& lone = make<pauseOrResumePlayerControllerAndCameraSystem>();
    // The fixture's character is in the scene, so the search is turned off to leave this pauser
    // without a player.
    lone.searchPlayerOnSceneIfNotAssigned = false;
    lone.pauseOrPlayPlayerComponents(true);
    EXPECT_EQ(timesLogged("no player controller has been assigned"), 1);
    EXPECT_FALSE(lone.playerComponentsPaused);
}

}  // namespace
}  // namespace Velmora
