#include "framework/Vehicles/vehicleController.h"

#include "engine/Scene/Scene.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

void vehicleController::vehicleUpdate() {
    if (!driving || usingGravityControl) {
        horizontalAxis = verticalAxis = 0;
        axisValues = Vec2{};
    } else {
        updateDrivenAxes();
    }
    updateMovingState();
    if (moving) checkFuelWhileMoving();
}

void vehicleController::updateDrivenAxes() {
    notBuilt();
}

void vehicleController::checkFuelWhileMoving() {
    notBuilt();
}

Vec2 vehicleController::getPlayerMovementAxis() const {
    return mainInputActionManager->getPlayerMovementAxis();
}

void vehicleController::inputHoldOrReleaseJump(bool) {
    notBuilt();
}

void vehicleController::inputJump() {
    notBuilt();
}

void vehicleController::inputHoldOrReleaseTurbo(bool holdingButton) {
    if (!driving || usingGravityControl || !isTurnedOn) return;
    const vehicleControllerSettingsInfo& settings = vehicleControllerSettings;
    if (holdingButton) {
        if (!settings.canUseBoost) return;
        usingBoost = true;
        if (mainVehicleCameraController)
            mainVehicleCameraController->usingBoost(true, settings.boostCameraShakeStateName,
                                                    settings.useBoostCameraShake, settings.moveCameraAwayOnBoost);
    } else {
        usingBoost = false;
        if (mainVehicleCameraController)
            mainVehicleCameraController->usingBoost(false, settings.boostCameraShakeStateName,
                                                    settings.useBoostCameraShake, settings.moveCameraAwayOnBoost);
        usingBoosting();
        boostInput = 1;
    }
}

void vehicleController::inputSetTurnOnState() {
    if (driving && !usingGravityControl && mainVehicleHUDManager->canSetTurnOnState()) setEngineOnOrOffState();
}

void vehicleController::inputHoldOrReleaseBrake(bool) {
    notBuilt();
}

void vehicleController::setTurnOnState() {
    notBuilt();
}

void vehicleController::setNewMainCameraTransform(Ref<Transform>) {
    notBuilt();
}

void vehicleController::setNewPlayerCameraTransform(Ref<Transform>) {
    notBuilt();
}

void vehicleController::setUseForwardDirectionForCameraDirectionState(bool) {
    notBuilt();
}

void vehicleController::setUseRightDirectionForCameraDirectionState(bool) {
    notBuilt();
}

void vehicleController::setAddExtraRotationPausedState(bool) {
    notBuilt();
}

void vehicleController::changeVehicleState() {
    notBuilt();
}

void vehicleController::turnOnOrOff(bool, bool) {
    notBuilt();
}

void vehicleController::setEngineOnOrOffState() {
    notBuilt();
}

void vehicleController::setTurnOffState(bool) {
    notBuilt();
}

void vehicleController::changeGravityControlUse(bool) {
    notBuilt();
}

void vehicleController::disableVehicle() {
    notBuilt();
}

}  // namespace Velmora
