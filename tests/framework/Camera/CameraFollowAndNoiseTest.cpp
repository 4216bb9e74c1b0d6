/*
 * Checks how the camera rig follows its target, how noise, shakes and device tilt turn it, and
 * which reticle it shows. The rig tests share the scene of CameraRigTest, where a frame makes one
 * physics step, so that numbers can be expected per step. Each fixture lets the rig run before a
 * test starts to measure. The tests then change the rig or the hero, run frames and compare
 * positions and angles with those taken before. FocusArea is tested by itself with plain bounds.
 */
#include "engine/Input/InputFeed.h"
#include "engine/Physics/Physics.h"
#include "framework/Input/inputManager.h"
#include "tests/framework/Camera/CameraRig.h"

namespace Velmora {
namespace {

using namespace engine;
using ::Velmora::testing::CameraRigTest;

class CameraFollowTest : public CameraRigTest {
protected:
    CameraFollowTest() {
        // Two metres beside the hero, so that following the hips cannot be mistaken for following
        // the hero.
        spawnFromText("{name: Hips, position: [2, 0.3, 0]}");
        rig().setHipsTransform(object("Hips"));
        runFrames(2);
    }
};

TEST_F(CameraFollowTest, FollowsTheHipsOfTheDeadBodyAndComesBackOnRevival) {
    const Vec3 start = object("Rig").position();
    rig().death(true, true);
    EXPECT_EQ(rig().targetToFollow, Ref<Transform>(object("Hips")));
    runFrames(6);
    // The rig settles 1 / 1.5, about 0.67 metres, below the hips.
    const Vec3 goal = object("Hips").position() - Vec3::up / 1.5f;
    // max(distance, 1) metres a second: over two metres away, it covers its distance times the frame time.
    EXPECT_LT(distance(object("Rig").position(), goal), distance(start, goal));
    EXPECT_TRUE(rig().smoothGo);
    // From two metres the distance shrinks to one in about 0.7 seconds, and the last metre takes
    // one second more, so five seconds leave room.
    run(5s);
    EXPECT_FALSE(rig().smoothGo);
    EXPECT_TRUE(isNear(object("Rig").position(), goal));
    // Once smoothGo has ended, the rig moves with the hips without easing and is there after one
    // frame.
    object("Hips").setPosition({2.5f, 0.3f, 0});
    runFrames(1);
    EXPECT_TRUE(isNear(object("Rig").position(), {2.5f, 0.3f - 1 / 1.5f, 0}));

    rig().death(false, true);
    // Revival glides as well: smoothReturn stays set until the rig has reached the hero.
    run(5s);
    EXPECT_FALSE(rig().smoothReturn);
    EXPECT_TRUE(isNear(object("Rig").position(), object("Hero").position(), 0.01f));
}

TEST_F(CameraFollowTest, AnExtraOffsetEasesInAFifthOfTheWayAtEachPlacementAndEndsAtOnce) {
    const Vec3 base = object("Rig").position();
    rig().setCameraPositionOffsetActiveState(true, {0, 1, 0}, 0.2f);
    runFrames(1);
    // A fifth of what is left is added each time: 0.2 of the metre first, then 0.2 + 0.2 * 0.8 =
    // 0.36.
    EXPECT_NEAR(object("Rig").position().y - base.y, 0.2f, 0.01f);
    runFrames(1);
    EXPECT_NEAR(object("Rig").position().y - base.y, 0.36f, 0.01f);

    // The same 0.2 is passed, yet the offset is gone after one frame: the speed counts for easing
    // in and not for ending.
    rig().setCameraPositionOffsetActiveState(false, {}, 0.2f);
    runFrames(1);
    EXPECT_FALSE(rig().cameraPositionOffsetActive);
    EXPECT_TRUE(isNear(object("Rig").position(), base, 0.01f));
}

TEST_F(CameraFollowTest, SmoothFollowLagsInThirdPersonButNotInFirstPerson) {
    rig().useSmoothCameraFollow = true;
    rig().smoothCameraFollowSpeed = 0.3f;
    rig().smoothCameraFollowMaxDistance = 10;
    // The jump of three metres lets the lag show: after three frames the rig must have set off but
    // not yet arrived.
    hero().transform().setPosition({0, 0, 3});
    runFrames(3);
    const float lagging = object("Rig").position().z;
    EXPECT_GT(lagging, 0);
    EXPECT_LT(lagging, 2.5f);
    run(3s);
    EXPECT_NEAR(object("Rig").position().z, object("Hero").position().z, 0.05f);

    // In first person the smoothing is left out although it is still switched on, so an equal jump
    // is caught up within two frames.
    rig().changeCameraToThirdOrFirstView(true);
    hero().transform().setPosition({0, 0, 6});
    runFrames(2);
    EXPECT_NEAR(object("Rig").position().z, object("Hero").position().z, 0.05f);
}

TEST_F(CameraFollowTest, TheUpdatePassFlagsChooseWhereThePlacementRuns) {
    rig().setUpdatePlayerCameraPositionOnFixedUpdateActiveState(true);
    // Both passes are asked for. The check without physics steps shows that the fixed one then
    // takes precedence, as the late one does not place the rig.
    rig().setUpdatePlayerCameraPositionOnLateUpdateActiveState(true);
    hero().transform().setPosition({1, 0, 0});
    runFrames(2);
    EXPECT_TRUE(isNear(object("Rig").position(), object("Hero").position(), 0.01f));
    // Without physics steps only the pass of the physics step would place it: the rig stays.
    Time::setPhysicsStep(0);
    hero().transform().setPosition({4, 0, 0});
    runFrames(2);
    EXPECT_LT(object("Rig").position().x, 2);
    rig().setUpdatePlayerCameraPositionOnFixedUpdateActiveState(false);
    runFrames(1);
    EXPECT_NEAR(object("Rig").position().x, object("Hero").position().x, 0.01f);
    // The step length belongs to Time and not to the rig, so it is put back to the fixture's
    // value.
    Time::setPhysicsStep(frame);
}

class CameraNoiseTest : public CameraRigTest {
protected:
    CameraNoiseTest() { runFrames(2); }
};

TEST_F(CameraNoiseTest, AShotKicksTheYawAndPitchInThatPhysicsStep) {
    rig().setShotCameraNoise({1, 0.5f});
    const float yaw = object("Rig").eulerAngles().y;
    runFrames(1);
    // Each unit of noise makes five degrees: 1 turns the yaw by 5, and 0.5 takes the pitch angle
    // down by 2.5.
    EXPECT_NEAR(object("Rig").eulerAngles().y - yaw, 5, 0.01f);
    EXPECT_NEAR(rig().lookAngle.y, -2.5f, 0.01f);
    // The flag drops in the same step, so that one shot gives one kick.
    EXPECT_FALSE(rig().addNoiseToCamera);
}

TEST_F(CameraNoiseTest, NamedNoiseWobblesTheCameraAndTheLastStateOfANameWins) {
    // Two states share the name, and just the second sets a roughness of 2, which tells below that
    // it was the one taken.
    rig().cameraNoiseStateList.add(cameraNoiseState{.Name = "Drunk", .noiseAmount = {1, 1}, .noiseSpeed = {1, 1}});
    rig().cameraNoiseStateList.add(
        cameraNoiseState{.Name = "Drunk", .noiseAmount = {40, 40}, .noiseSpeed = {10, 10}, .roughness = 2});
    rig().setCameraNoiseState("Drunk");
    EXPECT_TRUE(rig().cameraNoiseActive);
    EXPECT_EQ(rig().currentCameraNoiseState.roughness, 2);
    // The noise starts from a tick between -100 and 100, so the angle after a second is not fixed
    // and the test asks merely that it has left 0.
    EXPECT_GE(rig().tick, -100);
    EXPECT_LT(rig().tick, 100);
    run(1s);
    EXPECT_NE(rig().lookAngle.y, 0);

    rig().disableCameraNoiseState();
    EXPECT_FALSE(rig().cameraNoiseActive);
}

TEST_F(CameraNoiseTest, AShakeIsIgnoredInAStateThatSaysSoAndStopsAlways) {
    rig().setShakeCameraState(true, "Sprint Shake");
    EXPECT_TRUE(rig().isCameraShaking());
    EXPECT_EQ(rig().currentCameraShakeStateName, "Sprint Shake");
    rig().setShakeCameraState(false, "");
    EXPECT_FALSE(rig().isCameraShaking());

    rig().playerCameraStates[0].ignoreCameraShakeOnRunState = true;
    // Set again after the list entry was changed, so that the current state carries the flag when
    // the shake is asked for.
    rig().setCameraState("Third Person");
    runFrames(1);
    rig().startShakeCamera();
    EXPECT_FALSE(rig().isCameraShaking());
}

TEST_F(CameraNoiseTest, OnTouchControlsTheDeviceTiltTurnsTheCameraWhileAiming) {
    spawnFromText(R"(
objects:
  Game: {gameManager: {useTouchControls: true}}
  Bindings: {inputManager: {mainGameManager: Game}}
)");
    // The hero's input has to be pointed at the new manager, whose game manager turns touch
    // controls on; the tilt is tested under these controls.
    hero().getPlayerInput()->input = findComponent<inputManager>();
    rig().settings.useAcelerometer = true;
    hero().getPlayerInput()->rightTouchSensitivity = 2;
    InputFeed::setAcceleration({0, 0, -1});
    runFrames(1);
    ASSERT_TRUE(hero().getPlayerInput()->isUsingTouchControls());
    rig().calibrateAccelerometer();
    // Calibration takes the present reading as the resting one, which is mapped to {1, 0, 0}.
    EXPECT_TRUE(isNear(rig().getAccelerometer({0, 0, -1}), {1, 0, 0}));

    InputFeed::setAcceleration({0.3f, 0, -1});
    runFrames(1);
    const float yaw = object("Rig").eulerAngles().y;
    runFrames(5);
    EXPECT_NEAR(object("Rig").eulerAngles().y, yaw, 0.01f);  // not aiming

    hero().enableOrDisableAimingInThirdPerson(true);
    runFrames(5);
    EXPECT_GT(object("Rig").eulerAngles().y, yaw + 5);
    EXPECT_FLOAT_EQ(rig().acelerationAxis.x, 0.3f);
}

TEST(FocusAreaTest, MovesOnlyWhenTheTargetPushesAgainstItsSides) {
    // The area stands on the target's foot at 1 - 1 = 0 and is 3 high, so its centre is at 1.5.
    // The sides lie 1 and the front and back 2 from the target's centre.
    FocusArea area(Bounds{{0, 1, 0}, {0.5f, 1, 0.5f}}, 3, 1, 1, 2, 2);
    EXPECT_EQ(area.left, -1);
    EXPECT_EQ(area.right, 1);
    EXPECT_EQ(area.bottom, 0);
    EXPECT_EQ(area.top, 3);
    EXPECT_EQ(area.front, 2);
    EXPECT_EQ(area.backward, -2);
    EXPECT_EQ(area.centre, Vec3(0, 1.5f, 0));

    // The target now spans -0.3 to 0.7 across and 0.5 to 2.5 up, still inside every side, so the
    // area rests.
    area.Update(Bounds{{0.2f, 1.5f, 0}, {0.5f, 1, 0.5f}});
    EXPECT_EQ(area.velocity, Vec3::zero);
    EXPECT_EQ(area.centre, Vec3(0, 1.5f, 0));

    // The target reaches 1.5 on the right and -2.5 at the back, half a metre past both sides, and
    // the area moves by just that much.
    area.Update(Bounds{{1, 1, -2}, {0.5f, 1, 0.5f}});
    EXPECT_EQ(area.velocity, Vec3(0.5f, 0, -0.5f));
    EXPECT_EQ(area.right, 1.5f);
    EXPECT_EQ(area.backward, -2.5f);
}

class CameraReticleTest : public CameraRigTest {
protected:
    CameraReticleTest() {
        spawnFromText(R"(
objects:
  Reticle: {}
  Crosshair: {active: false}
  Scope: {active: false}
)");
        rig().updateReticleActiveState = true;
        rig().useCameraReticleThirdPerson = true;
        rig().cameraReticle = findObject("Reticle");
        rig().customReticleInfoList.add(
            customReticleInfo{.Name = "Crosshair", .customReticleObject = findObject("Crosshair", Inactive::Include)});
        rig().customReticleInfoList.add(
            customReticleInfo{.Name = "Scope", .customReticleObject = findObject("Scope", Inactive::Include)});
        runFrames(1);
    }
    // Looks among inactive objects too, since a hidden reticle is one.
    static bool shown(const char* name) { return findObject(name, Inactive::Include)->active(); }
};

TEST_F(CameraReticleTest, TheCameraReticleStepsAsideForAnotherOne) {
    // True means that another reticle is in use, for which the camera's own one hides.
    rig().checkUpdateReticleActiveState(true);
    EXPECT_FALSE(shown("Reticle"));
    rig().checkUpdateReticleActiveState(false);
    EXPECT_TRUE(shown("Reticle"));
    rig().changeCameraToThirdOrFirstView(true);  // first person uses none
    EXPECT_FALSE(shown("Reticle"));
}

TEST_F(CameraReticleTest, CustomReticlesShowOneAtATimeAndAnUnknownNameChangesNothing) {
    rig().enableCustomReticle("Crosshair");
    EXPECT_TRUE(shown("Crosshair"));
    EXPECT_FALSE(shown("Reticle"));
    rig().enableCustomReticle("Scope");
    EXPECT_TRUE(shown("Scope"));
    EXPECT_FALSE(shown("Crosshair"));
    EXPECT_FALSE(rig().customReticleInfoList[0].isCurrentReticle);

    rig().enableCustomReticle("Nothing");
    EXPECT_TRUE(shown("Scope"));
    EXPECT_FALSE(shown("Reticle"));

    rig().disableCustomReticle("Scope");
    EXPECT_FALSE(shown("Scope"));
    // Hiding a custom reticle leaves isCurrentReticle set, so the flag does not tell whether the
    // reticle is on the screen.
    EXPECT_TRUE(rig().customReticleInfoList[1].isCurrentReticle);
    EXPECT_TRUE(shown("Reticle"));
}

}  // namespace
}  // namespace Velmora
