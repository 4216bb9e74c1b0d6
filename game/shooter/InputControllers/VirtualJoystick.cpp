/*
 * Turns the finger's place over the base into a tilt of length 1 at most and a run flag, and moves
 * the knob to match. `onStart` measures the base once and drags rely on those sizes; a release
 * resets flag, tilt and knob.
 */
#include "game/shooter/InputControllers/VirtualJoystick.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/PointerEvent.h"
#include "engine/Ui/Widget.h"

using namespace engine;

namespace Brackwater {

namespace {
constexpr float knobTravel = 0.25f;  ///< As a part of the base's width.
}

void VirtualJoystick::onStart() {
    if (!_imgBackground->takesPointer)
        Log::error("VirtualJoystick (ImgBackground): UI gameObject raycastTarger value has to be true.");

    _backgroundWidth = Widget::of(*_imgBackground).rect().size().x;
    _backgroundHalfWidth = _backgroundWidth * knobTravel;
    _minBackgroundRunWidth = _backgroundWidth * _RunWidth;
}

void VirtualJoystick::onDrag(PointerEvent& event) {
    if (_backgroundHalfWidth <= 0) return;  // A key that is held while the scene loads presses before `onStart`.

    const Widget& base = Widget::of(*_imgBackground);
    const Vec2 finger = base.screenToLocal(event.position) - base.rect().center();
    _fingerPositionX = finger.x;
    _fingerPostionY = finger.y;
    // Uses the finger itself, not the clamped knob. With a base 200 wide the limits are 50 up and
    // 30 sideways: (10, 60) runs, (40, 60) does not.
    isRun = _fingerPostionY > _backgroundHalfWidth && std::abs(_fingerPositionX) < _minBackgroundRunWidth;

    const Vec2 knob = finger.clampedLength(_backgroundHalfWidth);
    placeKnob(knob);
    tilt = knob / _backgroundHalfWidth;
}

void VirtualJoystick::onPointerUp(PointerEvent&) {
    isRun = false;
    tilt = {};
    placeKnob({});
}

void VirtualJoystick::placeKnob(Vec2 position) {
    Widget::of(*_imgJoystick).setOffset(position);
}

}  // namespace Brackwater
