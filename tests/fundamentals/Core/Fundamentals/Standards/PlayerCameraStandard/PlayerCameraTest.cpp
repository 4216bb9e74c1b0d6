/*
 * Checks the player camera: how steering turns the view and autofollow brings it back, how walls
 * and aim are worked out, how view modes are chosen, and how control passes to a vehicle. Tests
 * write ViewDelta or change the rig's Mode, let frames run, and read LookRotation, LookPosition
 * and CameraPosition, which the camera writes back to the avatar. The walker starts at the origin
 * with its head 1.5 up and looks along +z, and the expected numbers rest on that.
 */
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "fundamentals/Core/Fundamentals/Standards/PlayerCameraStandard/CameraMovementController.h"
#include "fundamentals/Core/Fundamentals/Standards/PlayerCameraStandard/CameraViewConfiguration.h"
#include "fundamentals/Core/Fundamentals/Standards/PlayerCameraStandard/CameraViewController.h"
#include "fundamentals/Core/Fundamentals/Standards/PlayerCameraStandard/PlayerCameraController.h"
#include "tests/fundamentals/Core/Fundamentals/Standards/StandardsTest.h"

namespace Fundamentals {
namespace {

using namespace engine;

class PlayerCameraTest : public StandardsTest {
protected:
    void SetUp() override {
        // The view is steered by hand here, so no layout may feed it.
        ContentFiles::provide("test/bare.yaml", "{}");
        walker = spawnWalker("layout: test/bare.yaml");
        rig = walker->transform().find("Rig")->getComponent<CameraViewController>();
        runFrames();
    }

    /// Turns the view by this much in each frame, as the layout would.
    void steer(Vec2 degrees, int frames = 1) const {
        for (int frame = 0; frame < frames; ++frame) {
            // Written again before each frame and cleared after the last, so that frames run later
            // by a test do not go on turning the view.
            walker->input("ViewDelta").Direction = degrees;
            runFrames();
        }
        walker->input("ViewDelta").Direction = {};
    }
    Vec3 view() const { return walker->LookRotation * Vec3::forward; }
    // Measured from the head of an avatar standing at the origin, so it holds only while the
    // walker has not moved.
    float cameraDistance() const { return distance(rig->transform().position(), Vec3(0, 1.5f, 0)); }

    Ref<AvatarOverallInput> walker;
    Ref<CameraViewController> rig;
};

TEST_F(PlayerCameraTest, PitchStopsAtItsLimitWhileYawWrapsFreely) {
    // Three times 30 would be 90, but pitch stops at 70. The yaw below adds up to 400 and wraps to
    // 40, leaving the pitch as it was.
    steer({0, 30}, 3);
    EXPECT_NEAR(walker->LookRotation.eulerAngles().x, 70, 0.01f);

    steer({100, 0}, 4);
    EXPECT_NEAR(walker->LookRotation.eulerAngles().y, 40, 0.01f);
    EXPECT_NEAR(walker->LookRotation.eulerAngles().x, 70, 0.01f);
}

TEST_F(PlayerCameraTest, WithoutAnUpAxisTheViewTurnsFreelyAboutItsOwnAxes) {
    rig->Mode.OriginUpSource = UpAxisSource::NegativePhysicsGravity;
    // With no gravity there is no up direction to measure pitch against, so the limit of 70 falls
    // away and four steps of 30 reach the full 120.
    Physics::setGravity({});
    steer({0, 30}, 4);
    EXPECT_TRUE(isNear(view(), Quat::euler(120, 0, 0) * Vec3::forward));
}

TEST_F(PlayerCameraTest, TheViewLimitsAreThoseOfTheStaticMaths) {
    // The input's x turns the yaw, which is the y of the angles, and its y turns the pitch, which
    // is their x. In the last case a yaw of -50 stops at -30, written as 330, and a pitch of -10
    // is written as 350. Limits of -180 and 180 leave the yaw free, so 170 + 20 passes on to 190.
    const struct {
        Quat start;
        Vec2 input;
        Vec2 xLimit;
        Vec2 yLimit;
        Vec3 angles;
    } cases[] = {
        {Quat::identity, {10, 80}, {-180, 180}, {-70, 70}, {70, 10, 0}},
        {Quat::euler(0, 170, 0), {20, 0}, {-180, 180}, {-70, 70}, {0, 190, 0}},
        {Quat::identity, {-50, -10}, {-30, 30}, {-70, 70}, {350, 330, 0}},
    };
    for (const auto& [start, input, xLimit, yLimit, angles] : cases) {
        // A copy, because UpdateViewAngles changes the rotation it is given.
        Quat view = start;
        CameraViewController::UpdateViewAngles(view, input, true, xLimit, yLimit);
        EXPECT_TRUE(isNear(view * Vec3::forward, Quat::euler(angles) * Vec3::forward, 1e-3f))
            << input.x << ", " << input.y;
    }
}

TEST_F(PlayerCameraTest, AfterTheTimeoutTheViewEasesBackUnlessThePlayerSteersAgain) {
    rig->Mode.Autofollow = AutofollowMode::ZeroRotation;
    rig->Mode.AutofollowLerp = 0.2f;
    rig->Mode.AutofollowTimeout = 1;
    const auto yaw = [this] { return walker->LookRotation.eulerAngles().y; };
    steer({45, 0});
    run(0.8s);
    steer({0.05f, 0});
    EXPECT_NEAR(yaw(), 45.05f, 0.01f);
    // 0.8 s and 0.3 s make 1.1 s since the large turn, just past the timeout of 1 s. Had the step
    // of 0.05 restarted the countdown, the yaw would still be at 45.05.
    run(0.3s);
    const float eased = yaw();
    EXPECT_LT(eased, 45) << "small steering does not restart the countdown";

    steer({0, 0.2f});
    EXPECT_NEAR(walker->LookRotation.eulerAngles().x, 0, 0.01f) << "the first steering frame only restarts it";
    // Only 0.9 s of the new second have passed, so the yaw has to stand still; the further second
    // below lets it ease all the way to the front.
    run(0.9s);
    EXPECT_NEAR(yaw(), eased, 0.01f);
    run(1s);
    EXPECT_TRUE(isNear(view(), Vec3::forward, 1e-3f));
}

TEST_F(PlayerCameraTest, AvatarVelocitySwingsTheViewBehindTheWayOfTravel) {
    rig->Mode.Autofollow = AutofollowMode::AvatarVelocity;
    rig->Mode.AutofollowLerp = 0.3f;
    rig->Mode.AutofollowTimeout = 0;
    // The countdown began at the default timeout of 3 s.
    for (int frame = 0; frame < 240; ++frame) {
        // World space keeps the travel along +x whichever way the walker is turned.
        walker->transform().translate({0.2f, 0, 0}, Space::World);
        runFrames();
    }
    EXPECT_TRUE(isNear(view(), Vec3::right, 1e-3f));
}

TEST_F(PlayerCameraTest, TrackingTheParentTurnsTheViewWithATurningPlatformButNotWithANewParent) {
    rig->Mode.OriginForwardSource = ForwardAxisSource::TrackParentDelta;
    // The platform starts at 30 degrees rather than 0, so a view that took on the parent's
    // rotation as a whole would jump here. Only the later change counts: from 30 to 120 is a turn
    // of 90.
    const Ref<SceneObject> turntable = spawnFromText("{rotation: [0, 30, 0]}");
    walker->transform().setParent(turntable->transform());
    runFrames();
    EXPECT_TRUE(isNear(view(), Vec3::forward)) << "no jump on the new parent";

    turntable->transform().setRotation(Quat::euler(0, 120, 0));
    runFrames();
    EXPECT_TRUE(isNear(view(), Quat::euler(0, 90, 0) * Vec3::forward));
}

TEST_F(PlayerCameraTest, AWallPullsTheCameraInAtOnceAndItEasesBackOut) {
    // Gives the camera time to settle at its full distance before the wall appears.
    run(1s);
    EXPECT_NEAR(cameraDistance(), 4, 0.01f);
    EXPECT_TRUE(isNear(walker->CameraPosition, {0, 1.5f, -4}));

    const Ref<SceneObject> wall = spawnFromText("{position: [0, 1.5, -2], scale: [4, 4, 0.2], BoxCollider: }");
    runFrames();
    // The wall's near face is at 2 - 0.1 = 1.9 from the head; taking off a radius of 0.1 twice
    // leaves 1.7.
    EXPECT_NEAR(cameraDistance(), 1.7f, 0.01f) << "the cast sphere's radius is kept twice";

    destroyNow(wall);
    runFrames();
    // From 1.7 towards 4, half of the gap is 1.15, which gives 2.85 after one frame.
    EXPECT_NEAR(cameraDistance(), 2.85f, 0.01f) << "half of the way back out";
}

TEST_F(PlayerCameraTest, TheAimStopsAtWhatTheViewMeetsButLooksThroughTheAvatar) {
    EXPECT_TRUE(isNear(walker->LookPosition, {0, 1.5f, 50}));
    spawnFromText("{position: [0, 1.5, 10], scale: [4, 4, 0.2], BoxCollider: }");
    // The trigger stands nearer than the wall but must not stop the aim, which goes on to the
    // wall's face at 10 - 0.1 = 9.9.
    spawnFromText("{position: [0, 1.5, 5], scale: [4, 4, 0.2], BoxCollider: {trigger: true}}");
    runFrames();
    EXPECT_TRUE(isNear(walker->LookPosition, {0, 1.5f, 9.9f}));
}

TEST_F(PlayerCameraTest, OffsetsMoveTheRigAndFadeAndTheFieldOfViewEasesToTheMode) {
    rig->Mode.FOV = 90;
    rig->Mode.FOVLerp = 0.5f;
    rig->FOVOffset = 10;
    const Ref<Camera> eye = rig->transform().find("Eye")->getComponent<Camera>();
    runFrames();
    // The offset is added to the mode's angle before easing: the goal is 90 + 10 = 100, and 80
    // lies half way to it from 60. The offset itself fades from 10 to 7 in the same frame.
    EXPECT_FLOAT_EQ(eye->fieldOfView, 80);
    EXPECT_FLOAT_EQ(rig->FOVOffset, 7);
}

TEST_F(PlayerCameraTest, CyclingSkipsModesOutsideTheCycleAndWraps) {
    auto& modes = *walker->getComponent<CameraViewConfiguration>();
    const Ref<Transform> head = walker->transform().find("Head");
    // The key is a plain char pointer, so it is wrapped in a string_view to compare the text and
    // not the address. Map goes between Aim and Close, so cycling has to step over it.
    for (const char* key : {"Aim", "Map", "Close"})
        modes.Configurations.add({{key, {.IsInSelectionCycle = std::string_view(key) != "Map", .Origin = head}}});
    List<std::string> seen;
    for (int turn = 0; turn < 4; ++turn) {
        modes.SelectInCycle(true);
        seen.add(modes.activeMode());
    }
    modes.SelectInCycle(false);
    seen.add(modes.activeMode());
    EXPECT_EQ(seen, (List<std::string>{"Aim", "Close", "Orbit", "Aim", "Orbit"}));

    // Stepping on from Map gives Aim, which follows Orbit, the mode in use before Map, and not
    // Close, which follows Map in the list.
    modes.setActiveMode("Map");
    modes.SelectInCycle(true);
    EXPECT_EQ(modes.activeMode(), "Aim");
    modes.setActiveMode("Map");
    // Goes back to Aim, the mode in use before Map, without stepping on to the next.
    modes.ReturnToCycle();
    EXPECT_EQ(modes.activeMode(), "Aim");
}

TEST_F(PlayerCameraTest, AnUnknownModeKeepsAValidOneAndTheCameraTakesItsSettings) {
    auto& modes = *walker->getComponent<CameraViewConfiguration>();
    modes.Configurations.add({{"Far", {.Origin = walker->transform().find("Head"), .Distance = 9}}});
    modes.setActiveMode("Far");
    EXPECT_FLOAT_EQ(rig->Mode.Distance, 9);
    modes.setActiveMode("Nowhere");
    EXPECT_EQ(modes.activeMode(), "Far");

    // Takes out Far, the mode in use, which stands second after Orbit. With neither the asked nor
    // the current name valid, the choice falls to Orbit and its distance of 4.
    modes.Configurations.removeAt(1);
    modes.setActiveMode("Nowhere");
    EXPECT_EQ(modes.activeMode(), "Orbit");
    EXPECT_FLOAT_EQ(rig->Mode.Distance, 4);
}

TEST_F(PlayerCameraTest, ACameraThatEntersAVehicleHandsControlToIt) {
    ContentFiles::provide("test/carLayout.yaml", "children: {Throttle: }");
    const Ref<AvatarOverallInput> car = spawnFromText(R"(
position: [10, 0, 0]
AvatarOverallInput: {AvatarLayoutPrefab: test/carLayout.yaml, Inputs: [{key: ViewDelta, value: {Type: Direction}}]}
CameraViewConfiguration: {Configurations: [{key: Orbit, value: {Origin: ., Distance: 6}}, {key: Aim, value: {Origin: .}}]}
CameraCollisionController:
)")
                                            ->getComponent<AvatarOverallInput>();
    List<std::string> heard;
    const Connection exit = walker->OnPlayerExit.connect([&] { heard.add("walker exit"); });
    const Connection enter = car->OnPlayerEnter.connect([&] { heard.add("car enter"); });
    const auto& rigCamera = *rig->getComponent<PlayerCameraController>();
    ASSERT_EQ(rigCamera.ControllableAvatar(), walker);
    EXPECT_TRUE(walker->HasPlayer());

    // The handover happens within this call: the old avatar's exit is raised before the new one's
    // enter, and the rig already has the car's Orbit distance of 6 before a frame has run.
    walker->transform().setParent(car->transform());
    EXPECT_EQ(heard, (List<std::string>{"walker exit", "car enter"}));
    EXPECT_EQ(rigCamera.ControllableAvatar(), car);
    EXPECT_FLOAT_EQ(rig->Mode.Distance, 6) << "the mode of the same name";
    runFrames();
    EXPECT_FALSE(walker->transform().findDescendant("Jump"));
    // The car's layout is set up below the camera rig and not below the car.
    EXPECT_TRUE(rig->transform().findDescendant("Throttle"));
}

TEST_F(PlayerCameraTest, AFreeCameraFliesLevelOrAlongItsOwnAxes) {
    const Ref<SceneObject> flyer = spawnFromText(R"(
rotation: [90, 0, 0]
AvatarOverallInput:
  AvatarLayoutPrefab: test/bare.yaml
  Inputs: [{key: CameraHorizontal, value: {Type: Direction}}, {key: CameraRise}, {key: CameraDescend}]
CameraMovementController:
)");
    auto& input = *flyer->getComponent<AvatarOverallInput>();
    auto& mover = *flyer->getComponent<CameraMovementController>();
    input.input("CameraHorizontal").Direction = {0, 1};
    runFrames();
    // Pitched by 90 degrees, the flyer faces straight down, so moving forward along its own axes
    // lowers it by 0.1 in one frame.
    EXPECT_TRUE(isNear(flyer->transform().position(), {0, -0.1f, 0}));

    // After the toggle, forward is kept level despite the pitch of 30. CameraHorizontal still
    // holds (0, 1) from above.
    mover.ToggleMotionType();
    mover.transform().setPosition({});
    mover.transform().setRotation(Quat::euler(30, 0, 0));
    input.input("CameraRise").setIsPressed(true);
    // With both buttons down, rising wins. Up and forward together are scaled to the same step of
    // 0.1, which leaves about 0.0707 on each axis.
    input.input("CameraDescend").setIsPressed(true);
    runFrames();
    EXPECT_TRUE(isNear(flyer->transform().position(), Vec3(0, 0.1f, 0.1f) / std::sqrt(2.0f)));
}

}  // namespace
}  // namespace Fundamentals
