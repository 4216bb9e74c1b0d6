/*
 * Tracks which characters are near the vehicle and which seat each occupant holds. The trigger
 * registers the vehicle with a character's device system; `getPassengerGetOffPosition` then serves
 * both directions, reserving a seat for a newcomer and searching a standing place for an occupant.
 * A reservation fills the seat's `currentPassenger` and adds one entry to each of two parallel
 * lists, occupants and component records, and `removePassengerInfo` undoes all three. Seating a
 * driver from outside runs through the character's device list, with a flag that steers the seat
 * choice.
 */
#include "framework/Vehicles/IKDrivingSystem.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/Vehicles/riderSeatSteps.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

using riderSeatSteps::refusedPosition;
constexpr float startCheckDelay = 0.01f;

// Either sign is enough. `setPassengerInfo` fills `currentPassenger` and leaves `seatIsFree`
// alone, so a reserved seat whose occupant does not sit yet already counts as taken.
bool seatIsTaken(const IKDrivingSystem::seatInfo& seat) {
    return !seat.seatIsFree || seat.currentPassenger;
}

}  // namespace

// Copies everything first and blanks the exceptions afterwards, so a field added to the record is
// carried over unless it is reset here too. The coroutine handles are emptied so that the copy
// does not refer to the original's running routines.
IKDrivingSystem::passengerComponents IKDrivingSystem::passengerComponents::copyOf(const passengerComponents& other) {
    passengerComponents copy = other;
    copy.currentPassenger = nullptr;
    copy.carryingFireWeaponsPrevioulsy = false;
    copy.carryingMeleeWeaponsPreviously = false;
    copy.actionSystemCoroutine = {};
    copy.moveCameraCoroutine = {};
    return copy;
}

void IKDrivingSystem::onStart() {
    if (actionManager) actionManager->setInputManager();
    originalCanBeDrivenRemotelyValue = canBeDrivenRemotely;
    // The check runs 0.01 s later, so a player named through `setPlayerToStartGameOnThisVehicle`
    // within that time is still seated by it.
    restart(startCheck, checkStartGameInVehicleLater());
}

Routine IKDrivingSystem::checkStartGameInVehicleLater() {
    co_await seconds(startCheckDelay);
    checkStartGameInVehicle();
}

// Rider slots

Ref<SceneObject> IKDrivingSystem::getVehicleCameraGameObject() {
    return vehicleCameraManager ? Ref<SceneObject>(&vehicleCameraManager->object()) : nullptr;
}

void IKDrivingSystem::setTriggerToDetect(Ref<Collider> newCollider) {
    // As if the collider had entered the vehicle's trigger: through the hub's checks.
    if (!newCollider) return;
    if (HUDManager)
        HUDManager->relayTrigger(*newCollider, true);
    else
        checkTriggerInfo(newCollider, true);
}

Ref<Transform> IKDrivingSystem::getCustomVehicleTransform() {
    if (useCustomVehicleGameObject && customVehicleGameObject) return Ref(customVehicleGameObject->transform());
    return vehicle ? Ref(vehicle->transform()) : nullptr;
}

// The trigger

void IKDrivingSystem::checkTriggerInfo(Ref<Collider> col, bool isEnter) {
    if (!col) return;
    SceneObject& character = col->object();
    const Ref<playerController> controller = character.getComponent<playerController>();
    if (!controller) return;
    const Ref<usingDevicesSystem> devices = character.getComponent<usingDevicesSystem>();
    const Ref<SceneObject> characterRef(&character);

    if (isEnter) {
        // Asked on entry only: a character that loses the permission while inside is still
        // unregistered when it leaves.
        if (!controller->canGetOnVehicles) return;
        if (devices) {
            devices->setCurrentVehicle(vehicle);
            if (!usingDevicesManagerDetectedList.contains(devices)) usingDevicesManagerDetectedList.push_back(devices);
        }
        // A repeated entry sets the current vehicle again, but adds no second list entry and sends
        // no second event.
        if (passengersInsideTrigger.contains(characterRef)) return;
        passengersInsideTrigger.push_back(characterRef);
        if (sendPlayersEnterExitTriggerToEvent) eventToSendPlayersEnterTriggerToEvent(characterRef);
        return;
    }

    if (devices) {
        devices->removeCurrentVehicle(vehicle);
        usingDevicesManagerDetectedList.remove(devices);
    }
    // An exit without a recorded entry, such as one after a refused entry, sends no event.
    if (!passengersInsideTrigger.contains(characterRef)) return;
    passengersInsideTrigger.remove(characterRef);
    if (sendPlayersEnterExitTriggerToEvent) eventToSendPlayersExitTriggerToEvent(characterRef);
}

// Seat choice

Vec3 IKDrivingSystem::getPassengerGetOffPosition(Ref<SceneObject> currentPassenger) {
    if (!currentPassenger) return refusedPosition;
    // Having a seat decides the direction: with one the character is leaving, without one it is
    // boarding.
    Shared<IKDrivingInformation> seat = getIKVehiclePassengerInfo(currentPassenger);
    if (!seat) {
        const Ref<playerController> controller = currentPassenger->getComponent<playerController>();
        bool wantsDriverSeat = false;
        // Not a refusal: a character without a controller goes on to the nearest free seat, where
        // driver seats are closed to it.
        if (!controller) {
            Log::warning("WARNING: player not found");
        } else if (!controller->usedByAI && playerIsAlwaysDriver) {
            if (HUDManager && HUDManager->isBeingDriven) {
                if (showDebugPrint) Log::debug("vehicle is already being driven, setting new character as passenger");
            } else {
                if (showDebugPrint) Log::debug("vehicle is not being driven, setting new character as driver");
                if (!controller->canGetOnVehicles) return refusedPosition;
                wantsDriverSeat = true;
            }
        }

        int index = -1;
        if (wantsDriverSeat || getDriverPosition) {
            index = getDriverSeatPassengerIndex();
            // A taken driver seat would be read as its occupant leaving; the character takes a free seat instead.
            if (index >= 0 && seatIsTaken(IKVehiclePassengersList[index]->vehicleSeatInfo))
                index = getClosestSeatToPassengerIndex(currentPassenger);
        } else {
            index = getClosestSeatToPassengerIndex(currentPassenger);
        }
        // No seat fits, or a driver was wanted and the vehicle has no driver seat; that second
        // case does not fall back to a passenger seat.
        if (index < 0) return refusedPosition;

        seat = IKVehiclePassengersList[index];
        // Zero is an answer here, not a place: it tells the caller that a seat was assigned.
        if (setPassengerInfo(seat, currentPassenger)) return Vec3::zero;
    }
    return searchGetOffPosition(*seat);
}

int IKDrivingSystem::getDriverSeatPassengerIndex() const {
    for (int i = 0; i < int(IKVehiclePassengersList.size()); i++)
        if (IKVehiclePassengersList[i]->vehicleSeatInfo.isDriverSeat) return i;
    return -1;
}

// Measures in a straight line from the character to each seat. With the driver seat at 1 m and
// passenger seats at 3 m and 2 m, all free, a character with `canDrive` gets the driver seat and
// one without it gets the seat at 2 m.
int IKDrivingSystem::getClosestSeatToPassengerIndex(Ref<SceneObject> passenger) const {
    const Ref<playerController> controller = passenger->getComponent<playerController>();
    const bool mayDrive = controller && controller->canDrive;
    const Vec3 position = passenger->transform().position();
    int closest = -1;
    float closestDistance = infinity;
    for (int i = 0; i < int(IKVehiclePassengersList.size()); i++) {
        const seatInfo& seat = IKVehiclePassengersList[i]->vehicleSeatInfo;
        if (seatIsTaken(seat) || !seat.seatTransform) continue;
        if (seat.isDriverSeat && !mayDrive) continue;
        const float seatDistance = engine::distance(position, seat.seatTransform->position());
        // The strict comparison gives a tie to the seat that stands earlier in the list.
        if (seatDistance < closestDistance) {
            closestDistance = seatDistance;
            closest = i;
        }
    }
    return closest;
}

// Refuses a character that is already listed. The occupant and its record must be appended
// together, because the two lists are matched by index alone.
bool IKDrivingSystem::setPassengerInfo(Shared<IKDrivingInformation> seat, Ref<SceneObject> passenger) {
    if (passengerGameObjectList.contains(passenger)) return false;
    passengerGameObjectList.push_back(passenger);
    seat->vehicleSeatInfo.currentPassenger = passenger;
    setPassengerComponents(passenger);
    passengersOnVehicle = true;
    return true;
}

void IKDrivingSystem::setPassengerComponents(Ref<SceneObject> passenger) {
    passengerComponentsList.push_back(riderSeatSteps::buildPassengerRecord(passenger));
}

Shared<IKDrivingSystem::IKDrivingInformation> IKDrivingSystem::getIKVehiclePassengerInfo(Ref<SceneObject> passenger) {
    Shared<IKDrivingInformation> found;
    for (const Shared<IKDrivingInformation>& seat : IKVehiclePassengersList)
        // By identity: an occupant destroyed on board still finds its seat, to leave it.
        if (passenger.id().serial != 0 && seat->vehicleSeatInfo.currentPassenger.id().serial == passenger.id().serial)
            found = seat;
    return found;
}

// Finds the record through the occupant's index; null for a character that is not on board.
Shared<IKDrivingSystem::passengerComponents> IKDrivingSystem::passengerRecordOf(Ref<SceneObject> passenger) const {
    const int index = passengerGameObjectList.indexOf(passenger);
    if (index < 0 || index >= int(passengerComponentsList.size())) return nullptr;
    return passengerComponentsList[index];
}

// Works from the seat, so the occupant must be read before the last line clears it. A seat whose
// occupant is not listed is just cleared.
void IKDrivingSystem::removePassengerInfo(Shared<IKDrivingInformation> seat) {
    const Ref<SceneObject> passenger = seat->vehicleSeatInfo.currentPassenger;
    const int index = passengerGameObjectList.indexOf(passenger);
    if (passenger.id().serial != 0 && index >= 0) {
        const Shared<passengerComponents> record = passengerComponentsList[index];
        // The saved ids live in the record, so they are restored before it leaves the list.
        riderSeatSteps::restoreAnimationIds(*record);
        // With interaction disabled on the hub, the leaver also loses the vehicle from its device
        // system and may not show the use icon.
        if (HUDManager && HUDManager->interactionDisabledOnVehicle && record->usingDevicesManager) {
            record->usingDevicesManager->removeVehicleFromList();
            record->usingDevicesManager->removeCurrentVehicle(vehicle);
            record->usingDevicesManager->iconButtonCanBeShown = false;
        }
        // Both lists drop the same index to stay aligned: with occupants A, B, C and B leaving, A
        // and C keep their own records at 0 and 1.
        passengerComponentsList.removeAt(index);
        passengerGameObjectList.removeAt(index);
    }
    if (passengerGameObjectList.empty()) passengersOnVehicle = false;
    seat->vehicleSeatInfo.currentPassenger = nullptr;
}

// The get-off search

Vec3 IKDrivingSystem::getGetOffPosition(const IKDrivingInformation& seat) const {
    const seatInfo& info = seat.vehicleSeatInfo;
    // Every value other than `right` selects the left point; a side without a point answers zero.
    const Ref<Transform>& point =
        info.getOffPlace == getOffSide::right ? info.rightGetOffPosition : info.leftGetOffPosition;
    return point ? point->position() : Vec3::zero;
}

Vec3 IKDrivingSystem::searchGetOffPosition(const IKDrivingInformation& seat) const {
    // The ground probe follows the vehicle's own down direction, so it tilts with the vehicle;
    // world down serves when there is no vehicle.
    const Vec3 down = vehicle ? -vehicle->transform().up() : Vec3::down;
    return riderSeatSteps::searchGetOffPosition(seat.vehicleSeatInfo, HUDManager ? HUDManager->layer : LayerMask{},
                                                down, showDebugPrint);
}

// Driving from outside and the scene start

void IKDrivingSystem::getOffFromVehicle() {
    // The driver record alone does not prove that someone is driving, as it holds the last
    // character that took the driver seat. The hub's state is therefore asked first.
    if (!HUDManager || !HUDManager->isBeingDriven) return;
    if (!currentPassengerDriverComponents || !currentPassengerDriverComponents->usingDevicesManager) return;
    currentPassengerDriverComponents->usingDevicesManager->useDevice();
}

void IKDrivingSystem::checkStartGameInVehicle() {
    if (checkIfPlayerStartInVehicle) return;
    if (startGameInThisVehicle && riderSeatSteps::hasPlayerToStartIn(playerForVehicle))
        setDriverExternally(playerForVehicle);
    // Set even when nobody was seated, so later calls do nothing until
    // `setPlayerToStartGameOnThisVehicle` clears it.
    checkIfPlayerStartInVehicle = true;
}

// Seats nobody by itself: it rearms the check, and `checkStartGameInVehicle` has to run
// afterwards.
void IKDrivingSystem::setPlayerToStartGameOnThisVehicle(Ref<SceneObject> newPlayer) {
    playerForVehicle = newPlayer;
    startGameInThisVehicle = true;
    checkIfPlayerStartInVehicle = false;
}

void IKDrivingSystem::setDriverExternally(Ref<SceneObject> currentDriver) {
    if (!currentDriver) return;
    const Ref<usingDevicesSystem> devices = currentDriver->getComponent<usingDevicesSystem>();
    if (!devices) return;
    // Emptied first, so that the vehicle is the one entry when the closest device is worked out.
    devices->clearDeviceList();
    devices->addDeviceToList(vehicle);
    devices->updateClosestDeviceList();
    devices->setCurrentVehicle(vehicle);
    // Raised around this one use, so that `getPassengerGetOffPosition` picks the driver seat even
    // with `playerIsAlwaysDriver` off. Left on, it would steer later boarders there too. If the
    // driver seat is taken, the character still gets the nearest free seat it may use.
    getDriverPosition = true;
    devices->useCurrentDevice(vehicle);
    getDriverPosition = false;
}

// Queries

Ref<SceneObject> IKDrivingSystem::getcurrentDriver() const {
    if (hidePlayerFromNPCs) return nullptr;
    // Tests `seatIsFree`, not the occupant, so a character with a mere reservation is not
    // reported.
    for (const Shared<IKDrivingInformation>& seat : IKVehiclePassengersList)
        if (seat->vehicleSeatInfo.isDriverSeat && !seat->vehicleSeatInfo.seatIsFree)
            return seat->vehicleSeatInfo.currentPassenger;
    // With the driver seat free and seats 1 and 3 occupied, the occupant of seat 1 is the answer.
    for (const Shared<IKDrivingInformation>& seat : IKVehiclePassengersList)
        if (!seat->vehicleSeatInfo.seatIsFree) return seat->vehicleSeatInfo.currentPassenger;
    return nullptr;
}

void IKDrivingSystem::checkActivateActionScreen(bool state, Ref<playerController> controller) {
    if (!activateActionScreen || !controller || !controller->getPlayerInput()) return;
    controller->getPlayerInput()->enableOrDisableActionScreen(actionScreenName, state);
}

// The object that holds the seats goes last, after its references to the camera and the vehicle
// have been used.
void IKDrivingSystem::destroyVehicle() {
    if (vehicleCameraManager) engine::destroy(Ref<SceneObject>(&vehicleCameraManager->object()));
    if (vehicle) engine::destroy(vehicle);
    engine::destroy(Ref<SceneObject>(&object()));
}

void IKDrivingSystem::addPassenger() {
    auto seat = std::make_shared<IKDrivingInformation>();
    seat->Name = "New Seat";
    // The new seat starts free, is no driver seat and has no `seatTransform`, so the nearest-seat
    // search skips it until one is assigned. `isVehicleFull` counts it at once.
    IKVehiclePassengersList.push_back(seat);
}

}  // namespace Velmora
