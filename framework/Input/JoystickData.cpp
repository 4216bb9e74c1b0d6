/*
 * Builds the pad button tables once, on first use, and hands out references that stay valid while
 * the program runs.
 */
#include "framework/Input/JoystickData.h"

namespace Velmora {

namespace {

// Must match ButtonTypes, whose values run from 0 to 15 without gaps.
constexpr int buttonTypeCount = 16;

}  // namespace

const JoystickData::ButtonMap& JoystickData::joystick_default() {
    static const ButtonMap buttons = [] {
        ButtonMap map;
        for (int button = 0; button < buttonTypeCount; ++button) map[static_cast<ButtonTypes>(button)] = button;
        return map;
    }();
    return buttons;
}

const std::map<std::string, JoystickData::ButtonMap>& JoystickData::register_default() {
    static const std::map<std::string, ButtonMap> padRegister{{"default", joystick_default()}};
    return padRegister;
}

}  // namespace Velmora
