/*
 * Checks how playerCamera responds to input while a locked camera is in control: look input, turn
 * buttons, fixed turns, zoom and aiming in top-down and 2.5D views. A test sets options on a
 * cameraAxis made by addCamera, switches the rig to it, and then reads the rig's state or the
 * transforms of the second rig by their scene names. The options are set before the switch. Some
 * tests call updateLockedCamera directly to control the number of updates, while others let time
 * run.
 */
#include "tests/framework/Camera/LockedRig.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::LockedRigTest;
using Type = playerCamera::typeOfCamera;

class LockedInputTest : public LockedRigTest {
protected:
    // The trigger is 30 units beyond the camera and away from the character at the origin, so the
    // switch comes from the explicit call and not from walking in.
    Shared<cameraAxis> camera = addCamera("Room", {0, 0, 10}, {0, 0, 40});

    LockedInputTest() { runFrames(2); }

    // Folds an angle into -180 to 180, so a small turn to the left read as 350 becomes -10 and can
    // be compared with 0. Both ends stay as they are.
    static float wrapped(float degrees) {
        while (degrees > 180) degrees -= 360;
        while (degrees < -180) degrees += 360;
        return degrees;
    }

    // Switches to the camera and gives the view a second to settle, so what a test measures next
    // comes from its own input.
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
    // Forty updates with strong input push the view well past both limits, so the final angles are
    // set by the ranges alone.
    for (int frame = 0; frame < 40; frame++) {
        rig().axisValues = {2, -2};
        rig().updateLockedCamera();
    }
    // The x part is the turn about the vertical axis and is held by rangeAngleY; the y part is the
    // tilt, held by rangeAngleX. Negative input on the second axis raises the tilt, hence the
    // upper limit of 15.
    EXPECT_FLOAT_EQ(rig().currentLockedLoonAngle.x, 30);
    EXPECT_FLOAT_EQ(rig().currentLockedLoonAngle.y, 15);
    EXPECT_NEAR(object("LockedAxis").localEulerAngles().y, 30, 1e-3f);
}

TEST_F(LockedInputTest, ASpringRotationReturnsToTheAuthoredViewAfterItsDelay) {
    camera->cameraCanRotate = true;
    camera->useSpringRotation = true;
    camera->springRotationDelay = 1;
    camera->smoothRotation = true;
    camera->rotationSpeed = 10;
    lock();
    const auto yaw = [] { return wrapped(object("LockedAxis").localEulerAngles().y); };
    // Input lasts 0.1 s and then stops. The yaw is read 0.4 s, 0.8 s and 1.8 s after that, so the
    // delay of 1 s falls between the second and third readings.
    findComponent<playerInputManager>()->setManuaInputValues({}, {0.2f, 0});
    run(0.1s);
    findComponent<playerInputManager>()->setManuaInputValues({}, {});
    run(0.4s);
    const float turned = yaw();
    ASSERT_GT(turned, 5);
    run(0.4s);  // Still within the delay: the view stays turned.
    EXPECT_NEAR(yaw(), turned, 0.5f);
    run(1s);
    EXPECT_NEAR(yaw(), 0, 0.1f);
    // The stored angle must return to zero along with the view, or later input would continue from
    // the old turn.
    EXPECT_EQ(rig().currentLockedLoonAngle, Vec2());
}

TEST_F(LockedInputTest, ReleasingOneTurnButtonTurnsTowardTheOneStillHeld) {
    camera->canRotateCameraHorizontally = true;
    camera->horizontalCameraRotationSpeed = 90;
    lock();
    rig().inputRotateLockedCameraToRight(true);
    // Left is pressed while right is still held, and the later press wins: -1 is left, 1 is right.
    rig().inputRotateLockedCameraToLeft(true);
    EXPECT_EQ(rig().lockedCameraRotationDirection, -1);
    rig().inputRotateLockedCameraToLeft(false);
    EXPECT_EQ(rig().lockedCameraRotationDirection, 1);

    const float before = object("LockedReference").eulerAngles().y;
    run(0.5s);
    // Wrapped because the difference can cross the full circle: from 350 to 20 it is -330, which
    // folds to 30.
    EXPECT_GT(wrapped(object("LockedReference").eulerAngles().y - before), 10);
}

TEST_F(LockedInputTest, AFixedTurnTurnsTheViewByItsAmountAndEnds) {
    camera->useFixedRotationAmount = true;
    camera->fixedRotationAmountToRight = 90;
    camera->fixedRotationAmountSpeed = 180;
    lock();
    // Kept as a whole rotation, since angle() below gives the size of the turn between two
    // rotations; it doesn't tell the direction.
    const Quat start = object("LockedReference").rotation();
    rig().setLockedCameraRotationActiveToRight(true);
    EXPECT_TRUE(rig().rotatingLockedCameraFixedRotationAmountActive);
    run(3s);
    // The flag clears by itself when the turn is complete; nothing here switches it off.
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
    // Two steps of 1.5 ask for 3, past the upper offset of 2.
    rig().inputMoveLockedCameraZoom(true);
    rig().inputMoveLockedCameraZoom(true);
    rig().updateLockedCamera();
    EXPECT_FLOAT_EQ(rig().lockedCameraZoomMovingCameraValue, 2);  // Clamped to the offsets.
}

class LockedAimTest : public LockedRigTest {
protected:
    Shared<cameraAxis> camera = addCamera("Room", {0, 0, 10}, {0, 0, 40});

    LockedAimTest() { runFrames(2); }

    // addCamera gives a record no 2.5D or top-down pivots, so these tests supply them before
    // locking.
    static Ref<Transform> made(const char* name) { return Ref(SceneObject::create(name).transform()); }
};

TEST_F(LockedAimTest, TopDownEightWayAimStartsOnTheSideTheCharacterFaces) {
    camera->useTopDownView = true;
    camera->topDownPivot = made("Top Down Pivot");
    camera->topDownLookDirection = made("Top Down Look Direction");
    camera->use8DiagonalAim = true;
    rig().setCameraToFreeOrLocked(Type::locked, camera);
    run(1s);

    // A yaw of 100 points mainly along +x and slightly back, so the aim must choose the right
    // side.
    hero().setEulerAngles({0, 100, 0});
    rig().playerAiming = true;
    rig().updateLockedCamera();
    const Vec3 aim = object("LookDirection").localPosition();
    EXPECT_FLOAT_EQ(aim.x, 2);  // Half the right-side limit of 4.
    EXPECT_FLOAT_EQ(aim.z, 0);
}

TEST_F(LockedAimTest, A2_5dViewLeadsTheCameraTowardTheSideTheCharacterFaces) {
    camera->use2_5dView = true;
    camera->moveInXAxisOn2_5d = true;
    camera->pivot2_5d = made("2.5d Pivot");
    camera->lookDirection2_5d = made("2.5d Look Direction");
    camera->useHorizontalOffsetOnFaceSide = true;
    camera->horizontalOffsetOnFaceSide = 2;
    camera->horizontalOffsetOnFaceSideSpeed = 0.2f;
    camera->inputToleranceOnFaceSide = 0.1f;
    camera->useHorizontalOffsetOnFaceSideOnMoving = true;
    // Differs from the standing offset of 2, so the result shows which of the two is applied.
    camera->horizontalOffsetOnFaceSideOnMoving = 3;
    camera->horizontalOffsetOnFaceSideOnMovingSpeed = 0.2f;
    camera->inputToleranceOnFaceSideOnMoving = 0.1f;
    rig().setCameraToFreeOrLocked(Type::locked, camera);
    run(1s);

    hero().setEulerAngles({0, 90, 0});  // Facing +x, standing still.
    Vec3 point;
    for (int frame = 0; frame < 120; frame++) {
        runFrames(1);
        // Subtracting the rig's position leaves only the lead. Just the last value is checked,
        // after 120 frames in which the offset can settle.
        point = rig().getPositionToLimit(true) - rig().playerCameraTransform->position();
    }
    EXPECT_NEAR(point.x, 2, 0.05f);
    // The character never moves by input, so the offset for moving stays at zero although it is
    // enabled.
    EXPECT_NEAR(rig().horizontalOffsetOnSideOnMoving.x, 0, 1e-3f);

    hero().setEulerAngles({0, -90, 0});  // Now facing -x.
    for (int frame = 0; frame < 120; frame++) {
        runFrames(1);
        point = rig().getPositionToLimit(true) - rig().playerCameraTransform->position();
    }
    EXPECT_NEAR(point.x, -2, 0.05f);
}

class SideAimTest : public LockedRigTest {
protected:
    Shared<cameraAxis> camera = addCamera("Side", {0, 0, 10}, {0, 0, 40});

    SideAimTest() {
        camera->use2_5dView = true;
        camera->moveInXAxisOn2_5d = true;
        camera->pivot2_5d = Ref(SceneObject::create("2.5d Pivot").transform());
        camera->lookDirection2_5d = Ref(SceneObject::create("2.5d Look Direction").transform());
        camera->clampAimDirections = true;
        runFrames(2);
        rig().setCameraToFreeOrLocked(Type::locked, camera);
        run(1s);
        hero().setEulerAngles({0, 90, 0});  // Facing +x, along the view.
        rig().playerAiming = true;
        rig().lastTimeAiming = Time::now() - 1;
        rig().updateLockedCamera();  // The first aimed frame sets the aim up.
    }

    /// Where the aim snaps with the aim point at `degrees` above the facing direction, `length` from the centre.
    static Vec3 snapped(float degrees, float length) {
        // The angle is measured from +x toward +y whichever way the character faces: 40 degrees at
        // length 2 gives about (1.53, 1.29, 0). The update then turns that point into the clamped
        // direction.
        const float radians = degrees * degreesToRadians;
        object("LookDirection").setLocalPosition({std::cos(radians) * length, std::sin(radians) * length, 0});
        rig().updateLockedCamera();
        return object("ClampAim").localPosition();
    }
};

TEST_F(SideAimTest, EightDirectionsSnapToTheNearestOfThem) {
    // The sample angles lie beside the exact directions, so the results can only come from
    // snapping.
    EXPECT_EQ(snapped(10, 2), Vec3(3, 0, 0));  // Ahead.
    EXPECT_EQ(snapped(40, 2), Vec3(3, 3, 0));  // The diagonal up.
    EXPECT_EQ(snapped(70, 2), Vec3(0, 3, 0));  // Straight up.
    EXPECT_EQ(snapped(-70, 2), Vec3(0, -3, 0));  // Straight down.
    EXPECT_EQ(snapped(70, 1), Vec3(3, 0, 0));  // Too near the centre: ahead.
}

TEST_F(SideAimTest, FacingBackAimingUpStillSnapsUp) {
    hero().setEulerAngles({0, -90, 0});  // Facing -x.
    rig().playerAiming = false;
    rig().updateLockedCamera();  // Aiming ends, and starts again on the side now faced.
    rig().playerAiming = true;
    rig().updateLockedCamera();
    // At 140 degrees the aim point is about (-1.53, 1.29): x snaps to -3 and y stays at +3, so
    // facing back mirrors the side but not the height.
    EXPECT_EQ(snapped(180 - 40, 2), Vec3(-3, 3, 0));  // The diagonal up, behind.
    EXPECT_EQ(snapped(180 + 70, 2), Vec3(0, -3, 0));  // Straight down.
    EXPECT_EQ(snapped(180 - 10, 2), Vec3(-3, 0, 0));  // Ahead, now toward -x.
}

}  // namespace
}  // namespace Velmora
