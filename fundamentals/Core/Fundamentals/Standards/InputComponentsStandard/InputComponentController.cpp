/*
 * Gives device controllers a common way to read keys and mouse axes by name. `GetAnalogButton`
 * turns a name into a number, and `GetButton` and `GetAxis` build a threshold test and a two-sided
 * axis on it. `IsActive` tells from the finished record whether the device is in use.
 */
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputComponentController.h"

#include "engine/Input/Input.h"
#include "engine/Reflection/TypeOf.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Fundamentals {

namespace {

bool isMouseAxis(std::string_view name) {
    return name == "Mouse X" || name == "Mouse Y" || name == "Mouse ScrollWheel";
}

bool isMouseLook(std::string_view name) {
    return name == "Mouse X" || name == "Mouse Y";
}

std::optional<Key> keyNamed(std::string_view name) {
    const reflection::Enumerator* found = reflection::typeOf<Key>().findEnumerator(name);
    if (!found) return std::nullopt;
    return static_cast<Key>(found->value);
}

}  // namespace

bool InputComponentController::IsActive() const {
    // There is no dead zone here: the slightest value off zero counts as use.
    return VirtualInput->Axis != 0 || VirtualInput->Direction != Vec2() || VirtualInput->isPressed();
}

float InputComponentController::GetAnalogButton(std::string_view name, bool invert) {
    if (name.empty()) return 0;
    if (name == "MouseLeft") return Input::isHeld(Key::MouseLeft) ? 1 : 0;
    if (name == "MouseRight") return Input::isHeld(Key::MouseRight) ? 1 : 0;
    if (name == "MouseMiddle") return Input::isHeld(Key::MouseMiddle) ? 1 : 0;
    if (name == "None") return 0;
    if (isMouseAxis(name)) return invert ? -Input::axis(name) : Input::axis(name);

    const std::optional<Key> key = keyNamed(name);
    return key && Input::isHeld(*key) ? 1 : 0;
}

bool InputComponentController::GetButton(std::string_view name, bool invert, float threshold) {
    if (name.empty()) return false;
    // The comparison is strict: a held key gives 1, so it passes a threshold of 0.5 but not one of
    // 1.
    return GetAnalogButton(name, invert) > threshold;
}

float InputComponentController::GetAxis(std::string_view negative, std::string_view positive, bool invert,
                                        float sensitivity) {
    if (negative.empty() || positive.empty()) return 0;
    // The scroll wheel is not among the look axes and still works during a touch.
    if (!Input::touches().empty() && (isMouseLook(negative) || isMouseLook(positive))) return 0;
    // Nothing is clamped here, so a mouse axis keeps its sign and size: -3 at sensitivity 0.5
    // gives -1.5.
    if (negative == positive) return GetAnalogButton(positive, invert) * sensitivity;

    // Each side counts from 0 to 1, so two held keys cancel out. The positive key alone, inverted
    // at sensitivity 2, gives -2.
    const float lower = clamp01(GetAnalogButton(negative, false));
    const float upper = clamp01(GetAnalogButton(positive, false));
    const float value = upper - lower;
    return (invert ? -value : value) * sensitivity;
}

}  // namespace Fundamentals
