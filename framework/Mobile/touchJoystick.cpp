/*
 * Turns one finger, or the mouse on a desktop, into a two-axis value and shows it with a stick and
 * a base. `setHoverState` adopts a touch that began in this frame and keeps its id; `onUpdate`
 * then follows that id through `moveJoystick` until the finger ends or disappears, when the
 * graphics return to their starting offsets and the axes to zero. A finger is followed only while
 * `touching` is set and `currentFingerId` is not negative. Colours fade on their own path,
 * triggered by changes of `touching`.
 */
#include "framework/Mobile/touchJoystick.h"

#include "engine/Input/Input.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/Widget.h"

namespace Velmora {

using namespace engine;

namespace {

/// Shorter than this, an offset has no direction.
constexpr float shortestDirection = 1e-5f;

float signOrZero(float value) {
    return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f;
}

void setActive(const Ref<SceneObject>& object, bool state) {
    if (object && object->active() != state) object->setActive(state);
}

}  // namespace

bool touchJoystick::checkTouchPlatform() {
    return Input::isTouchDevice();
}

Touch touchJoystick::convertMouseIntoFinger() {
    Touch touch;
    touch.finger = mouseFingerId;
    touch.position = Input::mousePosition();
    touch.delta = {};
    touch.tapCount = 0;
    touch.phase = Input::wasPressed(Key::MouseLeft)    ? TouchPhase::Began
                  : Input::wasReleased(Key::MouseLeft) ? TouchPhase::Ended
                                                       : TouchPhase::Moved;
    return touch;
}

List<Touch> touchJoystick::currentTouches(bool touchPlatform) {
    if (touchPlatform) return Input::touches();
    return List<Touch>(Input::touches().size() + 1, convertMouseIntoFinger());
}

Vec2 touchJoystick::getRawAxis() const {
    return {signOrZero(currentAxisValue.x), signOrZero(currentAxisValue.y)};
}

void touchJoystick::onStart() {
    touchPlatform = checkTouchPlatform();
    if (!showJoystick) setSticksState(false, false);
    // Both offsets are read before a touch can move the graphics, since `resetJoystickPosition`
    // puts them back on each release.
    if (stickRectTransform) originalStickPosition = stickRectTransform->offset();
    if (baseRectTransform) originalBasePosition = baseRectTransform->offset();
}

void touchJoystick::setHoverState(bool state) {
    hoveringJoystick = state;
    // Leaving the area does not end a drag, and while one finger holds the stick another cannot
    // take it over.
    if (!state || touching) return;
    for (const Touch& touch : currentTouches(touchPlatform)) {
        if (touch.phase != TouchPhase::Began) continue;
        currentTouchPosition = touch.position;
        currentFingerId = touch.finger;
        fingerTouching(true);
        if (snapsToFinger) {
            placeStick(Vec3(touch.position, 0));
            // With the base under the finger the first offset is zero, so the axes start at rest.
            if (stickBase) stickBase->transform().setPosition(Vec3(touch.position, 0));
        }
        // The pad measures motion from here; otherwise its first value would be the jump from
        // where the previous finger left off.
        if (touchPad) previousPosition = Vec3(touch.position, 0);
    }
}

void touchJoystick::fingerTouching(bool state) {
    touching = state;
    if (!showJoystick)
        setSticksState(false, false);
    else if (hideOnRelease)
        setSticksState(state, state);
    else if (!(stickBase && stickBase->active() && stick && stick->active()))
        setSticksState(true, true);
}

void touchJoystick::setShowJoystickState(bool state) {
    showJoystick = state;
    setSticksState(state, state);
}

void touchJoystick::setSticksState(bool stickBaseState, bool stickState) {
    setActive(stickBase, stickBaseState);
    setActive(stick, stickState);
}

void touchJoystick::onUpdate() {
    setJoystickColors();
    // The id starts at 0, so before the first touch it is the `touching` test in `moveJoystick`
    // that stops the work.
    if (currentFingerId >= 0) moveJoystick();
}

void touchJoystick::moveJoystick() {
    if (!touching) return;
    const List<Touch> touches = currentTouches(touchPlatform);
    const Touch* finger = touches.find([&](const Touch& touch) { return touch.finger == currentFingerId; });
    // A finger missing from the list counts as released, so the stick is not left held when no
    // ended phase is seen.
    if (!finger || finger->phase == TouchPhase::Ended) {
        resetJoystickPosition();
        currentFingerId = -1;
        return;
    }

    globalTouchPosition = Vec3(finger->position, 0);
    differenceVector = globalTouchPosition - basePosition();
    // Beyond the circle only the direction counts. With a drag distance of 50 and a finger 80
    // right and 60 up, the length is 100, the offset becomes (40, 30) and the axes (0.8, 0.6).
    if (differenceVector.length() > dragDistance) {
        differenceVector =
            differenceVector.length() <= shortestDirection ? Vec3() : differenceVector.normalized() * dragDistance;
        placeStick(basePosition() + differenceVector);
    } else {
        placeStick(globalTouchPosition);
    }

    if (!touchPad) {
        currentAxisValue = differenceVector.xy() / dragDistance;
        return;
    }
    // The pad gives the motion since the last frame: 5 pixels right, with a drag distance of 50
    // and an extra value of 2, gives 0.2, and a finger at rest gives 0.
    difference = globalTouchPosition - previousPosition;
    currentAxisValue = difference.xy() / dragDistance * Vec2(touchPadHorizontalExtraValue, touchPadVerticalExtraValue);
    previousPosition = globalTouchPosition;
}

void touchJoystick::resetJoystickPosition() {
    if (stickRectTransform) stickRectTransform->setOffset(originalStickPosition);
    if (baseRectTransform) baseRectTransform->setOffset(originalBasePosition);
    currentAxisValue = {};
    fingerTouching(false);
}

void touchJoystick::setJoystickColors() {
    if (!useChaneColor || !buttonColorVisible) return;
    // A fade starts from the colours shown now, so a release halfway through a press does not
    // jump. `colorsChecked` forces one fade before any touch, which brings the graphics to their
    // regular colours.
    if (touching != touchingPreviously || !colorsChecked) {
        colorsChecked = true;
        touchingPreviously = touching;
        adjustinColors = true;
        if (baseRenderer) currentBaseColor = baseRenderer->color;
        if (stickRenderer) currentStickColor = stickRenderer->color;
    }
    if (!adjustinColors) return;

    const Color baseTarget = touching ? pressedBaseColor : regularBaseColor;
    const Color stickTarget = touching ? pressedStickColor : regularStickColor;
    const float share = clamp01(Time::delta() * changeColorSpeed);
    setColors(lerp(currentBaseColor, baseTarget, share), lerp(currentStickColor, stickTarget, share));
    if (currentBaseColor == baseTarget && currentStickColor == stickTarget) adjustinColors = false;
}

void touchJoystick::setJoystickColorVisibleState(bool state) {
    buttonColorVisible = state;
    // The fade is skipped while hidden, so it cannot bring the alpha back.
    if (baseRenderer) baseRenderer->color = baseRenderer->color.withAlpha(state ? regularBaseColor.a : 0);
    if (stickRenderer) stickRenderer->color = stickRenderer->color.withAlpha(state ? regularStickColor.a : 0);
}

Vec3 touchJoystick::basePosition() const {
    return stickBase ? stickBase->transform().position() : Vec3();
}

void touchJoystick::placeStick(Vec3 position) {
    if (stick) stick->transform().setPosition(position);
}

void touchJoystick::setColors(Color base, Color stickColor) {
    currentBaseColor = base;
    currentStickColor = stickColor;
    if (baseRenderer) baseRenderer->color = base;
    if (stickRenderer) stickRenderer->color = stickColor;
}

}  // namespace Velmora
