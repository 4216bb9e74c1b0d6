#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/List.h"
#include "engine/Core/Vec2.h"
#include "engine/Core/Vec3.h"
#include "engine/Input/Key.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame. It is listed from the frame in which it `Began` to the one in which it ended.
struct Touch {
    int finger = 0;  ///< The same for as long as the finger is down: the lowest number that was free.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  ///< Pixels from the lower left.
    Vec2 delta;  ///< Since the last frame.
    int tapCount = 1;  ///< 2 for the second of two quick taps on one spot, and so on.

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Where the cursor may go. The numbers are those of settings.
enum class CursorMode {
    Free = 0,
    Locked = 1,  ///< Hidden, in the middle of the picture.
    Confined = 2,  ///< Kept inside the window.
};

/// What the player is doing. It changes only at the start of a frame; events come in through `InputFeed`.
namespace Input {

bool isHeld(Key key);
/// Went down in this frame.
bool wasPressed(Key key);
/// Came up in this frame.
bool wasReleased(Key key);
/// The keys and mouse buttons that went down in this frame, in the order in which they did: several can in one frame.
const List<Key>& keysPressed();
/// Those that came up in this frame, in order.
const List<Key>& keysReleased();
/// A key, a mouse button or a pad button.
bool isAnythingHeld();
bool wasAnythingPressed();
/// Real seconds for which no key, button or finger has been down, the mouse and the wheel have not moved and no pad
/// stick or trigger has left its dead zone; 0 in a frame in which one of them did.
double secondsStill();
/// The UTF-8 text that was typed in this frame.
const std::string& typedText();

/// Pixels from the lower left.
Vec2 mousePosition();
/// Pixels that the mouse moved in this frame, also while the cursor is locked.
Vec2 mouseDelta();
/// `mouseDelta` without what a free cursor did in this frame before a mouse button went down in it: the hand that
/// brings the cursor back to the middle and presses the button to look at the end of its way has not looked.
Vec2 mouseDeltaSincePress();
/// Notches that the wheel turned in this frame; y is positive away from the player.
Vec2 mouseScroll();

/// A locked cursor is hidden and stays in the middle of the picture.
bool isCursorLocked();
/// Locks it, or frees it.
void setCursorLocked(bool locked);
CursorMode cursorMode();
void setCursorMode(CursorMode mode);
bool isCursorVisible();
void setCursorVisible(bool visible);
/// Where the program last put the cursor with `InputFeed::warpMouseTo`, once: for the window, which moves the
/// system's cursor there.
std::optional<Vec2> takeCursorWarp();

/// In the order in which the fingers came down.
const List<Touch>& touches();
/// On a touch device the left mouse button is a finger, and the mouse is nothing else.
bool isTouchDevice();
/// What the accelerometer reads, in multiples of gravity; zero without one.
Vec3 acceleration();

/// Pads are numbered from 1 to this. Where a pad is asked for, `anyPad` stands for all of them together.
inline constexpr int maxPads = 8;
inline constexpr int anyPad = 0;
/// The name of pad 1 first. A pad that was unplugged leaves an empty name while a later one is still there.
List<std::string> padNames();
bool isHeld(PadButton button, int pad = anyPad);
bool wasPressed(PadButton button, int pad = anyPad);
bool wasReleased(PadButton button, int pad = anyPad);
/// 0 inside the dead zone.
float padAxis(PadAxis axis, int pad = anyPad);
/// A pad button by name: "joystick 2 button 0" for button 0 of pad 2, or "joystick button 0" for that of any pad. The
/// number is that of `PadButton`. A name that means no button, the empty one too, is never held.
bool isHeld(std::string_view button);
bool wasPressed(std::string_view button);
bool wasReleased(std::string_view button);

/// An axis by name; an unknown name throws.
/// - "Horizontal", "Vertical": WASD and the arrows, from -1 to 1, easing in and out over 1/3 s. No pad: its sticks
///   have the numbered axes below.
/// - "Mouse X", "Mouse Y": a tenth of `mouseDelta`. "Mouse ScrollWheel": a tenth of the notches.
/// - With the number of a pad appended: "Horizontal X" and "Vertical Y" (left stick), "Mouse X" and "Mouse Y" (right
///   stick), "DPad X", "DPad Y" (negative is up), "Left Trigger " and "Right Trigger ".
float axis(std::string_view name);
/// The same without easing.
float rawAxis(std::string_view name);

}  // namespace Input

}  // namespace engine
