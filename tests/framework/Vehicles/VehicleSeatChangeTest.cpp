/*
 * Seats a player character in a vehicle, gets it out again and checks that player, seat and
 * vehicle agree at both ends. Boarding starts at the seat system, which takes a seat record, hangs
 * the body on the vehicle and has the hub mark it as driven; leaving starts at the hub's input and
 * undoes this. With an enter animation, driving waits until the clip ends, and the entry can be
 * cancelled before that. Later fixtures add a camera rig, a mount with its own rider record, and
 * the framework's complete car.
 */
#include "engine/Animation/Animator.h"
#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "framework/ActionSystem/actionSystem.h"
#include "framework/Camera/playerCamera.h"
#include "framework/EventSystem/simpleEventSystem.h"
#include "framework/Health/health.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/VLMSimpleRiderSystem.h"
#include "framework/Vehicles/shipInterfaceInfo.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleController.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// The framework player beside a car: the seats on the car, the hub, body and controller on "Car Controller". The
/// driver seat puts the hands on the wheel; each seat has get-off points 1.5 m to its left and right.
class VehicleSeatChangeTest : public EngineTest {
protected:
    // Comes first among the members: the lookups below run in declaration order and need the
    // scene.
    Ref<SceneObject> stage = setUpScene();
    Ref<SceneObject> setUpScene() {
        // The project is loaded before the text is spawned, since the text pulls in the player and
        // the input bindings from content files.
        loadProject();
        return spawnFromText(R"(
objects:
  Input: framework/input/input-bindings.yaml
  Player: {from: framework/characters/player.yaml, position: [-2, 0, 10]}
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}}
  Car:
    position: [0, 0, 10]
    IKDrivingSystem:
      vehicle: Car/Car Controller
      HUDManager: Car/Car Controller
      showDebugPrint: true
      IKVehiclePassengersList:
        - Name: Driver
          IKDrivingPos:
            - {Name: Left hand, limb: LeftHand, position: Car/Car Controller/Wheel/Left}
            - {Name: Right hand, limb: RightHand, position: Car/Car Controller/Wheel/Right}
          vehicleSeatInfo: {isDriverSeat: true, seatTransform: Car/Driver, leftGetOffPosition: Car/Driver/Left, rightGetOffPosition: Car/Driver/Right, getOffDistance: 2}
        - Name: Passenger
          vehicleSeatInfo: {seatTransform: Car/Passenger, leftGetOffPosition: Car/Passenger/Left, rightGetOffPosition: Car/Passenger/Right, getOffDistance: 2}
    children:
      Car Controller:
        Rigidbody: {useGravity: false}
        inputActionManager: {}
        vehicleController: {mainVehicleHUDManager: ., mainInputActionManager: ., mainRigidbody: .}
        vehicleHUDManager: {IKDrivingManager: Car, mainVehicleController: ., mainRigidbody: ., passengersParent: Car, layer: [Default]}
        children:
          Wheel: {position: [-0.5, 1.1, 0.5], children: {Left: {position: [-0.2, 0, 0]}, Right: {position: [0.2, 0, 0]}}}
      Driver: {position: [-0.5, 0.4, 0], children: {Left: {position: [-1.5, 0, 0]}, Right: {position: [1.5, 0, 0]}}}
      Passenger: {position: [0.5, 0.4, 0], children: {Left: {position: [-1.5, 0, 0]}, Right: {position: [1.5, 0, 0]}}}
)");
    }

    IKDrivingSystem& seats = *findComponent<IKDrivingSystem>();
    vehicleHUDManager& hub = *findComponent<vehicleHUDManager>();
    vehicleController& kind = *findComponent<vehicleController>();
    Ref<SceneObject> player = findObject("Player/Character");
    playerController& controller = *player->getComponent<playerController>();
    Ref<SceneObject> carBody = findObject("Car Controller");
    // A reference into the seat list, so a test that sets an option here changes the record that
    // the vehicle itself reads. Entry 0 is Driver and entry 1 is Passenger, in the order of the
    // scene text.
    IKDrivingSystem::IKDrivingInformation& driverSeat = *seats.IKVehiclePassengersList[0];

    // Two frames let the components start before a test touches them.
    VehicleSeatChangeTest() { runFrames(2); }

    // Goes through the player's device system, as the player's own use of the car would. While the
    // player is aboard or climbing in, the same use means getting off.
    void useCar() { player->getComponent<usingDevicesSystem>()->useCurrentDevice(carBody); }
    // Names the driver directly. One frame is enough for a seat without an animation; with one,
    // the entry is still under way when this returns.
    void board() {
        seats.setDriverExternally(player);
        runFrames(1);
    }
    /// A seat's animation: an authored action that plays that state of the player's graph for its clip's second.
    Ref<actionSystem> animation(const std::string& state) {
        const Ref<SceneObject> made = spawnFromText("actionSystem: {}");
        made->setName(state);
        actionSystem& action = *made->getComponent<actionSystem>();
        actionInfo step;
        step.Name = state;
        step.useActionName = true;
        step.actionName = state;
        // The step lasts a fixed second and then hands control back to the player, so a test that
        // runs 1.5 s has left it behind.
        step.animationDuration = 1;
        step.resumePlayerAfterAction = true;
        action.actionInfoList.add(step);
        return Ref(action);
    }
};

TEST_F(VehicleSeatChangeTest, ThePlayerTakesTheWheelAndGetsOffBesideTheCar) {
    driverSeat.useAnimationActionIDOnDriveIdle = true;
    const Ref<Animator> animator = controller.getCharacterAnimator();
    board();
    // The change of state takes time to blend, so it is polled for up to half a second instead of
    // being read after one frame.
    EXPECT_TRUE(runUntil([&] { return animator->currentState().is("Seated"); }, 0.5s));
    EXPECT_TRUE(hub.isBeingDriven);
    EXPECT_TRUE(kind.driving);
    EXPECT_TRUE(controller.isPlayerDriving());
    EXPECT_FALSE(controller.enabled()) << "the seat moves the body, not the controller";
    EXPECT_FALSE(controller.getMainCollider()->enabled());
    EXPECT_TRUE(controller.getRigidbody()->isKinematic());
    EXPECT_EQ(player->transform().parent(), findObject("Car")->transform());
    // The car at (0, 0, 10) plus the driver seat at (-0.5, 0.4, 0).
    EXPECT_TRUE(isNear(player->transform().position(), {-0.5f, 0.4f, 10}));
    const Ref<IKSystem> ik = player->getComponent<playerComponentsManager>()->getIKSystem();
    ASSERT_TRUE(ik);
    EXPECT_EQ(ik->IKDrivingSettings, seats.IKVehiclePassengersList[0]) << "the hands go to the wheel";
    EXPECT_FALSE(driverSeat.vehicleSeatInfo.seatIsFree);

    // Leaving has to undo what boarding changed: the controller, its collider, the parent, the
    // hand targets and the seat record.
    hub.inputGetOffFromVehicle();
    runFrames(1);
    EXPECT_FALSE(hub.isBeingDriven);
    EXPECT_FALSE(kind.driving);
    EXPECT_FALSE(controller.isPlayerDriving());
    EXPECT_TRUE(controller.enabled());
    EXPECT_TRUE(controller.getMainCollider()->enabled());
    EXPECT_FALSE(player->transform().parent());
    // The seat's x of -0.5 less the 1.5 m to its left point. Nothing blocks that side, so it is
    // the one used.
    EXPECT_NEAR(player->transform().position().x, -2, 0.05f) << "the left side, on the ground";
    EXPECT_NEAR(player->transform().position().z, 10, 0.05f);
    EXPECT_FALSE(ik->IKDrivingSettings);
    EXPECT_TRUE(driverSeat.vehicleSeatInfo.seatIsFree);
    EXPECT_TRUE(seats.getPassengerGameObjectList().empty());
    EXPECT_TRUE(runUntil([&] { return animator->currentState().is("Grounded"); }, 0.5s)) << "back on its feet";
}

TEST_F(VehicleSeatChangeTest, ADriverFromADistanceKeepsItsBodyAndDropsTheCarOnLeaving) {
    // The scene gives the seats no collider to switch, so one is added to the car's body for this
    // test to watch.
    seats.mainCollider = Ref<Collider>(carBody->addComponent<BoxCollider>());
    seats.setCanBeDrivenRemotelyState(true);
    const Vec3 standing = player->transform().position();
    const Ref<Transform> ownParent = player->transform().parent();
    board();
    EXPECT_TRUE(hub.isBeingDriven);
    EXPECT_TRUE(controller.drivingRemotely);
    EXPECT_EQ(player->transform().parent(), ownParent) << "it stays where it stands";
    EXPECT_TRUE(controller.getMainCollider()->enabled());
    EXPECT_FALSE(controller.getRigidbody()->isKinematic());
    EXPECT_FALSE(seats.mainCollider->enabled()) << "nobody else can use the car meanwhile";

    hub.inputGetOffFromVehicle();
    runFrames(1);
    EXPECT_FALSE(hub.isBeingDriven);
    EXPECT_FALSE(controller.drivingRemotely);
    EXPECT_FALSE(controller.isPlayerDriving());
    EXPECT_TRUE(isNear(player->transform().position(), standing, 0.1f));
    EXPECT_TRUE(seats.mainCollider->enabled());
    EXPECT_FALSE(player->getComponent<usingDevicesSystem>()->existInDeviceList(carBody));
    // Remote driving was switched on after the start, so getting off falls back to the starting
    // value, which is false.
    EXPECT_FALSE(seats.getCanBeDrivenRemotelyValue()) << "back to its value at the start";
}

TEST_F(VehicleSeatChangeTest, TheEnterAnimationPlaysBeforeTheCarIsDriven) {
    driverSeat.vehicleSeatInfo.useActionSystemToEnterExitSeat = true;
    driverSeat.vehicleSeatInfo.actionSystemToEnterVehicle = animation("Enter Vehicle");
    const Ref<Animator> animator = controller.getCharacterAnimator();
    board();
    EXPECT_FALSE(hub.isBeingDriven) << "the hub waits for the animation";
    EXPECT_TRUE(driverSeat.vehicleSeatInfo.enterExitActionInProcess);
    // The body has two parents in turn: the moving Car Controller during the climb, then Car, the
    // hub's passengersParent, once it is seated.
    EXPECT_EQ(player->transform().parent(), carBody->transform()) << "carried by the car while it climbs in";
    EXPECT_TRUE(runUntil([&] { return animator->currentState().is("Enter Vehicle"); }, 0.5s));
    // Longer than the action's single second, so by the end the entry has finished and the hub
    // knows its driver.
    run(1.5s);
    EXPECT_FALSE(driverSeat.vehicleSeatInfo.enterExitActionInProcess);
    EXPECT_TRUE(hub.isBeingDriven);
    EXPECT_TRUE(kind.driving);
    EXPECT_EQ(player->transform().parent(), findObject("Car")->transform());
    EXPECT_TRUE(animator->currentState().is("Seated")) << "it sits once it has climbed in";
}

TEST_F(VehicleSeatChangeTest, AnEntryIsCancelledWhenTheCarRunsTooFast) {
    driverSeat.vehicleSeatInfo.useActionSystemToEnterExitSeat = true;
    driverSeat.vehicleSeatInfo.actionSystemToEnterVehicle = animation("Enter Vehicle");
    // Set before boarding, so the car is already too fast when the entry checks its speed. The
    // entry is then undone whole: the seat is free, the list empty and the player has no parent.
    carBody->getComponent<Rigidbody>()->setVelocity({0, 0, 45});
    board();
    runFrames(2);
    EXPECT_EQ(timesLogged("Vehicle too fast, stopping the action"), 1);
    EXPECT_EQ(timesLogged("Cancelling action outside of vehicle False"), 1) << "it was already on board";
    EXPECT_TRUE(driverSeat.vehicleSeatInfo.seatIsFree);
    EXPECT_FALSE(driverSeat.vehicleSeatInfo.enterExitActionInProcess);
    EXPECT_TRUE(seats.getPassengerGameObjectList().empty());
    EXPECT_FALSE(hub.isBeingDriven);
    EXPECT_FALSE(player->transform().parent());
}

TEST_F(VehicleSeatChangeTest, LeavingDuringTheEnterAnimationCancelsTheEntryAndEndsOutside) {
    driverSeat.vehicleSeatInfo.useActionSystemToEnterExitSeat = true;
    driverSeat.vehicleSeatInfo.actionSystemToEnterVehicle = animation("Enter Vehicle");
    driverSeat.vehicleSeatInfo.actionSystemToExitVehicle = animation("Exit Vehicle");
    int cancels = 0;
    driverSeat.vehicleSeatInfo.eventToCancelActionEnterAndExit.subscribe(&seats, [&] { ++cancels; });
    board();
    ASSERT_TRUE(driverSeat.vehicleSeatInfo.enterExitActionInProcess);
    // A use of the car while the entry is running is taken as leaving. Though an exit action is
    // set, the player does not have to wait for it: one frame later it stands free with its
    // controller on.
    useCar();
    runFrames(1);
    EXPECT_EQ(timesLogged("character was entering on vehicle, but that is going to be cancelled"), 1);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(driverSeat.vehicleSeatInfo.seatIsFree);
    EXPECT_FALSE(driverSeat.vehicleSeatInfo.enterExitActionInProcess);
    EXPECT_TRUE(seats.getPassengerGameObjectList().empty());
    EXPECT_FALSE(player->transform().parent());
    EXPECT_TRUE(controller.enabled());
    EXPECT_FALSE(controller.actionToGetOnVehicleActive || controller.actionToGetOffFromVehicleActive);
    EXPECT_FALSE(hub.isBeingDriven);
    EXPECT_FALSE(hub.passengersOnVehicle);
    // Runs past the point where the clip would have ended. An entry left running would report its
    // driver here and mark an empty car as driven.
    run(1.5s);
    EXPECT_FALSE(hub.isBeingDriven) << "the stopped entry never reports the seat";
    EXPECT_FALSE(kind.driving);
}

// The speed cancel once hit exits too, and dropped the occupant without switching it back to walking.
TEST_F(VehicleSeatChangeTest, AJumpOffAtSpeedIsNeverCancelledAndEndsOnFoot) {
    // Boards without an animation and turns animations on afterwards, so the speed set below bears
    // on the exit alone.
    board();
    ASSERT_TRUE(hub.isBeingDriven);
    driverSeat.vehicleSeatInfo.useActionSystemToEnterExitSeat = true;
    driverSeat.vehicleSeatInfo.actionSystemToJumpOffFromVehicle = animation("Jump Off Vehicle");
    carBody->getComponent<Rigidbody>()->setVelocity({0, 0, 45});
    hub.inputGetOffFromVehicle();
    // Read in the same frame as the request: the car is let go first, and the body follows when
    // its clip is over.
    EXPECT_FALSE(hub.isBeingDriven) << "an animated driver leaving undrives the car at once";
    run(1.5s);
    EXPECT_EQ(timesLogged("CANCELLING"), 0);
    EXPECT_FALSE(controller.isPlayerDriving());
    EXPECT_TRUE(controller.getMainCollider()->enabled());
    EXPECT_FALSE(player->getComponent<usingDevicesSystem>()->driving);
    EXPECT_TRUE(seats.getPassengerGameObjectList().empty());
    EXPECT_TRUE(driverSeat.vehicleSeatInfo.seatIsFree);
}

// Leaving a wreck in first person once stopped at the camera: the device system stayed driving and the record
// stayed listed.
TEST_F(VehicleSeatChangeTest, AWreckLeftInFirstPersonReleasesTheDriverWhole) {
    board();
    const Ref<SceneObject> rig = spawnFromText("vehicleCameraController: {isFirstPerson: true}");
    // The rig is handed over after boarding, so it has no part in the entry and first matters on
    // the way out.
    seats.vehicleCameraManager = rig->getComponent<vehicleCameraController>();
    seats.ejectPlayerWhenDestroyed = true;
    seats.disableVehicle();
    runFrames(1);
    EXPECT_FALSE(controller.isPlayerDriving());
    EXPECT_FALSE(player->getComponent<usingDevicesSystem>()->driving);
    EXPECT_TRUE(seats.getPassengerGameObjectList().empty());
    const Ref<playerCamera> camera = player->getComponent<playerComponentsManager>()->getPlayerCamera();
    EXPECT_EQ(camera->mainCameraTransform->parent(), camera->pivotCameraTransform);
}

TEST_F(VehicleSeatChangeTest, AWreckKillsItsOccupantsUnlessItEjectsThem) {
    board();
    // Ejecting has not been asked for here, so disabling the vehicle kills the driver. The dead
    // driver must still be released from the driving state.
    seats.disableVehicle();
    runFrames(1);
    EXPECT_TRUE(player->getComponent<health>()->isDead());
    EXPECT_FALSE(controller.isPlayerDriving());
    EXPECT_FALSE(findObject("Car")->getComponent<IKDrivingSystem>()->getMainCollider());
}

// A shaking seat without a body to turn once threw in the character's IK pass, frame after frame.
TEST_F(VehicleSeatChangeTest, ACollisionShakesTheSeatedBodyAndASeatWithoutOneKeepsTheAngle) {
    seats.addCollisionForceDirectionToPassengers = true;
    driverSeat.shakePlayerBodyOnCollision = true;
    driverSeat.shakeSpeed = 10;
    driverSeat.stabilitySpeed = 5;
    const Ref<Transform> body = Ref(spawnFromText("{name: Body}")->transform());
    // One body object serves both passes. The second pass takes it away from the seat, and the
    // shake angle must still be worked out although there is nothing to turn.
    for (const bool withBody : {true, false}) {
        SCOPED_TRACE(withBody ? "with a body" : "without a body");
        driverSeat.playerBodyParent = withBody ? body : nullptr;
        // Undoes the turn from the first pass, or the second would find the body already turned
        // and fail.
        body->setLocalRotation(Quat::identity);
        board();
        seats.setCollisionForceDirectionToPassengers({0, 0, 5});
        runFrames(3);
        EXPECT_NE(driverSeat.currentSeatUpRotation, Vec3::zero);
        EXPECT_EQ(body->localRotation() != Quat::identity, withBody);
        hub.inputGetOffFromVehicle();
        runFrames(1);
    }
}

// With the vehicle's camera rig

class VehicleSeatCameraTest : public VehicleSeatChangeTest {
protected:
    // The rig is built apart from the car, so it is placed and wired by hand: the camera points to
    // the hub and the seats, and they point back to the camera. The base constructor has already
    // run its frames, so one more is needed for the rig once its links are set.
    VehicleSeatCameraTest() {
        const Ref<SceneObject> rig = spawnFromText(R"(
vehicleCameraController:
  vehicleCameraStates: [{name: Third, enabled: true, pivotTransform: Pivot, cameraTransform: Pivot/Point}]
children:
  Pivot: {position: [0, 2, 0], children: {Point: {position: [0, 0, -5]}}}
)");
        rig->transform().setParent(Ref(findObject("Car")->transform()));
        // The car stands at z = 10; zero puts the rig's root on it, with the camera point 2 up and
        // 5 behind.
        rig->transform().setLocalPosition(Vec3::zero);
        vehicleCamera = rig->getComponent<vehicleCameraController>();
        vehicleCamera->hudManager = Ref(hub);
        vehicleCamera->IKDrivingManager = Ref(seats);
        seats.vehicleCameraManager = vehicleCamera;
        hub.vehicleCameraManager = vehicleCamera;
        runFrames(1);
    }
    Ref<vehicleCameraController> vehicleCamera;
    Ref<playerCamera> camera = player->getComponent<playerComponentsManager>()->getPlayerCamera();
};

TEST_F(VehicleSeatCameraTest, TheCameraGlidesIntoTheVehicleCameraWithinHalfASecondAndBackOut) {
    const Ref<Transform> originalParent = camera->mainCameraTransform->parent();
    board();
    EXPECT_EQ(camera->mainCameraTransform->parent(), vehicleCamera->getCurrentCameraTransform());
    // The camera keeps its place in the world when it changes parent, so the way still to glide
    // shows as a local offset that shrinks to zero.
    EXPECT_GT(camera->mainCameraTransform->localPosition().length(), 0.5f) << "it starts where it was";
    run(0.55s);
    EXPECT_LT(camera->mainCameraTransform->localPosition().length(), 1e-3f);

    hub.inputGetOffFromVehicle();
    runFrames(1);
    EXPECT_EQ(camera->mainCameraTransform->parent(), originalParent);
}

// A passenger's camera once stayed hung nowhere after leaving, and glided to the origin of the world.
TEST_F(VehicleSeatCameraTest, APassengersCameraGoesBackIntoItsOwnRigOnBoardingAndOnLeaving) {
    const Ref<Transform> originalParent = camera->mainCameraTransform->parent();
    // With both of these off the player is not given the wheel, and the passenger seat, entry 1,
    // is filled instead.
    seats.playerIsAlwaysDriver = false;
    controller.canDrive = false;
    const Ref<usingDevicesSystem> devices = player->getComponent<usingDevicesSystem>();
    // Serves for getting on and for getting off. The list is rebuilt each time so that the car is
    // the player's current device, whatever the last use did to the list.
    const auto useCarAsPassenger = [&] {
        devices->clearDeviceList();
        devices->addDeviceToList(carBody);
        devices->setCurrentVehicle(carBody);
        devices->useCurrentDevice(carBody);
        runFrames(1);
    };
    useCarAsPassenger();
    ASSERT_FALSE(seats.IKVehiclePassengersList[1]->vehicleSeatInfo.seatIsFree) << "the passenger seat";
    EXPECT_EQ(camera->mainCameraTransform->parent(), originalParent) << "the rig follows the vehicle camera";
    run(0.55s);

    useCarAsPassenger();
    ASSERT_TRUE(seats.getPassengerGameObjectList().empty());
    EXPECT_EQ(camera->mainCameraTransform->parent(), originalParent);
    run(0.55s);
    // The car is at z = 10, so a camera at the world's origin would be about 10 m from the player
    // and fail the limit of 5.
    EXPECT_LT(distance(camera->mainCameraTransform->position(), player->transform().position()), 5.0f)
        << "beside the player, not at the world's origin";
}

// A fixed view never refreshes the vehicle camera's first-person flag: read from it, a driver leaving the cockpit
// view once looked where the third-person view would have.
TEST_F(VehicleSeatCameraTest, ADriverLeavingAFixedCockpitViewLooksWhereTheCockpitLooked) {
    const Ref<SceneObject> pivot = spawnFromText("{name: Cockpit, children: {Eye: {}}}");
    pivot->transform().setParent(Ref(vehicleCamera->transform()));
    const Ref<Transform> eye = findObject("Cockpit/Eye")->transform();
    vehicleCameraController::vehicleCameraStateInfo cockpit;
    cockpit.name = "Cockpit";
    cockpit.enabled = true;
    cockpit.firstPersonCamera = true;
    cockpit.cameraFixed = true;
    cockpit.pivotTransform = pivot->transform();
    cockpit.cameraTransform = eye;
    vehicleCamera->vehicleCameraStates.add(cockpit);
    board();
    vehicleCamera->setCameraState("Cockpit");
    run(0.2s);

    // Yaw and pitch sit on different transforms, 30 on the pivot and 10 on the eye, so an angle
    // read from the wrong one shows up.
    pivot->transform().setLocalEulerAngles({0, 30, 0});
    eye->setLocalEulerAngles({10, 0, 0});
    const Vec3 rigAngles = vehicleCamera->transform().eulerAngles();
    hub.inputGetOffFromVehicle();
    EXPECT_NEAR(camera->lookAngle.y, 10, 0.01f) << "the pitch of the cockpit's eye, not of its pivot";
    // The yaw alone goes into this direction; the pitch of 10 is held in lookAngle and not in the
    // camera's root.
    const Vec3 expectedForward = Quat::euler(rigAngles + Vec3{0, 30, 0}) * Vec3::forward;
    EXPECT_TRUE(isNear(camera->transform().forward(), expectedForward)) << "the rig turned by the cockpit's yaw";
}

// Thrown out in first person, a player that the vehicle hid once stayed without the meshes that it hid.
TEST_F(VehicleSeatCameraTest, APlayerThrownOutInFirstPersonGetsBackWhatTheVehicleHid) {
    // Follows the event, so it holds the last order given to the listed meshes: hidden on
    // boarding, shown again on leaving.
    bool listedMeshesShown = true;
    controller.characterMeshesListToDisableOnEvent.subscribe(&controller,
                                                             [&](bool shown) { listedMeshesShown = shown; });
    seats.playerVisibleInVehicle = false;
    seats.setPlayerCameraStateOnGetOff = true;
    seats.setPlayerCameraStateOnFirstPersonOnGetOff = true;  // the player steps out into first person
    board();
    ASSERT_FALSE(listedMeshesShown);

    seats.ejectVehiclePassengersOnSelfDestruct(5);
    runFrames(1);
    ASSERT_TRUE(camera->isFirstPersonActive());
    EXPECT_TRUE(listedMeshesShown);
}

TEST_F(VehicleSeatCameraTest, OnlyADriverOutsideThePauseMenuOpensTheControlsMenuAndLeavingClosesIt) {
    // Asking to open with true does not get round the check: without a driver the menu stays shut.
    seats.inputOpenOrCloseControlsMenu(true);
    EXPECT_FALSE(seats.controlsMenuOpened) << "nobody drives";
    board();
    controller.playerMenuActive = true;
    hub.inputShowControlsMenu();
    EXPECT_FALSE(seats.controlsMenuOpened) << "the pause menu is up";
    controller.playerMenuActive = false;
    hub.inputShowControlsMenu();
    EXPECT_TRUE(seats.controlsMenuOpened);
    // An open menu pauses the vehicle camera. Leaving must undo both, or the camera would still be
    // stopped for the next driver.
    EXPECT_TRUE(vehicleCamera->cameraPaused);

    hub.inputGetOffFromVehicle();
    runFrames(1);
    EXPECT_FALSE(seats.controlsMenuOpened);
    EXPECT_FALSE(vehicleCamera->cameraPaused);
}

// A mount

class VehicleMountTest : public VehicleSeatChangeTest {
protected:
    // The base fixture's car is still in the scene, and members such as seats and hub keep
    // referring to it; the mount is a second vehicle, reached through mount and rider. No frame
    // runs after the spawn, so a test can change the mount's settings before its first frame.
    VehicleMountTest() {
        mount = spawnFromText(R"(
position: [5, 0, 0]
Rigidbody: {useGravity: false}
simpleEventSystem: {useEventsOnActivateAndDisabled: false, regularEventToCall: {.:VLMSimpleRiderSystem.startOrStopVehicle: true}}
VLMSimpleRiderSystem:
  vehicleGameObject: .
  passengerParent: Saddle
  mainVehicleRigidbody: .
  obstacleLayer: [Default]
  IKRiderInfo: {vehicleSeatInfo: {isDriverSeat: true, seatTransform: Saddle, leftGetOffPosition: Saddle/Left, rightGetOffPosition: Saddle/Right, getOffDistance: 2}}
children:
  Saddle: {position: [0, 1, 0], children: {Left: {position: [-1.5, 0, 0]}, Right: {position: [1.5, 0, 0]}}}
)");
        mount->setName("Horse");
        rider = mount->getComponent<VLMSimpleRiderSystem>();
        // startOrStopVehicle() is not told who mounts, so the player it acts on has to be set
        // beforehand.
        rider->getRiderGameObject(player);
    }
    Ref<SceneObject> mount;
    Ref<VLMSimpleRiderSystem> rider;
    IKDrivingSystem::seatInfo& seatInfo() { return rider->IKRiderInfo->vehicleSeatInfo; }
};

// Dismounting once rebuilt the rider's record and so saved, and gave back, the ids that mounting had zeroed.
TEST_F(VehicleMountTest, TheRiderGetsItsAnimationIdsBackOnDismounting) {
    // Values other than 0, so that zeroed ids and restored ones can be told apart.
    controller.playerStatusID = 3;
    controller.currentIdleID = 2;
    rider->startOrStopVehicle(true);
    EXPECT_TRUE(rider->isBeingDrivenActive());
    EXPECT_EQ(rider->getCurrentDriver(), player);
    EXPECT_EQ(controller.playerStatusID, 0);
    EXPECT_EQ(player->transform().parent(), findObject("Horse/Saddle")->transform());

    rider->startOrStopVehicle(true);  // the argument is not read: the second use dismounts
    EXPECT_FALSE(rider->isBeingDrivenActive());
    EXPECT_EQ(controller.playerStatusID, 3);
    EXPECT_EQ(controller.currentIdleID, 2);
    EXPECT_FALSE(player->transform().parent());
    // The mount's x of 5 less the 1.5 m to the saddle's left point. The saddle is 1 m up, but the
    // rider is set down at height 0.
    EXPECT_NEAR(player->transform().position().x, 3.5f, 0.05f) << "beside the saddle, on the ground";
    EXPECT_NEAR(player->transform().position().y, 0, 0.05f);
}

// A cancelled mounting once left the mount driven with nobody on it: its dismount shortcuts then acted on the rider
// standing beside it, and the next mounting kept the stale record.
TEST_F(VehicleMountTest, ACancelledMountingLeavesTheMountUndriven) {
    rider->IKRiderInfo->vehicleSeatInfo.useActionSystemToEnterExitSeat = true;
    rider->IKRiderInfo->vehicleSeatInfo.actionSystemToEnterVehicle = animation("Enter Vehicle");
    mount->getComponent<Rigidbody>()->setVelocity({0, 0, 45});
    controller.playerStatusID = 3;
    rider->startOrStopVehicle(true);
    runFrames(2);
    ASSERT_EQ(timesLogged("CANCELLING"), 1);
    EXPECT_TRUE(rider->IKRiderInfo->vehicleSeatInfo.seatIsFree);
    EXPECT_FALSE(rider->isBeingDrivenActive());
    EXPECT_EQ(controller.playerStatusID, 3);
    rider->killCharacterOnVehicle();
    EXPECT_FALSE(player->getComponent<health>()->isDead()) << "nobody rides it";

    mount->getComponent<Rigidbody>()->setVelocity(Vec3::zero);
    // Without the animation the second mounting is complete within the call, so the flags can be
    // read at once.
    rider->IKRiderInfo->vehicleSeatInfo.useActionSystemToEnterExitSeat = false;
    rider->startOrStopVehicle(true);
    EXPECT_TRUE(rider->isBeingDrivenActive());
    EXPECT_EQ(controller.playerStatusID, 0) << "a fresh record, with the ids saved again";
    // The cancelled mounting had given the 3 back, so the second one saved 3 and not 0, and this
    // dismount returns it.
    rider->startOrStopVehicle(true);
    EXPECT_EQ(controller.playerStatusID, 3);
}

// Mounting again while the dismount still played once built a fresh record: the dismount's routine ran on, out of
// reach, and unseated the rider at its end, and the ids that the first mounting had zeroed were saved as the real ones.
class VehicleRemountTest : public VehicleMountTest, public testing::WithParamInterface<bool> {};

TEST_P(VehicleRemountTest, MountingAgainDuringTheExitAnimationStopsItAndKeepsTheRiderOn) {
    const bool byTakeOver = GetParam();
    seatInfo().useActionSystemToEnterExitSeat = true;
    seatInfo().actionSystemToEnterVehicle = animation("Enter Vehicle");
    seatInfo().actionSystemToExitVehicle = animation("Exit Vehicle");
    controller.playerStatusID = 3;
    int getOffs = 0;
    rider->useEventOnDriverGetOff = true;
    rider->eventOnDriverGetOff.subscribe(rider.get(), [&](Ref<SceneObject>) { ++getOffs; });
    // Entering from a distance seats the rider without waiting for the enter animation, so the
    // assertion after the call holds although no frame has run.
    rider->setEnteringOnVehicleFromDistanceState(true);
    rider->setDriverExternally(player);
    ASSERT_TRUE(rider->isBeingDrivenActive());

    rider->getOffFromVehicle();
    run(0.3s);
    ASSERT_TRUE(seatInfo().enterExitActionInProcess) << "the exit animation plays";
    if (byTakeOver) rider->setEnteringOnVehicleFromDistanceState(true);  // as the possession controller does
    rider->setDriverExternally(player);
    // Longer than the 0.7 s left of the exit clip and a whole enter clip of 1 s together. A
    // dismount still running would unseat the rider within this time.
    run(2s);
    EXPECT_TRUE(rider->isBeingDrivenActive());
    EXPECT_TRUE(controller.isPlayerDriving());
    EXPECT_EQ(player->transform().parent(), findObject("Horse/Saddle")->transform());
    EXPECT_FALSE(seatInfo().enterExitActionInProcess);
    EXPECT_EQ(getOffs, 0) << "the given-up dismount never ends";

    // A dismount that is left to finish still works after the one given up, and it is the first to
    // raise the event.
    rider->getOffFromVehicle();
    run(2s);
    EXPECT_EQ(getOffs, 1);
    EXPECT_FALSE(rider->isBeingDrivenActive());
    EXPECT_FALSE(controller.isPlayerDriving());
    EXPECT_FALSE(player->transform().parent());
    EXPECT_EQ(controller.playerStatusID, 3) << "the ids saved on the first mounting";
}

// Runs the test twice: false mounts again by the plain call, true sets the from-a-distance state
// first.
INSTANTIATE_TEST_SUITE_P(ByCodeAndByTakeOver, VehicleRemountTest, testing::Bool());

TEST_F(VehicleMountTest, TheRiderStartsOnTheMountWithoutWaitingForTheDelayedStartEvents) {
    int fired = 0;
    rider->useEventOnStartGame = true;
    rider->delayToActivateEventsOnStart = 1;
    rider->eventOnStartGame.subscribe(rider.get(), [&] { ++fired; });
    rider->startGameInThisVehicle = true;
    rider->playerForVehicle = player;
    // The mount starts in these frames with the settings above. At 0.1 s the rider is already up
    // while the delay of 1 s still runs; at 1.1 s the event has fired.
    run(0.1s);
    EXPECT_TRUE(rider->isBeingDrivenActive());
    EXPECT_EQ(fired, 0);
    run(1s);
    EXPECT_EQ(fired, 1);
}

TEST_F(VehicleMountTest, AnEjectedRiderLeavesThreeMetresAboveTheSaddle) {
    rider->startOrStopVehicle(true);
    rider->ejectCharacterFromVehicle();  // the rider uses the mount's device again
    EXPECT_FALSE(rider->isBeingDrivenActive());
    // The saddle at (5, 1, 0) plus 3 up. No frame has run since, so the rider has not begun to
    // fall.
    EXPECT_TRUE(isNear(player->transform().position(), {5, 4, 0}));
}

}  // namespace
}  // namespace Velmora

namespace Velmora {
namespace {

// The framework player and the framework's car, camera rig and all.
class FrameworkCarBoardingTest : public EngineTest {
protected:
    // The comma operator loads the project and then yields the spawned scene, which lets one
    // initialiser do both in the order they need.
    Ref<SceneObject> stage = (loadProject(), spawnFromText(R"(
objects:
  Input: framework/input/input-bindings.yaml
  Floor: {layer: Earth, position: [0, -0.5, 0], scale: [200, 1, 200], BoxCollider: }
  Skid Marks: {skidsManager: {originalMesh: Marks}, children: {Marks: {MeshRenderer: {}}}}
  Player: {from: framework/characters/player.yaml, position: [-3, 0, 0]}
  Car: {from: framework/vehicles/car.yaml, with: {skids: /Skid Marks}}
)"));
    IKDrivingSystem& seats = *findComponent<IKDrivingSystem>();
    vehicleHUDManager& hub = *findComponent<vehicleHUDManager>();
    Ref<SceneObject> player = findObject("Player/Character");

    FrameworkCarBoardingTest() { run(1s); }
};

TEST_F(FrameworkCarBoardingTest, ThePlayerDrivesTheCarAndStepsOutBesideIt) {
    seats.setDriverExternally(player);
    run(2s);  // the car's enter animation lasts a second
    EXPECT_TRUE(hub.isBeingDriven);
    EXPECT_EQ(hub.getCurrentDriver(), player);
    EXPECT_TRUE(player->getComponent<playerController>()->isPlayerDriving());

    hub.inputGetOffFromVehicle();
    // Getting out is animated as well, so the driver is not read until the clip has had time to
    // end.
    run(2s);
    EXPECT_FALSE(hub.isBeingDriven);
    EXPECT_FALSE(player->getComponent<playerController>()->isPlayerDriving());
    EXPECT_FALSE(player->transform().parent());
    EXPECT_GT(distance(player->transform().position(), findObject("Car Controller")->transform().position()), 0.8f)
        << "beside the car, not in it";
}

TEST_F(FrameworkCarBoardingTest, AWallOnTheDriversSideSendsThePlayerOutOnTheRightAfterTheExitAnimation) {
    // The wall fills x from -1.85 to -1.25 on the driver's side and runs 8 m along the car, so the
    // left get-off point is blocked and the right one has to be chosen.
    spawnFromText("{name: Wall, layer: Earth, position: [-1.55, 1.25, 0], BoxCollider: {size: [0.6, 2.5, 8]}}");
    seats.setDriverExternally(player);
    run(2s);
    ASSERT_TRUE(hub.isBeingDriven);

    hub.inputGetOffFromVehicle();
    run(2s);
    EXPECT_FALSE(player->getComponent<playerController>()->isPlayerDriving());
    EXPECT_GT(player->transform().position().x, 1) << "on the right of the car, not squeezed against the wall";
}

TEST_F(FrameworkCarBoardingTest, TheDashboardShowsWhileTheCarIsDrivenAndReadsTheEngine) {
    const shipInterfaceInfo& dashboard = *findObject("Car/Car Controller/Dashboard")->getComponent<shipInterfaceInfo>();
    // The panel and the label are taken from the dashboard's own references, so they can be read
    // while the panel is hidden.
    SceneObject& panel = *dashboard.interfaceCanvas;
    const Ref<Label> engine = dashboard.enginesState;
    EXPECT_FALSE(panel.active());
    seats.setDriverExternally(player);
    run(2s);
    EXPECT_TRUE(panel.active());
    EXPECT_EQ(engine->text, "ON");

    // This is a toggle: the engine came on with the driver, so the call turns it off.
    hub.inputSetTurnOnState();
    runFrames(2);
    EXPECT_EQ(engine->text, "OFF");
    // Nobody has asked to get off before this, so it is the wreck that puts the panel out.
    hub.destroyVehicle();
    runFrames(1);
    EXPECT_FALSE(panel.active()) << "a wreck's dashboard goes dark";
}

}  // namespace
}  // namespace Velmora
