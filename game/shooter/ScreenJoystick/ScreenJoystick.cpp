/*
 * Turns a touch into a direction and a set of flags. The pointer methods store the offset from the
 * press point, and a routine that wakes each frame reads it, so a finger held still goes on
 * sending its direction. The release stops that routine, and the next press or enabling starts it
 * again.
 */
#include "game/shooter/ScreenJoystick/ScreenJoystick.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace ScreenJoystick_Pelvar {

namespace {

/// Raises `changed` only for a change.
void setFlag(bool& flag, bool value, const CallbackList<bool>& changed) {
    if (flag == value) return;

    // Stored before the call, so that a listener that asks the stick sees the new value.
    flag = value;
    changed(value);
}

}  // namespace

void ScreenJoystick::OnPointerDown(const PointerEvent& event) {
    startPos = endPos = event.position;
    PosD = {};
    beginFollowing();
    OnPointerDownEvent(event);
    OnDragHandlerEvent(event);
}

void ScreenJoystick::OnDrag(const PointerEvent& event) {
    endPos = event.position;
    PosD = endPos - startPos;
    isRun = PosD.length() > SENS_RUN;
    OnRunEvent(isRun);
    normDelta = PosD.normalized();
    dragNormDelta = event.delta.normalized();
    OnDragDeltaEvent(event.delta);
    OnDragHandlerEvent(event);

    // An offset of (80, 60) has the direction (0.8, 0.6) and raises only the x flag; an exact
    // diagonal, about 0.71 each way, raises none.
    if (std::abs(normDelta.x) > SENS_X_ROTATE) setFlag(isXrotate, true, OnXRotateEvent);
    if (normDelta.y > SENS_X_ROTATE) setFlag(isUpRotate, true, OnUpRotateEvent);
    if (normDelta.y < -SENS_X_ROTATE) setFlag(isDownRotate, true, OnDownRotateEvent);
}

void ScreenJoystick::OnPointerUp(const PointerEvent& event) {
    endPos = event.position;
    following.stop();
    setFlag(isMoving, false, OnMovingEvent);
    OnPointerUpEvent(event);
    setFlag(isXrotate, false, OnXRotateEvent);
    setFlag(isUpRotate, false, OnUpRotateEvent);
    setFlag(isDownRotate, false, OnDownRotateEvent);
    // Cleared after the release listeners, which can still read the last direction, and before the
    // drag handlers, which read zero.
    normDelta = {};
    OnDragHandlerEvent(event);
}

void ScreenJoystick::OnPointerUp() {
    isMoving = false;
    following.stop();
    PosD = normDelta = {};
    OnMovingEvent(false);
}

void ScreenJoystick::beginFollowing() {
    if (!following.isRunning()) following = start(follow());
}

Routine ScreenJoystick::follow() {
    while (true) {
        setFlag(isMoving, PosD.length() > SENS_CENTER, OnMovingEvent);
        if (isMoving) OnDragEvent(normDelta);
        co_await nextFrame();
    }
}

}  // namespace ScreenJoystick_Pelvar
