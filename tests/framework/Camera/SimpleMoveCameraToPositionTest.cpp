/*
 * Tests a component that hangs the player's camera on a marker and eases it onto the marker's
 * pose, then gives it back to its parent in the rig. The fixture links player, rig and camera
 * before it hands the player to the mover. The tests call moveCamera with true to go and false to
 * return, let time run, and compare the camera's parent, pose and movingCamera flag.
 */
#include "framework/Camera/simpleMoveCameraToPosition.h"

#include "engine/Rendering/Camera.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Player/playerComponentsManager.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

class SimpleMoveCameraToPositionTest : public EngineTest {
protected:
    SceneObject& player = SceneObject::create("Player");
    // Members are built in the order they are declared, so the pivot has to stand before the
    // camera that is created under it.
    Transform& rigParent = SceneObject::create("Pivot").transform();
    Camera& camera = SceneObject::create("Main Camera", rigParent).addComponent<Camera>();
    simpleMoveCameraToPosition& mover = make<simpleMoveCameraToPosition>();

    SimpleMoveCameraToPositionTest() {
        playerCamera& rig = player.addComponent<playerCamera>();
        rig.mainCamera = camera;
        player.addComponent<playerComponentsManager>().mainPlayerCamera = rig;
        // Turned by 180 degrees, the marker makes the camera end up looking along Vec3::back, so
        // the test sees that the rotation is taken over too.
        mover.transform().setPose({0, 2, 10}, Quat::euler(0, 180, 0));
        mover.setCurrentPlayer(player);
    }
};

TEST_F(SimpleMoveCameraToPositionTest, GlidesOntoTheMarkerInHalfASecondAndBackIntoTheRig) {
    rigParent.setPosition({0, 1, 0});
    mover.moveCamera(true);
    EXPECT_EQ(camera.transform().parent(), Ref<Transform>(mover.transform()));
    EXPECT_TRUE(mover.movingCamera);
    run(0.25s);
    // Half of the time gives half of the way: from height 1 to 2 that is 1.5, from depth 0 to 10
    // it is 5.
    EXPECT_TRUE(isNear(camera.transform().position(), {0, 1.5f, 5}, 0.2f));
    run(0.3s);
    EXPECT_FALSE(mover.movingCamera);
    EXPECT_TRUE(isNear(camera.transform().position(), {0, 2, 10}));
    EXPECT_TRUE(isNear(camera.transform().forward(), Vec3::back));

    mover.moveCamera(true);  // The rig's parent stays the one to go back to.
    mover.moveCamera(false);
    EXPECT_EQ(camera.transform().parent(), Ref<Transform>(rigParent));
    run(0.55s);
    EXPECT_TRUE(isNear(camera.transform().position(), {0, 1, 0}));
}

TEST_F(SimpleMoveCameraToPositionTest, GoingBackWithNothingRememberedStillEasesToTheParentsOrigin) {
    // The camera starts 3 m behind its pivot without ever having been sent to the marker.
    camera.transform().setLocalPosition({0, 0, -3});
    mover.moveCamera(false);
    EXPECT_EQ(camera.transform().parent(), Ref<Transform>(rigParent));
    run(0.55s);
    EXPECT_EQ(camera.transform().localPosition(), Vec3::zero);
}

TEST_F(SimpleMoveCameraToPositionTest, ASpeedBasedEaseIsSlowerInFirstPerson) {
    // Each frame takes a growing share of the way left, so the ease is done well before distance / speed, and
    // never later than a second after it.
    mover.useFixedLerpMovement = false;
    camera.transform().setLocalPosition({0, 0, -1});
    mover.moveCamera(false);
    run(0.5s);
    EXPECT_FALSE(mover.movingCamera);
    EXPECT_TRUE(isNear(camera.transform().localPosition(), Vec3::zero, 0.01f));

    player.getComponent<playerCamera>()->firstPersonActive = true;  // 0.2 m/s: 5 s for the metre.
    camera.transform().setLocalPosition({0, 0, -1});
    mover.moveCamera(false);
    run(0.5s);
    EXPECT_TRUE(mover.movingCamera);
    // Now 1.2 s have passed, well short of the 5 s that distance over speed gives, because the
    // growing shares of the rest add up.
    run(0.7s);
    EXPECT_FALSE(mover.movingCamera);

    mover.moveCamera(false);  // Already there: done after one frame.
    runFrames(1);
    EXPECT_FALSE(mover.movingCamera);
}

TEST_F(SimpleMoveCameraToPositionTest, WithoutSmoothingOrMovementTheCameraJumpsOrStays) {
    mover.smoothCameraMovement = false;
    mover.moveCamera(true);
    // No frame has run since the call, so the jump happens inside moveCamera itself.
    EXPECT_TRUE(isNear(camera.transform().position(), {0, 2, 10}));
    EXPECT_FALSE(mover.movingCamera);

    mover.cameraMovementActive = false;
    // The request to go back is ignored, and the camera stays under the marker where the jump left
    // it.
    mover.moveCamera(false);
    EXPECT_EQ(camera.transform().parent(), Ref<Transform>(mover.transform()));
    EXPECT_FALSE(mover.moveCameraActive);
}

}  // namespace
}  // namespace Velmora
