/*
 * Passes a vehicle's lean and collision shake on to its passengers' seats, and switches camera,
 * weapons and menus while the driver has the cursor free or the controls panel open.
 * setNewAngularDirection stores a scaled lean that applySeatsForces fades and copies to the seats;
 * a collision goes to the seats straight away. The cursor and the panel work through the driver's
 * component record and do nothing without it. Each has its own open flag, which lets it close
 * again while the player menu is active.
 */
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/Menu/menuPause.h"
#include "framework/Player/playerController.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/playerHUDManager.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Vehicles/vehicleWeaponSystem.h"

namespace Velmora {

using namespace engine;

namespace {

Vec3 multiplyPerAxis(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

/// The seats' body lean is read with x and z exchanged.
Vec3 exchangeXAndZ(Vec3 vector) {
    return {vector.z, vector.y, vector.x};
}

}  // namespace

bool IKDrivingSystem::vehicleIsDriven() const {
    return HUDManager && HUDManager->isBeingDriven;
}

// Replaces the stored lean, it does not add to it. Each axis has its own factor: (2, 0, 1) with
// factors (0.5, 1, 3) is stored as (1, 0, 3).
void IKDrivingSystem::setNewAngularDirection(Vec3 newValue) {
    newAngularDirection = multiplyPerAxis(newValue, extraAngularDirectioAmount);
}

void IKDrivingSystem::applySeatsForces() {
    if (!addAngularDirectionToPassengers || !vehicleIsDriven()) return;
    for (const Shared<IKDrivingInformation>& seat : IKVehiclePassengersList) {
        if (seat->vehicleSeatInfo.seatIsFree) continue;
        if (seat->vehicleSeatInfo.currentlyOnFirstPerson) {
            seat->currentAngularDirection = Vec3::zero;
            continue;
        }
        // Each leaning seat decays the shared lean once, so two of them settle it twice as fast.
        newAngularDirection = lerp(newAngularDirection, Vec3::zero, Time::delta() * vehicleStabilitySpeed);
        // The seat takes the lean after its decay: with a step of 0.1, a lean of (10, 0, 0)
        // reaches the first leaning seat as (0, 0, 9) and the second as (0, 0, 8.1).
        seat->currentAngularDirection = exchangeXAndZ(newAngularDirection);
    }
}

void IKDrivingSystem::setCollisionForceDirectionToPassengers(Vec3 forceDirection) {
    if (!addCollisionForceDirectionToPassengers || !vehicleIsDriven()) return;
    // The raw force is measured, before the per-axis factors, and has to exceed the minimum: with
    // a minimum of 5, a force of length 5 is dropped.
    if (useMinCollisionForce && !(forceDirection.length() > minCollisionForce)) return;
    const Vec3 shake = exchangeXAndZ(multiplyPerAxis(forceDirection, extraCollisionForceAmount));
    for (const Shared<IKDrivingInformation>& seat : IKVehiclePassengersList) {
        if (seat->vehicleSeatInfo.seatIsFree || seat->vehicleSeatInfo.currentlyOnFirstPerson) continue;
        seat->currentSeatShake = shake;
    }
}

// The flag is kept up to date only while lean or shake is in use. A null passenger is refused in
// the loop, since it would otherwise match seats that have no passenger.
void IKDrivingSystem::setPassengerFirstPersonState(bool state, Ref<SceneObject> passengerToCheck) {
    if (!addAngularDirectionToPassengers && !addCollisionForceDirectionToPassengers) return;
    for (const Shared<IKDrivingInformation>& seat : IKVehiclePassengersList)
        if (passengerToCheck && seat->vehicleSeatInfo.currentPassenger == passengerToCheck)
            seat->vehicleSeatInfo.currentlyOnFirstPerson = state;
}

// Pauses and the free cursor

void IKDrivingSystem::setCameraAndWeaponsPauseState(bool state) {
    if (vehicleCameraManager) vehicleCameraManager->cameraPaused = state;
    if (currentVehicleWeaponSystem) currentVehicleWeaponSystem->weaponsPaused = state;
}

// Returns true only if the change was carried out. An active player menu blocks the call unless
// the cursor is already unlocked, so freeing it waits for other menus while locking it again still
// gets through.
bool IKDrivingSystem::setUnlockCursorState(bool state) {
    if (!currentPassengerDriverComponents || !currentPassengerDriverComponents->pauseManager) return false;
    if (state == cursorUnlocked) return false;
    const Ref<playerController> controller = currentPassengerDriverComponents->playerControllerManager;
    if (!controller || (controller->playerMenuActive && !cursorUnlocked) || !controller->usingDevice) return false;

    cursorUnlocked = state;
    menuPause& pause = *currentPassengerDriverComponents->pauseManager;
    pause.openOrClosePlayerMenu(state, nullptr, false);
    pause.showOrHideCursor(state);
    if (vehicleCameraManager) vehicleCameraManager->cameraPaused = state;
    pause.usingSubMenuState(state);
    if (currentVehicleWeaponSystem) currentVehicleWeaponSystem->weaponsPaused = state;
    pause.checkEnableOrDisableTouchZoneList(!state);
    return true;
}

// The controls menu

void IKDrivingSystem::openOrCloseControlsMenu(bool state) {
    if (!currentPassengerDriverComponents) return;
    const Ref<playerController> controller = currentPassengerDriverComponents->playerControllerManager;
    // The same gate as for the cursor: another active menu blocks opening, but controlsMenuOpened
    // lets the closing call pass while the player menu is active. A driver that is not using a
    // device is refused both ways.
    if (!controller || (controller->playerMenuActive && !controlsMenuOpened) || !controller->usingDevice) return;

    controlsMenuOpened = state;
    if (const Ref<menuPause> pause = currentPassengerDriverComponents->pauseManager) {
        const Ref<playerHUDManager> hud = currentPassengerDriverComponents->mainPlayerHUDManager;
        const Ref<Transform> panel =
            hud && hud->vehicleControlsMenu ? Ref(hud->vehicleControlsMenu->transform()) : nullptr;
        pause->openOrClosePlayerMenu(state, panel, hud && hud->useBlurUIPanel);
        pause->showOrHideCursor(controlsMenuOpened);
        pause->checkTouchControls(!controlsMenuOpened);
        if (vehicleCameraManager) vehicleCameraManager->cameraPaused = controlsMenuOpened;
        pause->usingSubMenuState(controlsMenuOpened);
        pause->enableOrDisableDynamicElementsOnScreen(!controlsMenuOpened);
    } else if (vehicleCameraManager) {
        vehicleCameraManager->cameraPaused = controlsMenuOpened;
    }
    if (const Ref<playerHUDManager> hud = currentPassengerDriverComponents->mainPlayerHUDManager)
        hud->openOrCloseControlsMenu(controlsMenuOpened);
    if (currentVehicleWeaponSystem) currentVehicleWeaponSystem->weaponsPaused = controlsMenuOpened;
    if (currentPassengerDriverComponents->usingDevicesManager)
        currentPassengerDriverComponents->usingDevicesManager->setUseDeviceButtonEnabledState(!controlsMenuOpened);
    if (const Ref<menuPause> pause = currentPassengerDriverComponents->pauseManager)
        pause->checkEnableOrDisableTouchZoneList(!controlsMenuOpened);
}

void IKDrivingSystem::inputOpenOrCloseControlsMenu(bool state) {
    if (!currentPassengerDriverComponents) return;
    const Ref<menuPause> pause = currentPassengerDriverComponents->pauseManager;
    if (pause && pause->openOrClosePlayerOpenMenuByNamePaused) return;
    openOrCloseControlsMenu(state);
}

// Checks the flag first, because a closing call on a closed panel could still hide the cursor and
// resume camera and weapons.
void IKDrivingSystem::checkDisableShowControlsMenu() {
    if (controlsMenuOpened) openOrCloseControlsMenu(false);
}

void IKDrivingSystem::pauseOrPlayVehicleCamera(bool state) {
    if (vehicleCameraManager) vehicleCameraManager->cameraPaused = state;
}

}  // namespace Velmora
