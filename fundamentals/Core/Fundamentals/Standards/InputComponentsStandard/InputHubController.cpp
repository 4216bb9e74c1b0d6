/*
 * Refreshes the devices of one input, then points `Input` at the record of the one in use. The
 * order of `priority` settles ties: with gamepad and keyboard both active, the gamepad is picked.
 */
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputHubController.h"

#include "engine/Scene/Scene.h"

namespace Fundamentals {

namespace {

/// Which device wins when several are in use.
constexpr InputHubController::Mode priority[] = {InputHubController::Mode::Touchscreen,
                                                 InputHubController::Mode::Gamepad, InputHubController::Mode::Mouse,
                                                 InputHubController::Mode::Keyboard};

}  // namespace

Ref<InputComponentController> InputHubController::deviceOf(Mode mode) const {
    switch (mode) {
        case Mode::Keyboard: return Keyboard;
        case Mode::Mouse: return Mouse;
        case Mode::Gamepad: return Gamepad;
        case Mode::Touchscreen: return Touchscreen;
        case Mode::None: break;
    }
    return nullptr;
}

void InputHubController::Process() {
    // Every device is read before any is judged, so that one no longer picked also notices its
    // release and stops being active.
    for (const Mode mode : priority)
        if (const Ref<InputComponentController> device = deviceOf(mode)) device->Process();

    // Starting from the present mode keeps the last device when none is active.
    Mode chosen = InputMode;
    for (const Mode mode : priority) {
        const Ref<InputComponentController> device = deviceOf(mode);
        if (device && device->IsActive()) {
            chosen = mode;
            break;
        }
    }
    if (chosen != InputMode) {
        // Stored before the event, so listeners read the new mode; `Input` still points to the old
        // record until they return.
        InputMode = chosen;
        OnInputModeChanged();
    }

    if (const Ref<InputComponentController> device = deviceOf(InputMode)) Input = device->VirtualInput;
}

}  // namespace Fundamentals
