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
    EXPECT_EQ(system.camera1->depth, 1);
    EXPECT_EQ(system.camera2->depth, 0);
    EXPECT_EQ(timesLogged("Setting dynamic split camera state as True"), 1);
}

TEST_F(DynamicSplitScreenTest, SplitsBeyondTheDistanceAndPushesEachRigAtMostHalfOfItTowardsTheOther) {
    placePlayers({0, 0, 0}, {4.9f, 0, 0});
    EXPECT_FALSE(divider->active());
    EXPECT_TRUE(rig1.followingMultipleTargets);

    placePlayers({0, 0, 0}, {5.1f, 0, 0});
    EXPECT_TRUE(divider->active());
    EXPECT_TRUE(system.camera2->enabled());
    EXPECT_FALSE(rig1.followingMultipleTargets);
    EXPECT_TRUE(isNear(rig1.extraPositionOffset, {2.5f, 0, 0}));
    EXPECT_TRUE(isNear(rig2.extraPositionOffset, {5.1f - 2.5f, 0, 0}));

    placePlayers({0, 0, 0}, {30, 0, 0});
    EXPECT_TRUE(isNear(rig1.extraPositionOffset, {2.5f, 0, 0}));
    EXPECT_TRUE(isNear(rig2.extraPositionOffset, {27.5f, 0, 0}));

    placePlayers({0, 0, 0}, {3, 0, 0});
    EXPECT_FALSE(divider->active());
    EXPECT_FALSE(system.camera2->enabled());
    EXPECT_TRUE(rig1.followingMultipleTargets);
    EXPECT_TRUE(isNear(rig2.extraPositionOffset, Vec3::zero));
}

TEST_F(DynamicSplitScreenTest, TheDividerFollowsTheDirectionOnTheGroundAndKeepsItWhenThePlayersMeet) {
    system.usingTopDownView = true;
    placePlayers({0, 0, 10}, {0, 0, 0});
    EXPECT_NEAR(system.currentScreenRotation, 0, 1e-3f);
    placePlayers({10, 0, 0}, {0, 0, 0});
    EXPECT_NEAR(system.currentScreenRotation, -90, 1e-3f);
    run(2s);
    EXPECT_NEAR(divider->transform().localEulerAngles().z, 270, 0.5f);

    placePlayers({3, 0, 3}, {3, 0, 3});
    EXPECT_NEAR(system.currentScreenRotation, -90, 1e-3f);
    EXPECT_NEAR(divider->transform().localEulerAngles().z, 270, 0.5f);
}

TEST_F(DynamicSplitScreenTest, ClearingTheSwitchAloneJoinsTheRigsButTheSetterLeavesThemAsTheyWere) {
    placePlayers({0, 0, 0}, {20, 0, 0});
    system.dynamicSplitScreenActive = false;
    run(0.05s);
    EXPECT_TRUE(rig1.followingMultipleTargets);
    EXPECT_TRUE(isNear(rig1.extraPositionOffset, Vec3::zero));

    system.dynamicSplitScreenActive = true;
    run(0.05s);
    ASSERT_FALSE(rig1.followingMultipleTargets);
    system.setDynamicSplitScreenActiveState(false);
    run(0.05s);
    EXPECT_FALSE(rig1.followingMultipleTargets);
    EXPECT_TRUE(isNear(rig1.extraPositionOffset, {2.5f, 0, 0}));
}

}  // namespace
}  // namespace Velmora
