#pragma once

#include "engine/Ui/PointerEvent.h"
#include "game/Game.h"

namespace ScreenJoystick_Pelvar {

/// An on-screen button that is held: poll `IsPointerEnter`, or listen to the press and the release. Each finger holds
/// it for itself, so the press comes with the first finger and the release with the last.
class EventsButton : public engine::Component {
public:
    bool isPointerEnter = false;  ///< It is held.
    CallbackList<Ref<EventsButton>> OnPointerDownEvent;
    CallbackList<Ref<EventsButton>> OnPointerUpEvent;

    bool IsPointerEnter() const { return isPointerEnter; }

    /// Without an event, the press or the release is that of the mouse.
    void OnPointerDown(const engine::PointerEvent& event = {});
    void OnPointerUp(const engine::PointerEvent& event = {});
    /// Lets go of every finger without a release, as for a button hidden while it was held.
    void ForgetHolders();

protected:
    void onPointerDown(engine::PointerEvent& event) override { OnPointerDown(event); }
    void onPointerUp(engine::PointerEvent& event) override { OnPointerUp(event); }

private:
    List<int> holders;  ///< The pointers that hold it down.
};

}  // namespace ScreenJoystick_Pelvar
