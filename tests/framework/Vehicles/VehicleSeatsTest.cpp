/*
 * Checks how a vehicle hands out its seats, lets occupants off and sways them, by spawning a small
 * scene from text and calling the seats and the hub directly. One query does double duty:
 * getPassengerGetOffPosition gives a seat to a character that is not aboard, or refuses it, and
 * tells an occupant where to step down. Tests therefore board a character, mark the seat as taken
 * with sitDown, and then ask for the way off or board the next one. Results are read from the seat
 * list, the debug log and a Recorder. A second fixture adds a seated driver for lean and shake.
 */
#include "engine/Animation/Animator.h"
#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Scene/Scene.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/riderSeatSteps.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

// The answer for a character that gets no seat and for an occupant with no way off. It has to
// differ from Vec3::zero, which says that a seat was given; other values are world positions to
// step down to.
const Vec3 refused{-1, -1, -1};

/// A car on flat ground, its seats on the car and its hub on the car's controller, with a driver seat and two rear
/// seats. Every seat has get-off points 1.5 m to its left and
/// right; the rear seats stand 1 m behind the driver's, side by side. Three characters wait: two players and an AI.
class VehicleSeatsTest : public EngineTest {
protected:
    // Has to stay the first member: members are initialised in declaration order, and the finds
    // below search the scene spawned here. The ground's top is at y = 0 and the seats are at y =
    // 0.5, so each get-off point hangs 0.5 m above the floor, well within a getOffDistance of 2.
    // showDebugPrint is on because the tests count logged messages.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Log: {Recorder: }
  Rig: {cameraControllerManager: }
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}}
  Car:
    IKDrivingSystem:
      vehicle: Car/Car Controller
      HUDManager: Car/Car Controller
      showDebugPrint: true
      sendPlayersEnterExitTriggerToEvent: true
      eventToSendPlayersEnterTriggerToEvent: Log.noteObject
      eventToSendPlayersExitTriggerToEvent: {Log.note: exit}
      IKVehiclePassengersList:
        - {Name: Driver, vehicleSeatInfo: {isDriverSeat: true, seatTransform: Car/Driver, leftGetOffPosition: Car/Driver/Left, rightGetOffPosition: Car/Driver/Right, getOffDistance: 2}}
        - {Name: Rear left, vehicleSeatInfo: {seatTransform: Car/RearLeft, leftGetOffPosition: Car/RearLeft/Left, rightGetOffPosition: Car/RearLeft/Right, getOffDistance: 2}}
        - {Name: Rear right, vehicleSeatInfo: {seatTransform: Car/RearRight, leftGetOffPosition: Car/RearRight/Left, rightGetOffPosition: Car/RearRight/Right, getOffDistance: 2}}
    children:
      Car Controller:
        vehicleHUDManager: {IKDrivingManager: Car, passengersParent: Car, layer: [Default]}
      Driver: {position: [-0.5, 0.5, 0], children: {Left: {position: [-1.5, 0, 0]}, Right: {position: [1.5, 0, 0]}}}
      RearLeft: {position: [-0.5, 0.5, -1], children: {Left: {position: [-1.5, 0, 0]}, Right: {position: [1.5, 0, 0]}}}
      RearRight: {position: [0.5, 0.5, -1], children: {Left: {position: [-1.5, 0, 0]}, Right: {position: [1.5, 0, 0]}}}
  Hero:
    position: [-3, 0, 2]
    Animator: {}
    playerController: {playerStatusID: 3, currentIdleID: 2, currentStrafeID: 1, playerCameraManager: Rig}
    playerComponentsManager: {mainPlayerController: ., mainUsingDevicesSystem: .}
    usingDevicesSystem: {playerControllerManager: .}
  Friend:
    position: [1, 0, -5]
    Animator: {}
    playerController:
    playerComponentsManager: {mainPlayerController: ., mainUsingDevicesSystem: .}
    usingDevicesSystem: {playerControllerManager: .}
  Soldier:
    position: [-0.5, 0, 0.5]
    Animator: {}
    CapsuleCollider: {radius: 0.1, height: 1.8, center: [0, 0.9, 0]}
    playerController: {usedByAI: true, canDrive: false, playerCameraManager: Rig, mainCollider: .}
    playerComponentsManager: {mainPlayerController: .}
)");
    IKDrivingSystem& seats = *findComponent<IKDrivingSystem>();
    vehicleHUDManager& hub = *findComponent<vehicleHUDManager>();
    Recorder& log = *findComponent<Recorder>();
    Ref<SceneObject> hero = findObject("Hero");
    Ref<SceneObject> friendly = findObject("Friend");
    Ref<SceneObject> soldier = findObject("Soldier");

    // Seats are numbered in list order: 0 is the driver's, 1 the rear left, 2 the rear right. An
    // empty seat gives a null reference.
    Ref<SceneObject> occupantOf(int seat) const {
        return seats.IKVehiclePassengersList[seat]->vehicleSeatInfo.currentPassenger;
    }
    /// What the seat change does to the seat once the hub has accepted a boarding.
    void sitDown(int seat) { seats.IKVehiclePassengersList[seat]->vehicleSeatInfo.seatIsFree = false; }
    // Puts up a post 0.3 m square and 2 m tall, centred on the position, so a y of 1 stands it on
    // the ground. The name matters because the seats log it when the post is in the way.
    Ref<SceneObject> wall(const std::string& name, Vec3 position) {
        Ref<SceneObject> block = SceneObject::create(name);
        block->transform().setPosition(position);
        block->addComponent<BoxCollider>().setSize({0.3f, 2, 0.3f});
        return block;
    }
};

TEST_F(VehicleSeatsTest, APlayerDrivesAnUndrivenVehicleAndTheNextOneTakesTheNearestFreeSeat) {
    EXPECT_EQ(seats.getPassengerGetOffPosition(hero), Vec3::zero);
    EXPECT_EQ(occupantOf(0), hero) << "The driver seat, although the rear left is nearer to nobody in particular.";
    EXPECT_EQ(timesLogged("vehicle is not being driven, setting new character as driver"), 1);
    // Boarding only records the occupant here, so the test itself has to mark the seat as taken
    // and the vehicle as driven before the next character asks. The hub's flag is what turns the
    // next player from a would-be driver into a passenger.
    sitDown(0);
    hub.isBeingDriven = true;

    EXPECT_EQ(seats.getPassengerGetOffPosition(friendly), Vec3::zero);
    EXPECT_EQ(timesLogged("vehicle is already being driven, setting new character as passenger"), 1);
    // Both rear seats are free. From (1, 0, -5) the rear right at (0.5, 0.5, -1) is about 4.06 m
    // away and the rear left at (-0.5, 0.5, -1) about 4.30 m.
    EXPECT_EQ(occupantOf(2), friendly) << "The rear right is the nearer to (1, 0, -5).";
    EXPECT_EQ(seats.getPassengerGameObjectList(), (List<Ref<SceneObject>>{hero, friendly}));
    EXPECT_FALSE(seats.isVehicleFull());
}

TEST_F(VehicleSeatsTest, AnAIGetsTheDriverSeatOnlyAsTheNearestSeatAndOnlyWhenItMayDrive) {
    // The soldier stands at the driver's door but may not drive.
    EXPECT_EQ(seats.getPassengerGetOffPosition(soldier), Vec3::zero);
    // The driver seat is nearest at about 0.71 m but is passed over, so the choice falls to the
    // rear left at about 1.58 m, ahead of the rear right at about 1.87 m.
    EXPECT_EQ(occupantOf(1), soldier);
    EXPECT_FALSE(occupantOf(0));

    findObject("Soldier")->getComponent<playerController>()->canDrive = true;
    // The soldier has to be off the vehicle first, or the next query would not be a fresh boarding
    // that chooses among the seats again.
    seats.removePassengerInfo(seats.IKVehiclePassengersList[1]);
    EXPECT_EQ(seats.getPassengerGetOffPosition(soldier), Vec3::zero);
    EXPECT_EQ(occupantOf(0), soldier);
}

TEST_F(VehicleSeatsTest, ATakenDriverSeatSendsTheNewDriverToAFreeSeatOrRefusesIt) {
    // An AI drives; the hub still reads the vehicle as undriven, so every player wishes for the driver seat.
    soldier->getComponent<playerController>()->canDrive = true;
    ASSERT_EQ(seats.getPassengerGetOffPosition(soldier), Vec3::zero);
    ASSERT_EQ(occupantOf(0), soldier);
    sitDown(0);

    // Hero is turned away from the taken driver seat and gets the nearer rear seat: about 3.94 m
    // to the rear left against 4.64 m to the rear right. Friend is then left with the last one.
    EXPECT_EQ(seats.getPassengerGetOffPosition(hero), Vec3::zero);
    EXPECT_EQ(occupantOf(0), soldier) << "The driver keeps its seat.";
    EXPECT_EQ(occupantOf(1), hero);
    sitDown(1);
    EXPECT_EQ(seats.getPassengerGetOffPosition(friendly), Vec3::zero);
    EXPECT_EQ(occupantOf(2), friendly);
    sitDown(2);
    EXPECT_TRUE(seats.isVehicleFull());

    // The stranger needs no position, since no seat is free to compare distances with. It must
    // also stay out of the passenger list, so that a refusal leaves nothing behind.
    Ref<SceneObject> stranger = SceneObject::create("Stranger");
    stranger->addComponent<Animator>();
    stranger->addComponent<playerController>();
    EXPECT_EQ(seats.getPassengerGetOffPosition(stranger), refused);
    EXPECT_FALSE(seats.getPassengerGameObjectList().contains(stranger));
}

TEST_F(VehicleSeatsTest, OfTwoSeatsAsNearTheEarlierIsTaken) {
    Ref<SceneObject> between = SceneObject::create("Between");
    // This spot is 0.5 m to the side of both rear seats and 2 m behind them, so each is about 2.06
    // m away, while the driver seat is about 3.04 m away. Only the list order can decide, and an
    // AI is used because its seat goes by nearness even in an undriven vehicle.
    between->transform().setPosition({0, 0.5f, -3});
    between->addComponent<Animator>();
    between->addComponent<playerController>().usedByAI = true;
    EXPECT_EQ(seats.getPassengerGetOffPosition(between), Vec3::zero);
    EXPECT_EQ(occupantOf(1), between);
}

TEST_F(VehicleSeatsTest, APlayerThatMayNotBoardIsRefusedTheDriverSeat) {
    findObject("Hero")->getComponent<playerController>()->canGetOnVehicles = false;
    EXPECT_EQ(seats.getPassengerGetOffPosition(hero), refused);
    EXPECT_TRUE(seats.getPassengerGameObjectList().empty());
}

// A refused character once left an AI-driven vehicle undriven: the hub lets go of the AI's hold before it asks the
// seats, and must take it back on a refusal.
TEST_F(VehicleSeatsTest, ARefusedCharacterLeavesAnAIVehicleDriven) {
    hub.usedByAI = true;
    hub.isBeingDriven = true;
    hero->getComponent<playerController>()->canGetOnVehicles = false;
    // The hub has to know who is boarding before it is activated. This test goes through the hub
    // instead of asking the seats directly, because the driven state under test belongs to the
    // hub.
    hub.setCurrentPassenger(hero);
    hub.activateDevice();
    EXPECT_TRUE(hub.isBeingDriven);
    EXPECT_TRUE(seats.getPassengerGameObjectList().empty());
}

TEST_F(VehicleSeatsTest, GivingASeatSavesTheAnimationIdsAndReleasingItRestoresThem) {
    playerController& controller = *hero->getComponent<playerController>();
    ASSERT_EQ(seats.getPassengerGetOffPosition(hero), Vec3::zero);
    // The scene gives Hero the ids 3, 2 and 1, all different and none zero, so the reset to 0
    // shows here and a mix-up between them would show on release.
    EXPECT_EQ(controller.playerStatusID, 0);
    EXPECT_EQ(controller.currentIdleID, 0);
    EXPECT_EQ(controller.currentStrafeID, 0);

    seats.removePassengerInfo(seats.IKVehiclePassengersList[0]);
    EXPECT_EQ(controller.playerStatusID, 3);
    EXPECT_EQ(controller.currentIdleID, 2);
    EXPECT_EQ(controller.currentStrafeID, 1);
    EXPECT_FALSE(occupantOf(0));
    EXPECT_TRUE(seats.getPassengerGameObjectList().empty());
}

TEST_F(VehicleSeatsTest, AnOccupantGetsOffOnTheFreeSideOnTheGround) {
    ASSERT_EQ(seats.getPassengerGetOffPosition(hero), Vec3::zero);
    sitDown(0);
    // The left point is at (-0.5 - 1.5, 0.5, 0) = (-2, 0.5, 0), and the probe downwards meets the
    // ground at y = 0. The query doesn't take the occupant off, so it can be repeated below with
    // obstacles in place.
    EXPECT_TRUE(isNear(seats.getPassengerGetOffPosition(hero), {-2, 0, 0})) << "The left side, on the ground.";

    // The post covers x from -1.75 to -1.45, between the seat at -0.5 and the left point at -2. It
    // blocks the way to the point, not the point itself.
    wall("Post", {-1.6f, 1, 0});
    EXPECT_TRUE(isNear(seats.getPassengerGetOffPosition(hero), {1, 0, 0})) << "The left is blocked: the right side.";
    EXPECT_EQ(timesLogged("Checking the other side to get off"), 1);
    EXPECT_EQ(timesLogged("Obstacle detected is Post"), 1);

    // The pillar covers x from 0.35 to 0.65, between the seat and the right point at x = 1. The
    // post still stands, so neither side is left.
    wall("Pillar", {0.5f, 1, 0});
    EXPECT_EQ(seats.getPassengerGetOffPosition(hero), refused) << "Both sides are blocked: the occupant stays.";
    EXPECT_TRUE(seats.getPassengerGameObjectList().contains(hero));
    EXPECT_EQ(timesLogged("Obstacle detected at the other side"), 1);
    EXPECT_EQ(timesLogged("Obstacle detected at the right side"), 0) << "the side tried second is the other side";
    EXPECT_EQ(timesLogged("Obstacle detected is Pillar"), 1);
}

TEST_F(VehicleSeatsTest, AGetOffPointAboveALedgeDeeperThanTheProbeIsUsedAsItIs) {
    // The point is 0.5 m above the ground, so a probe of 0.3 m ends at y = 0.2 without touching
    // it. The height of 0.5 is then kept, which is not a refusal.
    seats.IKVehiclePassengersList[0]->vehicleSeatInfo.getOffDistance = 0.3f;
    ASSERT_EQ(seats.getPassengerGetOffPosition(hero), Vec3::zero);
    sitDown(0);
    EXPECT_TRUE(isNear(seats.getPassengerGetOffPosition(hero), {-2, 0.5f, 0}));
}

TEST_F(VehicleSeatsTest, TheTriggerOffersTheVehicleToCharactersThatMayBoard) {
    usingDevicesSystem& devices = *hero->getComponent<usingDevicesSystem>();
    const Ref<Collider> heroBody(hero->addComponent<SphereCollider>());
    seats.checkTriggerInfo(heroBody, true);
    // The same collider enters twice without leaving in between, as the log must hold a single
    // entry for it.
    seats.checkTriggerInfo(heroBody, true);
    EXPECT_EQ(log.heard, (List<std::string>{"Hero"})) << "Only the first entry of a character is announced.";
    EXPECT_EQ(devices.currentVehicle, findObject("Car Controller"));
    seats.checkTriggerInfo(heroBody, false);
    EXPECT_EQ(log.heard, (List<std::string>{"Hero", "exit"}));
    EXPECT_FALSE(devices.currentVehicle);

    // Neither a collider without a character nor a character that may not board is registered.
    seats.checkTriggerInfo(Ref<Collider>(findObject("Ground")->getComponent<BoxCollider>()), true);
    hero->getComponent<playerController>()->canGetOnVehicles = false;
    seats.checkTriggerInfo(heroBody, true);
    // Still the two notes from the first visit: neither the ground nor the barred Hero added one.
    EXPECT_EQ(log.heard.size(), 2u);
}

// A collider handed to the seats once skipped the hub's checks, so that a wreck still offered itself.
TEST_F(VehicleSeatsTest, AColliderHandedToTheSeatsPassesTheHubsTriggerChecks) {
    usingDevicesSystem& devices = *hero->getComponent<usingDevicesSystem>();
    const Ref<Collider> heroBody(hero->addComponent<SphereCollider>());
    seats.setTriggerToDetect(heroBody);
    EXPECT_FALSE(devices.currentVehicle) << "not a layer of passengers";
    // Until this line the hub's mask does not take in Hero's layer. From here on the layer check
    // passes, so the wreck below can only be turned away for being destroyed.
    hub.layerForPassengers = LayerMask::of(hero->layer());
    hub.destroyed = true;
    seats.setTriggerToDetect(heroBody);
    EXPECT_FALSE(devices.currentVehicle) << "a wreck";
    hub.destroyed = false;
    seats.setTriggerToDetect(heroBody);
    EXPECT_EQ(devices.currentVehicle, findObject("Car Controller"));
}

TEST_F(VehicleSeatsTest, ACameraTurnedToTheVehicleFacesTheVehiclesForwardFromEitherSide) {
    // The directions include both sides, a full half turn and a slanted one. Each has length 1, as
    // it is compared with the rig's own forward; (0.6, 0, 0.8) gives 0.36 + 0.64 = 1.
    for (const Vec3 vehicleForward : {Vec3{1, 0, 0}, Vec3{-1, 0, 0}, Vec3{0, 0, -1}, Vec3{0.6f, 0, 0.8f}}) {
        Ref<SceneObject> rig = SceneObject::create("Camera");
        riderSeatSteps::turnCameraToForward(rig->transform(), vehicleForward);
        EXPECT_TRUE(isNear(rig->transform().forward(), vehicleForward, 1e-3f))
            << vehicleForward.x << " " << vehicleForward.z;
    }
}

TEST_F(VehicleSeatsTest, TheDriverQueryFallsBackToAPassengerAndHidesFromNPCs) {
    EXPECT_FALSE(seats.getcurrentDriver());
    ASSERT_EQ(seats.getPassengerGetOffPosition(soldier), Vec3::zero);
    // The soldier may not drive and so sits in the rear left. With the driver seat empty, both
    // queries below have to name this passenger instead.
    sitDown(1);
    EXPECT_EQ(seats.getcurrentDriver(), soldier);
    EXPECT_EQ(hub.getCurrentDriver(), soldier);
    seats.hidePlayerFromNPCs = true;
    EXPECT_FALSE(seats.getcurrentDriver());
}

TEST_F(VehicleSeatsTest, AStartInTheVehicleWithoutAPlayerOnlyWarnsOnce) {
    seats.startGameInThisVehicle = true;
    seats.checkStartGameInVehicle();
    seats.checkStartGameInVehicle();
    EXPECT_EQ(timesLogged("Warning: assign the player to drive this car"), 1);
    EXPECT_TRUE(seats.getPassengerGameObjectList().empty());
}

TEST_F(VehicleSeatsTest, AnOccupantDestroyedOnBoardStillLeavesItsSeatOnEjection) {
    ASSERT_EQ(seats.getPassengerGetOffPosition(soldier), Vec3::zero);
    // Boards the soldier in full, so the seat change itself marks the seat as taken and sitDown is
    // not needed.
    seats.startOrStopVehicle(soldier, findObject("Car")->transform(), Vec3::up, Vec3::zero);
    ASSERT_FALSE(seats.IKVehiclePassengersList[1]->vehicleSeatInfo.seatIsFree);
    engine::destroy(soldier);
    runFrames(1);

    // By now the seat's occupant no longer exists. The ejection must still empty the list and free
    // the seat, or the seat would stay taken by nobody.
    seats.ejectVehiclePassengersOnSelfDestruct(5);
    EXPECT_TRUE(seats.getPassengerGameObjectList().empty());
    EXPECT_TRUE(seats.IKVehiclePassengersList[1]->vehicleSeatInfo.seatIsFree);
    EXPECT_FALSE(seats.IKVehiclePassengersList[1]->vehicleSeatInfo.currentPassenger);
}

// Sway and shake

class VehicleSeatSwayTest : public VehicleSeatsTest {
protected:
    // The vehicle already counts as driven when Hero boards, so the seat is chosen by nearness:
    // the driver seat at about 3.24 m beats the rear left at about 3.94 m. A stability speed of 0
    // keeps the lean from settling, so tests can compare exact values.
    VehicleSeatSwayTest() {
        seats.addAngularDirectionToPassengers = true;
        seats.addCollisionForceDirectionToPassengers = true;
        seats.extraAngularDirectioAmount = {1, 2, 3};
        seats.vehicleStabilitySpeed = 0;
        hub.isBeingDriven = true;
        seats.getPassengerGetOffPosition(hero);
        sitDown(0);
    }
    IKDrivingSystem::IKDrivingInformation& driverSeat = *seats.IKVehiclePassengersList[0];
};

TEST_F(VehicleSeatSwayTest, OccupantsLeanWithTheSteeringWithXAndZExchanged) {
    seats.setNewAngularDirection({1, 1, 1});
    seats.applySeatsForces();
    // The direction (1, 1, 1) scaled by (1, 2, 3) gives (1, 2, 3), and exchanging x and z turns
    // that into (3, 2, 1).
    EXPECT_EQ(driverSeat.currentAngularDirection, (Vec3{3, 2, 1}));
    EXPECT_EQ(seats.IKVehiclePassengersList[1]->currentAngularDirection, Vec3::zero) << "An empty seat stays still.";

    // A first-person occupant never leans or shakes.
    seats.setPassengerFirstPersonState(true, hero);
    // The seat still leans by (3, 2, 1) from the step above, so this call has to clear the old
    // lean and not merely skip the seat.
    seats.applySeatsForces();
    seats.setCollisionForceDirectionToPassengers({4, 0, 0});
    EXPECT_EQ(driverSeat.currentAngularDirection, Vec3::zero);
    EXPECT_EQ(driverSeat.currentSeatShake, Vec3::zero);

    // An undriven vehicle does neither.
    seats.setPassengerFirstPersonState(false, hero);
    hub.isBeingDriven = false;
    seats.applySeatsForces();
    EXPECT_EQ(driverSeat.currentAngularDirection, Vec3::zero);
}

TEST_F(VehicleSeatSwayTest, ACollisionShakesTheSeatsOnlyWhenStrongerThanTheLeast) {
    seats.extraCollisionForceAmount = {1, 1, 2};
    seats.useMinCollisionForce = true;
    seats.minCollisionForce = 5;
    // The force (3, 0, 4) has length 5, equal to the least. The length is taken before scaling:
    // the scaled (3, 0, 8) would be well above 5 and would shake the seat.
    seats.setCollisionForceDirectionToPassengers({3, 0, 4});
    EXPECT_EQ(driverSeat.currentSeatShake, Vec3::zero) << "Exactly the least force does not shake.";
    seats.setCollisionForceDirectionToPassengers({3, 0, 5});
    // The force (3, 0, 5) is about 5.83 long and passes. Scaled by (1, 1, 2) it becomes (3, 0,
    // 10), and x and z then change places.
    EXPECT_EQ(driverSeat.currentSeatShake, (Vec3{10, 0, 3}));
}

TEST_F(VehicleSeatSwayTest, TheLeanSettlesOncePerLeaningSeat) {
    seats.vehicleStabilitySpeed = 20;
    seats.getPassengerGetOffPosition(friendly);
    sitDown(2);
    runFrames();
    // The share of the lean that one settling step keeps. A frame of 0.02 s, for example, would
    // give 1 - 0.02 * 20 = 0.6. If it were 1, the checks below could not tell settling from none,
    // hence the assertion.
    const float keep = 1 - clamp01(Time::delta() * seats.vehicleStabilitySpeed);
    ASSERT_LT(keep, 1);
    seats.setNewAngularDirection({0, 4, 0});
    seats.applySeatsForces();
    EXPECT_NEAR(driverSeat.currentAngularDirection.y, 8 * keep, 1e-4f);
    // The settling works on a direction that the seats share, so the second leaning seat gets it
    // after two steps. The start is 4 * 2 = 8; with a keep of 0.6 the driver would get 4.8 and
    // this seat 2.88. The empty rear left between them takes no step.
    EXPECT_NEAR(seats.IKVehiclePassengersList[2]->currentAngularDirection.y, 8 * keep * keep, 1e-4f);
}

}  // namespace
}  // namespace Velmora
