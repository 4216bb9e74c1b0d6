/*
 * Checks the arc that a launcher draws from its muzzle to the surface ahead of its eye. The
 * fixture places a wall; each test changes a setting or a pose, calls show() and reads the line's
 * points and the marker. The eye decides where the arc ends and the muzzle where it starts, so a
 * test can move one end alone. Tests that show the arc in a loop switch it off before the next
 * pass.
 */
#include <cmath>

#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Vehicles/launchTrayectory.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// A launcher at the origin aiming along z at a wall 20 m away, its arc drawn by a line.
class VehicleLaunchArcTest : public EngineTest {
protected:
    SceneObject& wall = makeWall();
    SceneObject& eye = SceneObject::create("Eye");
    SceneObject& muzzle = SceneObject::create("Muzzle");
    SceneObject& marker = SceneObject::create("Marker");
    SceneObject& arcObject = SceneObject::create("Arc");
    LineRenderer& line = arcObject.addComponent<LineRenderer>();
    // Declared after the objects and the line because the setup lambda refers to them, and members
    // are initialised in declaration order.
    launchTrayectory& arc = arcObject.addComponent<launchTrayectory>([&](launchTrayectory& made) {
        made.layer = LayerMask::of(Layers::standard);
        made.lineRenderer = Ref(line);
        made.shootPosition = Ref(muzzle.transform());
        made.mainCameraTransform = Ref(eye.transform());
        made.numberOfPoints = 10;
        made.showTargetPositionIcon = true;
        made.targetPositionIcon = Ref(marker);
    });

    static SceneObject& makeWall() {
        SceneObject& made = SceneObject::create("Wall");
        // Half of the box's thickness of 1 lies in front of its centre, so the near face is at z =
        // 20.
        made.transform().setPosition({0, 0, 20.5f});
        made.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({40, 40, 1}); });
        return made;
    }

    void show() {
        runFrames(1);
        arc.changeParableState(true);
        runFrames(1);
    }
};

TEST_F(VehicleLaunchArcTest, ALevelArcBulgesByTheDistanceOverSixtyFiveTimesGravityAndEndsOnTheSurface) {
    show();
    ASSERT_TRUE(line.enabled());
    ASSERT_EQ(line.points.count(), 11);
    EXPECT_LT((line.points[0] - Vec3::zero).length(), 1e-4f);
    EXPECT_LT((line.points[10] - Vec3(0, 0, 20)).length(), 1e-3f) << "The last point is at t = 1, on the wall.";
    // Point 5 of 0 to 10 is at t = 0.5, the top of the arc. Both ends are at height 0, so its y is
    // the bulge alone: 20 / 65 times gravity, about 3.02 m at 9.81.
    EXPECT_NEAR(line.points[5].y, 20.0f / 65 * Physics::gravity().length(), 1e-3f);
    EXPECT_TRUE(marker.active());
    EXPECT_NEAR(marker.transform().position().z, 20 - 0.08f, 1e-3f) << "The marker lies just off the surface.";
}

TEST_F(VehicleLaunchArcTest, AFractionalOrZeroPointCountDrawsWholeSegmentsThatStopAtTheEnd) {
    struct Case {
        float authored;
        int points;
    };
    // The fraction is dropped and at least one segment is kept: 2.5 gives two segments and three
    // points, while 0 and 0.4 give one segment and two points. The NaN check is there for the zero
    // count, where t could become 0 divided by 0.
    for (const Case& given : {Case{2.5f, 3}, Case{0, 2}, Case{0.4f, 2}}) {
        arc.numberOfPoints = given.authored;
        show();
        ASSERT_EQ(line.points.count(), given.points) << given.authored;
        for (const Vec3& point : line.points) EXPECT_FALSE(std::isnan(point.y)) << given.authored;
        EXPECT_LT((line.points.back() - Vec3(0, 0, 20)).length(), 1e-3f) << "No point falls past the end.";
        arc.changeParableState(false);
    }
}

TEST_F(VehicleLaunchArcTest, AnAimHigherOrLowerThanTheLaunchStillBendsTheArcUp) {
    for (float muzzleHeight : {-5.0f, 5.0f}) {
        muzzle.transform().setPosition({0, muzzleHeight, 0});
        show();
        const Vec3 straightMiddle = (line.points.front() + line.points.back()) * 0.5f;
        // Measured against the middle of the straight line between the ends, since on a slanted
        // shot the height alone would not show a bend.
        EXPECT_GT(line.points[5].y, straightMiddle.y + 0.5f) << muzzleHeight;
        arc.changeParableState(false);
    }
}

TEST_F(VehicleLaunchArcTest, WithNothingToHitTheArcHidesUnlessAFarPointIsAllowed) {
    eye.transform().setEulerAngles({-90, 0, 0});  // the sky
    show();
    EXPECT_FALSE(line.enabled());
    EXPECT_FALSE(marker.active());

    arc.useMaxDistanceWhenNoSurfaceFound = true;
    arc.maxDistanceWhenNoSurfaceFound = 30;
    runFrames(1);
    EXPECT_TRUE(line.enabled());
    EXPECT_LT((line.points.back() - Vec3(0, 30, 0)).length(), 1e-3f) << "It ends the far distance ahead of the eye.";
}

TEST_F(VehicleLaunchArcTest, TheShootersOwnColliderIsLookedThroughAndSwitchingOffHidesEverything) {
    SceneObject& shooter = SceneObject::create("Shooter");
    // This is on the ray between the eye and the wall, so without the exception the arc would end
    // here.
    shooter.transform().setPosition({0, 0, 2});
    arc.playerCollider = Ref(shooter.addComponent<BoxCollider>());
    arc.checkForPlayerCollider = true;
    show();
    EXPECT_LT((line.points.back() - Vec3(0, 0, 20)).length(), 1e-3f);

    arc.changeParableState(false);
    EXPECT_FALSE(line.enabled());
    EXPECT_FALSE(marker.active());
    // Emptied by hand so that a later update would give itself away by refilling it.
    line.points.clear();
    runFrames(2);
    EXPECT_TRUE(line.points.empty()) << "Off, the arc is no longer updated.";
}

}  // namespace
}  // namespace Velmora
