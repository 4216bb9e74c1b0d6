/*
 * Registers a reset that returns the shared input values to zero and false, since statics outlive
 * the scene objects that write them.
 */
#include "game/shooter/InputControllers/InputController.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

namespace {

const StateReset reset([] {
    InputController::VerticalMovement = InputController::HorizontalMovement = 0;
    InputController::VerticalRotation = InputController::HorizontalRotation = 0;
    InputController::IsRun = InputController::IsBrakePressed = false;
});

}  // namespace

}  // namespace Brackwater
