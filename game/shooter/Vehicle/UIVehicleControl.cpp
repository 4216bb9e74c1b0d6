/*
 * Turns presses of the on-screen buttons into values on the setter, each set on press and changed
 * back on release. Enabling zeroes those values and hooks up the buttons; disabling unhooks them.
 * The brake also pulls the hand brake, let go by a delayed call or by the release, whichever comes
 * first, and the exit button hands over to ScanTargetVehicle.
 */
#include "game/shooter/Vehicle/UIVehicleControl.h"

#include "engine/Scene/Scene.h"
#include "engine/Vehicles/VehicleInputSetter.h"
#include "game/shooter/ScreenJoystick/EventsButton.h"
#include "game/shooter/Vehicle/ScanTargetVehicle.h"

using namespace engine;

namespace Brackwater {

void UIVehicleControl::onEnable() {
    setter->setSteer(0);
    setter->setAccelerate(0);
    releaseBrake();

    leftRotateButton->OnPointerDownEvent.subscribe(this, [this] { setter->setSteer(-1); });
    leftRotateButton->OnPointerUpEvent.subscribe(this, &UIVehicleControl::releaseSteering);
    rightRotateButton->OnPointerDownEvent.subscribe(this, [this] { setter->setSteer(1); });
    rightRotateButton->OnPointerUpEvent.subscribe(this, &UIVehicleControl::releaseSteering);
    moveButton->OnPointerDownEvent.subscribe(this, [this] { setter->setAccelerate(1); });
    moveButton->OnPointerUpEvent.subscribe(this, [this] { setter->setAccelerate(0); });
    brakeButton->OnPointerDownEvent.subscribe(this, &UIVehicleControl::pressBrake);
    brakeButton->OnPointerUpEvent.subscribe(this, &UIVehicleControl::releaseBrake);
    exitButton->OnPointerUpEvent.subscribe(this, &UIVehicleControl::getOut);
}

void UIVehicleControl::onDisable() {
    for (const auto button : {leftRotateButton, rightRotateButton, brakeButton, moveButton, exitButton}) {
        if (!button) continue;
        button->OnPointerDownEvent.unsubscribe(this);
        button->OnPointerUpEvent.unsubscribe(this);
        // One that is hidden while held would take no press on the next ride.
        button->ForgetHolders();
    }
}

/// In a quick change of direction the other button is down already.
void UIVehicleControl::releaseSteering() {
    // Hold left, press right, then let go of left: right still reads as held, so steering stays at
    // 1, where a plain 0 would straighten the wheels.
    setter->setSteer(rightRotateButton->IsPointerEnter() ? 1.0f : leftRotateButton->IsPointerEnter() ? -1.0f : 0.0f);
}

void UIVehicleControl::pressBrake() {
    setter->setBrake(1);
    setEbrake(true);
    callLater("OffEbrake", stopTime);
}

void UIVehicleControl::releaseBrake() {
    setter->setBrake(0);
    setEbrake(false);
    // Press, let go at 0.1 s and press again at 0.2 s: the first call, left pending, would drop
    // the hand brake at 0.35 s, only 0.15 s into the second press.
    cancelCalls("OffEbrake");
}

void UIVehicleControl::setEbrake(bool pulled) {
    _isEbrake = pulled;
    setter->setHandBrake(pulled ? 1.0f : 0.0f);
}

void UIVehicleControl::getOut() {
    // Left pulled here; the next onEnable lets it go through releaseBrake.
    setEbrake(true);
    scanTargetVehicle->OnOutVehicle();
}

}  // namespace Brackwater
