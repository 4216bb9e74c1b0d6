#pragma once

#include "engine/Ui/PointerEvent.h"
#include "game/Game.h"

namespace Brackwater {

/// A button that acts in every frame in which it is held, by one finger or by several.
class PointerStay : public engine::Component {
public:
    CallbackList<> pointerStayEvent;

    bool IsHeld() const { return !holders.empty(); }

protected:
    void onUpdate() override {
        if (IsHeld()) pointerStayEvent();
    }
    void onPointerDown(engine::PointerEvent& event) override {
        if (!holders.contains(event.pointerId)) holders.add(event.pointerId);
    }
    // Each finger lets go for itself: a second thumb that taps the button and lifts leaves the first one firing.
    void onPointerUp(engine::PointerEvent& event) override { holders.remove(event.pointerId); }

private:
    List<int> holders;  ///< The pointers that hold it down.
};

}  // namespace Brackwater
