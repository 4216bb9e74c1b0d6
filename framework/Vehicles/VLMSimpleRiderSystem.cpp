/*
 * Puts a rider on a mount and takes it off again, or lets it possess the mount without sitting on
 * it. setRiderState picks one of these two ways, and in both toggleSeat switches the seat and
 * packs the result into a seatChange that the later steps follow. A change of seat is applied at
 * once or at the end of an animation. The rider's components and saved state sit in
 * currentPassengerComponents, which has to be built before the seat is toggled. Requests from
 * outside go through the rider's usingDevicesSystem, not straight to the seat.
 */
#include "framework/Vehicles/VLMSimpleRiderSystem.h"

#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/ActionSystem/actionSystem.h"
#include "framework/ActionSystem/playerActionSystem.h"
#include "framework/Camera/playerCamera.h"
#include "framework/FootStep/footStepManager.h"
#include "framework/Gravity/gravitySystem.h"
#include "framework/Health/health.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Menu/menuPause.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/OverrideSystem/objectToOverrideSystem.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Player/playerStatesManager.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/Vehicles/playerHUDManager.h"
#include "framework/Vehicles/riderSeatSteps.h"

namespace Velmora {

using namespace engine;
using riderSeatSteps::refusedPosition;

namespace {

constexpr float startCheckDelay = 0.01f;
/// An ejected rider leaves this far above the seat.
constexpr float ejectHeight = 3;

}  // namespace

void VLMSimpleRiderSystem::onStart() {
    if (useEventOnStartGame) {
        if (delayToActivateEventsOnStart > 0)
            restart(startEvents, fireStartEventsLater());
        else
            eventOnStartGame();
    }
    // Apart from the events: their delay does not hold back the rider that starts on the mount.
    restart(startCheck, checkStartGameInVehicleLater());
}

Routine VLMSimpleRiderSystem::fireStartEventsLater() {
    co_await seconds(delayToActivateEventsOnStart);
    eventOnStartGame();
}

Routine VLMSimpleRiderSystem::checkStartGameInVehicleLater() {
    co_await seconds(startCheckDelay);
    checkStartGameInVehicle();
}

Ref<Transform> VLMSimpleRiderSystem::getCustomVehicleTransform() {
    if (!customVehicleGameObject) customVehicleGameObject = vehicleGameObject;
    return customVehicleGameObject ? Ref(customVehicleGameObject->transform()) : nullptr;
}

Ref<SceneObject> VLMSimpleRiderSystem::mountObject() const {
    return customVehicleGameObject ? customVehicleGameObject : vehicleGameObject;
}

// The scene start and driving from outside

void VLMSimpleRiderSystem::checkStartGameInVehicle() {
    // The flag means that the check is done, not that a player started here. It is set at the end
    // whether or not somebody was mounted, so later calls return until
    // setPlayerToStartGameOnThisVehicle clears it.
    if (checkIfPlayerStartInVehicle) return;
    if (startGameInThisVehicle) {
        // A player already set is used as it is unless setCurrentPlayerManually is on. Then, or
        // with no player set, the current rider takes its place, searched for in the scene if
        // there is none yet.
        if (setCurrentPlayerManually || !playerForVehicle) {
            if (!currentRiderGameObject && !playerAssignedProperly) findPlayerOnScene();
            playerForVehicle = currentRiderGameObject;
        }
        if (riderSeatSteps::hasPlayerToStartIn(playerForVehicle)) setDriverExternally(playerForVehicle);
    }
    checkIfPlayerStartInVehicle = true;
}

void VLMSimpleRiderSystem::setPlayerToStartGameOnThisVehicle(Ref<SceneObject> player) {
    playerForVehicle = player;
    startGameInThisVehicle = true;
    checkIfPlayerStartInVehicle = false;
}

void VLMSimpleRiderSystem::findPlayerOnScene() {
    if (!searchPlayerOnSceneIfNotAssigned) return;
    currentRiderGameObject = VLM_Utils::findMainPlayerOnScene();
    playerAssignedProperly = static_cast<bool>(currentRiderGameObject);
}

void VLMSimpleRiderSystem::setDriverExternally(Ref<SceneObject> driver) {
    if (!driver) return;
    currentRiderGameObject = driver;
    useMountAgain();
}

void VLMSimpleRiderSystem::stopDriveVehicleExternally() {
    if (!isBeingDriven || !currentRiderGameObject) return;
    useMountAgain();
}

// One path for both directions: using the mount as a device gets the rider on or off, depending on
// the present state, so stopDriveVehicleExternally checks isBeingDriven first. Callers make sure
// that currentRiderGameObject is set, as it is dereferenced here. The device list is emptied
// before the mount is added, so that no earlier device is left in it when the mount is used.
void VLMSimpleRiderSystem::useMountAgain() {
    const Ref<usingDevicesSystem> devices = currentRiderGameObject->getComponent<usingDevicesSystem>();
    if (!devices) return;
    devices->clearDeviceList();
    devices->addDeviceToList(vehicleGameObject);
    devices->setCurrentVehicle(vehicleGameObject);
    devices->useCurrentDevice(vehicleGameObject);
}

// Repeating the present state does nothing. The state is passed on, but both handlers ignore it
// and go by the seat itself. Without a rider the call only searches for one and leaves riderActive
// unchanged, so the same call can be made again once a rider is found.
void VLMSimpleRiderSystem::setRiderState(bool state) {
    if (state == riderActive) return;
    if (currentRiderGameObject) {
        riderActive = state;
        if (objectUseOverrideSystem)
            startOrStopObjectToOverride(state);
        else
            startOrStopVehicle(state);
        return;
    }
    if (!playerAssignedProperly) findPlayerOnScene();
    if (!currentRiderGameObject)
        Log::warning(
            "WARNING: no player controller has been assigned to the mission. Make sure to use a trigger to activate "
            "the mission or assign the player manually");
}

// Dismount shortcuts

void VLMSimpleRiderSystem::getOffFromVehicle() {
    if (!isBeingDriven || !currentPassengerComponents || !currentPassengerComponents->usingDevicesManager) return;
    if (showDebugPrint) Log::debug("activating get off input action");
    currentPassengerComponents->usingDevicesManager->useCurrentDevice(vehicleGameObject);
}

void VLMSimpleRiderSystem::ejectCharacterFromVehicle() {
    if (!isBeingDriven || !currentPassengerComponents || !currentPassengerComponents->usingDevicesManager) return;
    // Outranks the exit point of the dismount that follows; startOrStopVehicle uses it once and
    // clears it. The height is measured along the seat's own up: a level seat at (0, 2, 0) gives
    // (0, 5, 0), while a seat lying on its side sends the rider sideways.
    if (passengerParent) customPassengerPosition = passengerParent->position() + passengerParent->up() * ejectHeight;
    getOffFromVehicle();
}

void VLMSimpleRiderSystem::killCharacterOnVehicle() {
    if (!isBeingDriven || !currentPassengerComponents || !currentPassengerComponents->usingDevicesManager) return;
    // Holds the record through the dismount, so that the health reached afterwards belongs to the
    // rider who was ejected, even if currentPassengerComponents has changed by then. The dismount
    // is asked for before the kill.
    const Shared<IKDrivingSystem::passengerComponents> rider = currentPassengerComponents;
    ejectCharacterFromVehicle();
    if (rider->healthManager) rider->healthManager->killCharacter();
}

Ref<SceneObject> VLMSimpleRiderSystem::getCurrentDriver() {
    return currentPassengerComponents ? currentPassengerComponents->currentPassenger : nullptr;
}

void VLMSimpleRiderSystem::checkDriverHeadMeshOnCameraViewChange(bool isFirstPersonCamera) {
    if (!isBeingDriven || !currentPassengerComponents || !currentPassengerComponents->playerControllerManager) return;
    currentPassengerComponents->playerControllerManager->changeHeadScale(isFirstPersonCamera);
}

// The seat

bool VLMSimpleRiderSystem::setPassengerInfo(Shared<IKDrivingSystem::IKDrivingInformation> seat,
                                            Ref<SceneObject> passenger) {
    // The record lives from mounting to the end of the dismount, and is built on mounting only: built again over a
    // live one it would save the zeroed ids and the holstered weapons of the rider, and lose the real ones. A rider
    // that mounts again while its dismount still plays keeps its record, and with it the handle through which the
    // mounting stops that dismount, which would otherwise run on and unseat the rider at its end.
    const bool recordIsLive = currentPassengerComponents && seat->vehicleSeatInfo.currentPassenger == passenger &&
                              currentPassengerComponents->currentPassenger == passenger;
    // Overwritten only after recordIsLive has been worked out, which compares the seat's previous
    // passenger with the new one.
    seat->vehicleSeatInfo.currentPassenger = passenger;
    // On a first mounting the seat has no passenger yet, so the record is built. During an
    // animated dismount isBeingDriven is already false but the seat still names the rider, so
    // mounting again keeps the record. After removePassengerInfo the seat is empty and the next
    // mounting builds a new one.
    if (!isBeingDriven && !recordIsLive) setPassengerComponents(passenger);
    return !isBeingDriven;
}

void VLMSimpleRiderSystem::setPassengerComponents(Ref<SceneObject> passenger) {
    currentPassengerComponents = riderSeatSteps::buildPassengerRecord(passenger);
    if (const Ref<playerController> controller = currentPassengerComponents->playerControllerManager) {
        controller->setOriginalAirIDValue();
        controller->updateAirIDAnimatorID();
        controller->setOnGroundAnimatorIDValue(true);
    }
}

Vec3 VLMSimpleRiderSystem::getGetOffPosition(const IKDrivingSystem::IKDrivingInformation& seat) const {
    const IKDrivingSystem::seatInfo& info = seat.vehicleSeatInfo;
    const Ref<Transform>& point =
        info.getOffPlace == IKDrivingSystem::getOffSide::right ? info.rightGetOffPosition : info.leftGetOffPosition;
    return point ? point->position() : Vec3::zero;
}

// Also prepares the seat, so it has to run before toggleSeat changes isBeingDriven. Mounting
// returns the zero vector; dismounting searches along the mount's own down, so on a slope or a
// wall the search follows the mount's tilt.
Vec3 VLMSimpleRiderSystem::getPassengerGetOffPosition() {
    if (setPassengerInfo(IKRiderInfo, currentRiderGameObject)) return Vec3::zero;
    const Vec3 down = vehicleGameObject ? -vehicleGameObject->transform().up() : Vec3::down;
    return riderSeatSteps::searchGetOffPosition(IKRiderInfo->vehicleSeatInfo, obstacleLayer, down, showDebugPrint);
}

void VLMSimpleRiderSystem::removePassengerInfo(Shared<IKDrivingSystem::IKDrivingInformation> seat) {
    if (currentPassengerComponents) {
        riderSeatSteps::restoreAnimationIds(*currentPassengerComponents);
        if (const Ref<playerController> controller = currentPassengerComponents->playerControllerManager) {
            controller->setLastTimeFalling();
            if (checkIfDriverIsOnGroundOnGetOff) {
                // Measured before the ground overrides are lifted and applied after them, so the
                // rider leaves with the result of the raycast and not with the forced grounded
                // state.
                const bool onGround = controller->checkIfPlayerOnGroundWithRaycast();
                controller->setCheckOnGroungPausedState(false);
                controller->setPlayerOnGroundAnimatorStateOnOverrideOnGroundWithTime(true);
                controller->disableOverrideOnGroundAnimatorValue();
                controller->setPauseResetAnimatorStateFOrGroundAnimatorState(true);
                controller->setPlayerOnGroundState(onGround);
                controller->setOnGroundAnimatorIDValue(onGround);
            }
        }
    }
    // Clearing the seat's passenger ends the life of the record: currentPassengerComponents keeps
    // pointing to it, but setPassengerInfo no longer counts it as live.
    seat->vehicleSeatInfo.currentPassenger = nullptr;
}

void VLMSimpleRiderSystem::enableOrDisablePlayerVisibleInVehicle(
    bool state, const IKDrivingSystem::passengerComponents& passengerInfo) {
    riderSeatSteps::enableOrDisablePlayerVisibleInVehicle(state, passengerInfo);
}

// Mounting and dismounting

IKDrivingSystem::seatChange VLMSimpleRiderSystem::toggleSeat(Vec3 nextPlayerPos) {
    IKDrivingSystem::seatInfo& info = IKRiderInfo->vehicleSeatInfo;
    // This result, not the state asked for in setRiderState, sets the direction of the steps that
    // follow.
    passengerIsGettingOn = riderSeatSteps::takeOrFreeSeat(*IKRiderInfo, *currentPassengerComponents);
    const Ref<playerController> controller = currentPassengerComponents->playerControllerManager;
    currentPassengerComponents->passengerOnDriverSeat = info.isDriverSeat;
    // Changes before an animation starts: a dismounting driver stops driving at once, while its
    // body may still be on the mount.
    isBeingDriven = info.isDriverSeat && passengerIsGettingOn;
    if (showDebugPrint) {
        Log::debug("passenger is getting on {}", passengerIsGettingOn ? "True" : "False");
        Log::debug("is driver seat {}", info.isDriverSeat ? "True" : "False");
        Log::debug("{} {} {}", passengerIsGettingOn ? "True" : "False", info.isDriverSeat ? "True" : "False",
                   isBeingDriven ? "True" : "False");
    }
    // A snapshot of this change. An animation may finish much later, after the members have moved
    // on, and still has to complete the change it was started for.
    IKDrivingSystem::seatChange change;
    change.currentPassenger = currentRiderGameObject;
    change.passengerParent = passengerParent;
    change.normal = currentNormal;
    change.nextPlayerPos = nextPlayerPos;
    change.passengerInfo = currentPassengerComponents;
    change.seat = IKRiderInfo;
    change.passengerIsGettingOn = passengerIsGettingOn;
    change.isPlayer = controller && !controller->usedByAI;
    change.passengerOnDriverSeat = info.isDriverSeat;
    change.isBeingDriven = isBeingDriven;
    return change;
}

void VLMSimpleRiderSystem::startOrStopVehicle(bool) {
    if (!currentRiderGameObject) return;
    Vec3 next = getPassengerGetOffPosition();
    // With no usable exit found, or with a rider that is mounting, the seat's fixed exit point
    // serves instead, so a refused search does not keep the rider on the mount. A position left by
    // ejectCharacterFromVehicle then outranks both.
    if (next == refusedPosition || next == Vec3::zero) next = getGetOffPosition(*IKRiderInfo);
    if (customPassengerPosition != Vec3::zero) {
        next = customPassengerPosition;
        customPassengerPosition = Vec3::zero;
    }
    if (!currentPassengerComponents) return;
    IKDrivingSystem::seatChange change = toggleSeat(next);

    bool useAnimation = IKRiderInfo->vehicleSeatInfo.useActionSystemToEnterExitSeat;
    if (enteringOnVehicleFromDistance) {
        useAnimation = false;
        enteringOnVehicleFromDistance = false;
    }
    // Comes before both ways of applying the change, so that an earlier animation cannot finish
    // later and apply its own, opposite change on top.
    stopSeatAnimation(change);
    const Ref<playerCamera> camera = currentPassengerComponents->playerCameraManager;
    // Only mounting skips its animation in first person; a dismount still plays it.
    const bool mountingInFirstPerson = change.passengerIsGettingOn && camera && camera->isFirstPersonActive();
    if (!useAnimation || mountingInFirstPerson) {
        setPassengerOnVehicleState(change);
        return;
    }
    change.useActionSystemToEnterExitSeat = true;
    currentPassengerComponents->actionSystemCoroutine = start(enterExitActionSystemOnPassengerCoroutine(change));
}

void VLMSimpleRiderSystem::stopSeatAnimation(const IKDrivingSystem::seatChange& change) {
    IKDrivingSystem::passengerComponents& record = *change.passengerInfo;
    // Read before the stop below, after which the routine would no longer count as running. A
    // routine still running while the rider gets on is taken to be its dismount.
    const bool dismountPlays = change.passengerIsGettingOn && record.actionSystemCoroutine.isRunning();
    record.actionSystemCoroutine.stop();
    // A dismount given up for a new mounting ends here instead of at its finish: its animation stops, and the seat no
    // longer counts an animation in process, which would turn the next dismount into the cancellation of an entry.
    // A dismount that stops an entry leaves it to that cancellation.
    if (!dismountPlays) return;
    IKDrivingSystem::seatInfo& info = change.seat->vehicleSeatInfo;
    for (const Ref<actionSystem>& animation : {info.actionSystemToExitVehicle, info.actionSystemToJumpOffFromVehicle})
        if (animation) animation->setPlayerActionDeactivate(change.currentPassenger);
    if (record.mainPlayerActionSystem) record.mainPlayerActionSystem->stopAllActions();
    info.enterExitActionInProcess = false;
}

// Not a coroutine itself: it fills the hooks at once and returns the routine of playSeatAnimation.
// The hooks capture this, so the mount has to outlive the animation, while the record and the
// change are captured by value and stay valid when the members change.
Routine VLMSimpleRiderSystem::enterExitActionSystemOnPassengerCoroutine(IKDrivingSystem::seatChange change) {
    riderSeatSteps::seatAnimationHooks hooks;
    hooks.vehicle = getVehicleGameObject();
    hooks.body = mainVehicleRigidbody;
    hooks.vehicleSpeed = [this] { return mainVehicleRigidbody ? mainVehicleRigidbody->velocity().length() : 0.0f; };
    hooks.carriedVelocity = [this] { return mainVehicleRigidbody ? mainVehicleRigidbody->velocity() : Vec3::zero; };
    const Shared<IKDrivingSystem::passengerComponents> record = change.passengerInfo;
    hooks.afterJumpOffDelay = [this, record] {
        if (resetCameraRotationWhenGetOff && record->playerCameraGameObject && vehicleGameObject)
            riderSeatSteps::turnCameraToForward(record->playerCameraGameObject->transform(),
                                                vehicleGameObject->transform().forward());
        if (record->mainCameraTransform) record->mainCameraTransform->setParent(record->originalCameraParentTransform);
    };
    hooks.removePassenger = [this] {
        // A cancelled mounting leaves nobody on the mount: it is not driven any more.
        removePassengerInfo(IKRiderInfo);
        isBeingDriven = false;
    };
    hooks.finish = [this, change] { setPassengerOnVehicleState(change); };
    return riderSeatSteps::playSeatAnimation(change, hooks);
}

// Applies a seat change in either direction: called at once when there is no animation, or by the
// finish hook after one. On a dismount withAnimation leaves the rider and the camera where the
// animation put them instead of moving them to the exit point. The result tells whether the seat
// is the driver's, not whether the change worked.
bool VLMSimpleRiderSystem::setPassengerOnVehicleState(const IKDrivingSystem::seatChange& change) {
    IKDrivingSystem::passengerComponents& record = *change.passengerInfo;
    const bool on = change.passengerIsGettingOn;
    const Ref<SceneObject> rider = change.currentPassenger;
    const Ref<playerController> controller = record.playerControllerManager;
    const Ref<playerCamera> camera = record.playerCameraManager;
    const Ref<usingDevicesSystem> devices = record.usingDevicesManager;
    const bool withAnimation = change.useActionSystemToEnterExitSeat;

    if (controller) {
        controller->setDrivingState(on, vehicleGameObject, vehicleName, Ref(transform()));
        controller->setEnabled(!on);
        controller->changeScriptState(!on);
        controller->playerSetAsChildOfParent = on;
        controller->setUsingDeviceState(on);
    }
    record.passengerPhysicallyOnVehicle = true;
    if (change.isPlayer) riderSeatSteps::setPlayerMenusRiding(on, record);
    riderSeatSteps::holdBodyOnSeat(on, record, IKRiderInfo);

    if (change.isPlayer && record.mainPlayerHUDManager) record.mainPlayerHUDManager->enableOrDisableHUD(!on);
    if (change.passengerOnDriverSeat) {
        if (on && useEventOnDriverGetOn) eventOnDriverGetOn(rider);
        if (!on && useEventOnDriverGetOff) eventOnDriverGetOff(rider);
    }
    if (record.healthManager) record.healthManager->setSliderVisibleState(!on);
    riderSeatSteps::pauseOrResumeWalking(on, record);

    // Leaving sets the scale to one rather than to a saved value, so this option expects riders
    // whose scale on foot is one.
    if (IKRiderInfo->setNewScaleOnPassenger && rider)
        rider->transform().setLocalScale(on ? IKRiderInfo->newScaleOnPassenger : Vec3::one);
    riderSeatSteps::showFirstPersonBodyRiding(on, camera && camera->isFirstPersonActive(), record);
    if (devices) devices->setUseDeviceButtonEnabledState(true);

    if (on) {
        if (record.statesManager) record.statesManager->checkPlayerStates();
        if (rider) riderSeatSteps::placeOnSeat(rider->transform(), passengerParent, *IKRiderInfo);
        // Only the driver's camera is lined up with the mount here; on another seat the rider
        // keeps its view. The further reset of pivot and camera state is for players, not for
        // riders used by AI.
        if (change.passengerOnDriverSeat && camera) {
            camera->lookAngle = Vec2::zero;
            camera->transform().setRotation(transform().rotation());
            if (change.isPlayer) {
                if (camera->pivotCameraTransform) camera->pivotCameraTransform->setLocalRotation(Quat::identity);
                camera->resetMainCameraTransformLocalPosition();
                camera->resetPivotCameraTransformLocalPosition();
                camera->resetCurrentCameraStateAtOnce();
            }
        }
        if (camera && camera->mainCameraTransform)
            record.originalCameraParentTransform = camera->mainCameraTransform->parent();
        if (devices) riderSeatSteps::keepOnlyVehicleDevice(*devices, vehicleGameObject);
        if (!withAnimation && IKRiderInfo->useAnimationActionIDOnDriveIdle && record.mainPlayerActionSystem)
            record.mainPlayerActionSystem->setNewActionIDExternally(IKRiderInfo->animationActionID);
    } else {
        if (controller) controller->currentTemporaVehicle = nullptr;
        if (change.isPlayer && change.passengerOnDriverSeat && record.mainPlayerHUDManager)
            record.mainPlayerHUDManager->setCurrentVehicleHUD(nullptr);
        if (rider) {
            Transform& body = rider->transform();
            // Detached before it is placed, so the mount's movement no longer carries the rider
            // along.
            body.setParent(nullptr);
            if (!withAnimation) body.setPosition(change.nextPlayerPos);
            if (record.mainPlayerActionSystem)
                record.mainPlayerActionSystem->setNewActionIDExternally(
                    IKRiderInfo->useAnimationActionIDOnDriveIdle ? resetAnimatorDrivingStateID : 0);
            if (!withAnimation) {
                // Upright along the rider's own gravity, keeping the heading it had on the mount.
                if (vehicleGameObject) body.setEulerAngles(vehicleGameObject->transform().eulerAngles());
                const Vec3 up =
                    record.playerGravityManager ? record.playerGravityManager->getCurrentNormal() : Vec3::up;
                // The cross product is perpendicular to up, so pitch and roll of the mount drop
                // out. With right (1, 0, 0) and up (0, 1, 0) it is (0, 0, 1): a mount with its
                // nose down still leaves the rider upright and facing the same way.
                body.setRotation(Quat::lookRotation(cross(body.right(), up), up));
            }
            if (camera) {
                Transform& cameraObject = camera->transform();
                if (!withAnimation) {
                    cameraObject.setPosition(change.nextPlayerPos);
                    // Copies the body's rotation, so it has to come after the rider is set
                    // upright. The optional turn to the mount's forward comes last and has the
                    // final say.
                    cameraObject.setRotation(body.rotation());
                }
                if (resetCameraRotationWhenGetOff && vehicleGameObject)
                    riderSeatSteps::turnCameraToForward(cameraObject, vehicleGameObject->transform().forward());
            }
        }
        if (changeDriverGravityWhenGetsOff) setPassengerGravityState();
        riderSeatSteps::drawWeaponsAgain(record, drawFireWeaponIfCarryingPreviously,
                                         drawMeleeWeaponIfCarryingPreviously);
        if (devices) devices->setDrivingState(false);
    }

    if (!playerVisibleInVehicle) riderSeatSteps::hideCharacterWhileRiding(on, record);
    if (hidePlayerWeaponsWhileDriving) riderSeatSteps::showOrHideWeaponMeshes(!on, record);
    // Restoring the animation ids and freeing the seat waits until weapons and meshes are handled.
    // The record stays reachable through the change for the events below.
    if (!on) removePassengerInfo(IKRiderInfo);
    if (useRemoteEventsOnPassengers)
        riderSeatSteps::callRemoteEvents(record, on ? remoteEventNameListGetOn : remoteEventNameListGetOff);
    // The input follows isBeingDriven, and only a player on the driver seat switches it: a rider
    // used by AI leaves it alone.
    if (mainInputActionManager && change.isPlayer && change.passengerOnDriverSeat)
        mainInputActionManager->enableOrDisableInput(isBeingDriven, rider);
    return change.passengerOnDriverSeat;
}

// Lets the rider keep the mount's gravity, for example after getting off on a wall. The target is
// the mount's up or the stored currentNormal; a target equal to regularGravity or to the rider's
// own normal changes nothing.
void VLMSimpleRiderSystem::setPassengerGravityState() {
    if (!changeDriverGravityWhenGetsOff || !currentPassengerComponents) return;
    const Ref<gravitySystem> gravity = currentPassengerComponents->playerGravityManager;
    if (!gravity) return;
    const Ref<SceneObject> mount = mountObject();
    const Vec3 normal = checkVehicleUpDirectionForGravityOnGetOff && mount ? mount->transform().up() : currentNormal;
    const Vec3 riderNormal = gravity->getCurrentNormal();
    if (normal == regularGravity || normal == riderNormal) return;
    const float lengths = normal.length() * riderNormal.length();
    const float degrees = lengths < 1e-15f ? 0 : angle(normal, riderNormal);
    // The angle is taken against the rider's present normal and has to exceed the limit: with a
    // limit of 20, a mount tilted by 30 degrees passes its normal on, one tilted by 10 does not.
    if (degrees > minAngleDifferenceToRegularGravityToChangeWhenGetOff) gravity->setNormal(normal);
}

// Possession instead of a seat

void VLMSimpleRiderSystem::startOrStopObjectToOverride(bool) {
    if (!currentRiderGameObject) return;
    setPassengerInfo(IKRiderInfo, currentRiderGameObject);
    if (!currentPassengerComponents) return;
    // The exit position stays zero, since setOverrideState neither moves nor detaches the rider.
    setOverrideState(toggleSeat(Vec3::zero));
}

// The possession counterpart of setPassengerOnVehicleState: no animation, no parenting and no
// camera placement, and the controller is not disabled here. Menus, HUD, devices, weapon meshes
// and events switch as they do for a seat.
void VLMSimpleRiderSystem::setOverrideState(const IKDrivingSystem::seatChange& change) {
    IKDrivingSystem::passengerComponents& record = *change.passengerInfo;
    const bool on = change.passengerIsGettingOn;
    const Ref<SceneObject> rider = change.currentPassenger;
    const Ref<playerController> controller = record.playerControllerManager;
    const Ref<usingDevicesSystem> devices = record.usingDevicesManager;

    if (controller) {
        controller->setDrivingState(on, vehicleGameObject, vehicleName, Ref(transform()));
        controller->setUsingDeviceState(on);
    }
    record.passengerPhysicallyOnVehicle = true;
    if (change.isPlayer) {
        riderSeatSteps::setPlayerMenusRiding(on, record);
        if (record.mainPlayerHUDManager) record.mainPlayerHUDManager->enableOrDisableHUD(!on);
    }
    if (change.passengerOnDriverSeat) {
        if (on && useEventOnDriverGetOn) eventOnDriverGetOn(rider);
        if (!on && useEventOnDriverGetOff) eventOnDriverGetOff(rider);
    }
    if (record.mainFootStepManager) record.mainFootStepManager->enableOrDisableFootSteps(!on);
    if (record.healthManager) record.healthManager->setSliderVisibleState(!on);
    if (devices) devices->setUseDeviceButtonEnabledState(true);
    if (on) {
        if (record.statesManager) record.statesManager->checkPlayerStates();
        if (devices) riderSeatSteps::keepOnlyVehicleDevice(*devices, vehicleGameObject);
    } else {
        if (controller) controller->currentTemporaVehicle = nullptr;
        if (change.isPlayer && change.passengerOnDriverSeat && record.mainPlayerHUDManager)
            record.mainPlayerHUDManager->setCurrentVehicleHUD(nullptr);
        if (record.mainPlayerActionSystem)
            record.mainPlayerActionSystem->setNewActionIDExternally(
                IKRiderInfo->useAnimationActionIDOnDriveIdle ? resetAnimatorDrivingStateID : 0);
        if (devices) devices->setDrivingState(false);
    }
    if (hidePlayerWeaponsWhileDriving) riderSeatSteps::showOrHideWeaponMeshes(!on, record);
    if (!on) removePassengerInfo(IKRiderInfo);
    if (useRemoteEventsOnPassengers)
        riderSeatSteps::callRemoteEvents(record, on ? remoteEventNameListGetOn : remoteEventNameListGetOff);
    if (mainInputActionManager && change.isPlayer && change.passengerOnDriverSeat)
        mainInputActionManager->enableOrDisableInput(isBeingDriven, rider);

    // The player is set before the control is switched, so the override system already has the
    // rider when the call arrives. On leaving, isBeingDriven is false and the same call ends the
    // control.
    if (mainObjectToOverrideSystem) {
        mainObjectToOverrideSystem->currentPlayer = rider;
        mainObjectToOverrideSystem->setOverrideControlExternally(isBeingDriven);
    }
}

}  // namespace Velmora
