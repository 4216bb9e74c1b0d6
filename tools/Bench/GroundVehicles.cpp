#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Core/Random.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"
#include "engine/Scene/Search.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Vehicles/airCraftController.h"
#include "framework/Vehicles/vehicleController.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "tools/Bench/Benchmark.h"
#include "tools/Bench/Location.h"

namespace bench {
namespace {

using namespace engine;

constexpr int fleetSize = 20;
constexpr float spacing = 10;  ///< Metres between neighbours in the grid: more than the aircraft's span.
constexpr int warmUpFrames = 100;
constexpr int measuredFrames = 400;
constexpr float stepTime = 1.0f / 50;

enum class Fleet { none, bare, framework };

/// A wide floor with 20 vehicles in a grid of five by four: with `framework`, every framework kind that moves on its
/// own body in turn (cars, motorbikes, spheres, AI cars, boats on flat water a metre over the floor, hoverboards,
/// hovercraft, flyers and aircraft), each driven round in a circle; with `bare`, bodies of the car's size on four of
/// the engine's wheel colliders, their rear wheels turning at a steady torque.
std::string ground(Fleet fleet) {
    std::string scene = R"(
objects:
  Floor: {layer: Earth, position: [0, -0.5, 0], BoxCollider: {size: [600, 1, 600]}}
  Circuit:
    WaypointCircuit: {waypointList: [./A, ./B, ./C, ./D]}
    children: {A: {position: [-60, 0, -60]}, B: {position: [-60, 0, 60]}, C: {position: [60, 0, 60]}, D: {position: [60, 0, -60]}}
)";
    static const char* kinds[] = {"car",        "motorbike",  "sphere", "aiCar",   "boat",
                                  "hoverboard", "hovercraft", "flyer",  "aircraft"};
    constexpr int kindCount = static_cast<int>(std::size(kinds));
    for (int index = 0; index < fleetSize && fleet != Fleet::none; ++index) {
        const float x = static_cast<float>(index % 5 - 2) * spacing;
        const float z = static_cast<float>(index / 5) * spacing;
        if (fleet == Fleet::framework) {
            const std::string_view kind = kinds[index % kindCount];
            scene += fmt::format("  Vehicle {0}: {{from: framework/vehicles/{1}.yaml, position: [{2}, {3}, {4}]{5}}}\n",
                                 index, kind, x, kind == "boat" ? 1 : 0, z,
                                 kind == "boat" ? ", with: {waterHeight: 1}" : "");
            continue;
        }
        scene += fmt::format(R"(  Vehicle {0}:
    position: [{1}, 0, {2}]
    Rigidbody: {{mass: 1200}}
    BoxCollider: {{center: [0, 0.85, 0], size: [1.8, 0.8, 4.2]}}
    children:
      Front Left: {{position: [-0.82, 0.4, 1.3], WheelCollider: {{radius: 0.36, suspensionDistance: 0.3}}}}
      Front Right: {{position: [0.82, 0.4, 1.3], WheelCollider: {{radius: 0.36, suspensionDistance: 0.3}}}}
      Rear Left: {{position: [-0.82, 0.4, -1.3], WheelCollider: {{radius: 0.36, suspensionDistance: 0.3, motorTorque: 200, steerAngle: 8}}}}
      Rear Right: {{position: [0.82, 0.4, -1.3], WheelCollider: {{radius: 0.36, suspensionDistance: 0.3, motorTorque: 200, steerAngle: 8}}}}
)",
                             index, x, z);
    }
    return scene;
}

struct Measure {
    double secondsPerFrame = 0;
    int driven = 0;  ///< Framework vehicles driven at the end.
    float travelled = 0;  ///< The fewest metres that any vehicle's body moved.
    std::string laggard;  ///< The object of the body that moved least.
};

Measure play(Fleet fleet) {
    Application::reset();
    Random::seed(1);
    loadProject();
    ContentFiles::provide("bench/ground.yaml", ground(fleet));
    addScene("Ground", "bench/ground.yaml");
    Scenes::load("Ground");
    Application::runFrame(stepTime);

    // Every framework vehicle that the computer does not drive gets a driver who holds the throttle and some lock.
    for (const Ref<Velmora::vehicleHUDManager>& hub : findComponents<Velmora::vehicleHUDManager>()) {
        if (hub->usedByAI) continue;
        hub->setPassengerState(true);
        Velmora::vehicleController& kind = *hub->mainVehicleController;
        if (!kind.isTurnedOn) kind.turnOnOrOff(true, false);
        kind.mainInputActionManager->overrideInputValues({0.4f, 1}, 0, 0, true);
        // An aeroplane stands until asked to take off.
        if (auto* plane = dynamic_cast<Velmora::airCraftController*>(&kind)) plane->inputLandOrTakeOff();
    }
    // The vehicles' own bodies: a framework vehicle's is its hub's; a bare vehicle is a body.
    List<Ref<Rigidbody>> bodies;
    if (fleet == Fleet::framework)
        for (const Ref<Velmora::vehicleHUDManager>& hub : findComponents<Velmora::vehicleHUDManager>())
            bodies.push_back(hub->mainRigidbody);
    else if (fleet == Fleet::bare)
        bodies = findComponents<Rigidbody>();
    List<Vec3> starts;
    for (const Ref<Rigidbody>& body : bodies) starts.push_back(body->position());
    for (int frame = 0; frame < warmUpFrames; ++frame) Application::runFrame(stepTime);
    Measure measure;
    measure.secondsPerFrame = secondsOf([&] {
                                  for (int frame = 0; frame < measuredFrames; ++frame) Application::runFrame(stepTime);
                              }) /
                              measuredFrames;
    measure.travelled = bodies.empty() ? 0 : infinity;
    for (size_t index = 0; index < bodies.size(); ++index) {
        const float moved = distance(bodies[index]->position(), starts[index]);
        if (moved >= measure.travelled) continue;
        measure.travelled = moved;
        measure.laggard = bodies[index]->object().name();
    }
    for (const Ref<Velmora::vehicleController>& kind : findComponents<Velmora::vehicleController>())
        measure.driven += kind->driving ? 1 : 0;
    return measure;
}

/// The grounds take turns, and the best time of each counts.
double groundVehicles() {
    const ScratchFolder folder;
    Measure empty{.secondsPerFrame = infinity}, bare{.secondsPerFrame = infinity}, driven{.secondsPerFrame = infinity};
    for (int turn = 0; turn < 3; ++turn) {
        if (const Measure next = play(Fleet::none); next.secondsPerFrame < empty.secondsPerFrame) empty = next;
        if (const Measure next = play(Fleet::bare); next.secondsPerFrame < bare.secondsPerFrame) bare = next;
        if (const Measure next = play(Fleet::framework); next.secondsPerFrame < driven.secondsPerFrame) driven = next;
    }
    if (driven.driven != fleetSize) throw Error(fmt::format("only {} of the vehicles were driven", driven.driven));
    if (driven.travelled < 5)
        throw Error(fmt::format("the vehicle {} moved only {:.2f} m", driven.laggard, driven.travelled));
    if (bare.travelled < 5)
        throw Error(fmt::format("the bare body {} moved only {:.2f} m", bare.laggard, bare.travelled));

    const double bareCost = (bare.secondsPerFrame - empty.secondsPerFrame) / fleetSize;
    const double drivenCost = (driven.secondsPerFrame - empty.secondsPerFrame) / fleetSize;
    fmt::print("empty ground: {:.3f} ms a frame\n", empty.secondsPerFrame * 1000);
    fmt::print("{} bare wheeled bodies: {:.3f} ms a frame, {:.4f} ms each\n", fleetSize, bare.secondsPerFrame * 1000,
               bareCost * 1000);
    fmt::print("{} driven framework vehicles: {:.3f} ms a frame, {:.4f} ms each\n", fleetSize,
               driven.secondsPerFrame * 1000, drivenCost * 1000);
    const double ratio = drivenCost / bareCost;
    fmt::print("a driven framework vehicle costs {:.2f} times a bare wheeled body\n", ratio);
    return ratio;
}

const Benchmark groundVehiclesBenchmark(
    "vehicles",
    "A frame without drawing with 20 driven framework vehicles of all the kinds that move on their own bodies (cars, "
    "motorbikes, spheres, AI cars, boats, hoverboards, hovercraft, flyers, aircraft), against 20 bare wheeled bodies "
    "of the engine",
    groundVehicles);

}  // namespace
}  // namespace bench
