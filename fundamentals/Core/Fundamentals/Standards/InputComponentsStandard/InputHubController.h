#pragma once

#include "fundamentals/Core/Fundamentals/Extensions/FieldAnnotations.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputComponentController.h"

namespace Fundamentals {

/// Runs the devices of one logical input, such as "Jump" by the keyboard, the mouse, a pad or the screen, and picks
/// the one that the player is using: the first active one in the order touchscreen, gamepad, mouse, keyboard. The
/// last one used stays picked while none is active.
class InputHubController : public engine::Component {
public:
    enum class Mode {
        None = 0,
        Keyboard = 1,
        Mouse = 2,
        Gamepad = 3,
        Touchscreen = 4,
    };

    CallbackList<> OnInputModeChanged;
    /// The record of the device in use; the hub's own idle one until a device has been used.
    Shared<VirtualInputComponent> Input = engine::makeShared<VirtualInputComponent>();
    // Any of these may be missing.
    Ref<InputComponentController> Keyboard;
    Ref<InputComponentController> Mouse;
    Ref<InputComponentController> Gamepad;
    Ref<InputComponentController> Touchscreen;
    static constexpr FieldAnnotation<ReadOnlyField> annotations[] = {{"InputMode", {false}}};

    Mode inputMode() const { return InputMode; }
    /// Reads every device and picks the one in use. The postprocessor next to it calls this every physics step.
    void Process();

private:
    Ref<InputComponentController> deviceOf(Mode mode) const;

    Mode InputMode = Mode::None;
};

}  // namespace Fundamentals
