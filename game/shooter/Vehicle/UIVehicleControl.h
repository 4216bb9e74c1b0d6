#pragma once

#include "game/Game.h"

namespace engine {
class VehicleInputSetter;
}

namespace ScreenJoystick_Pelvar {
class EventsButton;
}

namespace Brackwater {

class ScanTargetVehicle;

/// The on-screen pedals, steering buttons and exit button.
class UIVehicleControl : public engine::Component {
public:
    static constexpr float stopTime = 0.35f;  ///< Seconds that a press of the brake also pulls the hand brake.

    Ref<engine::VehicleInputSetter> setter;
    Ref<ScanTargetVehicle> scanTargetVehicle;
    Ref<ScreenJoystick_Pelvar::EventsButton> leftRotateButton;
    Ref<ScreenJoystick_Pelvar::EventsButton> rightRotateButton;
    Ref<ScreenJoystick_Pelvar::EventsButton> brakeButton;
    Ref<ScreenJoystick_Pelvar::EventsButton> moveButton;
    Ref<ScreenJoystick_Pelvar::EventsButton> exitButton;

    void OffEbrake() { setEbrake(false); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void releaseSteering();
    void pressBrake();
    void releaseBrake();
    void setEbrake(bool pulled);
    void getOut();

    bool _isEbrake = false;
};

}  // namespace Brackwater
