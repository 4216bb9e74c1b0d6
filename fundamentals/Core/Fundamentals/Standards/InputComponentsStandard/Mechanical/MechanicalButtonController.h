#pragma once

#include <string>

#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputComponentController.h"

namespace Fundamentals {

/// A button from a key, a mouse button or a mouse axis that passes a threshold.
class MechanicalButtonController : public InputComponentController {
public:
    std::string Name;  ///< A device name, such as "Space", "MouseLeft" or "Mouse ScrollWheel".
    float Threshold = 0.5f;  ///< The value above which it counts as pressed.
    bool Invert = false;  ///< Turns a mouse axis round; keys and mouse buttons stay as they are.

    void Process() override;
};

}  // namespace Fundamentals
