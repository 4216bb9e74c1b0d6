#include "game/shooter/ScreenJoystick/EventsButton.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace ScreenJoystick_Pelvar {

void EventsButton::OnPointerDown() {
    if (isPointerEnter) return;

    isPointerEnter = true;
    OnPointerDownEvent(this);
}

void EventsButton::OnPointerUp() {
    if (!isPointerEnter) return;

    isPointerEnter = false;
    OnPointerUpEvent(this);
}

}  // namespace ScreenJoystick_Pelvar
