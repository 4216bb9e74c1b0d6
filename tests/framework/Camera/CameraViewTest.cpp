/*
 * Exercises the rig's view changes: first and third person, crouching, aiming to either side,
 * zooming and widening the view. The state name results from several conditions together, some
 * kept by the rig and some by the hero, so the tests set the hero's aiming flags as well as
 * calling the rig. Names change within the call, while the field of view moves over time and is
 * read after a run. Several tests check that one mode ends or blocks another.
 */
#include "tests/framework/Camera/CameraRig.h"

namespace Velmora {
namespace {

using namespace engine;
using ::Velmora::testing::CameraRigTest;

class CameraViewTest : public CameraRigTest {
protected:
    CameraViewTest() { runFrames(2); }
};

TEST_F(CameraViewTest, SwitchesToFirstPersonAndBackWithTheCrouchVariants) {
    rig().changeCameraToThirdOrFirstView(true);
    EXPECT_TRUE(rig().isFirstPersonActive());
    EXPECT_EQ(rig().currentStateName, "First Person");
    EXPECT_TRUE(hero().isPlayerOnFirstPerson());
    // The argument names the wanted view and is no toggle, so a repeated request must not flip
    // back to third person.
    rig().changeCameraToThirdOrFirstView(true);  // already there
    EXPECT_TRUE(rig().isFirstPersonActive());

    rig().crouch(true);
    EXPECT_EQ(rig().currentStateName, "First Person Crouch");
    rig().crouch(false);
    EXPECT_EQ(rig().currentStateName, "First Person");

    rig().crouch(true);
    // The view changes while the character is still crouching, and the crouch carries over: the
    // rig picks the third person crouch state, not the standing one.
    rig().changeCameraToThirdOrFirstView(false);
    EXPECT_EQ(rig().currentStateName, "Third Person Crouch");
    EXPECT_FALSE(hero().isPlayerOnFirstPerson());
    run(1s);
    EXPECT_TRUE(isNear(object("Lens").localPosition(), {0.5f, 0.2f, -2.5f}, 0.01f));
}

TEST_F(CameraViewTest, TheViewInputFlipsTheAimSideWhileAimingInThirdPerson) {
    hero().enableOrDisableAimingInThirdPerson(true);
    rig().activateAiming();
    EXPECT_EQ(rig().currentStateName, "Aim Right");

    // The same input has two meanings. While the hero aims in third person it swaps the aim side
    // and leaves the view alone; once the aiming is over, it changes the view.
    rig().inputChangeCameraView();
    EXPECT_FALSE(rig().isFirstPersonActive());
    EXPECT_EQ(rig().currentStateName, "Aim Left");
    EXPECT_EQ(rig().aimSide, playerCamera::sideToAim::Left);

    hero().enableOrDisableAimingInThirdPerson(false);
    rig().deactivateAiming();
    EXPECT_EQ(rig().currentStateName, "Third Person");
    rig().inputChangeCameraView();
    EXPECT_TRUE(rig().isFirstPersonActive());

    // With view changes disabled, the input is ignored and the rig stays in first person.
    rig().enableOrDisableChangeCameraView(false);
    rig().inputChangeCameraView();
    EXPECT_TRUE(rig().isFirstPersonActive());
}

TEST_F(CameraViewTest, CustomAimStatesFallBackToTheDefaultNames) {
    rig().setUseCustomThirdPersonAimActiveState(true, "", "");
    EXPECT_EQ(rig().customDefaultThirdPersonAimRightStateName, "Aim Right");
    EXPECT_EQ(rig().customDefaultThirdPersonAimLeftStateName, "Aim Left");
    // The right-hand slot gets the name of the left state. Aiming starts on the right, so ending
    // up in "Aim Left" proves that the custom name was used.
    rig().setUseCustomThirdPersonAimActiveState(true, "Aim Left", "");
    rig().activateAiming();
    EXPECT_EQ(rig().currentStateName, "Aim Left");

    // A change of view clears the custom aim unless it is paused.
    rig().changeCameraView();
    EXPECT_FALSE(rig().useCustomThirdPersonAimActive);
}

TEST_F(CameraViewTest, ZoomingNarrowsTheViewAndSlowsTheTurnUntilZoomingOut) {
    rig().setZoom(true);
    // Zooming halves the turn speed from 5 to 2.5, and zooming out has to restore it.
    EXPECT_FLOAT_EQ(rig().thirdPersonVerticalRotationSpeed, 2.5f);
    EXPECT_FLOAT_EQ(rig().currentHorizontalRotationSpeed, 2.5f);
    run(0.2s);
    // The change takes its first step when it starts.
    EXPECT_NEAR(lens().fieldOfView, 60 - 120 * (0.2f + frame), 0.5f);
    run(0.3s);
    // From 60 to 17 is 43 degrees, which at 120 a second takes about 0.36 s, so the change is over
    // after 0.5 s and stops exactly on its target.
    EXPECT_FLOAT_EQ(lens().fieldOfView, 17);

    rig().setZoom(false);
    EXPECT_FLOAT_EQ(rig().thirdPersonVerticalRotationSpeed, 5);
    run(0.5s);
    EXPECT_FLOAT_EQ(lens().fieldOfView, 60);

    // Aiming in first person blocks the zoom, so the request is refused.
    hero().enableOrDisableAimingInFirstPerson(true);
    rig().setZoom(true);
    EXPECT_FALSE(rig().isUsingZoom());
}

TEST_F(CameraViewTest, RunningWidensTheViewAtItsOwnSpeedAndEndsAZoom) {
    rig().changeCameraFov(true);  // fovChangeSpeed left at 0: nothing moves
    run(0.5s);
    EXPECT_FLOAT_EQ(lens().fieldOfView, 60);

    rig().fovChangeSpeed = 20;
    rig().changeCameraFov(true);
    run(0.25s);
    // A quarter of a second at 20 degrees a second adds 5 to the 60, halfway to the running view
    // of 70.
    EXPECT_NEAR(lens().fieldOfView, 65, 0.4f);

    rig().setZoom(true);
    run(0.5s);
    rig().changeCameraFov(true);
    EXPECT_FALSE(rig().isUsingZoom());
    // From 17 back to 70 is 53 degrees. At 120 a second that takes about 0.44 s and fits in this
    // run; at the running speed of 20 it would need more than 2.6 s.
    run(0.5s);
    EXPECT_FLOAT_EQ(lens().fieldOfView, 70);  // at the zoom's 120 degrees a second
}

TEST_F(CameraViewTest, TimedFieldOfViewChangesGoThereAndBack) {
    rig().setMainCameraFovStartAndEnd(80, 60, 200);
    // The lens goes from 60 to 80 and back at 200 degrees a second, a tenth of a second each way,
    // so this reading falls near the turning point.
    run(0.1s);
    EXPECT_GT(lens().fieldOfView, 75);
    run(0.35s);
    EXPECT_FLOAT_EQ(lens().fieldOfView, 60);

    rig().setMainCameraFov(60, 10);  // already there: ends at once
    runFrames(1);
    EXPECT_FALSE(rig().isFOVChanging());
    EXPECT_FLOAT_EQ(rig().getOriginalCameraFov(), 60);
}

TEST_F(CameraViewTest, ZoomIsAllowedForAWhileAndThenLeft) {
    rig().setZoomStateDuration(true, 1, false);
    EXPECT_TRUE(rig().settings.zoomEnabled);
    rig().inputZoom();
    EXPECT_TRUE(rig().isUsingZoom());
    // The permission lasts one second. When it runs out, the zoom in progress ends too, and later
    // zoom input has no effect.
    run(1.1s);
    EXPECT_FALSE(rig().isUsingZoom());
    EXPECT_FALSE(rig().settings.zoomEnabled);
    rig().inputZoom();
    EXPECT_FALSE(rig().isUsingZoom());
}

TEST_F(CameraViewTest, MovingAwayTogglesItsStateOnlyInAFreeThirdPersonView) {
    // The state is found by its name, so it has to be in the list before the input is used.
    rig().playerCameraStates.add(cameraStateInfo{.Name = "Move Away", .camPositionOffset = {0, 0.5f, -6}});
    rig().settings.moveAwayCameraEnabled = true;
    rig().inputMoveCamerAway();
    EXPECT_EQ(rig().currentStateName, "Move Away");
    rig().inputMoveCamerAway();
    EXPECT_EQ(rig().currentStateName, "Third Person");
    rig().changeCameraToThirdOrFirstView(true);
    rig().inputMoveCamerAway();
    EXPECT_EQ(rig().currentStateName, "First Person");
}

}  // namespace
}  // namespace Velmora
