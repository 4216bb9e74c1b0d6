/*
 * Feeds look input to a camera rig frame by frame and compares yaw, pitch and lens with worked-out
 * values. Yaw turns the rig object and pitch its pivot; lookAngle.y holds the pitch reached so
 * far, while lookAngle.x holds just the yaw step of the current frame. At full input a step is 5
 * degrees. Time scale and physics step are set through static calls, so the tests that change them
 * put them back. The last suite starts without a camera in the scene.
 */
#include "engine/Core/Time.h"
#include "framework/Powers/otherPowers.h"
#include "tests/framework/Camera/CameraRig.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::CameraRigTest;

class PlayerCameraTest : public CameraRigTest {};

TEST_F(PlayerCameraTest, StartsInItsAuthoredStateBehindTheCharacter) {
    runFrames(2);
    EXPECT_EQ(rig().currentStateName, "Third Person");
    EXPECT_EQ(rig().defaultStateName, "Third Person");
    EXPECT_TRUE(isNear(object("Lens").localPosition(), {0.5f, 0.3f, -3}));
    EXPECT_TRUE(isNear(object("Pivot").localPosition(), {0, 1.5f, 0}));
    EXPECT_TRUE(isNear(object("Rig").position(), object("Hero").position()));
    EXPECT_EQ(rig().playerCameraStates[0].originalCamPositionOffset, Vec3(0.5f, 0.3f, -3));
}

TEST_F(PlayerCameraTest, TurnsByTheLookInputAndFollowsTheCharacter) {
    runFrames(2);
    look({1, 0});
    runFrames(11);
    // The yaw step is the input times the speed, 5 degrees for each frame; the first frame reads the input.
    EXPECT_NEAR(object("Rig").eulerAngles().y, 50, 0.5f);
    EXPECT_FLOAT_EQ(rig().lookAngle.x, 5);
    EXPECT_TRUE(rig().isCameraRotating());

    look({0, 0});
    runFrames(3);
    const float yaw = object("Rig").eulerAngles().y;
    runFrames(5);
    EXPECT_FLOAT_EQ(object("Rig").eulerAngles().y, yaw);

    hero().transform().setPosition({3, 0, 2});
    runFrames(2);
    EXPECT_TRUE(isNear(object("Rig").position(), {3, 0, 2}, 0.05f));
}

TEST_F(PlayerCameraTest, TurnsByEachFramesInputOnceHoweverManyPhysicsStepsTheFrameHas) {
    struct Case {
        const char* what;
        float step;
        bool smooth;
    } const cases[] = {{"a step a frame", frame, false},
                       {"two steps a frame", frame / 2, false},
                       {"a step every other frame", frame * 2, false},
                       {"two steps a frame, smoothed", frame / 2, true}};
    runFrames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Time::setPhysicsStep(c.step);
        rig().useSmoothCameraRotation = rig().useSmoothCameraRotationThirdPerson = c.smooth;
        // The cases add up on one rig, so each is measured from where the last one ended. Four
        // times 30 degrees make 120, so the difference never crosses the wrap at 360.
        const float yaw = object("Rig").eulerAngles().y;
        look({1, 0});
        runFrames(6);
        look({0, 0});
        // Two seconds use up what a longer physics step or the smoothing still holds back after
        // the last input.
        run(2s);
        // Six frames of input at 5 degrees each, the first frame reading it.
        EXPECT_NEAR(object("Rig").eulerAngles().y - yaw, 30, 0.1f);
    }
    Time::setPhysicsStep(frame);
}

TEST_F(PlayerCameraTest, ANoiseWobbleTurnsOnlyByItselfAndNotByTheFramesInputAgain) {
    // A noise of amount 0 adds no movement of its own. With two physics steps a frame, input
    // counted twice would show: four frames give 4 * 5 = 20 degrees of yaw and 4 * 5 * 0.5 = 10 of
    // pitch, upwards and so negative.
    rig().cameraNoiseStateList.add(cameraNoiseState{.Name = "Still", .noiseAmount = {0, 0}, .noiseSpeed = {1, 1}});
    rig().setCameraNoiseState("Still");
    runFrames(2);
    Time::setPhysicsStep(frame / 2);
    const float yaw = object("Rig").eulerAngles().y;
    look({1, 0.5f});
    runFrames(4);
    look({0, 0});
    runFrames(3);
    EXPECT_NEAR(object("Rig").eulerAngles().y - yaw, 20, 0.1f);
    EXPECT_NEAR(rig().lookAngle.y, -10, 0.01f);
    Time::setPhysicsStep(frame);
}

TEST_F(PlayerCameraTest, ClampsThePitchOnTheGroundAndGlidesBackAfterTheAir) {
    runFrames(2);
    look({0, -1});  // looking down
    runFrames(20);
    EXPECT_FLOAT_EQ(rig().lookAngle.y, 30);
    EXPECT_TRUE(isNear(object("Pivot").localEulerAngles(), {30, 0, 0}, 0.01f));
    // Without the ground limit, twenty frames at 5 degrees would take the pitch from 30 to 130,
    // but a wider bound holds it at 85. Turning the limit on again brings it to 30 within one
    // frame, with no glide.
    rig().horizontalCameraLimitActiveOnGround = false;
    runFrames(20);
    EXPECT_FLOAT_EQ(rig().lookAngle.y, 85);
    rig().horizontalCameraLimitActiveOnGround = true;
    runFrames(1);
    EXPECT_FLOAT_EQ(rig().lookAngle.y, 30);

    // Without the limit in the air the pitch runs on; after landing it glides back at 250 degrees a second.
    rig().horizontalCameraLimitActiveOnAir = false;
    rig().onGroundOrOnAir(false);
    runFrames(4);
    EXPECT_NEAR(rig().lookAngle.y, 50, 0.01f);
    look({0, 0});
    rig().onGroundOrOnAir(true);
    runFrames(1);
    EXPECT_NEAR(rig().lookAngle.y, 50 - 250 * frame, 0.05f);
    runFrames(10);
    // It stops at the first step that lands inside the limits.
    EXPECT_GT(rig().lookAngle.y, 30 - 250 * frame);
    EXPECT_LE(rig().lookAngle.y, 30);
    EXPECT_FALSE(rig().adjustPivotAngle);

    // With the limit, the default, the pitch is held in the air at once.
    rig().horizontalCameraLimitActiveOnAir = true;
    rig().onGroundOrOnAir(false);
    look({0, -1});
    runFrames(3);
    EXPECT_FLOAT_EQ(rig().lookAngle.y, 30);
}

TEST_F(PlayerCameraTest, AimingInTheAirGlidesThePitchBackIntoTheLimitsAndThenHoldsIt) {
    runFrames(2);
    // The aim is read from this component, so setting its flag is what starts the glide below
    // while the character stays in the air.
    rig().powersManager = make<otherPowers>();
    rig().horizontalCameraLimitActiveOnAir = false;
    rig().onGroundOrOnAir(false);
    look({0, -1});
    runFrames(10);
    EXPECT_NEAR(rig().lookAngle.y, 50, 0.01f);

    look({0, 0});
    rig().powersManager->aimingInThirdPerson = true;
    runFrames(1);
    EXPECT_TRUE(rig().currentlyAimingThirdPerson);
    EXPECT_NEAR(rig().lookAngle.y, 50 - 250 * frame, 0.05f);
    runFrames(10);
    EXPECT_FALSE(rig().adjustPivotAngle);
    EXPECT_LE(rig().lookAngle.y, 30);

    look({0, -1});  // still in the air, still aiming: held at the limit
    runFrames(3);
    EXPECT_FLOAT_EQ(rig().lookAngle.y, 30);
}

TEST_F(PlayerCameraTest, StandsStillAtTimeScaleZero) {
    runFrames(2);
    look({1, -1});
    runFrames(2);
    // The two angles stand still in different ways: the pitch keeps its value, while the yaw step
    // becomes 0.
    const float pitch = rig().lookAngle.y;
    Time::setScale(0);
    runFrames(3);
    EXPECT_EQ(rig().lookAngle.x, 0);
    EXPECT_EQ(rig().lookAngle.y, pitch);
    Time::setScale(1);
}

TEST_F(PlayerCameraTest, KeepsItsPaceInSlowMotionWhenAsked) {
    struct Case {
        bool regular, unscaled;
        float factor;  // of the scaled frame time; real time only serves when the game runs fast
    } const cases[] = {{false, false, 1}, {true, false, 4}, {true, true, 1}};
    runFrames(1);
    Time::setScale(0.25f);
    // The delta belongs to a frame, so one has to pass before it shows the scale of 0.25. The
    // factor of 4 then undoes that scale.
    runFrames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        rig().regularMovementOnBulletTime = c.regular;
        rig().useUnscaledTimeOnBulletTime = c.unscaled;
        EXPECT_NEAR(rig().getCurrentDeltaTime(), Time::delta() * c.factor, 1e-6f);
    }
    Time::setScale(1);
}

TEST_F(PlayerCameraTest, AnAiRigIgnoresTheLookInputAndTurnsToItsLookDirection) {
    rig().setUsedByAIState(true);
    runFrames(2);
    look({1, 0});
    rig().Rotate(Vec3::right);
    runFrames(30);
    // Over 30 frames the look input alone would have turned the rig by about 150 degrees. Staying
    // between 60 and 91 shows it heading for the 90 degrees of Vec3::right without swinging past.
    EXPECT_GT(object("Rig").eulerAngles().y, 60);
    EXPECT_LT(object("Rig").eulerAngles().y, 91);
}

TEST_F(PlayerCameraTest, PausingStopsTheLookInputAndResumingNotesTheTime) {
    runFrames(2);
    rig().pauseOrPlayCamera(false);
    look({1, 0});
    runFrames(5);
    EXPECT_NEAR(object("Rig").eulerAngles().y, 0, 0.01f);
    // Time passes without a turn, so the moment of resuming differs from one noted before the
    // pause.
    run(0.5s);
    rig().pauseOrPlayCamera(true);
    EXPECT_FLOAT_EQ(rig().lastTimeCameraRotated, Time::now());
    EXPECT_TRUE(rig().cameraCanBeUsedActive());
}

TEST_F(PlayerCameraTest, TurnsBackBehindTheCharacterAfterAWhileWithoutInput) {
    rig().useSmoothCameraRotation = rig().useSmoothCameraRotationThirdPerson = true;
    rig().resetCameraRotationAfterTime = true;
    rig().timeToResetCameraRotation = 1;
    rig().resetCameraRotationSpeed = 5;
    runFrames(2);
    look({1, 0});
    runFrames(20);
    look({0, 0});
    EXPECT_GT(object("Rig").eulerAngles().y, 30);
    run(4s);
    EXPECT_FALSE(rig().resetingCameraActive);
    const float yaw = object("Rig").eulerAngles().y;
    // A yaw just short of 0 reads as just short of 360, so both ends of the range count as behind
    // the character.
    EXPECT_TRUE(yaw < 1.5f || yaw > 358.5f) << yaw;
}

TEST_F(PlayerCameraTest, AnswersTheControllerThroughTheCameraInterface) {
    runFrames(2);
    // The calls go through the base type, so the answers have to come from what the rig overrides.
    cameraControllerManager& asSeen = rig();
    EXPECT_FALSE(asSeen.isFirstPersonActive());
    EXPECT_FLOAT_EQ(asSeen.getOriginalCameraFov(), 60);
    EXPECT_FALSE(asSeen.getLockedCameraTransform());
    EXPECT_FALSE(asSeen.isPlayerLookingAtTarget());
    EXPECT_FALSE(asSeen.istargetToLookLocated());
    EXPECT_FALSE(asSeen.is2_5ViewActive());
    asSeen.setDrivingState(true);
    EXPECT_TRUE(rig().driving);
    look({1, 0});
    runFrames(2);
    EXPECT_FLOAT_EQ(asSeen.getLastTimeMoved(), Time::now());
    asSeen.crouch(true);
    EXPECT_EQ(rig().currentStateName, "Third Person Crouch");
    asSeen.setShakeCameraState(true, "Sprint Shake");
    EXPECT_TRUE(rig().isCameraShaking());
    asSeen.stopShakeCamera();
    EXPECT_FALSE(rig().isCameraShaking());

    // The base answers for a camera that has none of this.
    cameraControllerManager& plain = make<cameraControllerManager>();
    EXPECT_EQ(plain.getOriginalCameraFov(), -1);
    EXPECT_EQ(plain.getLastTimeMoved(), -1);
    EXPECT_EQ(plain.getOriginalLockedCameraPivotPosition(), Vec3::zero);
}

TEST_F(PlayerCameraTest, LeavingAMovingParentKeepsOnlyTheYaw) {
    const Ref<SceneObject> deck = spawnFromText("{name: Deck, rotation: [10, 30, 5]}");
    runFrames(2);
    rig().setPlayerAndCameraParent(deck->transform());
    EXPECT_EQ(object("Rig").parent(), Ref<Transform>(deck->transform()));
    EXPECT_EQ(object("Hero").parent(), Ref<Transform>(deck->transform()));
    // Gives the rig the deck's full tilt, so that leaving has a pitch and a roll to drop. The
    // expected yaw is read back from the same rotation, which does not rely on getting exactly the
    // 30 put in.
    object("Rig").setRotation(deck->transform().rotation());
    rig().setPlayerAndCameraParent(nullptr);
    EXPECT_FALSE(object("Rig").parent());
    EXPECT_TRUE(isNear(object("Rig").eulerAngles(), {0, Quat::euler(10, 30, 5).eulerAngles().y, 0}, 0.01f));
}

TEST_F(PlayerCameraTest, PlacesLockedZoneTemplatesIntoTheLevelByIndex) {
    const auto zones = [] {
        List<Ref<SceneObject>> found;
        for (const Ref<SceneObject>& root : rootObjects())
            if (root->name() == "Corridor Zone") found.add(root);
        return found;
    };
    const Ref<SceneObject> zone = spawnFromText("{name: Corridor Zone, position: [4, 0, 4], active: false}");
    rig().lockedCameraPrefabsTypesList.add(lockedCameraPrefabsTypes{.Name = "Corridor", .lockedCameraPrefab = zone});
    rig().lockedCameraPrefabsTypesList.add(lockedCameraPrefabsTypes{.Name = "Empty"});
    rig().addLockedCameraPrefabTypeToLevel(0);
    // The template itself is found too, so two means one copy. The copy stands at the origin, not
    // at the template's (4, 0, 4).
    ASSERT_EQ(zones().count(), 2);
    EXPECT_TRUE(isNear(zones()[1]->transform().position(), Vec3::zero));

    // Index 1 has an entry without a template, 2 is past the end and -1 before the start: three
    // messages and no new object.
    for (const int index : {1, 2, -1}) rig().addLockedCameraPrefabTypeToLevel(index);
    EXPECT_EQ(timesLogged("The template of the selected camera is missing or not configured"), 3);
    EXPECT_EQ(zones().count(), 2);
}

// Builds on EngineTest rather than the rig fixture, as the scene has to start with no camera in
// it.
class PlayerCameraWithoutCameraTest : public EngineTest {};

TEST_F(PlayerCameraWithoutCameraTest, TakesTheScenesMainCameraWhenItFirstAsksForOne) {
    spawnFromText(R"(
objects:
  Rig:
    playerCamera: {mainCameraParent: Rig/Holder}
    children:
      Holder: {}
)");
    runFrames(1);
    playerCamera& rig = *findComponent<playerCamera>();
    EXPECT_FALSE(rig.mainCameraAssigned);

    // Placed away from the origin, so the checks below can show that asking for the camera stores
    // it, hangs it under the holder and clears its offset.
    const Ref<SceneObject> lens = spawnFromText("{tag: MainCamera, position: [5, 5, 5], Camera: }");
    EXPECT_EQ(rig.getMainCamera(), lens->getComponent<Camera>());
    EXPECT_TRUE(rig.mainCameraAssigned);
    EXPECT_EQ(rig.mainCameraTransform, Ref<Transform>(lens->transform()));
    EXPECT_EQ(lens->transform().parent(), Ref<Transform>(findObject("Holder")->transform()));
    EXPECT_TRUE(isNear(lens->transform().localPosition(), Vec3::zero));
}

}  // namespace
}  // namespace Velmora
