/*
 * Moves characters on and off a vehicle and keeps its driving state in step with the seats, the
 * vehicle controller and the AI. IKDrivingManager handles the seats and mainVehicleController the
 * driving; this code sits between them, keeps isBeingDriven and passengersOnVehicle up to date and
 * raises the events. Boarding and leaving share addOrRemovePassengerToVehicle, which reads
 * currentPassenger, so that must be set beforehand. Player input is forwarded to these helpers, in
 * several cases only while the vehicle is driven. A helper that is not assigned makes the call do
 * nothing or return a neutral value.
 */
#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/friendListManager.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Projectiles/decalManager.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleController.h"
#include "framework/Vehicles/vehicleGravityControl.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Vehicles/vehicleWeaponSystem.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr float ejectedCollisionPause = 1;  ///< Seconds that ejected characters pass through the vehicle.
// Marker that the seat system returns in place of a position when the passenger may not change
// places; it is compared exactly.
const Vec3 refusedGetOffPosition{-1, -1, -1};
const std::string decalManagerName = "Decal Manager";  ///< The scene manager that holds the impact types.
}  // namespace

// Getting on and off.

void vehicleHUDManager::addOrRemovePassengerToVehicle() {
    if (!IKDrivingManager) return;
    IKDrivingSystem& seats = *IKDrivingManager;
    if (seats.isVehicleFull() && !seats.getPassengerGameObjectList().contains(currentPassenger)) return;

    // A character using an AI vehicle takes it from the AI; a refusal below gives it back.
    const bool takenFromAI = usedByAI && isBeingDriven;
    // Cleared because setPassengerState flips the flag: starting from false, a new driver turns it
    // to true, whereas a flag left true by the AI would end up false.
    if (takenFromAI) isBeingDriven = false;
    disableUnlockedCursor();

    const Vec3 getOffPosition = seats.getPassengerGetOffPosition(currentPassenger);
    if (getOffPosition == refusedGetOffPosition) {
        if (takenFromAI) isBeingDriven = true;
        return;
    }

    const bool passengerOnDriverSeat =
        seats.startOrStopVehicle(currentPassenger, passengersParent, currentNormalForSeats(), getOffPosition);
    // The skip applies to a single call, as the flag is reset right after. When skipped,
    // passengersOnVehicle is not refreshed, so the event blocks below see its earlier value.
    if (!ignoreSettingPassengerStateActive) setPassengerState(passengerOnDriverSeat);
    ignoreSettingPassengerStateActive = false;

    if (usedByAI && useEventsToCheckIfVehicleUsedByAIOnPassengerEnterExit) {
        if (passengersOnVehicle) {
            eventToCheckIfVehicleUsedByAIOnPassengerEnter();
        } else {
            eventToCheckIfVehicleUsedByAIOnPassengerExit();
            // With the vehicle empty and undriven, activaAIVehicle flips isBeingDriven back to
            // true, which hands the driving back to the AI.
            if (!isBeingDriven) activaAIVehicle();
        }
    }
    if (useEventToSendPassenger) {
        if (passengersOnVehicle)
            eventToSendPassengerOnGetOn(currentPassenger);
        else
            eventToSentPassengerOnGetOff(currentPassenger);
    }
}

// Without a gravity component the seats use the world's up direction.
Vec3 vehicleHUDManager::currentNormalForSeats() const {
    return vehicleGravitymanager ? vehicleGravitymanager->getCurrentNormal() : Vec3::up;
}

// passengerOnDriverSeat says that the driver seat was involved, not in which direction, so driving
// is flipped rather than set. Passengers of other seats leave isBeingDriven as it is.
void vehicleHUDManager::setPassengerState(bool passengerOnDriverSeat) {
    // Refreshed before any event is raised, so that listeners find the current occupancy.
    updatePassengersInVehicleCheckState();
    passengerGettingOnOffEvent();

    if (passengerOnDriverSeat) {
        isBeingDriven = !isBeingDriven;
        changeVehicleStateEvent();
        // A controller that already drives, as under AI, is left as it is.
        if (mainVehicleController && (!isBeingDriven || !mainVehicleController->driving))
            mainVehicleController->changeVehicleState();
    }

    if (isBeingDriven)
        callEventOnGetOn();
    else
        callEventOnGetOff();

    // Comes after the controller's state change above, so braking is requested from a controller
    // that has already been told the driver left.
    if (!isBeingDriven && mainVehicleController && mainVehicleController->vehicleControllerSettings.autoBrakeOnGetOff)
        mainVehicleController->activateAutoBrakeOnGetOff();
}

// The seat list is the source of truth; passengersOnVehicle is only a copy that goes stale until
// this runs.
void vehicleHUDManager::updatePassengersInVehicleCheckState() {
    passengersOnVehicle = IKDrivingManager && !IKDrivingManager->getPassengerGameObjectList().empty();
}

// Invoked only if something is hooked up to the event in its authored data, and only with
// useEventsOnStateChanged on.
void vehicleHUDManager::callEventOnGetOn() {
    if (useEventsOnStateChanged && eventOnGetOn.authoredCount() > 0) eventOnGetOn();
}

void vehicleHUDManager::callEventOnGetOff() {
    if (useEventsOnStateChanged && eventOnGetOff.authoredCount() > 0) eventOnGetOff();
}

// Driving state and AI.

void vehicleHUDManager::manualStartOrStopVehicle(bool state, Ref<SceneObject> passenger) {
    if (state)
        callEventOnGetOn();
    else
        callEventOnGetOff();
    disableUnlockedCursor();
    if (IKDrivingManager && passenger)
        IKDrivingManager->startOrStopVehicle(passenger, passengersParent, currentNormalForSeats(),
                                             passenger->transform().position());
    // Set before changeVehicleStateEvent, so its listeners read the new value.
    isBeingDriven = state;
    passengersOnVehicle = false;
    changeVehicleStateEvent();
    if (mainVehicleController) mainVehicleController->changeVehicleState();
}

// On an empty vehicle this toggles driving. With passengers aboard it can only switch driving on,
// and it returns without an event if the vehicle is already driven.
void vehicleHUDManager::activaAIVehicle() {
    updatePassengersInVehicleCheckState();
    if (passengersOnVehicle) {
        if (isBeingDriven) return;
        isBeingDriven = true;
    } else {
        isBeingDriven = !isBeingDriven;
    }
    changeVehicleStateEvent();
    if (mainVehicleController) mainVehicleController->changeVehicleState();
}

// Does nothing if the flag already has this value. Turning it on for an idle, empty vehicle starts
// the driving; turning it off while a passenger drives reaches activaAIVehicle, which sees the
// passenger and leaves the driving alone.
void vehicleHUDManager::setUsedByAIState(bool state) {
    if (usedByAI == state) return;
    usedByAI = state;
    if (state != isBeingDriven) activaAIVehicle();
}

void vehicleHUDManager::changeVehicleState() {
    if (mainVehicleController) mainVehicleController->changeVehicleState();
}

void vehicleHUDManager::activateAutoBrakeOnGetOff() {
    if (mainVehicleController) mainVehicleController->activateAutoBrakeOnGetOff();
}

// Reports false when there is no controller, so callers cannot tell that case from being airborne.
bool vehicleHUDManager::isVehicleOnGround() {
    return mainVehicleController && mainVehicleController->isVehicleOnGround();
}

void vehicleHUDManager::passengerGettingOnOff() {
    if (mainVehicleController) mainVehicleController->passengerGettingOnOff();
}

// A vehicle without a controller reads as standing still.
float vehicleHUDManager::getCurrentSpeed() {
    return mainVehicleController ? mainVehicleController->getCurrentSpeed() : 0;
}

void vehicleHUDManager::startBrakeVehicleToStopCompletely() {
    if (mainVehicleController) mainVehicleController->startBrakeVehicleToStopCompletely();
}

void vehicleHUDManager::endBrakeVehicleToStopCompletely() {
    if (mainVehicleController) mainVehicleController->endBrakeVehicleToStopCompletely();
}

// Ejecting.

void vehicleHUDManager::ejectFromVehicle() {
    callEventOnGetOff();
    disableUnlockedCursor();
    // Occupants are copied first, so the collision routine works from its own list and does not
    // depend on the seat list once the ejection has changed it.
    if (IKDrivingManager)
        for (const Ref<SceneObject>& occupant : IKDrivingManager->getPassengerGameObjectList())
            previousPassengerGameObjectList.add(occupant);
    // Started ahead of the ejection, because the characters leave from inside the vehicle's solid
    // colliders.
    restart(passengerCollidersCoroutine, ignoreEjectedPassengersForAWhile());
    if (IKDrivingManager) IKDrivingManager->ejectVehiclePassengersOnSelfDestruct(ejectPassengerFoce);
    passengerGettingOnOffEvent();
    passengersOnVehicle = false;
    if (isBeingDriven) {
        isBeingDriven = false;
        changeVehicleStateEvent();
        if (mainVehicleController) mainVehicleController->changeVehicleState();
    }
}

// Turns off collisions between ejected characters and the vehicle, waits, then turns them on
// again. Passengers that have no playerController or no main collider are left out.
Routine vehicleHUDManager::ignoreEjectedPassengersForAWhile() {
    // Gathered once into a local list, so the same colliders are restored after the wait even if
    // the passenger list changes meanwhile.
    List<Ref<Collider>> ejected;
    for (const Ref<SceneObject>& passenger : previousPassengerGameObjectList)
        if (passenger)
            if (const Ref<playerController> controller = passenger->getComponent<playerController>())
                if (controller->mainCollider) ejected.add(controller->mainCollider);
    for (const Ref<Collider>& collider : ejected) ignoreCollisionWithSolidVehicleColliderList(collider, true);
    co_await seconds(ejectedCollisionPause);
    for (const Ref<Collider>& collider : ejected) ignoreCollisionWithSolidVehicleColliderList(collider, false);
}

// The mode has to be enabled first, since the ejection happens inside ejectFromVehicle.
void vehicleHUDManager::ejectFromVehicleWithFreeFloatingMode() {
    if (IKDrivingManager) IKDrivingManager->setActivateFreeFloatingModeOnEjectEnabledState(true);
    ejectFromVehicle();
}

// Input obeys canEjectFromVehicle and needs a driven vehicle; calling ejectFromVehicle directly
// bypasses both conditions.
void vehicleHUDManager::inputEject() {
    if (isBeingDriven && canEjectFromVehicle) ejectFromVehicle();
}

void vehicleHUDManager::inputEjectWithFreeFloatingMode() {
    if (isBeingDriven && canEjectFromVehicle) ejectFromVehicleWithFreeFloatingMode();
}

// Input actions.

void vehicleHUDManager::inputGetOffFromVehicle() {
    if (isBeingDriven && IKDrivingManager) IKDrivingManager->getOffFromVehicle();
}

// Toggles the menu by asking for the opposite of its present state.
void vehicleHUDManager::inputShowControlsMenu() {
    if (isBeingDriven && IKDrivingManager)
        IKDrivingManager->inputOpenOrCloseControlsMenu(!IKDrivingManager->controlsMenuOpened);
}

void vehicleHUDManager::inputUnLockCursor() {
    if (isBeingDriven && canUnlockCursor) setUnlockCursorState(!cursorUnlocked);
}

// While the cursor is free the camera stands still, and holding the button lets it turn again.
// With the cursor locked, the button has no effect here.
void vehicleHUDManager::inputHoldOrReleaseSecondaryButton(bool holdingButton) {
    if (isBeingDriven && canUnlockCursor && cursorUnlocked && vehicleCameraManager)
        vehicleCameraManager->cameraPaused = !holdingButton;
}

// Unlike the actions above, the jump, turbo, engine, horn and brake inputs are not checked against
// isBeingDriven here.
void vehicleHUDManager::inputJump() {
    if (mainVehicleController) mainVehicleController->inputJump();
}

void vehicleHUDManager::inputHoldOrReleaseJump(bool holdingButton) {
    if (mainVehicleController) mainVehicleController->inputHoldOrReleaseJump(holdingButton);
}

void vehicleHUDManager::inputHoldOrReleaseTurbo(bool holdingButton) {
    if (mainVehicleController) mainVehicleController->inputHoldOrReleaseTurbo(holdingButton);
}

void vehicleHUDManager::inputSetTurnOnState() {
    if (mainVehicleController) mainVehicleController->inputSetTurnOnState();
}

void vehicleHUDManager::inputHorn() {
    if (mainVehicleController) mainVehicleController->inputHorn();
}

void vehicleHUDManager::inputHoldOrReleaseBrake(bool holdingButton) {
    if (mainVehicleController) mainVehicleController->inputHoldOrReleaseBrake(holdingButton);
}

// Cursor and interaction.

void vehicleHUDManager::setUnlockCursorState(bool state) {
    if (!vehicleCameraManager || !vehicleCameraManager->currentState.canUnlockCursor) return;
    cursorUnlocked = state;
    // The seat system has the last word: if it returns false, the cursor counts as locked whatever
    // was asked.
    if (IKDrivingManager && !IKDrivingManager->setUnlockCursorState(state)) cursorUnlocked = false;
}

// Forces the cursor back to locked without consulting the camera state, so it also works in views
// where setUnlockCursorState would return early. Used whenever passengers change or are ejected.
void vehicleHUDManager::disableUnlockedCursor() {
    if (!canUnlockCursor) return;
    cursorUnlocked = false;
    if (IKDrivingManager) IKDrivingManager->setUnlockCursorState(false);
}

// interactionDisabledOnVehicle is the inverse of state. It changes only together with the
// collider, so without one the flag keeps its old value.
void vehicleHUDManager::setVehicleInteractionTriggerState(bool state) {
    if (!IKDrivingManager || !IKDrivingManager->mainCollider) return;
    IKDrivingManager->mainCollider->setEnabled(state);
    interactionDisabledOnVehicle = !state;
}

// Only objects on a layer in layerForPassengers reach the seat system, and a destroyed vehicle no
// longer reports entries or exits.
void vehicleHUDManager::relayTrigger(Collider& other, bool isEnter) {
    if (destroyed || !IKDrivingManager) return;
    if (layerForPassengers.contains(other.object().layer())) IKDrivingManager->checkTriggerInfo(Ref(other), isEnter);
}

bool vehicleHUDManager::isVehicleFull() {
    return IKDrivingManager && IKDrivingManager->isVehicleFull();
}

// Horn.

void vehicleHUDManager::activateHorn() {
    if (useHornEvent) hornEvent();
    callToFriends();
}

// Works through the driver's own friend list, so an empty driver seat, or a driver without that
// component, calls nobody.
void vehicleHUDManager::callToFriends() {
    if (!useHornToCallFriends) return;
    const Ref<SceneObject> driver = getCurrentDriver();
    if (!driver) return;
    const Ref<playerComponentsManager> components = driver->getComponent<playerComponentsManager>();
    if (!components || !components->mainFriendListManager) return;
    // Either calls friends already on the list or searches for them within radiusToCallFriends.
    if (callOnlyFoundFriends)
        components->mainFriendListManager->callToFriends();
    else
        components->mainFriendListManager->findFriendsInRadius(radiusToCallFriends);
}

// Camera glue.

void vehicleHUDManager::setPlayerCameraParentAndPosition(Ref<Transform> mainCameraTransform,
                                                         Ref<playerCamera> playerCameraManager) {
    if (IKDrivingManager) IKDrivingManager->setPlayerCameraParentAndPosition(mainCameraTransform, playerCameraManager);
    // A disabled weapon system is skipped, and without a camera manager there is no current state
    // to hand over.
    if (weaponsManager && weaponsManager->enabled() && vehicleCameraManager)
        weaponsManager->getCameraInfo(vehicleCameraManager->currentState.cameraTransform,
                                      vehicleCameraManager->currentState.useRotationInput);
}

void vehicleHUDManager::setVehicleAndCameraParent(Ref<Transform> newParent) {
    if (vehicleCameraManager) vehicleCameraManager->setVehicleAndCameraParent(newParent);
    // A null parent means detached, so the flag turns false. It is updated even when there is no
    // camera manager.
    vehicleSetAsChildOfParent = static_cast<bool>(newParent);
}

// Editor

void vehicleHUDManager::setVehicleName(const std::string& newName) {
    vehicleName = newName;
    VLM_Utils::updateDirtyScene("Update Vehicle Name", Ref(object()));
}

// Rebuilds the impact names from the scene's decalManager, after asking for one to be placed in
// the scene. Names keep the order of impactListInfo, so an index into one list fits the other.
void vehicleHUDManager::getImpactListInfo() {
    VLM_Utils::instantiateMainManagerOnSceneWithType<decalManager>(decalManagerName);
    const Ref<decalManager> decals = findComponent<decalManager>();
    // Checked before clearing, so the previous names survive if no manager is found.
    if (!decals) return;
    impactDecalList.clear();
    for (const decalManager::impactInfo& entry : decals->impactListInfo) impactDecalList.add(entry.name);
    impactDecalList.add("");
}

// Ammunition is passed on only while the weapon system is enabled; otherwise the call has no
// effect.
void vehicleHUDManager::getAmmo(const std::string& ammoName, int amount) {
    if (weaponsManager && weaponsManager->enabled()) weaponsManager->getAmmo(ammoName, amount);
}

void vehicleHUDManager::setNewMainCameraTransform(Ref<Transform> newTransform) {
    if (mainVehicleController) mainVehicleController->setNewMainCameraTransform(newTransform);
}

void vehicleHUDManager::setNewPlayerCameraTransform(Ref<Transform> newTransform) {
    if (mainVehicleController) mainVehicleController->setNewPlayerCameraTransform(newTransform);
}

void vehicleHUDManager::setUseForwardDirectionForCameraDirectionState(bool state) {
    if (mainVehicleController) mainVehicleController->setUseForwardDirectionForCameraDirectionState(state);
}

void vehicleHUDManager::setUseRightDirectionForCameraDirectionState(bool state) {
    if (mainVehicleController) mainVehicleController->setUseRightDirectionForCameraDirectionState(state);
}

void vehicleHUDManager::setAddExtraRotationPausedState(bool state) {
    if (mainVehicleController) mainVehicleController->setAddExtraRotationPausedState(state);
}

}  // namespace Velmora
