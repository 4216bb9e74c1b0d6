#pragma once

#include "engine/Scene/Vocabulary.h"

namespace engine {

enum class PointerButton { Left, Right, Middle };

/// What the pointer hooks get: one finger, one mouse button, or one key that stands in for a finger.
/// Positions are screen pixels from the lower left.
struct PointerEvent {
    static constexpr int mouseId = -1;  ///< The left button; the right is -2 and the middle -3. Bound keys lie below.

    int pointerId = mouseId;  ///< A finger's id is that of its touch.
    PointerButton button = PointerButton::Left;
    Vec2 position;
    Vec2 delta;  ///< Since the previous frame.
    Vec2 pressPosition;
    Vec2 scroll;  ///< Notches of the wheel, positive away from the user.
    int clickCount = 0;  ///< 2 for the second press of a double click.
    bool dragging = false;
    Ref<SceneObject> hovered;  ///< The topmost widget under the pointer.
    Ref<SceneObject> pressed;  ///< Who took the press.
    Ref<SceneObject> dragged;  ///< Who takes the drag.
};

}  // namespace engine
