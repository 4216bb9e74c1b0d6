#include "tests/framework/Camera/LockedRig.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::LockedRigTest;
using Type = playerCamera::typeOfCamera;

class LockedInputTest : public LockedRigTest {
protected:
    Shared<cameraAxis> camera = addCamera("Room", {0, 0, 10}, {0, 0, 40});

    LockedInputTest() { runFrames(2); }

    static float wrapped(float degrees) {
        while (degrees > 180) degrees -= 360;
        while (degrees < -180) degrees += 360;
        return degrees;
    }

    void lock() {
        rig().setCameraToFreeOrLocked(Type::locked, camera);
        run(1s);
    }
};

TEST_F(LockedInputTest, RotationByInputStopsAtTheZonesRanges) {
    camera->cameraCanRotate = true;
    camera->rangeAngleY = {-30, 30};
    camera->rangeAngleX = {-10, 15};
    lock();
    for (int frame = 0; frame < 40; frame++) {
        rig().axisValues = {2, -2};
        rig().updateLockedCamera();
    }
    EXPECT_FLOAT_EQ(rig().currentLockedLoonAngle.x, 30);
    EXPECT_FLOAT_EQ(rig().currentLockedLoonAngle.y, 15);
    EXPECT_NEAR(object("LockedAxis").localEulerAngles().y, 30, 1e-3f);
}

TEST_F(LockedInputTest, ReleasingOneTurnButtonTurnsTowardTheOneStillHeld) {
    camera->canRotateCameraHorizontally = true;
    camera->horizontalCameraRotationSpeed = 90;
    lock();
    rig().inputRotateLockedCameraToRight(true);
    rig().inputRotateLockedCameraToLeft(true);
    EXPECT_EQ(rig().lockedCameraRotationDirection, -1);
    rig().inputRotateLockedCameraToLeft(false);
    EXPECT_EQ(rig().lockedCameraRotationDirection, 1);

    const float before = object("LockedReference").eulerAngles().y;
    run(0.5s);
    EXPECT_GT(wrapped(object("LockedReference").eulerAngles().y - before), 10);
}

TEST_F(LockedInputTest, AFixedTurnTurnsTheViewByItsAmountAndEnds) {
    camera->useFixedRotationAmount = true;
    camera->fixedRotationAmountToRight = 90;
    camera->fixedRotationAmountSpeed = 180;
    lock();
    const Quat start = object("LockedReference").rotation();
    rig().setLockedCameraRotationActiveToRight(true);
    EXPECT_TRUE(rig().rotatingLockedCameraFixedRotationAmountActive);
    run(3s);
    EXPECT_FALSE(rig().rotatingLockedCameraFixedRotationAmountActive);
    EXPECT_NEAR(angle(start, object("LockedReference").rotation()), 90, 0.5f);
}

TEST_F(LockedInputTest, ZoomInputMovesTheLockedCameraWithinItsOffsets) {
    camera->canUseZoom = true;
    camera->useZoomByMovingCamera = true;
    camera->zoomCameraOffsets = {-2, 2};
    camera->zoomByMovingCameraSpeed = 100;
    camera->zoomByMovingCameraAmount = 1.5f;
    camera->originalCameraForward = Vec3::forward;
    lock();
    rig().inputMoveLockedCameraZoom(true);
    rig().inputMoveLockedCameraZoom(true);
    rig().updateLockedCamera();
    EXPECT_FLOAT_EQ(rig().lockedCameraZoomMovingCameraValue, 2);  // Clamped to the offsets.
}

}  // namespace
}  // namespace Velmora
