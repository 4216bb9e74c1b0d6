/*
 * Drives AI cars in a running scene and checks the route geometry that guides them. On the track,
 * a progress tracker leads the AI round a circuit; off it, the AI follows a navigation path to a
 * destination handed to it by another component. The driving tests therefore wait with time limits
 * and accept a few metres of tolerance. The circuit tests build their waypoints in code and
 * compare positions closely, down to circuits with too few waypoints to form a route.
 */
#include <cmath>

#include "engine/Content/Content.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Search.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Vehicles/WaypointCircuit.h"
#include "framework/Vehicles/WaypointProgressTracker.h"
#include "framework/Vehicles/carController.h"
#include "framework/Vehicles/remoteVehicleNavmeshOverride.h"
#include "framework/Vehicles/vehicleAINavMesh.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Vehicles/VehicleYardTest.h"

namespace Velmora {
namespace {

using namespace engine;

// A square circuit of 60 m sides on a wide floor, and the AI car on its first straight.
constexpr const char* track = R"(
objects:
  Floor: {layer: Earth, position: [0, -0.5, 0], scale: [600, 1, 600], BoxCollider: }
  Circuit:
    WaypointCircuit: {waypointList: [Corner 1, Corner 2, Corner 3, Corner 4]}
    children:
      Corner 1: {position: [0, 0, 0]}
      Corner 2: {position: [0, 0, 60]}
      Corner 3: {position: [60, 0, 60]}
      Corner 4: {position: [60, 0, 0]}
  Racer:
    from: framework/vehicles/aiCar.yaml
    position: [0, 0, 5]
    edit:
      Car Controller: {carController: {mainVehicleCameraController: null}}
)";

// The base fixture takes the scene text and supplies the vehicle member. The components are looked
// up by type before a test spawns a second car, so these references keep meaning the racer.
class VehicleDrivingAITest : public VehicleYardTest<carController> {
protected:
    vehicleAINavMesh& ai = *findComponent<vehicleAINavMesh>();
    WaypointProgressTracker& tracker = *findComponent<WaypointProgressTracker>();
    WaypointCircuit& circuit = *findComponent<WaypointCircuit>();
    carController& car = vehicle;

    VehicleDrivingAITest() : VehicleYardTest(track) {}
    Vec3 at() const { return car.transform().position(); }
};

TEST_F(VehicleDrivingAITest, TheAICarLapsTheCircuitPassingEveryCornerInTurn) {
    EXPECT_TRUE(ai.driving);
    EXPECT_TRUE(ai.usingTrackActive);
    EXPECT_TRUE(car.driving);
    // The car starts at z = 5, between Corner 1 and Corner 2, so Corner 2 comes first and Corner 1
    // closes the lap. Each wait begins where the last one ended, which makes the order part of the
    // check.
    for (const char* corner : {"Corner 2", "Corner 3", "Corner 4", "Corner 1"}) {
        const Vec3 point = findObject(corner)->transform().position();
        EXPECT_TRUE(runUntil([&] { return distance(at(), point) < 9; }, 40s))
            << corner << ": the car is at " << at().x << ", " << at().z;
    }
    // Four sides of 60 m make 240 m, so the tracker must have counted about 216 m. Being near the
    // last corner would not prove this, since the car started close to it.
    EXPECT_GT(tracker.progressDistance, circuit.Length * 0.9f);
    EXPECT_GT(ai.currentSpeed, 5.0f);
}

TEST_F(VehicleDrivingAITest, TouchingAnotherCarAheadSlowsItAndSwervesAwayForASecond) {
    // Lets the racer gather speed first, so that it runs into the car placed in front of it.
    run(3s);
    spawnFromText(R"(
objects:
  Parked:
    from: framework/vehicles/car.yaml
    edit:
      Car Controller: {carController: {mainVehicleCameraController: null}}
)");
    Transform& parked = *findObject("Parked/Car Controller")->getComponent<Transform>();
    // The parked car gets the same heading, 4.6 m ahead and 0.8 m to the right. Ahead decides that
    // the racer slows down, and the side decides which way it swerves.
    parked.setPose(at() + car.transform().forward() * 4.6f + car.transform().right() * 0.8f,
                   car.transform().rotation());
    // The moment of contact is not fixed, so the test polls for it and goes no further if the cars
    // never touch.
    ASSERT_TRUE(runUntil([&] { return ai.m_AvoidOtherCarTime > 0; }, 3s));
    EXPECT_FLOAT_EQ(ai.m_AvoidOtherCarSlowdown, 0.5f) << "the other car is ahead";
    EXPECT_FLOAT_EQ(ai.m_AvoidPathOffset, -ai.m_LateralWanderDistance) << "it lies to the right, so the aim goes left";
    // The field holds the time at which the avoidance ends and not a duration, so its upper bound
    // is the present time plus avoidSeconds.
    EXPECT_LE(ai.m_AvoidOtherCarTime, Time::now() + vehicleAINavMesh::avoidSeconds);
}

TEST_F(VehicleDrivingAITest, WithoutATargetTheAIHoldsTheStickAtRest) {
    ai.m_Target = nullptr;
    inputActionManager& input = *findObject("Racer")->getComponent<inputActionManager>();
    run(0.5s);
    // Losing the target does not end the override: it stays active with zero axes, so the last
    // steering and throttle values are not left standing.
    EXPECT_TRUE(input.overrideInputValuesActive);
    EXPECT_EQ(input.overrideInputAxisValue, Vec2{});
    EXPECT_FLOAT_EQ(input.getFootBrakeValue(), -1);
}

// A baked floor without a circuit, a destination 40 m north and an AI car that waits for it.
constexpr const char* openGround = R"(
objects:
  Floor: {layer: Earth, position: [0, -0.5, 0], BoxCollider: {size: [120, 1, 120]}, NavigationSurface: }
  Destination:
    position: [6, 0, 40]
    remoteVehicleNavmeshOverride: {mainVehicleAINavMesh: /Racer/Car Controller, targetIsObject: true}
  Racer:
    from: framework/vehicles/aiCar.yaml
    with: {topSpeed: 25}
    edit:
      Car Controller:
        carController: {mainVehicleCameraController: null}
        WaypointProgressTracker: {waypointActive: false}
)";

class VehicleNavigationAITest : public EngineTest {
protected:
    // The comma operator makes loadProject run before the spawn, while the member still receives
    // the spawned object.
    Ref<SceneObject> stage = (loadProject(), spawnFromText(openGround));
    vehicleAINavMesh& ai = *findComponent<vehicleAINavMesh>();
    carController& car = *findComponent<carController>();

    VehicleNavigationAITest() { runFrames(2); }
};

TEST_F(VehicleNavigationAITest, OffATrackTheAIDrivesItsNavigationPathToTheDestination) {
    EXPECT_FALSE(ai.usingTrackActive);
    run(1s);
    // The car starts at the origin, so the length of its position is the distance it has moved.
    EXPECT_LT(car.transform().position().length(), 0.5f) << "without a destination it holds still";
    findComponent<remoteVehicleNavmeshOverride>()->setVehicleNavMeshTargetPosition();
    const Vec3 destination = findObject("Destination")->transform().position();
    // The destination lies about 40 m from the start, and coming within 6 m of it counts as
    // arriving.
    EXPECT_TRUE(runUntil([&] { return distance(car.transform().position(), destination) < 6; }, 30s))
        << "the car is at " << car.transform().position().x << ", " << car.transform().position().z;
    EXPECT_GT(ai.currentInputValues.y, -1.0f);
}

class WaypointCircuitTest : public EngineTest {};

TEST_F(WaypointCircuitTest, TheRouteWrapsRoundTheLoopSmoothOrStraight) {
    SceneObject& holder = SceneObject::create("Circuit");
    // The waypoints are added in the callback, so the circuit already has them when its length is
    // read below without a frame being stepped.
    WaypointCircuit& circuit = holder.addComponent<WaypointCircuit>([](WaypointCircuit& made) {
        for (const Vec3 corner : {Vec3{0, 0, 0}, Vec3{0, 0, 10}, Vec3{10, 0, 10}, Vec3{10, 0, 0}}) {
            SceneObject& point = SceneObject::create("Waypoint");
            point.transform().setPosition(corner);
            made.waypointList.add(Ref(point.transform()));
        }
    });
    EXPECT_FLOAT_EQ(circuit.Length, 40);
    for (const bool smooth : {true, false}) {
        circuit.smoothRoute = smooth;
        // The loop is 40 m long, so distance 43 has to give the same point as 3, whether the route
        // is curved or straight.
        EXPECT_LT(distance(circuit.GetRoutePosition(40 + 3), circuit.GetRoutePosition(3)), 1e-4f);
        EXPECT_LT(distance(circuit.GetRoutePosition(10), {0, 0, 10}), 1e-4f) << "it passes through the waypoints";
    }
    // The loop above ended with smoothRoute off, and this check relies on that. Distance 35 is 5 m
    // into the closing side from (10, 0, 0) to the origin, which gives (5, 0, 0).
    EXPECT_LT(distance(circuit.GetRoutePosition(35), {5, 0, 0}), 1e-4f) << "straight, the last side runs home";
    EXPECT_LT(distance(circuit.GetRoutePoint(5).direction, {0, 0, 1}), 1e-3f);
    // The point lies 1 m past the third corner, 21 m along the route, yet the answer is 20:
    // progress is given as the distance of the nearby waypoint and not of the exact spot on the
    // side.
    EXPECT_FLOAT_EQ(circuit.getProgressValue({10, 0, 9}), 20);
}

TEST_F(WaypointCircuitTest, ACircuitOfFewerThanTwoWaypointsAnswersNothingAndLeadsNowhere) {
    // With no waypoint or a single one the route has no length to wrap a distance around, so the
    // position has to be checked for being finite before anything else.
    for (const int count : {0, 1}) {
        SCOPED_TRACE(count);
        SceneObject& holder = SceneObject::create("Circuit");
        WaypointCircuit& circuit = holder.addComponent<WaypointCircuit>([&](WaypointCircuit& made) {
            for (int index = 0; index < count; ++index)
                made.waypointList.add(Ref(SceneObject::create("Only").transform()));
        });
        const Vec3 position = circuit.GetRoutePosition(12);
        EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.z));
        EXPECT_FALSE(circuit.hasRoute());
        EXPECT_EQ(circuit.GetRoutePoint(3).direction, Vec3{});

        // A tracker on it leaves its target alone and sends no AI after it, in either style.
        for (const auto style : {WaypointProgressTracker::ProgressStyle::SmoothAlongRoute,
                                 WaypointProgressTracker::ProgressStyle::PointToPoint}) {
            SceneObject& aim = SceneObject::create("Aim");
            // The aim stands away from both the origin and the vehicle, so a tracker that moved it
            // to either place would be noticed.
            aim.transform().setPosition({5, 0, 5});
            SceneObject& vehicle = SceneObject::create("Vehicle");
            vehicle.transform().setPosition({20, 0, 0});
            // Only its flags are read here: it stays off, without the agent that it would need to run.
            vehicleAINavMesh& ai = vehicle.addComponent<vehicleAINavMesh>();
            ai.setEnabled(false);
            vehicle.addComponent<WaypointProgressTracker>([&](WaypointProgressTracker& made) {
                made.vehicleAI = Ref(ai);
                made.circuit = Ref(circuit);
                made.target = Ref(aim.transform());
                made.progressStyle = style;
                // The tracker is switched on, so an untouched target is due to the lack of a route
                // and not to an idle tracker.
                made.waypointActive = true;
            });
            runFrames(3);
            EXPECT_EQ(aim.transform().position(), (Vec3{5, 0, 5}));
            EXPECT_FALSE(ai.usingTrackActive);
        }
    }
}

}  // namespace
}  // namespace Velmora
