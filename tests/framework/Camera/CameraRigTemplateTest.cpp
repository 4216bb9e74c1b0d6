/*
 * Spawns the camera rig template beside a standing character and drives it through input and the
 * rig's own calls, then reads the resulting transforms and lens. The base fixture does the shared
 * setup, and its tests reach the rig, the lens and the input manager by component lookup. The
 * order test spawns its own scene instead, because the listing order is what it checks. Most
 * checks first let simulated time pass, since the rig eases towards its targets.
 */
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Rendering/Camera.h"
#include "framework/Camera/headBob.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Camera/StandingHero.h"

namespace Velmora {
namespace {

using namespace engine;

/// The authored rig on a standing character, as a play scene places it.
class CameraRigTemplateTest : public EngineTest {
protected:
    CameraRigTemplateTest() {
        ContentFiles::provide("standing.yaml", testing::standingGraph);
        spawnFromText("objects:\n  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}}" +
                      testing::standingHeroWithRigTemplate());
        // The tests begin with the rig already running, so none of them has to deal with its first
        // frames.
        runFrames(2);
    }
    static playerCamera& rig() { return *findComponent<playerCamera>(); }
    /// The point that the states move; the camera itself sits on the eye below it, which the head bob drives.
    static Transform& lens() { return *rig().mainCameraTransform; }
    static void look(Vec2 axes) { findComponent<playerInputManager>()->setManuaInputValues({}, axes); }
};

TEST_F(CameraRigTemplateTest, OrbitsBacksIntoAWallAndGlidesOutAgain) {
    EXPECT_EQ(rig().currentStateName, "Third Person");
    look({1, 0});
    run(1s);
    // The axes go back to zero before the yaw is read, so the wall is later placed behind a rig
    // that has stopped turning.
    look({0, 0});
    const float yaw = findObject("Rig")->transform().eulerAngles().y;
    EXPECT_GT(yaw, 20);

    // A wall a metre and a half behind the camera's pivot, across its line of sight.
    const Vec3 behind = -findObject("Rig")->transform().forward();
    const Ref<SceneObject> wall = spawnFromText("{BoxCollider: {size: [8, 6, 0.4]}}");
    // The wall is 0.4 deep and its centre is 1.7 away, so its near face is at 1.7 - 0.2 = 1.5.
    // Taking the rig's rotation keeps it square to the view whatever the yaw is.
    wall->transform().setPose(Vec3(0, 1.5f, 0) + behind * 1.7f, findObject("Rig")->transform().rotation());
    runFrames(1);
    EXPECT_TRUE(rig().collisionSurfaceFound);
    // Depth is negative behind the pivot, so a greater value means a nearer camera: it has to stop
    // within 1.6 of the pivot.
    EXPECT_GT(lens().localPosition().z, -1.6f);

    destroyNow(wall);
    run(0.1s);
    // A tenth of a second after the wall is gone, the depth must lie strictly between the blocked
    // position and the full -3.5. A camera that jumped back would fail the lower bound.
    const float gliding = lens().localPosition().z;
    EXPECT_LT(gliding, -1.6f);
    EXPECT_GT(gliding, -3.45f);
    run(2s);
    EXPECT_NEAR(lens().localPosition().z, -3.5f, 0.02f);
}

TEST_F(CameraRigTemplateTest, FirstPersonLeansAndZooms) {
    rig().changeCameraToThirdOrFirstView(true);
    run(1s);
    EXPECT_NEAR(rig().pivotCameraTransform->position().y - findObject("Hero")->transform().position().y, 1.62f, 0.02f);
    rig().inputEnableOrDisableRightLean(true);
    run(1s);
    // The lean to the right is a negative roll, and the angle is read in the range 0 to 360, so
    // -16 shows up as 344.
    EXPECT_NEAR(findObject("Rig/Lean")->transform().localEulerAngles().z, 360 - 16, 0.2f);
    rig().inputZoom();
    run(0.5s);
    EXPECT_FLOAT_EQ(rig().mainCamera->fieldOfView, 28);
    rig().inputEnableOrDisableRightLean(false);
    // The same input that zoomed in to 28 now zooms out to 65.
    rig().inputZoom();
    run(1.5s);
    EXPECT_FLOAT_EQ(rig().mainCamera->fieldOfView, 65);
    EXPECT_EQ(rig().pivotCameraTransform->parent(), Ref<Transform>(findObject("Rig")->transform()));
}

class CameraRigOrderTest : public EngineTest {};

TEST_F(CameraRigOrderTest, ARigPlacedBeforeItsCharacterStillStartsBehindIt) {
    ContentFiles::provide("standing.yaml", testing::standingGraph);
    spawnFromText(R"(
objects:
  Rig: {from: framework/camera/player-camera-rig.yaml, with: {character: Hero}}
  Hero:
    position: [2, 0, 0]
    layer: 8
    Rigidbody: {mass: 70, useGravity: false, freezeRotation: true}
    CapsuleCollider: {height: 1.8, radius: 0.4}
    Animator: {graph: standing.yaml}
    playerInputManager: {playerControllerManager: .}
    playerController: {playerInput: ., playerCameraManager: Rig, playerCameraGameObject: Rig, rayDistance: 1.1}
)");
    runFrames(3);
    EXPECT_NEAR(findObject("Rig")->transform().position().x, 2, 0.01f);
}

TEST_F(CameraRigTemplateTest, TheEyeShakesInsideTheLens) {
    headBob& bob = *rig().headBobManager;
    EXPECT_EQ(bob.playerCameraManager, Ref<playerCamera>(rig()));
    rig().changeCameraToThirdOrFirstView(true);
    run(1s);
    EXPECT_TRUE(bob.firstPersonMode);
    // The shake is started after the view change, when the bob is already in first person mode.
    bob.setExternalShakeStateByName("Explosion", 1);
    float strongest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        runFrames(1);
        // A shake swings back and forth, so a single frame might catch it near rest. The largest
        // angle over 20 frames is kept instead.
        strongest = std::max(strongest, angle(bob.transform().localRotation(), Quat::identity));
    }
    EXPECT_GT(strongest, 1);
    run(1.5s);
    EXPECT_FALSE(bob.externalShakingActive);
}

}  // namespace
}  // namespace Velmora
