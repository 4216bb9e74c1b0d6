#pragma once

#include "game/shooter/ScreenJoystick/EventsButton.h"
#include "game/shooter/ScreenJoystick/ScreenJoystick.h"

namespace ScreenJoystick_Pelvar {

/// A stick that also carries a jump button.
class ScreenJoystickKeys : public ScreenJoystick {
public:
    Ref<EventsButton> jumpEventsButton;

    Ref<EventsButton> JumpEventsButton() const { return jumpEventsButton; }
};

}  // namespace ScreenJoystick_Pelvar
