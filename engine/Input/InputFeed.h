#pragma once

#include <cstdint>
#include <string>

#include "engine/Core/Vec2.h"
#include "engine/Core/Vec3.h"
#include "engine/Input/Key.h"

/// The one door for input: the window, tests and play scripts all come through it. Events take effect in order at the
/// start of the next frame. A button or a finger comes or goes at most once in a frame: a release that follows its
/// press at once waits for the frame after, so that even the shortest tap is seen as held. Points are pixels from the
/// lower left.
namespace engine::InputFeed {

/// Also for mouse buttons. Pressing what is already held does nothing.
void press(Key key);
void release(Key key);
/// `press` and `release`.
void tap(Key key);
void type(std::string text);

/// The mouse is now at `position`, and moved by the difference.
void moveMouseTo(Vec2 position);
/// The mouse moved by `delta`; the cursor follows unless it is locked.
void moveMouseBy(Vec2 delta);
/// The program puts the cursor at `position`: the system's cursor jumps there too, and no motion of the mouse is
/// counted. Nothing happens on a touch device, where the mouse is a finger.
void warpMouseTo(Vec2 position);
/// The mouse turned up at `position`, as when the pointer comes into the window: nothing moved, so no motion is
/// counted. On a touch device a finger that is down follows it as usual.
void placeMouseAt(Vec2 position);
void scroll(Vec2 notches);

/// `id` is any number that tells the caller's fingers apart. Negative ones are the engine's own.
void touchDown(std::int64_t id, Vec2 position);
void touchMove(std::int64_t id, Vec2 position);
void touchUp(std::int64_t id);
void touchCancel(std::int64_t id);
void setAcceleration(Vec3 acceleration);

/// `pad` is from 1 to `Input::maxPads`; any other throws. Using a pad that is not connected connects it.
void connectPad(int pad, std::string name);
void disconnectPad(int pad);
void press(PadButton button, int pad = 1);
void release(PadButton button, int pad = 1);
void movePadAxis(PadAxis axis, float value, int pad = 1);

/// Lets go of every key and button and cancels every touch: for when the window loses the focus.
void releaseAll();

}  // namespace engine::InputFeed
