#pragma once

#include "framework/Vehicles/vehicleController.h"

namespace Velmora {

class customCharacterControllerBase;

/// A wolf ridden like a vehicle. It drives a character rig of its own: the rider's axes go to its code-driven
/// movement controller, and the camera-relative move becomes the forward and turn amounts of its body.
class wolfCharacterController : public vehicleController {
public:
    Ref<customCharacterControllerBase> mainCustomCharacterControllerBase;
    Ref<playerController> mainPlayerController;  ///< A `VLMCharacterController`, which takes the axes given.
    Ref<Transform> vehicleTransform;  ///< The wolf's root.
    Ref<Transform> vehicleCameraTransform;  ///< The default source of both directions.

    float turnAmount = 0;  ///< Radians.
    float forwardAmount = 0;
    bool playerUsingInput = false;
    Vec3 currentMoveInput;
    Vec3 currentForwardDirection;
    Vec3 currentRightDirection;
    Ref<Transform> currentCameraPivotTransform;  ///< Source of the forward direction.
    Ref<Transform> currentMainCameraTranform;  ///< Source of the right direction (spelling kept by content).
    bool useForwardDirectionForCameraDirection = false;
    bool useRightDirectionForCameraDirection = false;
    bool addExtraRotationPaused = false;

    void inputJump() override;
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
    void inputHoldOrReleaseBrake(bool) override {}
    void updateMovingState() override { moving = verticalAxis != 0 || horizontalAxis != 0; }
    void setTurnOnState() override {}
    void setNewMainCameraTransform(Ref<Transform> newTransform) override;
    void setNewPlayerCameraTransform(Ref<Transform> newTransform) override;
    void setUseForwardDirectionForCameraDirectionState(bool state) override;
    void setUseRightDirectionForCameraDirectionState(bool state) override;
    void setAddExtraRotationPausedState(bool state) override;

protected:
    void onStart() override;
    /// The driver's axes, boost and fuel, every frame: unless a hub beside it runs them.
    void onUpdate() override;
    void onPhysicsStep() override;
};

}  // namespace Velmora
