#pragma once

#include <string>

#include "engine/Scene/Component.h"

namespace Fundamentals {

/// Which of a virtual input's values means something.
enum class InputType {
    Button = 0,
    Axis = 1,
    Direction = 2,
};

/// One named input of an avatar: a button, an axis or a 2D direction. Producers and readers share the same record, so
/// what a producer writes is seen by every reader in the same frame.
struct VirtualInputComponent {
    InputType Type = InputType::Button;
    Vec2 Direction;  ///< The value of a `Direction` input.
    float Axis = 0;  ///< The value of an `Axis` input.
    CallbackList<> OnPress;  ///< The button went down.
    CallbackList<> OnRelease;  ///< The button came up.

    bool isPressed() const { return lastIsPressed; }
    /// Raises `OnPress` or `OnRelease` on a change, before the new state is stored: listeners still read the old one.
    void setIsPressed(bool pressed);

private:
    bool lastIsPressed = false;
};

/// One authored input of an avatar: its name and its record.
struct InputEntry {
    std::string key;
    Shared<VirtualInputComponent> value = engine::makeShared<VirtualInputComponent>();
};

}  // namespace Fundamentals
