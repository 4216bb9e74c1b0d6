#pragma once

#include "engine/Input/Key.h"
#include "engine/Ui/PointerEvent.h"

namespace engine {

struct WidgetHit {
    Ref<SceneObject> object;
    Vec3 worldPosition;
    float distance = 0;  ///< From the camera; 0 on an overlay.
};

/// Turns touches and the mouse into pointer hooks, each finger by itself. An event goes to the topmost widget that is
/// hit or else to its nearest ancestor that listens. A press stays with whoever took it until it ends, also when the
/// finger slides off or the widget is hidden. A locked cursor points at nothing.
namespace Pointers {

/// Every widget under a screen pixel, the topmost first.
List<WidgetHit> raycast(Vec2 pixel);
bool isOverWidget(Vec2 pixel);
/// Whether that finger, or the mouse, is over a widget in this frame. This holds in the frame of its release too.
bool isPointerOverWidget(int pointerId = PointerEvent::mouseId);
/// Whether that mouse button went down in this frame without working a widget (the cursor was locked, or a free one
/// was over none that takes presses), or is held while the widget that it went down on went away before it came up.
/// Such a press may still be meant for a bound key.
bool wasPressUnclaimed(Key button);
/// Ends every press of a finger or a mouse button that is under way, without a click or a drop: for a card that comes
/// over the whole screen, so that what lies below it takes nothing more from a press that began there.
void cancelPresses();
/// For a card that ended the presses under way and has gone again: in the next frame each finger that is still down
/// presses what lies where it is now, as a fresh one would, so that a thumb held on the stick through the card walks
/// on, and one on the fire button fires; so does one that came down on the card itself, but not one on its buttons.
void resumeHeld();
/// For a card that comes over the whole screen by itself, unasked, as it comes. It is seen only a frame or two later,
/// so a finger that lands on it before it can have been seen (`KeyBinding::unseenTime`) was meant for what it covers:
/// the card takes nothing from it, and once the card has gone it presses what lies where it landed and goes the way
/// that it went over the card, as a tap or a drag if it was lifted in the meantime; lifted, it counts as held for no
/// longer than the card was unseen, so a thumb that rested on the stick through the card does not walk on for as long.
/// So does one that lands, however late, over a button that works through cards.
void holdOverUnseen(SceneObject& card);

}  // namespace Pointers

}  // namespace engine
