#pragma once

#include "engine/Scene/Component.h"

namespace Fundamentals {

class InputHubController;

/// Switches an input layout's presentation when the player changes device: bind the three lists to what each shows
/// and hides. The touchscreen presentation comes first, whatever is connected; the first change of device corrects it.
class LayoutSwitchUI : public engine::Component {
public:
    CallbackList<> OnKeyboardMouseInput;
    CallbackList<> OnGamepadInput;
    CallbackList<> OnTouchscreenInput;

protected:
    void onStart() override;

private:
    void present(const InputHubController& hub) const;
};

}  // namespace Fundamentals
