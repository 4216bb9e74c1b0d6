/*
 * Checks how damage and queries on a single car part reach the vehicle as a whole. The fixture
 * spawns a door and a wheel with receivers, adds the hub to their parent in code and lets it
 * assemble its parts, which gives the receivers their hub and vehicle. Hits go through applyDamage
 * to a part, which scales them and passes them on to the hub's health. A part may also have a
 * small health of its own, and running out of it can end the whole vehicle.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/vehicleDamageReceiver.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

// A car whose seats hold it, with a door panel that takes double damage and a wheel with a health of its own.
constexpr const char* carScene = R"(
objects:
  Vehicle:
    IKDrivingSystem: {}
    children:
      Car:
        children:
          Door: {BoxCollider: {size: [0.1, 1, 1]}, vehicleDamageReceiver: {damageMultiplier: 2}}
          Wheel:
            position: [1, 0, 0]
            BoxCollider: {}
            vehicleDamageReceiver: {useHealthAmountOnSpot: true, healhtAmountOnSpot: 15, killCharacterOnEmtpyHealthAmountOnSpot: true}
)";

class VehicleDamageReceiverTest : public EngineTest {
protected:
    Ref<SceneObject> stage = spawnFromText(carScene);
    Ref<SceneObject> car = findObject("Vehicle/Car");
    vehicleDamageReceiver& door = *findObject("Door")->getComponent<vehicleDamageReceiver>();
    vehicleDamageReceiver& wheel = *findObject("Wheel")->getComponent<vehicleDamageReceiver>();
    // The object it is added to comes from the scene text, so this has to stay below the stage and
    // car members. The receivers were spawned earlier and are tied to the hub by setVehicleParts
    // in the constructor.
    vehicleHUDManager& hub = car->addComponent<vehicleHUDManager>([&](vehicleHUDManager& made) {
        made.healthAmount = 100;
        made.boostAmount = 40;
        made.maxBoostAmount = 50;
        made.fuelAmount = 30;
        made.useDamageParticles = false;
        made.IKDrivingManager = findComponent<IKDrivingSystem>();
    });

    VehicleDamageReceiverTest() {
        hub.setVehicleParts();
        runFrames(1);
    }

    void hit(vehicleDamageReceiver& part, float amount) {
        applyDamage::checkHealth(
            Ref(part.object()),
            {.damageAmount = amount, .position = part.transform().position(), .damageConstant = true});
    }
};

TEST_F(VehicleDamageReceiverTest, AssemblyWiresEveryReceiverToTheHubAndMakesEachOneASpot) {
    EXPECT_EQ(hub.vehicleDamageReceiverList.count(), 2);
    EXPECT_EQ(door.hudManager, Ref(hub));
    EXPECT_EQ(door.vehicle, car);
    // Fills the list of spots from the receivers and carries over their multipliers. Spot names
    // count from 1, so index 1 is "Spot 2".
    hub.getAllDamageReceivers();
    ASSERT_EQ(hub.advancedSettings.damageReceiverList.count(), 2);
    EXPECT_EQ(hub.advancedSettings.damageReceiverList[1].name, "Spot 2");
    EXPECT_FLOAT_EQ(hub.advancedSettings.damageReceiverList[0].damageMultiplier, 2);
    EXPECT_EQ(applyDamage::getCharacterOrVehicle(Ref(door.object())), car) << "A hit part stands for the vehicle.";
}

TEST_F(VehicleDamageReceiverTest, DamageThroughAPartIsScaledByItsMultiplier) {
    hit(door, 10);
    // The door doubles the hit: 100 - 10 * 2 = 80. The part then reports the hub's health as its
    // own.
    EXPECT_FLOAT_EQ(hub.healthAmount, 80);
    EXPECT_FLOAT_EQ(door.getCurrentHealthAmountWithHealthManagement(), 80);
}

TEST_F(VehicleDamageReceiverTest, TheQueriesAreTheHubsButForTheDrivenAndShieldOnes) {
    hub.isBeingDriven = true;
    // The queries are made through the base type, the way a caller would that does not know
    // whether it holds a part or a hub.
    healthManagement& part = door;
    EXPECT_FALSE(part.isVehicleBeingDrivenWithHealthManagement()) << "Ask the hub for that.";
    EXPECT_TRUE(hub.isVehicleBeingDrivenWithHealthManagement());
    EXPECT_FALSE(
        part.checkIfDetectSurfaceBelongToVehicleWithHealthManagement(findObject("Door")->getComponent<Collider>()));
    EXPECT_EQ(part.getVehicleHUDManagerWithHealthManagement(), Ref(hub));
    EXPECT_TRUE(part.isVehicleWithHealthManagement());

    // More than the 40 available is taken, to reach the floor; the 50 set afterwards equals
    // maxBoostAmount.
    part.removeEnergyWithHealthManagement(100);
    EXPECT_FLOAT_EQ(part.getCurrentEnergyAmountWithHealthManagement(), 0) << "Energy stops at 0.";
    part.setEnergyWithHealthManagement(50);
    EXPECT_TRUE(part.checkIfMaxEnergyWithHealthManagement());
    hub.vehicleUseFuel = true;
    part.removeFuelWithHealthManagement(10);
    EXPECT_FLOAT_EQ(part.getCurrentFuelAmountWithHealthManagement(), 20);
}

TEST_F(VehicleDamageReceiverTest, APartWhoseOwnHealthRunsOutDestroysTheVehicleUnlessTheHubIgnoresSpotHealth) {
    // The wheel's own 15 falls to 5 and the vehicle survives; the second hit uses up the rest. The
    // two hits alone would leave the hub at 80, so the 0 below comes from the destruction.
    hit(wheel, 10);
    EXPECT_FALSE(hub.destroyed);
    hit(wheel, 10);
    EXPECT_TRUE(hub.destroyed) << "The spot's 15 is spent: the whole vehicle goes, with all the health it had left.";
    EXPECT_FLOAT_EQ(hub.healthAmount, 0);
    EXPECT_FALSE(hub.isVehicleWithHealthManagement());
    EXPECT_FALSE(door.isVehicleWithHealthManagement()) << "A wreck is no longer a vehicle to its parts either.";
}

TEST_F(VehicleDamageReceiverTest, TheHubsIgnoreSpotHealthIsHandedToItsPartsOnAssembly) {
    // The constructor has already assembled the parts with this flag off, so setVehicleParts has
    // to run again to hand it down. The hit of 20 then exceeds the wheel's 15 but costs the hub
    // just the 20.
    hub.ignoreUseHealthAmountOnSpot = true;
    hub.setVehicleParts();
    hit(wheel, 20);
    EXPECT_FALSE(hub.destroyed);
    EXPECT_FLOAT_EQ(hub.healthAmount, 80);
}

}  // namespace
}  // namespace Velmora
