/*
 * Checks what a hard collision does to the people in a car: who is thrown out, what it costs them
 * and whether the car still counts as driven. The fixture seats two players through the seat
 * system and marks the car as driven by hand, in place of a boarding sequence. Each test then
 * calls the hub's crash launch directly, which reaches the seats, the players and the vehicle
 * controller. The results are read without stepping a frame, so the launch has to finish this work
 * within the call.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "framework/Health/health.h"
#include "framework/Player/playerController.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/vehicleController.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// A car with a driver seat and a passenger seat, and two players who board it.
class VehicleCrashLaunchTest : public EngineTest {
protected:
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}}
  Rig: {cameraControllerManager: }
  Car:
    vehicleHUDManager: {IKDrivingManager: Car/Seats, layer: [Default], launchDriverOnCollision: true,
                        applyDamageToDriver: true, useCollisionVelocityAsDamage: true}
    vehicleController: {mainVehicleHUDManager: .}
    children:
      Seats:
        IKDrivingSystem:
          vehicle: Car
          HUDManager: Car
          IKVehiclePassengersList:
            - {Name: Driver, vehicleSeatInfo: {isDriverSeat: true, seatTransform: Car/Driver, leftGetOffPosition: Car/Driver/Left, rightGetOffPosition: Car/Driver/Right, getOffDistance: 2}}
            - {Name: Passenger, vehicleSeatInfo: {seatTransform: Car/Passenger, leftGetOffPosition: Car/Passenger/Left, rightGetOffPosition: Car/Passenger/Right, getOffDistance: 2}}
      Driver: {position: [-0.5, 0.5, 0], children: {Left: {position: [-1.5, 0, 0]}, Right: {position: [1.5, 0, 0]}}}
      Passenger: {position: [0.5, 0.5, 0], children: {Left: {position: [-1.5, 0, 0]}, Right: {position: [1.5, 0, 0]}}}
  Hero: &rider
    position: [-2, 0, 0]
    SphereCollider: {radius: 0.4}
    Animator: {}
    playerController: {mainCollider: ., playerCameraManager: Rig}
    playerComponentsManager: {mainPlayerController: ., mainUsingDevicesSystem: .}
    usingDevicesSystem: {playerControllerManager: .}
    health: {healthAmount: 100}
  Friend: {<<: *rider, position: [2, 0, 0]}
)");
    IKDrivingSystem& seats = *findComponent<IKDrivingSystem>();
    vehicleHUDManager& hub = *findComponent<vehicleHUDManager>();
    vehicleController& kind = *findComponent<vehicleController>();
    Ref<SceneObject> hero = findObject("Hero");
    Ref<SceneObject> friendly = findObject("Friend");

    VehicleCrashLaunchTest() {
        hub.mainVehicleController = Ref(kind);
        runFrames(1);
        for (const Ref<SceneObject>& rider : {hero, friendly}) {
            // Called for its side effect: asking for a get-off position also assigns the rider a
            // seat, which the loop below finds through currentPassenger. Hero goes first and gets
            // the driver's seat, so swapping the riders would change who stays in the remote test.
            seats.getPassengerGetOffPosition(rider);
            for (auto& seat : seats.IKVehiclePassengersList)
                if (seat->vehicleSeatInfo.currentPassenger == rider) seat->vehicleSeatInfo.seatIsFree = false;
        }
        // The hub and the controller each keep a driven flag of their own, so both are raised
        // here, and the tests check that they fall or stay together.
        hub.isBeingDriven = true;
        hub.passengersOnVehicle = true;
        kind.driving = true;
    }
};

TEST_F(VehicleCrashLaunchTest, AHardCrashThrowsEveryOccupantOutHurtAndLeavesTheCarUndriven) {
    // Stops the test if the riders are not seated, since the crash would then have nobody to
    // throw.
    ASSERT_EQ(seats.getPassengerGameObjectList(), (List<Ref<SceneObject>>{hero, friendly}));
    hub.launchCharacterOnVehicleCollision({0, 0, 1.2f}, 30);
    for (const Ref<SceneObject>& rider : {hero, friendly}) {
        // A thrown player's collider becomes a trigger, which serves here as the sign of having
        // left the seat.
        EXPECT_TRUE(rider->getComponent<playerController>()->mainCollider->isTrigger()) << rider->name();
        // The collision speed is used as the damage: 100 - 30 = 70.
        EXPECT_FLOAT_EQ(rider->getComponent<health>()->healthAmount, 70) << "Hurt by the crash's speed.";
    }
    EXPECT_FALSE(hub.isBeingDriven);
    EXPECT_FALSE(kind.driving) << "However many were thrown, the car ends undriven.";
}

TEST_F(VehicleCrashLaunchTest, ARemoteDriverStaysAtTheWheelAndTheCarStaysDrivenWithItsOccupant) {
    // Set after both riders are seated, so it changes the launch and not the seating: the driver's
    // seat is passed over while the passenger is still thrown.
    seats.canBeDrivenRemotely = true;
    hub.launchCharacterOnVehicleCollision({0, 0, 1.2f}, 30);
    EXPECT_TRUE(friendly->getComponent<playerController>()->mainCollider->isTrigger());
    EXPECT_FALSE(hero->getComponent<playerController>()->mainCollider->isTrigger());
    EXPECT_EQ(seats.getPassengerGameObjectList(), (List<Ref<SceneObject>>{hero}));
    EXPECT_TRUE(hub.isBeingDriven);
    EXPECT_TRUE(kind.driving);
    EXPECT_TRUE(hub.passengersOnVehicle) << "the driver is still on board, so the next crash still shakes the seats";
}

}  // namespace
}  // namespace Velmora
