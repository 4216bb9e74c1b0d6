/*
 * Moves a camera along a list of waypoints and records which ones it reports as reached, and in
 * what order. checkMovementRoutine(true) starts the movement, which then advances as the tests let
 * time pass, until it ends or is stopped. Without a spline the camera glides to a waypoint or
 * jumps there and waits; with one it follows the curve, by time or by a progress value from
 * outside. Reached waypoints and the end of the path write to one shared log, so a single
 * comparison checks both presence and order.
 */
#include "framework/Camera/cameraWaypointSystem.h"

#include "framework/Others/BezierSpline.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;
using Waypoint = cameraWaypointSystem::cameraWaypointInfo;

class CameraWaypointSystemTest : public EngineTest {
protected:
    Recorder& log = make<Recorder>();
    cameraWaypointSystem& path = make<cameraWaypointSystem>();
    Transform& camera = SceneObject::create("Camera").transform();

    CameraWaypointSystemTest() {
        path.currentCameraTransform = camera;
        path.movementSpeed = 10;
        path.rotationSpeed = 5;
        path.useEventOnEnd = true;
        path.eventOnEnd.subscribe(&log, [this] { log.note("end"); });
    }

    /// A waypoint at `position` that notes its name when reached.
    Waypoint& addWaypoint(std::string name, Vec3 position) {
        Transform& point = SceneObject::create(name).transform();
        point.setPosition(position);
        path.waypointList.add({});
        Waypoint& waypoint = path.waypointList.back();
        waypoint.Name = name;
        waypoint.waypointTransform = point;
        waypoint.useEventOnPointReached = true;
        // The name is captured by value, because the handler runs long after this call has
        // returned.
        waypoint.eventOnPointReached.subscribe(&log, [this, name] { log.note(name); });
        return waypoint;
    }
};

TEST_F(CameraWaypointSystemTest, RestsBeforeLeavingForEachGlidingWaypoint) {
    // A leg is 2 s of rest and 0.1 s of travel, so the arrivals fall at about 2.1, 4.2 and 6.3 s.
    // The readings at 1.9, 2.2, 3.9, 4.4 and 6.6 s lie on either side of them.
    path.waitTimeBetweenPoints = 2;
    addWaypoint("A", {1, 0, 0});
    addWaypoint("B", {2, 0, 0});
    addWaypoint("C", {3, 0, 0});
    path.checkMovementRoutine(true);

    run(1.9s);
    EXPECT_EQ(camera.position(), Vec3::zero);
    run(0.3s);  // 1 m at 10 m/s: a tenth of a second.
    EXPECT_EQ(log.heard, (List<std::string>{"A"}));
    EXPECT_TRUE(isNear(camera.position(), {1, 0, 0}, 0.02f));
    run(1.7s);
    EXPECT_TRUE(isNear(camera.position(), {1, 0, 0}, 0.02f));
    run(0.5s);
    EXPECT_EQ(log.heard, (List<std::string>{"A", "B"}));
    run(2.2s);
    EXPECT_EQ(log.heard, (List<std::string>{"A", "B", "C", "end"}));
    EXPECT_FALSE(path.movement.isRunning());
}

TEST_F(CameraWaypointSystemTest, AGlideLooksAtItsTargetOrAlongTheWay) {
    Transform& lookedAt = SceneObject::create("Tower").transform();
    lookedAt.setPosition({0, 0, -10});
    addWaypoint("A", {10, 0, 0}).rotateCameraToNextWaypoint = true;
    Waypoint& second = addWaypoint("B", {10, 0, 5});
    second.usePointToLook = true;
    second.pointToLook = lookedAt;
    // A high turning speed lets the camera settle on its new direction before the glide is over;
    // the fixture's value of 5 turns ten times more slowly.
    path.rotationSpeed = 50;
    path.checkMovementRoutine(true);

    run(0.5s);
    // Halfway to the first waypoint the camera looks along its path, which runs to the right.
    EXPECT_TRUE(isNear(camera.forward(), Vec3::right, 0.05f));
    run(1.5s);
    EXPECT_EQ(log.heard.back(), "end");
    // The second waypoint names a point to look at, so the direction of travel no longer counts.
    // From (10, 0, 5) the tower lies towards (-10, 0, -15).
    EXPECT_TRUE(isNear(camera.forward(), (Vec3(0, 0, -10) - Vec3(10, 0, 5)).normalized(), 0.05f));
}

TEST_F(CameraWaypointSystemTest, AJumpHoldsTheCameraOnItsWaypointBeforeItCountsAsReached) {
    Waypoint& jump = addWaypoint("A", {5, 0, 0});
    jump.smoothTransitionToNextPoint = false;
    // The jump itself is immediate, but the waypoint counts as reached after the hold: nothing is
    // noted at 1.4 s, and both the waypoint and the end are at 1.6 s.
    jump.timeOnFixedPosition = 1.5f;
    jump.waypointTransform->setRotation(Quat::euler(0, 90, 0));
    path.checkMovementRoutine(true);

    run(0.1s);
    EXPECT_EQ(camera.position(), Vec3(5, 0, 0));
    // A jump takes over the waypoint's rotation as well as its position; a yaw of 90 degrees faces
    // right.
    EXPECT_TRUE(isNear(camera.forward(), Vec3::right));
    run(1.3s);
    EXPECT_TRUE(log.heard.empty());
    run(0.2s);
    EXPECT_EQ(log.heard, (List<std::string>{"A", "end"}));
}

TEST_F(CameraWaypointSystemTest, StartingAgainBeginsAtTheFirstWaypointOfThePathBuiltFirst) {
    path.waitTimeBetweenPoints = 1;
    addWaypoint("A", {10, 0, 0});
    path.checkMovementRoutine(true);
    run(1.5s);
    EXPECT_GT(camera.position().x, 1);

    Transform& moved = SceneObject::create("Elsewhere").transform();
    moved.setPosition({-10, 0, 0});
    // The path was built at the first start and is kept, so this new target is not picked up. The
    // camera still ends at x = 10, not at -10.
    path.waypointList[0].waypointTransform = moved;
    path.checkMovementRoutine(true);
    // The restart includes the one-second rest. Had the glide simply gone on from about x = 5, it
    // would have arrived within this time.
    run(0.9s);
    EXPECT_TRUE(log.heard.empty());
    run(2.5s);
    EXPECT_TRUE(isNear(camera.position(), {10, 0, 0}, 0.02f));
    EXPECT_EQ(log.heard, (List<std::string>{"A", "end"}));
}

TEST_F(CameraWaypointSystemTest, StoppingLeavesTheCameraWhereItIs) {
    addWaypoint("A", {10, 0, 0});
    // At 1 m/s the way takes 10 s, so the stop comes while the camera is well under way.
    path.movementSpeed = 1;
    path.checkMovementRoutine(true);
    run(1s);
    const Vec3 stoppedAt = camera.position();
    path.stopMoveThroughWayPointsRoutine();
    run(1s);
    EXPECT_EQ(camera.position(), stoppedAt);
    EXPECT_TRUE(log.heard.empty());
}

TEST_F(CameraWaypointSystemTest, WithoutWaypointsOrACameraNothingMoves) {
    path.checkMovementRoutine(true);
    run(0.5s);
    // An empty path does not report its end either, although the end event is switched on.
    EXPECT_TRUE(log.heard.empty());

    path.currentCameraTransform = nullptr;
    addWaypoint("A", {10, 0, 0});
    path.checkMovementRoutine(true);
    EXPECT_EQ(timesLogged("no current camera transform has been assigned"), 1);
    EXPECT_FALSE(path.movement.isRunning());
}

class CameraSplineWalkTest : public CameraWaypointSystemTest {
protected:
    BezierSpline& spline = make<BezierSpline>([](BezierSpline& made) {
        // Seven points make two cubic curves that share the point at x = 3. Even spacing makes the
        // position proportional to the progress, so the expected places can be worked out by hand.
        made.points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}};
        made.modes = {BezierControlPointMode::Free, BezierControlPointMode::Free, BezierControlPointMode::Free};
    });

    CameraSplineWalkTest() {
        path.useBezierCurve = true;
        path.spline = spline;
        // The walk takes 10 x 2 = 20 s. In this mode a higher speed value makes it longer, not
        // shorter.
        path.bezierDuration = 10;
        path.movementSpeed = 2;
        addWaypoint("A", {3, 0, 0});
        addWaypoint("B", {6, 0, 0});
    }
};

TEST_F(CameraSplineWalkTest, TakesTheDurationTimesTheSpeedFromWhereTheCameraIs) {
    camera.setPosition({0, 5, 0});
    path.checkMovementRoutine(true);
    run(10.5s);
    EXPECT_EQ(log.heard, (List<std::string>{"A"}));
    // Starting the walk moves the spline's first point to the camera, so the movement begins
    // without a jump.
    EXPECT_TRUE(isNear(spline.GetPoint(0), {0, 5, 0}));
    run(9.3s);
    EXPECT_EQ(log.heard, (List<std::string>{"A"}));
    run(0.4s);
    // The last waypoint does not note its own name here; reaching it shows up as the end of the
    // path.
    EXPECT_EQ(log.heard, (List<std::string>{"A", "end"}));
    EXPECT_TRUE(isNear(camera.position(), {6, 0, 0}));
}

TEST_F(CameraSplineWalkTest, AtTheVeryEndOfAnExternalProgressTheLastWaypointStaysCurrent) {
    float progress = 0.25f;
    path.useExternalProgress = true;
    path.externalProgress = [&progress] { return progress; };
    path.checkMovementRoutine(true);
    run(0.1s);
    // A quarter of the 6 m spline is 1.5 m.
    EXPECT_TRUE(isNear(camera.position(), {1.5f, 0, 0}));
    progress = 1;
    run(0.1s);
    // The index stays on the last of the two waypoints instead of running past the list, and the
    // walk does not report its end.
    EXPECT_EQ(path.currentWaypointIndex, 1);
    EXPECT_EQ(log.heard, (List<std::string>{"A"}));
    EXPECT_TRUE(isNear(camera.position(), {6, 0, 0}));
    // The routine is still running and its function refers to a local variable, so it has to stop
    // before the test returns.
    path.stopMoveThroughWayPointsRoutine();
}

TEST_F(CameraSplineWalkTest, AnExternalProgressWithoutItsFunctionStaysPut) {
    expectError("useExternalProgress is set but no externalProgress func is assigned");
    path.useExternalProgress = true;
    // The camera starts off the authored line, so a move onto that line would show in its height.
    camera.setPosition({0, 1, 0});
    path.checkMovementRoutine(true);
    run(0.5s);
    EXPECT_TRUE(isNear(camera.position(), {0, 1, 0}));
    path.stopMoveThroughWayPointsRoutine();
}

}  // namespace
}  // namespace Velmora
