/*
 * Answers questions about keys, mouse, touches and pads from one shared InputState. Most functions
 * only read it; the cursor functions and noteActivity also write to it. Queries by button name are
 * parsed into a button and a pad and then take the same way as the typed ones. What does not
 * exist, such as an unknown key, pad or button name, reads as not pressed.
 */
#include "engine/Input/Input.h"

#include <optional>

#include "engine/Core/Format.h"
#include "engine/Core/Options.h"
#include "engine/Core/StateReset.h"
#include "engine/Core/Time.h"
#include "engine/Input/Private/InputState.h"

namespace engine {

using namespace InputDetail;

namespace {

constexpr float stickDeadZone = 0.19f;
constexpr float triggerDeadZone = 0.05f;
/// Real seconds from a press of a key or button, such as the Escape that closes a menu, within which the cursor lock
/// that follows it still turns the view by the motion since the press.
constexpr double lockFollowsPressWithin = 0.5;

const StateReset reset([] { state() = {}; });

/// Numbers that name no key, as a damaged bindings file may hold, are never down.
ButtonState stateOf(Key key) {
    const auto index = static_cast<std::size_t>(key);
    return index < state().keys.size() ? state().keys[index] : ButtonState();
}

// Pads count from 1, so pad 2 is the element at index 1. A number out of range gives an empty
// span, for which buttons read as up and axes as 0.
std::span<const PadState> padsMeantBy(int pad) {
    const std::span<const PadState> all = state().pads;
    if (pad == Input::anyPad) return all;
    return pad >= 1 && pad <= Input::maxPads ? all.subspan(pad - 1, 1) : all.first(0);
}

// The test may be a member such as held or a member function such as wasPressed; std::invoke takes
// either.
template <class Test>
bool onPad(int pad, PadButton button, Test test) {
    const auto index = static_cast<std::size_t>(button);
    return std::ranges::any_of(padsMeantBy(pad), [&](const PadState& candidate) {
        return index < candidate.buttons.size() && std::invoke(test, candidate.buttons[index]);
    });
}

template <class Test>
bool onAnyButton(Test test) {
    const auto onThisPad = [&](const PadState& pad) { return std::ranges::any_of(pad.buttons, test); };
    return std::ranges::any_of(state().keys, test) || std::ranges::any_of(state().pads, onThisPad);
}

std::vector<Key> listKeys() {
    using enum Key;
    // Both ends of a range belong to it, and the numbers between ranges are left out. A key added
    // to the enum outside them would be missing from allKeys.
    const std::pair<Key, Key> ranges[] = {{Backspace, Tab},       {Return, Return},      {Escape, Escape},
                                          {Space, Space},         {Quote, Quote},        {Comma, Digit9},
                                          {Semicolon, Semicolon}, {Equals, Equals},      {LeftBracket, RightBracket},
                                          {BackQuote, Z},         {Delete, MouseForward}};
    std::vector<Key> keys;
    for (const auto& [first, last] : ranges)
        for (int code = static_cast<int>(first); code <= static_cast<int>(last); ++code)
            keys.push_back(static_cast<Key>(code));
    return keys;
}

}  // namespace

InputState& InputDetail::state() {
    static InputState instance;
    return instance;
}

std::span<const Key> allKeys() {
    // Built at the first call and kept, so the span stays valid.
    static const std::vector<Key> keys = listKeys();
    return keys;
}

bool Input::isHeld(Key key) {
    return stateOf(key).held;
}

bool Input::wasPressed(Key key) {
    return stateOf(key).wasPressed();
}

bool Input::wasReleased(Key key) {
    return stateOf(key).wasReleased();
}

const List<Key>& Input::keysPressed() {
    return state().pressedInOrder;
}

const List<Key>& Input::keysReleased() {
    return state().releasedInOrder;
}

bool Input::isAnythingHeld() {
    return onAnyButton(&ButtonState::held);
}

bool Input::wasAnythingPressed() {
    return onAnyButton(&ButtonState::wasPressed);
}

double Input::secondsStill() {
    // Counts real seconds from the last noteActivity that found something going on.
    return Time::preciseReal() - state().stillSince;
}

void InputDetail::noteActivity() {
    const auto tilted = [](const PadState& pad) {
        // Relies on the order of PadAxis: the sticks first, then the triggers, with RightTrigger
        // last. Tilts within the dead zone do not count, or a stick that rests slightly off centre
        // would look like constant use.
        for (int axis = 0; axis <= static_cast<int>(PadAxis::RightTrigger); ++axis) {
            const float deadZone = axis >= static_cast<int>(PadAxis::LeftTrigger) ? triggerDeadZone : stickDeadZone;
            if (std::abs(pad.axes[static_cast<std::size_t>(axis)]) > deadZone) return true;
        }
        return false;
    };
    const InputState& now = state();
    // A key that is merely held counts as well, so the time still starts anew with each call until
    // it is let go.
    if (Input::isAnythingHeld() || !now.touches.empty() || now.mouseDelta != Vec2::zero ||
        now.mouseScroll != Vec2::zero || std::ranges::any_of(now.pads, tilted))
        state().stillSince = Time::preciseReal();
}

const std::string& Input::typedText() {
    return state().typed;
}

Vec2 Input::mousePosition() {
    // A locked cursor is reported at the centre of the view: at 1920 by 1080 that is (960, 540).
    if (isCursorLocked()) return Vec2(static_cast<float>(options().width), static_cast<float>(options().height)) / 2;
    return state().mousePosition;
}

Vec2 Input::mouseDelta() {
    return state().mouseDelta;
}

Vec2 Input::mouseDeltaSincePress() {
    // If the mouse moved 10 in this frame, 4 of them before the press, this is 6.
    return state().mouseDelta - state().motionBeforePress;
}

Vec2 Input::mouseScroll() {
    return state().mouseScroll;
}

bool Input::isCursorLocked() {
    // A mouse that stands for a finger has to stay free, or nothing could be touched.
    return state().cursorMode == CursorMode::Locked && !isTouchDevice();
}

void Input::setCursorLocked(bool locked) {
    setCursorMode(locked ? CursorMode::Locked : CursorMode::Free);
}

CursorMode Input::cursorMode() {
    return state().cursorMode;
}

void Input::setCursorMode(CursorMode mode) {
    // Only a change to Locked counts; asking again while locked must not alter the motion a second
    // time.
    const bool lockTaken = mode == CursorMode::Locked && state().cursorMode != CursorMode::Locked;
    // This frame's own motion is read from its last mouse button's press on, as the cursor's way to the button that
    // locks it is none of the look; what moved after the press in the frames before turns now as well.
    if (lockTaken) {
        // With 10 moved in this frame, 4 of them before the press, 6 remain. If the frames between
        // the press and this one brought another 3 and the press is recent enough, the view turns
        // by 9.
        state().mouseDelta = Input::mouseDeltaSincePress();
        // Without this, mouseDeltaSincePress would take the same 4 off again and answer 2.
        state().motionBeforePress = {};
    }
    if (lockTaken && Time::preciseReal() - state().lastPressTime <= lockFollowsPressWithin) {
        state().mouseDelta += state().earlierMotionSincePress;
        // Uses the press up, so that unlocking and locking again does not add its motion twice.
        state().lastPressTime = -infinity;
    }
    if (mode == CursorMode::Locked) state().motionSincePress = state().earlierMotionSincePress = {};
    state().cursorMode = mode;
}

bool Input::isCursorVisible() {
    // On a touch device the cursor shows whatever the mode, in line with isCursorLocked, which is
    // false there.
    return isTouchDevice() || (state().cursorVisible && state().cursorMode != CursorMode::Locked);
}

std::optional<Vec2> Input::takeCursorWarp() {
    // Hands a warp out once; the next call gets nothing until another is set.
    return std::exchange(state().cursorWarp, std::nullopt);
}

void Input::setCursorVisible(bool visible) {
    state().cursorVisible = visible;
}

const List<Touch>& Input::touches() {
    return state().touches;
}

bool Input::isTouchDevice() {
    return options().touch;
}

Vec3 Input::acceleration() {
    return state().acceleration;
}

List<std::string> Input::padNames() {
    List<std::string> names;
    // Only empty names at the end are dropped. Those in between stay, so that the name at index i
    // is still that of pad i + 1.
    for (const PadState& pad : state().pads) names.add(pad.name);
    while (!names.empty() && names.back().empty()) names.pop_back();
    return names;
}

bool Input::isHeld(PadButton button, int pad) {
    return onPad(pad, button, &ButtonState::held);
}

bool Input::wasPressed(PadButton button, int pad) {
    return onPad(pad, button, &ButtonState::wasPressed);
}

bool Input::wasReleased(PadButton button, int pad) {
    return onPad(pad, button, &ButtonState::wasReleased);
}

namespace {

constexpr std::string_view buttonNameStart = "joystick ";
constexpr std::string_view buttonNameMiddle = "button ";
// Relies on Right being the last of PadButton.
constexpr int padButtonCount = static_cast<int>(PadButton::Right) + 1;

struct NamedButton {
    PadButton button;
    int pad = Input::anyPad;
};

/// Reads "joystick [N ]button K".
std::optional<NamedButton> buttonNamed(std::string_view name) {
    // "joystick 2 button 3" loses its start, gives pad 2 up to the blank, and then button 3.
    // "joystick button 0" has no number there and keeps anyPad.
    if (!name.starts_with(buttonNameStart)) return std::nullopt;
    name.remove_prefix(buttonNameStart.size());
    NamedButton named{PadButton::A};
    if (!name.starts_with(buttonNameMiddle)) {
        const std::size_t blank = name.find(' ');
        const std::optional<int> pad = parseInt(name.substr(0, blank));
        // The missing blank has to be ruled out before blank + 1 is used below, where npos would
        // wrap around to 0.
        if (blank == name.npos || !pad || *pad < 1 || *pad > Input::maxPads) return std::nullopt;
        named.pad = *pad;
        name.remove_prefix(blank + 1);
    }
    if (!name.starts_with(buttonNameMiddle)) return std::nullopt;
    const std::optional<int> button = parseInt(name.substr(buttonNameMiddle.size()));
    if (!button || *button < 0 || *button >= padButtonCount) return std::nullopt;
    named.button = static_cast<PadButton>(*button);
    return named;
}

template <class Test>
bool onNamedButton(std::string_view name, Test test) {
    const std::optional<NamedButton> named = buttonNamed(name);
    // A name that cannot be read answers false, just like a button that is up.
    return named && test(named->button, named->pad);
}

}  // namespace

bool Input::isHeld(std::string_view button) {
    return onNamedButton(button, [](PadButton which, int pad) { return isHeld(which, pad); });
}

bool Input::wasPressed(std::string_view button) {
    return onNamedButton(button, [](PadButton which, int pad) { return wasPressed(which, pad); });
}

bool Input::wasReleased(std::string_view button) {
    return onNamedButton(button, [](PadButton which, int pad) { return wasReleased(which, pad); });
}

float Input::padAxis(PadAxis axis, int pad) {
    // Of several pads, the one tilted furthest either way wins, sign included: -0.5 beats 0.3.
    float furthest = 0;
    for (const PadState& candidate : padsMeantBy(pad)) {
        const float value = candidate.axes.at(static_cast<std::size_t>(axis));
        if (std::abs(value) > std::abs(furthest)) furthest = value;
    }
    const float deadZone = axis >= PadAxis::LeftTrigger ? triggerDeadZone : stickDeadZone;
    if (std::abs(furthest) <= deadZone) return 0;
    // Stretches what lies beyond the dead zone to the full range, so the value grows from 0
    // without a jump and still reaches 1. A stick at -0.5 gives (0.5 - 0.19) / 0.81, about 0.38,
    // and so -0.38.
    return std::copysign((std::abs(furthest) - deadZone) / (1 - deadZone), furthest);
}

}  // namespace engine
