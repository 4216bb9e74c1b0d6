#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/WheelCollider.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Vehicles/carController.h"
#include "framework/Vehicles/skidsManager.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "tests/Support/EngineTest.h"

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

class CarDrivingTest : public EngineTest {
protected:
    Ref<SceneObject> stage = (loadProject(), spawnFromText(yard));
    carController& car = *findComponent<carController>();
    vehicleHUDManager& hub = *findComponent<vehicleHUDManager>();
    inputActionManager& input = *findComponent<inputActionManager>();
    Rigidbody& body = *findComponent<Rigidbody>();
    skidsManager& skids = *findComponent<skidsManager>();

    CarDrivingTest() { runFrames(2); }

    void getIn() {
        hub.setPassengerState(true);
        if (!car.isTurnedOn) car.turnOnOrOff(true, false);
    }
    void give(Vec2 axes) { input.overrideInputValues(axes, 0, 0, true); }
};

TEST_F(CarDrivingTest, StandsOnItsWheelsAndHoldsItselfWhenEmpty) {
    run(2s);
    EXPECT_TRUE(car.anyOnGround);
    EXPECT_LT(body.velocity().length(), 0.05f);
    for (const carController::Wheels& wheel : car.wheelsList) {
        EXPECT_TRUE(wheel.wheelCollider->isGrounded()) << wheel.Name;
        EXPECT_FLOAT_EQ(wheel.wheelCollider->brakeTorque, car.settings.brake / 10) << wheel.Name;
    }
}

TEST_F(CarDrivingTest, AcceleratingShiftsUpAfterHalfASecondWithoutTorqueMeanwhile) {
    getIn();
    give({0, 1});
    ASSERT_TRUE(runUntil([&] { return car.changingGear; }, 20s)) << "speed " << car.currentSpeed;
    EXPECT_EQ(car.currentGear, 0);
    EXPECT_GE(car.currentSpeed, car.gearsList[0].gearSpeed);
    runFrames(3);
    for (const carController::Wheels& wheel : car.wheelsList) {
        if (!wheel.powered) continue;
        EXPECT_FLOAT_EQ(wheel.wheelCollider->motorTorque, 0) << "the throttle is cut while it shifts";
    }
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
    hub.fuelAmount = 0.01f;
    run(0.5s);
    EXPECT_FALSE(car.isTurnedOn);
    EXPECT_FLOAT_EQ(car.motorInput, 0);
}

}  // namespace
}  // namespace Velmora
