/*
 * Puts two players at chosen distances and checks how the split-screen system divides the picture
 * between their rigs. Near each other, both are shown by the first camera; beyond the limit, the
 * second camera and the divider switch on, and the rigs stop following both targets and get an
 * offset of their own. The system reads the players' positions as time runs, so placePlayers moves
 * them and then lets a few steps pass. The remaining tests cover the divider's angle, the
 * viewports and the ways of switching the system off.
 */
#include "engine/Content/Content.h"
#include "engine/Rendering/Camera.h"
#include "framework/Camera/dynamicSplitScreenSystem.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Player/playerComponentsManager.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// Two players, each with a hub that names a camera rig at the origin with an engine camera, and the split-screen
/// system with its divider, bound to them as the player registry binds them.
class DynamicSplitScreenTest : public EngineTest {
protected:
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  One: {playerComponentsManager: {mainPlayerCamera: Rig1}}
  Two: {playerComponentsManager: {mainPlayerCamera: Rig2}}
  Rig1: {playerCamera: {mainCamera: Rig1/Eye}, children: {Eye: {Camera: }}}
  Rig2: {playerCamera: {mainCamera: Rig2/Eye}, children: {Eye: {Camera: }}}
  Divider: {active: false}
  Split: {dynamicSplitScreenSystem: {splitter: Divider, secondPlayerCameraCullingMask: [Default],
                                     regularCameraCullingMask: [UI]}}
)");
    dynamicSplitScreenSystem& system = *findComponent<dynamicSplitScreenSystem>();
    playerCamera& rig1 = *findObject("Rig1")->getComponent<playerCamera>();
    playerCamera& rig2 = *findObject("Rig2")->getComponent<playerCamera>();
    Ref<SceneObject> divider = system.splitter;

    DynamicSplitScreenTest() {
        system.setDynamicSplitScreenActiveState(true, findObject("One"), findObject("Two"), false);
        // Both rigs start out following the two players together, which is the joined condition
        // the system later leaves and restores.
        rig1.setFollowingMultipleTargetsState(true, false);
        rig2.setFollowingMultipleTargetsState(true, false);
        runFrames(1);
    }

    void placePlayers(Vec3 one, Vec3 two) {
        findObject("One")->transform().setPosition(one);
        findObject("Two")->transform().setPosition(two);
        run(0.05s);
    }
};

TEST_F(DynamicSplitScreenTest, BindsTheRigsCamerasAndDrawsTheFirstOverTheSecond) {
    EXPECT_EQ(system.camera1, rig1.mainCamera);
    EXPECT_EQ(system.camera2, rig2.mainCamera);
    EXPECT_EQ(system.camera2->cullingMask, LayerMask::named({"Default"}));
    // The camera with the greater depth draws later, so the first one ends up on top.
    EXPECT_EQ(system.camera1->depth, 1);
    EXPECT_EQ(system.camera2->depth, 0);
    EXPECT_EQ(timesLogged("Setting dynamic split camera state as True"), 1);
    run(0.05s);
    EXPECT_FALSE(system.camera2->enabled()) << "the players stand together, and only the first camera draws";
}

TEST_F(DynamicSplitScreenTest, SplitsBeyondTheDistanceAndPushesEachRigAtMostHalfOfItTowardsTheOther) {
    // The limit is 5: the players are still joined at 4.9 and split at 5.1.
    placePlayers({0, 0, 0}, {4.9f, 0, 0});
    EXPECT_FALSE(divider->active());
    EXPECT_TRUE(rig1.followingMultipleTargets);

    placePlayers({0, 0, 0}, {5.1f, 0, 0});
    EXPECT_TRUE(divider->active());
    EXPECT_TRUE(system.camera2->enabled());
    EXPECT_FALSE(rig1.followingMultipleTargets);
    // Each rig is pushed by at most half the limit, 2.5, towards the other player. The rigs stand
    // at the origin, so the second one's offset is its player's position less the push: 5.1 - 2.5
    // = 2.6.
    EXPECT_TRUE(isNear(rig1.extraPositionOffset, {2.5f, 0, 0}));
    EXPECT_TRUE(isNear(rig2.extraPositionOffset, {5.1f - 2.5f, 0, 0}));

    placePlayers({0, 0, 0}, {30, 0, 0});
    EXPECT_TRUE(isNear(rig1.extraPositionOffset, {2.5f, 0, 0}));
    // The push does not grow with the distance: at 30 the second rig still moves by 2.5, to 27.5.
    EXPECT_TRUE(isNear(rig2.extraPositionOffset, {27.5f, 0, 0}));

    placePlayers({0, 0, 0}, {3, 0, 0});
    EXPECT_FALSE(divider->active());
    EXPECT_FALSE(system.camera2->enabled());
    EXPECT_TRUE(rig1.followingMultipleTargets);
    EXPECT_TRUE(isNear(rig2.extraPositionOffset, Vec3::zero));
}

TEST_F(DynamicSplitScreenTest, SplitEachCameraFillsTheHalfOnItsPlayersSideAndGetsItsOwnViewportBack) {
    const Rect left{0, 0, 0.5f, 1};
    const Rect right{0.5f, 0, 0.5f, 1};
    const Rect own{0.1f, 0, 0.8f, 1};
    // An unusual viewport shows that joining restores what the camera had before the split, not
    // simply the full screen.
    system.camera1->viewport = own;

    placePlayers({0, 0, 0}, {6, 0, 0});  // The first camera looks along z: the second player is on its right.
    EXPECT_EQ(system.camera1->viewport, left);
    EXPECT_EQ(system.camera2->viewport, right);
    placePlayers({0, 0, 0}, {-6, 0, 0});
    // The halves follow the players' sides as the first camera sees them, so they swap when the
    // second player moves to the left.
    EXPECT_EQ(system.camera1->viewport, right);
    EXPECT_EQ(system.camera2->viewport, left);

    placePlayers({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(system.camera1->viewport, own);
    EXPECT_EQ(system.camera2->viewport, (Rect{0, 0, 1, 1}));
}

TEST_F(DynamicSplitScreenTest, TheDividerFollowsTheDirectionOnTheGroundAndKeepsItWhenThePlayersMeet) {
    // Seen from above, the angle comes from the x and z distance between the players. The first
    // player ahead along z gives 0, and to the right along x gives -90.
    system.usingTopDownView = true;
    placePlayers({0, 0, 10}, {0, 0, 0});
    EXPECT_NEAR(system.currentScreenRotation, 0, 1e-3f);
    placePlayers({10, 0, 0}, {0, 0, 0});
    EXPECT_NEAR(system.currentScreenRotation, -90, 1e-3f);
    // The target angle changes at once, but the divider turns towards it over time. Its -90
    // degrees are read as 270.
    run(2s);
    EXPECT_NEAR(divider->transform().localEulerAngles().z, 270, 0.5f);

    // Players on the same spot give no direction, so the last angle has to stay; otherwise the
    // divider would swing whenever they met.
    placePlayers({3, 0, 3}, {3, 0, 3});
    EXPECT_NEAR(system.currentScreenRotation, -90, 1e-3f);
    EXPECT_NEAR(divider->transform().localEulerAngles().z, 270, 0.5f);
}

TEST_F(DynamicSplitScreenTest, InASideViewTheDividerLeansWithinItsLimitsAndTheRigsRiseAndDip) {
    system.using2_5dView = true;
    system.movingOnXAxis = true;
    system.closeScreenRotationClampValues = {-60, 60};
    // The wider limits apply when the players are far apart: the last case, at 30 m, reaches -80,
    // while the first, at 6 m, is held at -60.
    system.farScreenRotationClampValues = {-80, 80};
    system.horizontaAxisOffset2_5d = 2;
    system.minHorizontalAxisDistanceToOffset2_5d = 10;
    // The rise fades with the signed distance along x, gone at 10 m; level within half a metre, both rigs rise and ease
    // down by 3 x 0.02 of it in a step; otherwise the rig of the higher player on the left (or the lower one on the
    // right) dips as far.
    const float ease = 1 - 3 * 0.02f;
    // The signed distance is the first player's x less the second's. In the second case it is 6,
    // which leaves 2 x (1 - 6 / 10) = 0.8 of the rise. In the others it is negative, so the full 2
    // applies. Across x the rigs are still pushed by 2.5, whatever the difference in height.
    const struct {
        Vec3 one, two;
        float angle;
        Vec3 rig1, rig2;
    } cases[] = {
        {{0, 0, 0}, {6, 3, 0}, -60, {2.5f, 2 * ease, 0}, {3.5f, 3 + 2 * ease, 0}},
        {{6, 0, 0}, {0, 3, 0}, 120, {3.5f, 0.8f * ease, 0}, {2.5f, 3 + 0.8f * ease, 0}},
        {{0, 3, 0}, {6, 0, 0}, -60, {2.5f, 3 - 2, 0}, {3.5f, 0 + 2, 0}},
        {{0, 0, 0}, {30, 0, 0}, -80, {2.5f, 2 * ease, 0}, {27.5f, 2 * ease, 0}},
    };
    for (const auto& c : cases) {
        placePlayers(c.one, c.two);
        EXPECT_NEAR(system.currentScreenRotation, c.angle, 1e-3f) << c.one.x << " " << c.one.y;
        EXPECT_TRUE(isNear(rig1.extraPositionOffset, c.rig1, 1e-3f)) << c.one.x << " " << c.one.y;
        EXPECT_TRUE(isNear(rig2.extraPositionOffset, c.rig2, 1e-3f)) << c.one.x << " " << c.one.y;
    }
}

TEST_F(DynamicSplitScreenTest, ClearingTheSwitchAloneJoinsTheRigsButTheSetterLeavesThemAsTheyWere) {
    placePlayers({0, 0, 0}, {20, 0, 0});
    // With the field cleared directly, the system joins the rigs itself in its next steps: they
    // follow both targets again and lose their offset.
    system.dynamicSplitScreenActive = false;
    run(0.05s);
    EXPECT_TRUE(rig1.followingMultipleTargets);
    EXPECT_TRUE(isNear(rig1.extraPositionOffset, Vec3::zero));

    system.dynamicSplitScreenActive = true;
    run(0.05s);
    ASSERT_FALSE(rig1.followingMultipleTargets);
    // The setter ends the split without that step, so the rig keeps both its offset and its
    // separate target.
    system.setDynamicSplitScreenActiveState(false);
    run(0.05s);
    EXPECT_FALSE(rig1.followingMultipleTargets);
    EXPECT_TRUE(isNear(rig1.extraPositionOffset, {2.5f, 0, 0}));
}

}  // namespace
}  // namespace Velmora
