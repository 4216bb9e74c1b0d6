#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Invokes lists when its button is pressed and released, and sends the release once more when it is switched off
/// while held.
class touchButtonEventSystem : public engine::Component {
public:
    bool eventEnabled = false;
    bool buttonPressed = false;
    CallbackList<> eventOnPressDown;
    CallbackList<> eventOnPressUp;

    void setEventEnabledState(bool state);

protected:
    void onPointerDown(engine::PointerEvent& event) override;
    void onPointerUp(engine::PointerEvent& event) override;
    void onDisable() override;

private:
    void release();
};

}  // namespace Velmora
