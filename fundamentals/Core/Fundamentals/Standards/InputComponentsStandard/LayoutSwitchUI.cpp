/*
 * Merges the mode changes of the input hubs below it into three layout callbacks. Whichever hub
 * changed last decides the layout.
 */
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/LayoutSwitchUI.h"

#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputHubController.h"

using namespace engine;

namespace Fundamentals {

void LayoutSwitchUI::onStart() {
    // Sets the layout to begin with, since a hub raises nothing until one of its devices is used.
    OnTouchscreenInput();
    // The hubs are collected once, so one added later is not heard.
    for (const Ref<InputHubController>& hub : getComponentsInChildren<InputHubController>())
        hub->OnInputModeChanged.subscribe(this, [this, hub] { present(*hub); });
}

void LayoutSwitchUI::present(const InputHubController& hub) const {
    switch (hub.inputMode()) {
        case InputHubController::Mode::Keyboard:
        case InputHubController::Mode::Mouse: OnKeyboardMouseInput(); break;
        case InputHubController::Mode::Gamepad: OnGamepadInput(); break;
        case InputHubController::Mode::Touchscreen: OnTouchscreenInput(); break;
        case InputHubController::Mode::None: break;
    }
}

}  // namespace Fundamentals
