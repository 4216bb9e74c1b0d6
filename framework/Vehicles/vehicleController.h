#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

class inputActionManager;
class vehicleCameraController;
class vehicleHUDManager;

/// The base of every vehicle controller, and of the creatures that are ridden like vehicles: whether it is driven
/// and turned on, boost, and the movement axes read from the vehicle's input action set.
class vehicleController : public engine::Component {
public:
    struct vehicleControllerSettingsInfo {
        bool canJump = false;
        bool canUseBoost = false;
        float maxBoostMultiplier = 1;
        std::string boostCameraShakeStateName = "Boost";
        bool useBoostCameraShake = true;
        bool moveCameraAwayOnBoost = true;
    };

    bool driving = false;
    bool isTurnedOn = false;
    bool usingGravityControl = false;
    bool usingBoost = false;
    float boostInput = 1;  ///< 1, or the settings' `maxBoostMultiplier` while boost energy lasts.
    float horizontalAxis = 0;
    float verticalAxis = 0;
    Vec2 axisValues;
    Vec2 rawAxisValues;
    bool moving = false;
    vehicleControllerSettingsInfo vehicleControllerSettings;
    Ref<vehicleHUDManager> mainVehicleHUDManager;
    Ref<vehicleCameraController> mainVehicleCameraController;
    Ref<inputActionManager> mainInputActionManager;

    /// The per-frame step: the axes from the input action set while driven, boost and fuel.
    virtual void vehicleUpdate();
    Vec2 getPlayerMovementAxis() const;
    bool isPlayerUsingInput() const { return rawAxisValues.x != 0 || rawAxisValues.y != 0; }
    bool isDrivingActive() const { return driving; }
    virtual void usingBoosting() {}
    virtual void updateMovingState() { moving = verticalAxis != 0; }

    virtual void inputHoldOrReleaseJump(bool holdingButton);
    virtual void inputJump();
    virtual void inputHoldOrReleaseTurbo(bool holdingButton);
    virtual void inputSetTurnOnState();
    virtual void inputHoldOrReleaseBrake(bool holdingButton);
    virtual void setTurnOnState();
    virtual void setNewMainCameraTransform(Ref<Transform> newTransform);
    virtual void setNewPlayerCameraTransform(Ref<Transform> newTransform);
    virtual void setUseForwardDirectionForCameraDirectionState(bool state);
    virtual void setUseRightDirectionForCameraDirectionState(bool state);
    virtual void setAddExtraRotationPausedState(bool state);

    void changeVehicleState();
    void turnOnOrOff(bool state, bool previouslyTurnedOn);
    void setEngineOnOrOffState();
    void setTurnOffState(bool previouslyTurnedOn);
    void changeGravityControlUse(bool state);
    void disableVehicle();

protected:
    void onUpdate() override { vehicleUpdate(); }

private:
    void updateDrivenAxes();
    void checkFuelWhileMoving();
};

}  // namespace Velmora
