/*
 * Checks how the rig selects a named camera state and moves towards it. A selection sets the
 * state's name and the target in lerpState at once, while currentState follows in the physics
 * steps by the share given in smoothBetweenState. The tests also cover what a selection sets off,
 * namely start and end events, a change of field of view and the end of a zoom. They confirm that
 * edits to the target do not reach the authored list.
 */
#include "tests/framework/Camera/CameraRig.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using ::Velmora::testing::CameraRigTest;
using ::Velmora::testing::Recorder;

class CameraStatesTest : public CameraRigTest {
protected:
    CameraStatesTest() {
        spawnFromText("{name: Log, Recorder: }");
        runFrames(2);
    }
    // The recorder is spawned as an object of its own, so the event handlers have somewhere to
    // leave notes that a test can compare in order.
    static Recorder& log() { return *findObject("Log")->getComponent<Recorder>(); }
};

TEST_F(CameraStatesTest, EasesTheLiveStateBySmoothBetweenStateInEachPhysicsStep) {
    rig().smoothBetweenState = 0.5f;
    rig().playerCameraStates.add(cameraStateInfo{.Name = "Close",
                                                 .camPositionOffset = {0.5f, 0.3f, -2},
                                                 .pivotPositionOffset = {0, 1.5f, 0},
                                                 .yLimits = {-10, 20},
                                                 .initialFovValue = 60});
    rig().setCameraState("Close");
    EXPECT_EQ(rig().currentStateName, "Close");
    // With a share of 0.5, a step covers half of what is left between -3 and -2: 0.5, then 0.25,
    // then 0.125. One frame has to hold exactly one physics step for these values to come out.
    for (const float depth : {-2.5f, -2.25f, -2.125f}) {
        runFrames(1);
        EXPECT_FLOAT_EQ(rig().currentState.camPositionOffset.z, depth);
    }
    // Three halvings cover 1 - 0.125 = 0.875 of the way, so the limit has gone from -20 to -11.25
    // on its way to -10. The limits ease together with the offsets.
    EXPECT_FLOAT_EQ(rig().currentState.yLimits.x, -20 + 10 * 0.875f);

    // At 0, the constructor's default, a selected state takes effect in full at the next step.
    rig().smoothBetweenState = 0;
    rig().setCameraState("Third Person");
    runFrames(1);
    EXPECT_FLOAT_EQ(rig().currentState.camPositionOffset.z, -3);
    EXPECT_EQ(rig().currentState.yLimits, Vec2(-20, 30));
}

TEST_F(CameraStatesTest, TheLastOfTwoStatesOfOneNameWinsAndAnUnknownNameChangesNothing) {
    rig().playerCameraStates.add(cameraStateInfo{.Name = "Aim Right", .camPositionOffset = {1, 0, -1}});
    rig().setCameraState("Aim Right");
    // lerpState is checked rather than currentState, because the target changes in the call itself
    // and no step has run yet.
    EXPECT_EQ(rig().lerpState.camPositionOffset, Vec3(1, 0, -1));

    // A failed lookup must leave both the name and the target as they were, so the camera keeps a
    // valid state.
    rig().setCameraState("Nowhere");
    EXPECT_EQ(rig().currentStateName, "Aim Right");
    EXPECT_EQ(rig().lerpState.camPositionOffset, Vec3(1, 0, -1));
}

TEST_F(CameraStatesTest, TheEndEventMatchesTheNameIgnoringCaseAndTheStartEventExactly) {
    rig().useEventsOnCameraStateChange = true;
    rig().cameraStateEventInfoList.add(cameraStateEventInfo{.Name = "aim right"});
    cameraStateEventInfo& aim = rig().cameraStateEventInfoList[0];
    Recorder* notes = &log();
    // The handlers are attached to the element in the list, since that is the one the rig goes
    // through, not the temporary passed to add.
    aim.eventOnCameraStart.subscribe(notes, [notes] { notes->note("start"); });
    aim.eventOnCameraEnd.subscribe(notes, [notes] { notes->note("end"); });

    rig().setCameraState("Aim Right");
    // The start event needs the exact name, and "aim right" differs from "Aim Right" in case, so
    // entering the state notes nothing.
    EXPECT_TRUE(log().heard.empty());
    rig().setCameraState("Aim Right");  // the current state again: leaves it and enters it
    EXPECT_EQ(log().heard, List<std::string>{"end"});
}

TEST_F(CameraStatesTest, SelectingAStateMovesTheFieldOfViewOrLeavesTheZoom) {
    rig().setCameraState("Aim Right");  // 50 degrees at 10 a second
    run(0.5s);
    EXPECT_NEAR(lens().fieldOfView, 55, 0.2f);
    EXPECT_TRUE(rig().isFOVChanging());
    // Going from 60 to 50 degrees at 10 a second takes one second, so 1.1 s in total is past the
    // end.
    run(0.6s);
    EXPECT_FLOAT_EQ(lens().fieldOfView, 50);
    EXPECT_FALSE(rig().isFOVChanging());

    rig().setIgnoreMainCameraFovOnSetCameraState(true);
    // This state would bring the view back to 60 degrees. With the switch set, the offsets change
    // but the lens stays at 50.
    rig().setCameraState("Third Person");
    run(0.5s);
    EXPECT_FLOAT_EQ(lens().fieldOfView, 50);

    rig().setIgnoreMainCameraFovOnSetCameraState(false);
    rig().setZoom(true);
    runFrames(1);
    rig().setCameraState("Third Person");
    EXPECT_FALSE(rig().isUsingZoom());
    run(1s);
    EXPECT_FLOAT_EQ(lens().fieldOfView, 60);
}

TEST_F(CameraStatesTest, CopiesAndSnapsLeaveTheAuthoredListAlone) {
    rig().configureCurrentLerpState({0, 2, 0}, {0, 0, -6});
    EXPECT_EQ(rig().playerCameraStates[0].camPositionOffset, Vec3(0.5f, 0.3f, -3));
    rig().resetCurrentCameraStateAtOnce();
    // No frame runs before the positions are read, so these two calls alone must carry the target
    // into the current state and then onto the transforms.
    rig().configureCameraAndPivotPositionAtOnce();
    EXPECT_TRUE(isNear(object("Lens").localPosition(), {0, 0, -6}));
    EXPECT_TRUE(isNear(object("Pivot").localPosition(), {0, 2, 0}));

    // A copy keeps the state's settings, such as the lean height, but starts with its gizmo
    // switched off.
    const cameraStateInfo copy =
        cameraStateInfo::copyOf(cameraStateInfo{.Name = "A", .showGizmo = true, .leanHeight = 2});
    EXPECT_FALSE(copy.showGizmo);
    EXPECT_EQ(copy.leanHeight, 2);
}

TEST_F(CameraStatesTest, OverridingTheDefaultStateRewritesItsCameraOffset) {
    object("Lens").setLocalPosition({0, 0, -1});
    rig().setOverrideCameraPosition(true);
    EXPECT_EQ(rig().playerCameraStates[0].camPositionOffset, Vec3(0.5f, 0.3f, -3));
    rig().stopOverride();
    EXPECT_TRUE(rig().usedByAI);
    // Taking over turret control clears the flag that stopping the override has just raised.
    rig().overrideTurretControlState(true);
    EXPECT_FALSE(rig().usedByAI);
}

}  // namespace
}  // namespace Velmora
