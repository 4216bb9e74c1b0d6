/*
 * Turns the rider's axes into camera-relative movement for the wolf's own character rig.
 * `onUpdate` refreshes the vehicle input unless a hub does so, and each physics step builds a move
 * from two direction sources, converts it to the wolf's local space and passes forward and turn
 * amounts to the body. The camera setters swap those sources between steps, so a change takes
 * effect at the next one.
 */
#include "framework/Vehicles/wolfCharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene/Scene.h"
#include "framework/Player/GenericModelController/customCharacterControllerBase.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {
// Compared with the boosted forward amount, so zero and negative amounts both count as not moving
// ahead.
constexpr float stillForward = 0.0001f;
}  // namespace

void wolfCharacterController::onStart() {
    vehicleController::onStart();
    // The body stays active on the wolf's controller for its whole life.
    mainPlayerController->setCustomCharacterControllerActiveState(true, mainCustomCharacterControllerBase);
    // Both directions need a source before the first physics step, which reads them without a
    // check.
    currentCameraPivotTransform = vehicleCameraTransform;
    currentMainCameraTranform = vehicleCameraTransform;
}

void wolfCharacterController::onUpdate() {
    // A hub beside the wolf runs the frame's update itself; a second run would use fuel and boost twice.
    if (mainVehicleHUDManager && callVehicleUpdateEachFrame) return;
    vehicleUpdate();
}

void wolfCharacterController::onPhysicsStep() {
    mainPlayerController->setCustomAxisValues({horizontalAxis, verticalAxis});

    currentForwardDirection = currentCameraPivotTransform->forward();
    currentRightDirection = currentMainCameraTranform->right();
    currentMoveInput = currentForwardDirection * verticalAxis + currentRightDirection * horizontalAxis;
    // Only longer moves are shortened: full forward plus full right (length 1.41) becomes 1, while
    // a half-tilted stick keeps its 0.5.
    if (currentMoveInput.length() > 1) currentMoveInput = currentMoveInput.normalized();

    // With the camera facing the wolf's right and full forward input, local is (1, 0, 0): the turn
    // is pi/2 and the forward amount 0. Straight ahead at a boost of 2, the turn is 0 and the
    // forward amount 2.
    const Vec3 local = vehicleTransform->directionToLocal(currentMoveInput);
    turnAmount = currentMoveInput.length() > 0 ? std::atan2(local.x, local.z) : 0;
    forwardAmount = std::clamp(local.z * boostInput, -boostInput, boostInput);
    customCharacterControllerBase& body = *mainCustomCharacterControllerBase;
    body.updateForwardAmountInputValue(forwardAmount);

    // Backing up with the extra rotation paused does not turn the wolf around.
    if (addExtraRotationPaused && forwardAmount < stillForward && verticalAxis < 0) turnAmount = 0;
    body.updateTurnAmountInputValue(turnAmount);

    playerUsingInput = isPlayerUsingInput();
    body.updatePlayerUsingInputValue(playerUsingInput);
    body.updateCharacterControllerAnimator();
    body.updateCharacterControllerState();
}

void wolfCharacterController::inputJump() {
    if (!driving || usingGravityControl || !isTurnedOn || !vehicleControllerSettings.canJump) return;
    if (mainPlayerController->isPlayerOnGround()) mainPlayerController->inputJump();
}

void wolfCharacterController::inputHoldOrReleaseTurbo(bool holdingButton) {
    // The base gets press and release before the guard, whatever state the wolf is in.
    vehicleController::inputHoldOrReleaseTurbo(holdingButton);
    if (!driving || usingGravityControl || !isTurnedOn) return;
    if (holdingButton)
        mainPlayerController->inputStartToRun();
    else
        mainPlayerController->inputStopToRun();
}

void wolfCharacterController::setNewMainCameraTransform(Ref<Transform> newTransform) {
    mainPlayerController->setNewMainCameraTransform(newTransform);
    currentMainCameraTranform = newTransform;
}

void wolfCharacterController::setNewPlayerCameraTransform(Ref<Transform> newTransform) {
    mainPlayerController->setNewPlayerCameraTransform(newTransform);
    currentCameraPivotTransform = newTransform;
}

void wolfCharacterController::setUseForwardDirectionForCameraDirectionState(bool state) {
    // Passing false returns to `vehicleCameraTransform`, not to a transform given earlier through
    // `setNewPlayerCameraTransform`.
    useForwardDirectionForCameraDirection = state;
    currentCameraPivotTransform = state ? vehicleTransform : vehicleCameraTransform;
}

void wolfCharacterController::setUseRightDirectionForCameraDirectionState(bool state) {
    useRightDirectionForCameraDirection = state;
    currentMainCameraTranform = state ? vehicleTransform : vehicleCameraTransform;
}

void wolfCharacterController::setAddExtraRotationPausedState(bool state) {
    // Kept in two places: `onPhysicsStep` reads this copy, the rig's controller has its own, so
    // change both together.
    addExtraRotationPaused = state;
    mainPlayerController->addExtraRotationPaused = state;
}

}  // namespace Velmora
