#include "tests/framework/Camera/CameraRig.h"

namespace Velmora {
namespace {

using namespace engine;
using ::Velmora::testing::CameraRigTest;

class CameraCollisionTest : public CameraRigTest {
protected:
    CameraCollisionTest() { runFrames(2); }
};

TEST_F(CameraCollisionTest, AWallBehindPullsTheCameraInAtOnceAndItGlidesBackWhenTheWallIsGone) {
    // The wall's face is 1.5 behind the pivot; the sphere of 0.1 stops 1.4 along the depth.
    const Ref<SceneObject> wall = box({0, 1.5f, -1.75f}, {10, 10, 0.5f});
    runFrames(1);
    EXPECT_TRUE(rig().collisionSurfaceFound);
    EXPECT_TRUE(isNear(object("Lens").localPosition(), {0.5f * 1.4f / 3, 0.3f, -1.4f}, 0.01f));

    destroyNow(wall);
    runFrames(1);
    EXPECT_FALSE(rig().collisionSurfaceFound);
    EXPECT_NEAR(object("Lens").localPosition().z, -1.4f - 1.6f * 5 * frame, 0.01f);
    run(2s);
    EXPECT_TRUE(isNear(object("Lens").localPosition(), {0.5f, 0.3f, -3}, 0.01f));
}

TEST_F(CameraCollisionTest, PassesThroughWallsWhenNeitherTheStateNorTheRigAsksForCollision) {
    rig().cameraCollisionAlwaysActive = false;
    rig().playerCameraStates[0].cameraCollisionActive = false;
    rig().setCameraState("Third Person");
    box({0, 1.5f, -1.75f}, {10, 10, 0.5f});
    runFrames(3);
    EXPECT_FALSE(rig().collisionSurfaceFound);
    EXPECT_TRUE(isNear(object("Lens").localPosition(), {0.5f, 0.3f, -3}, 0.01f));
}

TEST_F(CameraCollisionTest, ALowCeilingLowersThePivotButAMovingBodyDoesNot) {
    rig().usePivotCameraCollisionEnabled = true;
    // A crate with a body over the head.
    const Ref<SceneObject> crate = box({0, 1.45f, 0}, {2, 0.5f, 2}, true);
    runFrames(2);
    EXPECT_FALSE(rig().pivotCollisionSurfaceFound);
    EXPECT_NEAR(object("Pivot").localPosition().y, 1.5f, 0.01f);
    destroyNow(crate);

    // The cast starts 0.7 up and meets the ceiling's underside at 1.2, less the radius; the pivot stays 0.05 below
    // where the sphere stopped, frame after frame.
    box({0, 1.45f, 0}, {2, 0.5f, 2});
    for (int frame = 0; frame < 30; frame++) {
        runFrames(1);
        ASSERT_TRUE(rig().pivotCollisionSurfaceFound) << "frame " << frame;
        ASSERT_NEAR(object("Pivot").position().y, 1.2f - 0.1f - 0.05f, 0.01f) << "frame " << frame;
    }
}

TEST_F(CameraCollisionTest, ACeilingJustAboveThePivotLowersItOnlyALittle) {
    rig().usePivotCameraCollisionEnabled = true;
    rig().playerCameraStates[0].pivotPositionOffset = {0, 2.2f, 0};
    rig().setCameraState("Third Person");
    run(1s);
    // The underside 2.25 above the rig, clear of the character: the sphere round the pivot just touches it.
    const float rigHeight = object("Rig").position().y;
    box({0, rigHeight + 2.5f, 0}, {2, 0.5f, 2});
    run(1s);
    EXPECT_TRUE(rig().pivotCollisionSurfaceFound);
    EXPECT_NEAR(object("Pivot").localPosition().y, 2.25f - 0.1f - 0.05f, 0.01f);
}

TEST_F(CameraCollisionTest, AWallAtHisBackRaisesTheCameraOverItLookingDownOnHimAndItComesDownOnceTheWallIsGone) {
    struct Case {
        const char* name;
        float wallTop;
        float riseWithin;
        bool rises;
    };
    const Case cases[] = {
        {"the bank of a trench", 3, 1.5f, true},
        {"no rise asked for", 3, 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        rig().riseOverWallsWithin = test.riseWithin;
        // The wall's face is 0.6 behind the pivot, which stands 1.5 up.
        const Ref<SceneObject> wall = box({0, test.wallTop / 2, -0.85f}, {10, test.wallTop, 0.5f});
        run(1s);
        Transform& lens = object("Lens");
        const Vec3 pivot = object("Pivot").position();
        if (test.rises) {
            EXPECT_GT(rig().riseOverWallsAngle, 0);
            EXPECT_GT(distance(lens.position(), pivot), 1.5f);
            // Behind his back, looking down as it rose round the pivot, or round a point a little ahead of him
            // where the wall stands too close for that: he stays near the middle of the picture, the camera never
            // looks steeper than 80 degrees down, and the horizon stays level.
            EXPECT_NEAR(lens.localPosition().x, 0, 0.01f);
            Vec3 ahead = object("Rig").forward();
            ahead.y = 0;
            const Vec3 risenRound = pivot + ahead.normalized() * rig().riseOverWallsLead;
            EXPECT_GT(dot(lens.forward(), (risenRound - lens.position()).normalized()), 0.99f);
            EXPECT_GT(dot(lens.forward(), (pivot - lens.position()).normalized()), std::cos(20 * degreesToRadians));
            EXPECT_GT(lens.forward().y, -std::sin(80 * degreesToRadians) - 1e-3f);
            EXPECT_NEAR(lens.right().y, 0, 1e-4f);
        } else {
            EXPECT_EQ(rig().riseOverWallsAngle, 0);
            EXPECT_LT(distance(lens.position(), pivot), 0.6f);
        }

        destroyNow(wall);
        run(2s);
        EXPECT_EQ(rig().riseOverWallsAngle, 0);
        EXPECT_TRUE(lens.localRotation() == Quat::identity);
        EXPECT_TRUE(isNear(lens.localPosition(), {0.5f, 0.3f, -3}, 0.01f));
    }
}

TEST_F(CameraCollisionTest, AWallThatClosesThePlaceRaisesTheCameraAlongItsFaceAndNeverOverIt) {
    struct Case {
        const char* name;
        bool groundBeyond;
    };
    const Case cases[] = {
        {"a bank with ground beyond", true},
        {"a fence with nothing beyond", false},
    };
    rig().riseOverWallsWithin = 1.5f;
    // A wall 2 m high, half a metre over the pivot, whose face stands 1 m behind it.
    constexpr float face = -1;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        destroyNow(findObject("Ground"));
        box(test.groundBeyond ? Vec3{0, -0.5f, 0} : Vec3{0, -0.5f, 14.6f}, {60, 1, test.groundBeyond ? 60.0f : 31.2f})
            ->setName("Ground");
        const Ref<SceneObject> wall = box({0, 1, face - 0.2f}, {10, 2, 0.4f});
        run(1s);
        Transform& lens = object("Lens");
        const Vec3 pivot = object("Pivot").position();
        EXPECT_GT(rig().riseOverWallsAngle, 0);
        EXPECT_GT(distance(lens.position(), pivot), 1.5f);
        if (test.groundBeyond) {
            EXPECT_LT(lens.position().z, face - 0.4f);
        } else {
            // Up along the face, inside by the cast's radius, and looking at him from no steeper than 60 degrees.
            EXPECT_GT(lens.position().z, face + 0.1f - 0.01f);
            EXPECT_LT(-(pivot - lens.position()).normalized().y, std::sin(60 * degreesToRadians) + 1e-3f);
        }
        destroyNow(wall);
        run(2s);
    }
}

}  // namespace
}  // namespace Velmora
