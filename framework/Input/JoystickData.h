#pragma once

#include <map>
#include <string>

namespace Velmora {

/// The register of pad buttons by pad name. Every pad uses "default", which maps each button to its own number.
class JoystickData {
public:
    /// The same names and numbers as the bindings' pad buttons, without "None".
    enum class ButtonTypes {
        A = 0,
        B = 1,
        X = 2,
        Y = 3,
        LeftBumper = 4,
        RightBumper = 5,
        Back = 6,
        Start = 7,
        LeftStickClick = 8,
        RightStickClick = 9,
        LeftDPadX = 10,
        RightDPadX = 11,
        TopDPadY = 12,
        BottomDPadY = 13,
        LeftTrigger = 14,
        RightTrigger = 15,
    };

    using ButtonMap = std::map<ButtonTypes, int>;

    static const ButtonMap& joystick_default();
    static const std::map<std::string, ButtonMap>& register_default();
};

}  // namespace Velmora
