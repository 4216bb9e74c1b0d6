/*
 * Checks the lean in first person and the mouse wheel that moves the camera nearer or farther and
 * changes its state. The lean tests settle in first person, then read the roll of the Lean
 * transform and whether the pivot hangs below it. The distance tests turn the wheel and read the
 * depth straight after, without running a frame. Where distance bands are on, the new depth also
 * decides which band and which state become current.
 */
#include "tests/framework/Camera/CameraRig.h"

namespace Velmora {
namespace {

using namespace engine;
using ::Velmora::testing::CameraRigTest;

class CameraLeanTest : public CameraRigTest {
protected:
    CameraLeanTest() {
        runFrames(2);
        rig().changeCameraToThirdOrFirstView(true);
        run(1s);
    }
    /// The lean roll in degrees, with right negative.
    static float roll() {
        const float z = object("Lean").localEulerAngles().z;
        // Angles above 180 are brought below zero: a lean to the right that reads 340 becomes -20.
        return z > 180 ? z - 360 : z;
    }
    static bool pivotUnderLean() { return object("Pivot").parent() == Ref<Transform>(object("LeanChild")); }
};

TEST_F(CameraLeanTest, LeansToTheSideAndLessWithAWallThere) {
    rig().enableOrDisableRightLean(true);
    EXPECT_TRUE(pivotUnderLean());
    // The lean turns about a point at the authored leanHeight of 0.5.
    EXPECT_TRUE(isNear(object("Lean").localPosition(), {0, 0.5f, 0}));
    run(1.5s);
    EXPECT_NEAR(roll(), -20, 0.1f);

    // The near face of the wall is at 0.9 - 0.25 = 0.65, within the lean's ray distance of 1, so
    // the roll falls from the full 20 degrees to the 8 authored for a surface found.
    box({0.9f, 1.6f, 0}, {0.5f, 3, 3});
    run(1.5s);
    EXPECT_NEAR(roll(), -8, 0.1f);

    rig().enableOrDisableLeftLean(true);  // the wall is on the other side
    run(1.5s);
    EXPECT_NEAR(roll(), 20, 0.1f);
}

TEST_F(CameraLeanTest, ReleasingTheLeanRollsBackAndHangsThePivotUnderTheRigAgain) {
    rig().inputEnableOrDisableLeftLean(true);
    run(1s);
    rig().inputEnableOrDisableLeftLean(false);
    runFrames(2);
    // The pivot stays under the leaning transform while the roll goes back, and changes parent
    // once that is done.
    EXPECT_TRUE(pivotUnderLean());
    run(3s);
    EXPECT_NEAR(roll(), 0, 0.01f);
    EXPECT_FALSE(pivotUnderLean());
    EXPECT_EQ(object("Pivot").parent(), Ref<Transform>(object("Rig")));
}

TEST_F(CameraLeanTest, AStateWithoutLeanEndsTheLeanAndStillRollsTheCameraBack) {
    rig().enableOrDisableRightLean(true);
    run(1s);
    rig().crouch(true);  // "First Person Crouch" has no lean
    // The lean ends with the change of state, but the roll still needs time to go back, hence the
    // run before the pivot is checked.
    EXPECT_FALSE(rig().leanActive);
    run(3s);
    EXPECT_NEAR(roll(), 0, 0.01f);
    EXPECT_FALSE(pivotUnderLean());

    rig().enableOrDisableRightLean(true);  // refused here
    EXPECT_FALSE(rig().leanActive);
}

class CameraDistanceTest : public CameraRigTest {
protected:
    CameraDistanceTest() {
        runFrames(2);
        rig().moveCameraPositionWithMouseWheelActive = true;
    }
    // Negative is behind the pivot. The authored third person depth is -3, and a notch of the
    // wheel is worth 0.3.
    static float depth() { return rig().lerpState.camPositionOffset.z; }
    static void wheel(bool away, int steps = 1) {
        for (int step = 0; step < steps; step++) rig().inputMoveCameraCloserOrFartherFromPlayer(away);
    }
};

TEST_F(CameraDistanceTest, SlidesBetweenTheAuthoredAndTheExtraDistanceAndSwitchesToFirstPersonUpClose) {
    // Five notches would reach -4.5, but the way out ends at -4.
    wheel(true, 5);
    EXPECT_FLOAT_EQ(depth(), -4);
    wheel(false);
    EXPECT_FLOAT_EQ(depth(), -3);  // the authored depth is the first stop going in
    // Nine notches of 0.3 lead from -3 to -0.3, the last depth in third person. One more would
    // reach 0 and changes to first person instead.
    wheel(false, 9);
    EXPECT_NEAR(depth(), -0.3f, 1e-4f);
    EXPECT_FALSE(rig().isFirstPersonActive());
    wheel(false);
    EXPECT_TRUE(rig().isFirstPersonActive());
    EXPECT_EQ(rig().currentStateName, "First Person");

    wheel(true);
    EXPECT_FALSE(rig().isFirstPersonActive());
    // Coming out of first person starts at the authored depth again and not at the -0.3 where
    // third person was left.
    EXPECT_FLOAT_EQ(depth(), -3);

    rig().reverseMouseWheelDirectionEnabled = true;
    wheel(false);
    EXPECT_FLOAT_EQ(depth(), -3.3f);
}

TEST_F(CameraDistanceTest, WalksThroughDistanceBandsAndTheirStates) {
    rig().useCameraMouseWheelStates = true;
    rig().playerCameraStates.add(cameraStateInfo{
        .Name = "Far", .camPositionOffset = {0, 0.5f, -3.6f}, .originalCamPositionOffset = {0, 0.5f, -3.6f}});
    // The band that holds the present depth of 3 is marked current by hand, to agree with the
    // state the rig is in.
    rig().cameraMouseWheelStatesList.add(
        cameraMouseWheelStates{.Name = "Third Person", .cameraDistanceRange = {0, 3.2f}, .isCurrentCameraState = true});
    rig().cameraMouseWheelStatesList.add(cameraMouseWheelStates{
        .Name = "Far", .cameraDistanceRange = {3.2f, 5}, .changeCameraFromAboveStateWithName = true});
    wheel(true);  // 3.3 lies in the far band, which brings its own distance
    EXPECT_EQ(rig().currentStateName, "Far");
    EXPECT_FLOAT_EQ(depth(), -3.6f);
    EXPECT_EQ(rig().currentMouseWheelStateIndex, 1);
    EXPECT_TRUE(rig().cameraMouseWheelStatesList[1].isCurrentCameraState);
    EXPECT_FALSE(rig().cameraMouseWheelStatesList[0].isCurrentCameraState);
    wheel(true);
    // One notch on from the -3.6 that the state brought, and still between 3.2 and 5, so the band
    // stays.
    EXPECT_FLOAT_EQ(depth(), -3.9f);
    EXPECT_EQ(rig().currentMouseWheelStateIndex, 1);
}

TEST_F(CameraDistanceTest, TheLastBandHasNoNextBandToChangeToNorTheFirstAPreviousOne) {
    rig().useCameraMouseWheelStates = true;
    // The single band is the first and the last at once, so neither direction has a neighbour to
    // change to.
    for (const bool toAbove : {false, true}) {
        SCOPED_TRACE(toAbove ? "previous" : "next");
        // Also puts the depth back to -3, from which each pass expects one notch to lead to -3.3.
        rig().setCameraState("Third Person");
        rig().cameraMouseWheelStatesList.clear();
        rig().cameraMouseWheelStatesList.add(cameraMouseWheelStates{.Name = "Third Person",
                                                                    .cameraDistanceRange = {2, 5},
                                                                    .changeCameraIfDistanceChanged = true,
                                                                    .minCameraDistanceToChange = 2,
                                                                    .changeToAboveCameraState = toAbove,
                                                                    .isCurrentCameraState = true});
        wheel(true);
        EXPECT_FLOAT_EQ(depth(), -3.3f);
        EXPECT_TRUE(rig().cameraMouseWheelStatesList[0].isCurrentCameraState);
        EXPECT_EQ(rig().currentStateName, "Third Person");
    }
}

TEST_F(CameraDistanceTest, AFirstPersonBandIsRefusedWhileTheViewChangeIsPaused) {
    rig().useCameraMouseWheelStates = true;
    rig().setPausePlayerCameraViewChangeState(true);
    rig().cameraMouseWheelStatesList.add(cameraMouseWheelStates{.Name = "First Person",
                                                                .cameraDistanceRange = {0, 2.8f},
                                                                .changeCameraFromBelowStateWithName = true,
                                                                .isFirstPerson = true});
    // One notch in makes 2.7, inside the first person band that ends at 2.8, so the pause alone
    // keeps the state.
    wheel(false);
    EXPECT_FALSE(rig().updateCurrentMousWheelCameraState(0));
    EXPECT_EQ(rig().currentStateName, "Third Person");
}

}  // namespace
}  // namespace Velmora
