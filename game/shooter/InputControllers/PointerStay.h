#pragma once

#include "game/Game.h"

namespace Brackwater {

/// A button that acts in every frame in which it is held.
class PointerStay : public engine::Component {
public:
    CallbackList<> pointerStayEvent;

protected:
    void onUpdate() override {
        if (_isPointerStay) pointerStayEvent();
    }
    void onPointerDown(engine::PointerEvent&) override { _isPointerStay = true; }
    void onPointerUp(engine::PointerEvent&) override { _isPointerStay = false; }

private:
    bool _isPointerStay = false;
};

}  // namespace Brackwater
