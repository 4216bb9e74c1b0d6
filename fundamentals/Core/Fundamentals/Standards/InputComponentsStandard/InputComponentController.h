#pragma once

#include <string_view>

#include "fundamentals/Core/Fundamentals/Standards/AvatarInputStandard/VirtualInputComponent.h"

namespace Fundamentals {

/// Turns what one device does into one virtual input. The input hub on the parent calls `Process` every physics step
/// and hands the record of the device in use on to the avatar.
class InputComponentController : public engine::Component {
public:
    int DeviceIndex = 0;  ///< Kept and copied by input configuration; nothing else reads it.
    Shared<VirtualInputComponent> VirtualInput = engine::makeShared<VirtualInputComponent>();

    /// Reads the device into `VirtualInput`.
    virtual void Process() {}
    /// The axis is off zero, the direction is off the centre, or the button is down.
    bool IsActive() const;

protected:
    /// Of a device name: "MouseLeft", "MouseRight", "MouseMiddle", "Mouse X", "Mouse Y", "Mouse ScrollWheel", "None"
    /// or the exact name of a key. Only the mouse axes heed `invert`; an unknown name gives 0.
    static float GetAnalogButton(std::string_view name, bool invert);
    static bool GetButton(std::string_view name, bool invert, float threshold);
    /// From -1 to 1 times `sensitivity`, or the one name's value when both are the same. A finger on the screen keeps
    /// the mouse axes at 0, so that touches never turn a mouse-look.
    static float GetAxis(std::string_view negative, std::string_view positive, bool invert, float sensitivity);
};

}  // namespace Fundamentals
