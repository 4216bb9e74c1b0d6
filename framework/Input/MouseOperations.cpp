/*
 * Moves and reads the cursor and feeds button events into the engine's own input. The public
 * points count y from the top and the engine's from the bottom, so both directions flip it. Touch
 * devices are turned away before anything is read or sent.
 */
#include "framework/Input/MouseOperations.h"

#include "engine/Core/Options.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputFeed.h"

namespace Velmora {

using namespace engine;

namespace {

bool hasCursor() {
    return !Input::isTouchDevice();
}

bool has(MouseOperations::MouseEventFlags value, MouseOperations::MouseEventFlags flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

}  // namespace

bool MouseOperations::SetCursorPosition(int x, int y) {
    if (!hasCursor()) return false;
    // With a height of 1080, y = 0 becomes 1079 and y = 1079 becomes 0; GetCursorPosition applies
    // the same flip to undo it.
    InputFeed::warpMouseTo({static_cast<float>(x), static_cast<float>(options().height - 1 - y)});
    return true;
}

bool MouseOperations::SetCursorPosition(MousePoint point) {
    return SetCursorPosition(point.X, point.Y);
}

MouseOperations::MousePoint MouseOperations::GetCursorPosition() {
    if (!hasCursor()) return {};
    const Vec2 position = Input::mousePosition();
    return {static_cast<int>(position.x), options().height - 1 - static_cast<int>(position.y)};
}

// Flags may be combined: 6 holds LeftDown and LeftUp and gives a press, then a release. Move and
// Absolute have no effect here.
void MouseOperations::MouseEvent(MouseEventFlags value) {
    if (!hasCursor()) return;
    using enum MouseEventFlags;
    // The engine's door takes the buttons where the cursor is, as the system would.
    if (has(value, LeftDown)) InputFeed::press(Key::MouseLeft);
    if (has(value, LeftUp)) InputFeed::release(Key::MouseLeft);
    if (has(value, RightDown)) InputFeed::press(Key::MouseRight);
    if (has(value, RightUp)) InputFeed::release(Key::MouseRight);
    if (has(value, MiddleDown)) InputFeed::press(Key::MouseMiddle);
    if (has(value, MiddleUp)) InputFeed::release(Key::MouseMiddle);
}

}  // namespace Velmora
