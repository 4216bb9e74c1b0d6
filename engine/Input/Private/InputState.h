#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/Input/Input.h"

// What `InputFeed` writes and `Input` reads.
namespace engine::InputDetail {

struct ButtonState {
    bool held = false;
    bool changed = false;  ///< In this frame.

    bool wasPressed() const { return held && changed; }
    bool wasReleased() const { return !held && changed; }
};

struct PadState {
    std::string name;  ///< Empty while it is not connected.
    std::array<ButtonState, static_cast<int>(PadButton::Right) + 1> buttons;
    std::array<float, static_cast<int>(PadAxis::RightTrigger) + 1> axes{};
};

struct InputState {
    std::array<ButtonState, static_cast<int>(Key::MouseForward) + 1> keys;
    std::array<PadState, Input::maxPads> pads;
    std::string typed;
    List<Key> pressedInOrder;  ///< Keys and mouse buttons that went down in this frame, as they came.
    List<Key> releasedInOrder;  ///< And those that came up.
    Vec2 mousePosition;
    Vec2 mouseDelta;
    Vec2 mouseScroll;
    CursorMode cursorMode = CursorMode::Free;
    bool cursorVisible = true;
    List<Touch> touches;
    List<std::int64_t> touchIds;  ///< What the feed calls each of `touches`.
    Vec3 acceleration;
    Vec2 easedKeys;  ///< The keys' share of "Horizontal" and "Vertical".
    std::optional<Vec2> cursorWarp;  ///< Where the window has yet to put the system's cursor.
    // The key that closes a menu comes a frame or two before the menu hands the cursor back to the view, and what the
    // mouse did after that key still turns the view once the cursor is locked.
    Vec2 motionSincePress;  ///< Of a free cursor, since the last press of a key or button.
    Vec2 earlierMotionSincePress;  ///< The part of it that came before this frame.
    double lastPressTime = -infinity;  ///< Real seconds; unset once a lock has followed it.
    /// The part of this frame's `mouseDelta` that a free cursor made before its last press of a mouse button.
    Vec2 motionBeforePress;
    double stillSince = 0;  ///< Real seconds; see `Input::secondsStill`.
};

InputState& state();
/// Moves `easedKeys` on by one frame.
void easeAxes();
/// Moves `stillSince` on to now when something moved or is held in this frame.
void noteActivity();

}  // namespace engine::InputDetail
