/*
 * Drives the framework's car on a flat floor and checks gears, fuel, brakes, boost, jumping,
 * righting and wheel models, then its cockpit display, and finally the skid marks on their own
 * without a car. The driving tests get in, set the stick with give(), and wait either for a fixed
 * time or, with runUntil(), for a state whose moment depends on the physics. The controller passes
 * its torques to the wheel colliders and its skids to the skidsManager, so many checks read those
 * instead of the car. Values that are updated per frame need at least one frame after an input
 * before they can be read.
 */
#include <algorithm>

#include "engine/Assets/Mesh.h"
#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/WheelCollider.h"
#include "engine/Ui/Label.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Vehicles/carController.h"
#include "framework/Vehicles/shipInterfaceInfo.h"
#include "framework/Vehicles/skidsManager.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Vehicles/VehicleYardTest.h"

namespace Velmora {
namespace {

using namespace engine;

// The framework's car on a wide flat floor, with the marks of its tyres. Its camera is left out: the vehicle camera
// belongs to another part of the framework.
constexpr const char* yard = R"(
objects:
  Floor: {layer: Earth, position: [0, -0.5, 0], scale: [600, 1, 600], BoxCollider: }
  Skid Marks:
    skidsManager: {originalMesh: Marks}
    children:
      Marks: {MeshRenderer: {}}
  Car:
    from: framework/vehicles/car.yaml
    with: {skids: /Skid Marks}
    edit:
      Car Controller: {carController: {mainVehicleCameraController: null}}
)";

// The yard text is spawned by the base class before these members are initialised, so the lookups
// by type already find the car's body and the marks' manager.
class CarDrivingTest : public VehicleYardTest<carController> {
protected:
    carController& car = vehicle;
    Rigidbody& body = *findComponent<Rigidbody>();
    skidsManager& skids = *findComponent<skidsManager>();

    CarDrivingTest() : VehicleYardTest(yard) {}
};

TEST_F(CarDrivingTest, StandsOnItsWheelsAndHoldsItselfWhenEmpty) {
    run(2s);
    EXPECT_TRUE(car.anyOnGround);
    EXPECT_LT(body.velocity().length(), 0.05f);
    for (const carController::Wheels& wheel : car.wheelsList) {
        EXPECT_TRUE(wheel.wheelCollider->isGrounded()) << wheel.Name;
        // Nobody has got in, and a tenth of the full brake on every wheel keeps the car where it
        // stands.
        EXPECT_FLOAT_EQ(wheel.wheelCollider->brakeTorque, car.settings.brake / 10) << wheel.Name;
    }
}

TEST_F(CarDrivingTest, AcceleratingShiftsUpAfterHalfASecondWithoutTorqueMeanwhile) {
    getIn();
    give({0, 1});
    // The moment of the shift depends on how the car gathers speed, so the test waits for the
    // state and not for a time. The gear number stays at 0 until the shift is over.
    ASSERT_TRUE(runUntil([&] { return car.changingGear; }, 20s)) << "speed " << car.currentSpeed;
    EXPECT_EQ(car.currentGear, 0);
    EXPECT_GE(car.currentSpeed, car.gearsList[0].gearSpeed);
    // A few frames carry the cut throttle through to the wheel colliders, while the shift still
    // has most of its half second to go.
    runFrames(3);
    for (const carController::Wheels& wheel : car.wheelsList) {
        if (!wheel.powered) continue;
        EXPECT_FLOAT_EQ(wheel.wheelCollider->motorTorque, 0) << "the throttle is cut while it shifts";
    }
    // Together with the three frames above this passes half a second by a small margin, so a
    // noticeably longer shift would fail here.
    run(0.55s);
    EXPECT_FALSE(car.changingGear);
    EXPECT_EQ(car.currentGear, 1);
    EXPECT_GT(car.currentRPM, car.settings.minRPM);
}

TEST_F(CarDrivingTest, DrivingBurnsFuelAndAnEmptyTankStopsTheEngine) {
    getIn();
    const float full = hub.fuelAmount;
    give({0, 1});
    run(3s);
    EXPECT_LT(hub.fuelAmount, full - 2);
    // Leaves next to nothing in the tank. The 3 s before burnt more than 2, over 0.66 a second,
    // and at that rate 0.01 is gone in about 0.015 s.
    hub.fuelAmount = 0.01f;
    run(0.5s);
    EXPECT_FALSE(car.isTurnedOn);
    EXPECT_FLOAT_EQ(car.motorInput, 0);
}

TEST_F(CarDrivingTest, TheBrakeTableOfTheWheels) {
    getIn();
    const float brake = car.settings.brake;
    // Returns the brake torque of wheel 0, which steers, and wheel 2, which is driven. The 0.1 s
    // lets the last input reach the colliders first.
    auto torques = [&] {
        run(0.1s);
        return std::pair{car.wheelsList[0].wheelCollider->brakeTorque, car.wheelsList[2].wheelCollider->brakeTorque};
    };
    give({0, 0});
    EXPECT_EQ(torques(), std::pair(brake / 25, brake / 25)) << "coasting";
    car.inputHoldOrReleaseBrake(true);
    // Only the driven pair gets the fifteenfold brake. The steered wheel gets a tenth of the
    // brake, more than the twenty-fifth it has when coasting.
    EXPECT_EQ(torques(), std::pair(brake / 10, brake * 15)) << "the brake locks the driven wheels";
    car.inputHoldOrReleaseBrake(false);
    give({0, 1});
    // The wheels have to be spinning forward before the stick is pulled back, since only then does
    // reverse input mean braking and not reversing.
    ASSERT_TRUE(runUntil([&] { return car.currentRearRPM > 100; }, 5s));
    give({0, -1});
    // The motor input follows the stick with a delay, so the test waits until it has really turned
    // negative, and one more frame turns it into brake torque.
    ASSERT_TRUE(runUntil([&] { return car.motorInput < -0.05f; }, 1s));
    runFrames(1);
    // Read straight from the wheels: the 0.1 s inside torques() would slow the car further and
    // could carry it past the state being tested.
    const std::pair steered_driven{car.wheelsList[0].wheelCollider->brakeTorque,
                                   car.wheelsList[2].wheelCollider->brakeTorque};
    const auto [steered, driven] = steered_driven;
    EXPECT_FALSE(car.reversing) << "the wheels still turn forward";
    EXPECT_FLOAT_EQ(steered, brake);
    EXPECT_FLOAT_EQ(driven, brake * 0.5f);
}

TEST_F(CarDrivingTest, AHandbrakeTurnAtSpeedLeavesSkidMarksInStrips) {
    getIn();
    give({0, 1});
    ASSERT_TRUE(runUntil([&] { return car.currentSpeed > 45; }, 20s));
    EXPECT_EQ(skids.marksAdded(), 0) << "rolling straight does not slide";
    give({1, 0});
    car.inputHoldOrReleaseBrake(true);
    ASSERT_TRUE(runUntil([&] { return skids.marksAdded() > 20; }, 3s));
    // The mesh is built from the marks in a later step, so it needs a frame after the last mark
    // was added.
    runFrames(1);
    EXPECT_GT(skids.mesh()->vertexCount(), 0);
    // Each piece of a strip is a quad with four vertices of its own, so the count is a multiple of
    // 4.
    EXPECT_EQ(skids.mesh()->vertexCount() % 4, 0);
    const bool sliding = std::any_of(car.wheelsList.begin(), car.wheelsList.end(),
                                     [](const carController::Wheels& wheel) { return wheel.lastSkidmark >= 0; });
    // The car may already have nearly stopped by now, and then no wheel needs to be sliding any
    // more.
    EXPECT_TRUE(sliding || car.currentSpeed < 4);
    car.inputHoldOrReleaseBrake(false);
    give({0, 0});
    // Gives the car time to roll straight again, so that every wheel lets go of its strip.
    run(6s);
    for (const carController::Wheels& wheel : car.wheelsList)
        EXPECT_EQ(wheel.lastSkidmark, -1) << "a new strip next time";
}

TEST_F(CarDrivingTest, BoostDrainsEnergyAndDrivesHarder) {
    getIn();
    const float energy = hub.boostAmount;
    give({0, 1});
    car.inputHoldOrReleaseTurbo(true);
    run(1s);
    EXPECT_TRUE(car.usingBoost);
    EXPECT_FLOAT_EQ(car.boostInput, car.vehicleControllerSettings.maxBoostMultiplier);
    EXPECT_LT(hub.boostAmount, energy - 5);
    car.inputHoldOrReleaseTurbo(false);
    // No frame runs after the release, so the multiplier has to fall back to 1 inside the call.
    EXPECT_FLOAT_EQ(car.boostInput, 1);
}

TEST_F(CarDrivingTest, TheUprightTurnRightsACarOnItsRoofInAThirdOfASecond) {
    // Lifted by 1.5 before it is turned over, so that the roof does not start inside the floor.
    // The 2 s let it drop and come to rest.
    car.transform().setPose(car.transform().position() + Vec3{0, 1.5f, 0}, Quat::euler(0, 0, 180));
    run(2s);
    ASSERT_GT(angle(car.transform().up(), Vec3::up), 150.0f);
    EXPECT_FLOAT_EQ(car.resetTimer, 0) << "on plain gravity the car waits for a gravity control to right it";
    car.rotateVehicle();
    EXPECT_TRUE(car.rotating);
    // A little more than the third of a second the turn takes, so rotating has to be over and the
    // car level to within a degree.
    run(0.4s);
    EXPECT_FALSE(car.rotating);
    EXPECT_LT(angle(car.transform().up(), Vec3::up), 1.0f);
}

TEST_F(CarDrivingTest, JumpingInTheAirWaitsForTheGround) {
    getIn();
    car.vehicleControllerSettings.canJump = true;
    car.vehicleControllerSettings.jumpPower = 12;
    // With a gravity of 9.81 a fall of 3 m takes about 0.78 s. The check after 0.2 s therefore
    // meets the car well above the floor, with the jump still pending.
    car.transform().setPosition(car.transform().position() + Vec3{0, 3, 0});
    runFrames(2);
    car.inputJump();
    ASSERT_TRUE(car.jumpInputPressed);
    run(0.2s);
    EXPECT_TRUE(car.jumpInputPressed) << "still in the air";
    // The pending request is cleared when the jump is carried out, which needs ground contact, so
    // anyOnGround has to hold at that same moment.
    ASSERT_TRUE(runUntil([&] { return !car.jumpInputPressed; }, 3s));
    EXPECT_TRUE(car.anyOnGround);
}

TEST_F(CarDrivingTest, TheWheelModelsTurnWithTheirColliderAndItsSteer) {
    // Held rolled over in the air, so that the wheels' frames have a large z and nothing else moves them.
    body.setKinematic(true);
    car.transform().setPose(car.transform().position() + Vec3{0, 10, 0}, Quat::euler(0, 30, 40));
    getIn();
    give({1, 0});
    run(0.5s);
    for (const carController::Wheels& wheel : car.wheelsList) {
        SCOPED_TRACE(wheel.Name);
        const Quat frame = wheel.wheelCollider->transform().rotation();
        ASSERT_GT(std::abs(frame.z), 0.2f);
        // Steerable wheels add a share of the drift angle to the collider's steer: 20 degrees of
        // steer, 10 of drift and a divider of 5 give 22. The others get 0.
        const float steer =
            wheel.steerable ? wheel.wheelCollider->steerAngle + car.driftAngle / car.settings.steeringAssistanceDivider
                            : 0.0f;
        // Makes sure the wheels really are turned, because with a steer near 0 the comparison
        // below would pass without testing it.
        if (wheel.steerable) {
            EXPECT_GT(std::abs(steer), 5.0f);
        }
        // The frame's z is taken as it stands, as a number of degrees.
        const Quat expected = frame * Quat::euler(wheel.rotationValue, steer, frame.z);
        // A quaternion and its negative describe the same rotation, hence the absolute value. The
        // limit allows a difference of about half a degree.
        EXPECT_GT(std::abs(dot(wheel.wheelMesh->transform().rotation(), expected)), 0.99999f);
    }
}

// A car with a cockpit display, as a scene may give one.
constexpr const char* yardWithDisplay = R"(
objects:
  Floor: {layer: Earth, position: [0, -0.5, 0], scale: [600, 1, 600], BoxCollider: }
  Car:
    from: framework/vehicles/car.yaml
    edit:
      Car Controller:
        carController: {mainVehicleCameraController: null, interfaceInfo: Display}
        children:
          Display:
            shipInterfaceInfo: {vehicle: .., HUDManager: .., mainRigidbody: .., interfaceCanvas: Panel, enginesState: Panel/Engines,
                                yawValue: Panel/Heading}
            children:
              Panel:
                Canvas: {}
                children:
                  Engines: {Widget: {size: [80, 20]}, Label: {text: "-"}}
                  Heading: {Widget: {size: [80, 20]}, Label: {text: "-"}}
)";

// Works on a scene whose display is wired up in the text, with its own canvas and labels for the
// engine state and the heading.
class CarCockpitTest : public VehicleYardTest<carController> {
protected:
    carController& car = vehicle;
    // The car's template has a dashboard of its own; this one is the scene's.
    shipInterfaceInfo& display = *findObject("Car/Car Controller/Display")->getComponent<shipInterfaceInfo>();

    CarCockpitTest() : VehicleYardTest(yardWithDisplay) {}
    std::string engines() const { return display.enginesState->text; }
};

TEST_F(CarCockpitTest, TheDisplayShowsWhileDrivenReadsTheEngineAndGoesOutWithTheCar) {
    EXPECT_FALSE(display.interfaceCanvas->active());
    getIn();
    runFrames(2);
    EXPECT_TRUE(display.interfaceCanvas->active()) << "getting in shows it";
    EXPECT_EQ(engines(), "ON");
    // Turns the engine off while the driver stays in, so the panel stays up and only its text
    // changes.
    car.turnOnOrOff(false, true);
    runFrames(2);
    EXPECT_EQ(engines(), "OFF");
    // The same call with the same argument switches between getting in and getting out, so this
    // one gets out and the next one gets in again.
    hub.setPassengerState(true);
    runFrames(1);
    EXPECT_FALSE(display.interfaceCanvas->active()) << "getting out hides it";
    hub.setPassengerState(true);
    runFrames(1);
    ASSERT_TRUE(display.interfaceCanvas->active());
    // No frame runs before the check, so disabling the car has to hide the panel within the call.
    car.disableVehicle();
    EXPECT_FALSE(display.interfaceCanvas->active()) << "a destroyed car's display goes out";
}

// Tests the manager alone, with room for only 4 marks, so that a short strip is enough to overrun
// it.
class SkidMarksTest : public EngineTest {
protected:
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Skid Marks:
    skidsManager: {originalMesh: Marks, maxMarks: 4}
    children:
      Marks: {MeshRenderer: {}}
)");
    skidsManager& skids = *findComponent<skidsManager>();

    SkidMarksTest() { runFrames(1); }
    // Lays a chain of marks one unit apart along z, each naming the one before as its predecessor,
    // and returns the last index. A last of -1 starts a new strip.
    int strip(int points, int last = -1) {
        // The position comes from the total number of marks, so a second call continues further
        // along instead of covering the first strip.
        for (int point = 0; point < points; ++point)
            last = skids.AddSkidMark({0, 0, static_cast<float>(skids.marksAdded())}, Vec3::up, 0.5f, last);
        return last;
    }
};

TEST_F(SkidMarksTest, PointsOfAStripJoinIntoQuadsAcrossTheWayTheyRun) {
    // The first point has nothing to join to. Points two and three each add a quad to their
    // predecessor, which makes 2 * 4 = 8 vertices and 2 * 2 = 4 triangles.
    strip(3);
    runFrames(1);
    const Mesh& mesh = *skids.mesh();
    ASSERT_EQ(mesh.vertexCount(), 8);
    EXPECT_EQ(mesh.triangleCount(), 4);
    EXPECT_NEAR(distance(mesh.positions[0], mesh.positions[1]), skids.markWidth, 1e-4f);
    // The points lie at y = 0, so the height of a vertex is exactly the lift that keeps the marks
    // off the ground.
    EXPECT_NEAR(mesh.positions[0].y, skids.groundOffset, 1e-5f);
    EXPECT_FLOAT_EQ(mesh.colors[0].a, 0.5f) << "the alpha carries the intensity";
}

TEST_F(SkidMarksTest, TheOldestMarksGiveWayOnceTheRingIsFull) {
    // Six marks go into a ring of four, so marks 4 and 5 take the places of marks 0 and 1.
    strip(6);
    runFrames(1);
    // Marks 2 to 5 fill the ring; marks 2 and 3 lost their predecessors to it.
    EXPECT_EQ(skids.mesh()->vertexCount(), 2 * 4);
}

TEST_F(SkidMarksTest, MarksAddedWhileDisabledReturnMinusOneSoTheNextStartsAStrip) {
    // -1 means both that nothing was added and that there is no predecessor, so a caller can pass
    // the returned value straight into its next call.
    skids.setSkidsEnabledState(false);
    EXPECT_EQ(skids.AddSkidMark({}, Vec3::up, 1, -1), -1);
    skids.setSkidsEnabledState(true);
    EXPECT_EQ(skids.AddSkidMark({}, Vec3::up, -0.1f, -1), -1) << "a negative intensity";
    // Index 0 also shows that the two refused marks before it used up no index.
    EXPECT_EQ(skids.AddSkidMark({}, Vec3::up, 3, -1), 0) << "an intensity above 1 counts as 1";
}

TEST_F(CarCockpitTest, TheHeadingReadsWholeDegreesFromZeroBelowAWholeTurn) {
    getIn();
    // The heading is rounded first and wrapped afterwards: 359.8 rounds to 360, which shows as 0,
    // while 359.2 rounds down to 359. Wrapping first would let 360 through.
    const struct {
        float yaw;
        const char* shown;
    } cases[] = {{359.8f, "0 \u00ba"}, {359.2f, "359 \u00ba"}, {12.2f, "12 \u00ba"}};
    for (const auto& heading : cases) {
        car.transform().setEulerAngles({0, heading.yaw, 0});
        runFrames(1);
        EXPECT_EQ(display.yawValue->text, heading.shown) << "at " << heading.yaw << " degrees";
    }
}

}  // namespace
}  // namespace Velmora
