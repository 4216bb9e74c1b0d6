#pragma once

#include "game/Game.h"

namespace ScreenJoystick_Pelvar {

/// An on-screen button that is held: poll `IsPointerEnter`, or listen to the press and the release.
class EventsButton : public engine::Component {
public:
    bool isPointerEnter = false;  ///< It is held.
    CallbackList<Ref<EventsButton>> OnPointerDownEvent;
    CallbackList<Ref<EventsButton>> OnPointerUpEvent;

    bool IsPointerEnter() const { return isPointerEnter; }

    void OnPointerDown();
    void OnPointerUp();

protected:
    void onPointerDown(engine::PointerEvent&) override { OnPointerDown(); }
    void onPointerUp(engine::PointerEvent&) override { OnPointerUp(); }
};

}  // namespace ScreenJoystick_Pelvar
