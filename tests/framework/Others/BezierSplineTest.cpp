/*
 * Checks a spline made of cubic segments that share their joints. Points are stored in the
 * spline's own space, while the queries answer in the world, so the fixture moves the spline away
 * from the origin to tell the two apart. Every third point is a joint on the curve and the points
 * between are handles, so n segments need 3n + 1 points and n + 1 modes. Tests that edit go
 * through the methods that also keep neighbouring handles, modes and the loop in step.
 */
#include "framework/Others/BezierSpline.h"

#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;
using Mode = BezierControlPointMode;

class BezierSplineTest : public EngineTest {
protected:
    /// Two segments along x, placed at (0, 0, 10).
    BezierSpline& spline = make<BezierSpline>([](BezierSpline& made) {
        // Points 0, 3 and 6 are the joints. The handles 2 and 4 lie opposite each other around
        // joint 3, so the curve passes through it without a corner.
        made.points = {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}, {4, -1, 0}, {5, -1, 0}, {6, 0, 0}};
        made.modes = {Mode::Free, Mode::Free, Mode::Free};
    });
    BezierSplineTest() { spline.transform().setPosition({0, 0, 10}); }
};

TEST_F(BezierSplineTest, RunsFromItsFirstPointToItsLastInTheWorld) {
    EXPECT_EQ(spline.GetPoint(0), Vec3(0, 0, 10));
    EXPECT_EQ(spline.GetPoint(-1), Vec3(0, 0, 10));
    // The segments share the range from 0 to 1 evenly: 0.5 times 2 is 1, the start of the second
    // segment, which is point 3. Values outside the range are held at the ends.
    EXPECT_EQ(spline.GetPoint(0.5f), Vec3(3, 0, 10));
    EXPECT_EQ(spline.GetPoint(1), Vec3(6, 0, 10));
    EXPECT_EQ(spline.GetPoint(1.5f), Vec3(6, 0, 10));
    EXPECT_EQ(spline.getPointIndex(0.5f), 1);
    EXPECT_EQ(spline.getPointIndex(1), 2);
    EXPECT_EQ(spline.CurveCount(), 2);

    // The velocity is a direction: the spline's own position is not in it.
    EXPECT_TRUE(isNear(spline.GetVelocity(0), {3, 3, 0}));
    // At a segment's start the velocity is three times the step to the first handle. From (3, 0)
    // to (4, -1) that is (3, -3, 0), and the direction is the same vector at length 1.
    EXPECT_TRUE(isNear(spline.GetDirection(0.5f), Vec3(1, -1, 0).normalized()));
}

TEST_F(BezierSplineTest, AnswersTheLookTransformOfEachSegment) {
    Transform& first = SceneObject::create("First", spline.transform()).transform();
    Transform& second = SceneObject::create("Second", spline.transform()).transform();
    EXPECT_FALSE(spline.GetLookTransform(0));
    // The list holds one transform per segment. At t = 1 the index would run one past the last
    // segment, so the last entry is answered instead.
    spline.lookDirectionList = {first, second};
    second.setLocalEulerAngles({0, 90, 0});
    EXPECT_EQ(spline.GetLookTransform(0.2f), Ref(first));
    EXPECT_EQ(spline.GetLookTransform(1), Ref(second));
    EXPECT_TRUE(isNear(spline.GetLookDirection(1), {0, 90, 0}));

    // Each transform goes to the joint where its segment begins, so the second lands on point 3,
    // and the 90 degree turn given above is reset.
    spline.alignLookDirection(true);
    EXPECT_EQ(second.localPosition(), Vec3(3, 0, 0));
    EXPECT_EQ(second.localRotation(), Quat::identity);
}

TEST_F(BezierSplineTest, FindsTheNearestPoint) {
    // The step is 1 divided by the accuracy, within limits: 5000 gives 0.001 and not 0.0002, 1
    // gives 0.2 and not 1. Zero and negative accuracies get the largest step.
    const std::pair<float, float> steps[] = {{100, 0.01f}, {1, 0.2f}, {5000, 0.001f}, {0, 0.2f}, {-3, 0.2f}};
    for (const auto& [accuracy, step] : steps) EXPECT_FLOAT_EQ(BezierSpline::AccuracyToStepSize(accuracy), step);

    float t = 0;
    EXPECT_TRUE(isNear(spline.FindNearestPointTo({3, 0, 11}, &t), {3, 0, 10}, 1e-3f));
    EXPECT_NEAR(t, 0.5f, 1e-3f);
    // Without a second pass, the end beyond an open spline is the last sample below 1.
    EXPECT_TRUE(isNear(spline.FindNearestPointTo({20, 0, 10}, &t, 10, 0, 0.025f), spline.GetPoint(0.9f)));
    // An accuracy of 10 samples every 0.1, so 0.9 is the last sample before the end.
    EXPECT_NEAR(t, 0.9f, 1e-5f);
}

TEST_F(BezierSplineTest, AJointCarriesItsHandlesAndTheModeShapesTheOtherHandle) {
    // The joint moves up by 2, and both handles move with it: (2, 1) becomes (2, 3) and (4, -1)
    // becomes (4, 1).
    spline.SetControlPoint(3, {3, 2, 0});
    EXPECT_EQ(spline.points[2], Vec3(2, 3, 0));
    EXPECT_EQ(spline.points[4], Vec3(4, 1, 0));

    spline.SetControlPointMode(3, Mode::Mirrored);
    // Mirrored puts the other handle at the same distance on the far side of the joint: twice (3,
    // 2) minus (2, 2) is (4, 2).
    spline.SetControlPoint(2, {2, 2, 0});
    EXPECT_EQ(spline.points[4], Vec3(4, 2, 0));

    spline.SetControlPointMode(3, Mode::Aligned);
    // Aligned turns the other handle but keeps its length, here 1. The moved handle is at (-1, -1)
    // from the joint, so the other points along (1, 1), which at length 1 is the square root of
    // 0.5 on both axes.
    spline.SetControlPoint(2, {2, 1, 0});
    const float half = std::sqrt(0.5f);
    EXPECT_TRUE(isNear(spline.points[4], {3 + half, 2 + half, 0}));

    spline.SetControlPointMode(3, Mode::Free);
    spline.SetControlPoint(2, {0, 0, 0});
    EXPECT_TRUE(isNear(spline.points[4], {3 + half, 2 + half, 0}));
}

TEST_F(BezierSplineTest, ALoopClosesAtItsLastPointAlsoAfterAddingASegment) {
    spline.SetLoop(true);
    EXPECT_EQ(spline.points.back(), spline.points.front());

    // A segment adds three points and one mode. The new points start from the old last point,
    // which the loop had moved to the origin, hence (0, 0, 0.2) for the first of them.
    spline.AddCurve(spline.ControlPointCount(), true);
    EXPECT_EQ(spline.ControlPointCount(), 10);
    EXPECT_EQ(spline.modes.count(), 4);
    EXPECT_EQ(spline.points.back(), spline.points.front());
    EXPECT_EQ(spline.points[7], Vec3(0, 0, 0.2f));
    EXPECT_EQ(spline.selectedIndex, 9);

    spline.SetControlPoint(0, {0, 1, 0});
    EXPECT_EQ(spline.points.back(), Vec3(0, 1, 0));
}

TEST_F(BezierSplineTest, RemovesOnlyJointsAndKeepsOneSegment) {
    // Point 2 is a handle, so the call is refused and nothing changes.
    spline.removeCurve(2);
    EXPECT_EQ(timesLogged("This point can't be removed"), 1);
    EXPECT_EQ(spline.ControlPointCount(), 7);

    // The field is set directly, so the last point is not moved onto the first. Removing joint 3
    // takes its two handles along, and a single remaining segment cannot stay a loop.
    spline.loop = true;
    spline.removeCurve(3);
    EXPECT_EQ(spline.points, (List<Vec3>{{0, 0, 0}, {1, 1, 0}, {5, -1, 0}, {6, 0, 0}}));
    EXPECT_EQ(spline.modes.count(), 2);
    EXPECT_FALSE(spline.loop);

    spline.removeCurve(3);
    EXPECT_EQ(timesLogged("At least two points must be configured for the spline"), 1);
    EXPECT_EQ(spline.ControlPointCount(), 4);
}

TEST_F(BezierSplineTest, ASplineWithoutACurveAnswersItsOwnPlace) {
    // Two points are too few for one segment, which needs four.
    spline.points = {{1, 0, 0}, {2, 0, 0}};
    EXPECT_EQ(spline.GetPoint(0.5f), Vec3(0, 0, 10));
    EXPECT_EQ(spline.GetDirection(0.5f), Vec3::zero);
    float t = 0;
    EXPECT_EQ(spline.FindNearestPointTo(Vec3::zero, &t), Vec3(0, 0, 10));

    spline.Reset();
    // Both setters take world positions: (0, 0, 12) is stored as (0, 0, 2) because the spline
    // stands at z 10.
    spline.setInitialSplinePoint({0, 1, 10});
    spline.setFinalSplinePoint({0, 0, 12});
    EXPECT_EQ(spline.GetPoint(0), Vec3(0, 1, 10));
    EXPECT_EQ(spline.points.back(), Vec3(0, 0, 2));
    spline.Reset();
    EXPECT_EQ(spline.points, (List<Vec3>{{0, 0, 0.2f}, {0, 0, 0.4f}, {0, 0, 0.6f}, {0, 0, 0.8f}}));
    EXPECT_EQ(spline.modes, (List<Mode>{Mode::Aligned, Mode::Aligned}));
    EXPECT_EQ(spline.GetPoint(1), Vec3(0, 0, 10.8f));
}

}  // namespace
}  // namespace Velmora
