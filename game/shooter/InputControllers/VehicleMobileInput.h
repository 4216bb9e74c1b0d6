/*
 * Button handlers write straight into the static fields of `InputController`: a press sets a value
 * and a release sets it back, so no update step is involved.
 */
#pragma once

#include "game/shooter/Framework/CanvasElement.h"
#include "game/shooter/InputControllers/InputController.h"

namespace Brackwater {

/// Pedals and steering buttons that follow the vehicle events of the hub.
class VehicleMobileInput : public CanvasElement {
public:
    void Subscribe() override;

    // Both pedals share one axis, 1 for forward and -1 for backward, and the latest call decides
    // its value.
    void OnVehicleFwdDown() { InputController::VerticalMovement = 1; }
    void OnVehicleFwdUp() { InputController::VerticalMovement = 0; }
    void OnVehicleBwdDown() { InputController::VerticalMovement = -1; }
    void OnVehicleBwdUp() { InputController::VerticalMovement = 0; }
    void OnVehicleRightDown() { InputController::HorizontalMovement = 1; }
    void OnVehicleRightUp() { InputController::HorizontalMovement = 0; }
    void OnVehicleLeftDown() { InputController::HorizontalMovement = -1; }
    void OnVehicleLeftUp() { InputController::HorizontalMovement = 0; }
    void OnBrakeDown() { InputController::IsBrakePressed = true; }
    void OnBrakeUp() { InputController::IsBrakePressed = false; }

private:
    void showIfDriving();
};

}  // namespace Brackwater
