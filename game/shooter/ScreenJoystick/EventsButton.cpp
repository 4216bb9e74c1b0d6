#include "game/shooter/ScreenJoystick/EventsButton.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace ScreenJoystick_Pelvar {

void EventsButton::OnPointerDown(const PointerEvent& event) {
    if (holders.contains(event.pointerId)) return;
    holders.add(event.pointerId);
    if (isPointerEnter) return;

    isPointerEnter = true;
    OnPointerDownEvent(this);
}

// A second thumb that taps the button and lifts, here or elsewhere, leaves it held by the first.
void EventsButton::OnPointerUp(const PointerEvent& event) {
    if (!holders.remove(event.pointerId) || !holders.empty() || !isPointerEnter) return;

    isPointerEnter = false;
    OnPointerUpEvent(this);
}

void EventsButton::ForgetHolders() {
    holders.clear();
    isPointerEnter = false;
}

}  // namespace ScreenJoystick_Pelvar
