/*
 * Switches a sniper scope on and off on a simulated hero and follows what happens to the panel,
 * the camera state, the field of view and the weapons camera. Switching on shows the panel and
 * holds the field of view at once, while the camera state changes on a later frame; switching off
 * undoes all of it within the call. The sight remembers the name of the state it came from, and
 * several tests guard that memory against repeated, cancelled or unmatched calls.
 */
#include "framework/Weapons/simpleSniperSightSystem.h"
#include "tests/framework/Camera/CameraRig.h"

namespace Velmora {
namespace {

using namespace engine;
using ::Velmora::testing::CameraRigTest;

/// The hero of the camera rig with a scope: its full-screen sight "Scope Panel" and a weapons camera "Weapons Lens".
class SimpleSniperSightSystemTest : public CameraRigTest {
protected:
    SimpleSniperSightSystemTest() {
        // The sight is given no state names below, so these two names have to match the ones it
        // looks for by itself.
        rig().playerCameraStates.add(cameraStateInfo{.Name = "Sniper Camera View Third Person",
                                                     .camPositionOffset = {0.3f, 0.1f, -0.5f},
                                                     .pivotPositionOffset = {0, 1.5f, 0},
                                                     .initialFovValue = 40});
        rig().playerCameraStates.add(cameraStateInfo{
            .Name = "Sniper Camera View First Person", .pivotPositionOffset = {0, 1.6f, 0.1f}, .initialFovValue = 40});
        spawnFromText(R"(
objects:
  Scope Panel: {active: false}
  Weapons Lens: {Camera: {fieldOfView: 60}}
)");
        sight = hero().object().addComponent<simpleSniperSightSystem>([](simpleSniperSightSystem& scope) {
            scope.mainPlayerCamera = findComponent<playerCamera>();
            scope.mainPlayerController = findComponent<playerController>();
            // The panel starts inactive, and a plain search would pass it over.
            scope.sniperSightPanelGameObject = findObject("Scope Panel", Inactive::Include);
            scope.weaponsCamera = findObject("Weapons Lens")->getComponent<Camera>();
        });
        // Lets the rig and the sight start before a test acts on them.
        runFrames(2);
    }

    // Searched anew on each call and with inactive objects included, because a hidden panel is one
    // of the answers and must still be found.
    bool panelShown() { return findObject("Scope Panel", Inactive::Include)->active(); }
    bool weaponsLensOn() { return findObject("Weapons Lens")->getComponent<Camera>()->enabled(); }

    Ref<simpleSniperSightSystem> sight;
};

TEST_F(SimpleSniperSightSystemTest, AimingPutsTheCameraIntoTheScopeOnTheNextFrameAndBack) {
    sight->enableOrDisableSniperSight(true);
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(rig().currentStateName, "Third Person") << "the camera changes on a later frame";
    EXPECT_TRUE(rig().pauseChangeCameraFovActive);
    runFrames(2);
    EXPECT_EQ(rig().currentStateName, "Sniper Camera View Third Person");
    // The state's own initial value is 40, so a 10 shows that the lens does not end up with what
    // the state brings.
    EXPECT_FLOAT_EQ(lens().fieldOfView, 10);

    // No frame runs between this call and the checks below, so the way back has to be complete
    // when it returns.
    sight->enableOrDisableSniperSight(false);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(rig().currentStateName, "Third Person");
    EXPECT_FLOAT_EQ(lens().fieldOfView, 60);
    EXPECT_FALSE(rig().pauseChangeCameraFovActive);
    EXPECT_FALSE(rig().ignoreMainCameraFovOnSetCameraState);
    // An empty name means there is nothing to return to; a name left over would be taken for a
    // state to restore by the next switch-off.
    EXPECT_TRUE(sight->previuousCameraState.empty());
}

// By the second call the current state is already the scope's own. Storing it again would replace
// "Third Person", and the switch-off would lead back into the scope.
TEST_F(SimpleSniperSightSystemTest, ASecondOnKeepsTheStateToReturnTo) {
    sight->enableOrDisableSniperSight(true);
    runFrames(2);
    sight->enableOrDisableSniperSight(true);
    runFrames(2);
    sight->enableOrDisableSniperSight(false);
    runFrames(2);
    EXPECT_EQ(rig().currentStateName, "Third Person") << "not back into the scope's own state";
}

// Both calls fall in one frame, while the camera change is still waiting. Three frames then run,
// more than the change needs, to show that it does not arrive late.
TEST_F(SimpleSniperSightSystemTest, OffBeforeTheSwitchCancelsIt) {
    sight->enableOrDisableSniperSight(true);
    sight->enableOrDisableSniperSight(false);
    runFrames(3);
    EXPECT_EQ(rig().currentStateName, "Third Person");
    EXPECT_FLOAT_EQ(lens().fieldOfView, 60);
    EXPECT_FALSE(panelShown());
}

// Each request meets just one obstacle: first the locked camera with the view still allowed, then
// a free camera with the third-person view off.
TEST_F(SimpleSniperSightSystemTest, RefusedWithALockedCameraOrWithTheViewSwitchedOff) {
    rig().cameraType = playerCamera::typeOfCamera::locked;
    sight->enableOrDisableSniperSight(true);
    rig().cameraType = playerCamera::typeOfCamera::free;
    sight->sniperSightThirdPersonEnabled = false;
    sight->enableOrDisableSniperSight(true);
    runFrames(2);
    EXPECT_FALSE(sight->sniperSightActive);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(rig().currentStateName, "Third Person");
}

// The hold and the panel are set by hand and the sight was never switched on, so it has no state
// name. It must clean up both and leave the camera state alone.
TEST_F(SimpleSniperSightSystemTest, OffWithoutARememberedStateOnlyHidesThePanelAndReleasesTheHold) {
    rig().setPauseChangeCameraFovActiveState(true);
    findObject("Scope Panel", Inactive::Include)->setActive(true);
    sight->disableSniperSight();
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(rig().pauseChangeCameraFovActive);
    EXPECT_EQ(rig().currentStateName, "Third Person");
}

// Suspending moves the "on" from sniperSightActive to sniperSightActivePreviously. Resuming uses
// that flag up even when it refuses, so a later resume cannot bring back an old sight.
TEST_F(SimpleSniperSightSystemTest, ASuspendedSightComesBackOnlyWhileStillAiming) {
    sight->enableOrDisableSniperSight(true);
    runFrames(2);
    sight->disableSniperSightIfActive();
    EXPECT_FALSE(sight->sniperSightActive);
    EXPECT_TRUE(sight->sniperSightActivePreviously);
    sight->enableSniperSightIfActivePreviously();
    EXPECT_FALSE(sight->sniperSightActive) << "the character no longer aims";
    EXPECT_FALSE(sight->sniperSightActivePreviously);

    // The same suspend and resume as above; aiming is the only condition that has changed, and now
    // the sight returns.
    hero().aimingInThirdPerson = true;
    sight->enableOrDisableSniperSight(true);
    sight->disableSniperSightIfActive();
    sight->enableSniperSightIfActivePreviously();
    EXPECT_TRUE(sight->sniperSightActive);
}

TEST_F(SimpleSniperSightSystemTest, InFirstPersonTheWeaponsCameraRestsWhileTheScopeIsOn) {
    // Set before switching on, because the view decides which of the two scope states is used and
    // whether the weapons camera rests.
    rig().firstPersonActive = true;
    sight->enableOrDisableSniperSight(true);
    runFrames(2);
    EXPECT_EQ(rig().currentStateName, "Sniper Camera View First Person");
    EXPECT_FALSE(weaponsLensOn());
    sight->enableOrDisableSniperSight(false);
    EXPECT_TRUE(weaponsLensOn());
}

}  // namespace
}  // namespace Velmora
