/*
 * Turns held keys, mouse motion and pad readings into axis values that are looked up by name. Both
 * public lookups share one table of names and differ only in the keys' part: rawAxis passes the
 * direction held now, axis a value that easeAxes has moved towards it. That value lives in the
 * shared input state, so easeAxes has to run once a frame, after the key events are in, or it
 * would follow the keys of the frame before.
 */
#include "engine/Core/Time.h"
#include "engine/Input/Private/InputState.h"

namespace engine {

namespace {

constexpr float easeSpeed = 3;  ///< Units a second.
constexpr float mouseScale = 0.1f;

float direction(bool negative, bool positive) {
    // Opposite keys cancel out: with both held this is 1 - 1 = 0, as with neither.
    return static_cast<float>(positive - negative);
}

Vec2 heldDirection() {
    using Input::isHeld;
    return {direction(isHeld(Key::A) || isHeld(Key::Left), isHeld(Key::D) || isHeld(Key::Right)),
            direction(isHeld(Key::S) || isHeld(Key::Down), isHeld(Key::W) || isHeld(Key::Up))};
}

std::optional<float> axisOfPad(std::string_view name, int pad) {
    using namespace Input;
    if (name == "Horizontal X") return padAxis(PadAxis::LeftX, pad);
    if (name == "Vertical Y") return padAxis(PadAxis::LeftY, pad);
    if (name == "Mouse X") return padAxis(PadAxis::RightX, pad);
    if (name == "Mouse Y") return padAxis(PadAxis::RightY, pad);
    if (name == "DPad X") return direction(isHeld(PadButton::Left, pad), isHeld(PadButton::Right, pad));
    if (name == "DPad Y") return direction(isHeld(PadButton::Up, pad), isHeld(PadButton::Down, pad));
    if (name == "Left Trigger ") return padAxis(PadAxis::LeftTrigger, pad);
    if (name == "Right Trigger ") return padAxis(PadAxis::RightTrigger, pad);
    return std::nullopt;
}

float axisWithKeys(std::string_view name, Vec2 keys) {
    // The keys only: a pad's sticks have their own numbered axes, so that a player reads no pad but its own.
    if (name == "Horizontal") return keys.x;
    if (name == "Vertical") return keys.y;
    if (name == "Mouse X") return Input::mouseDelta().x * mouseScale;
    if (name == "Mouse Y") return Input::mouseDelta().y * mouseScale;
    if (name == "Mouse ScrollWheel") return Input::mouseScroll().y * mouseScale;

    // The last character picks the pad: "DPad X2" asks pad 2 for "DPad X". An empty name gives 0,
    // which no pad has, and so reaches the throw below.
    const int pad = name.empty() ? 0 : name.back() - '0';
    if (pad >= 1 && pad <= Input::maxPads)
        if (const auto value = axisOfPad(name.substr(0, name.size() - 1), pad)) return *value;
    throw Error(fmt::format("there is no input axis \"{}\"", name));
}

}  // namespace

void InputDetail::easeAxes() {
    const Vec2 target = heldDirection();
    for (const int axis : {0, 1}) {
        float& eased = state().easedKeys[axis];
        // Turning round starts from rest instead of first easing out.
        if (eased * target[axis] < 0) eased = 0;
        // A frame of 0.1 s moves the value by at most 0.3.
        eased = moveTowards(eased, target[axis], easeSpeed * Time::realDelta());
    }
}

float Input::axis(std::string_view name) {
    return axisWithKeys(name, InputDetail::state().easedKeys);
}

float Input::rawAxis(std::string_view name) {
    return axisWithKeys(name, heldDirection());
}

}  // namespace engine
