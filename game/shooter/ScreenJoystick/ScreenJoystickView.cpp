/*
 * Moves the two circles of a stick and fades its pictures. A press sets the centre that later
 * drags are measured from, and the stick's moving event chooses between fading in and springing
 * back while fading out. The pointer places the knob during a touch, and a routine does so
 * afterwards.
 */
#include "game/shooter/ScreenJoystick/ScreenJoystickView.h"

#include "engine/Scene/Scene.h"
#include "game/shooter/ScreenJoystick/ScreenJoystick.h"
#include "game/shooter/ScreenJoystick/TransporentShow.h"

using namespace engine;

namespace ScreenJoystick_Pelvar {

void ScreenJoystickView::onEnable() {
    screenJoystick->OnMovingEvent.subscribe(this, &ScreenJoystickView::OnMovingScreenJoystick);
    transporentShow->Disable();
}

void ScreenJoystickView::onDisable() {
    if (screenJoystick) screenJoystick->OnMovingEvent.unsubscribe(this);
    returning.stop();
}

void ScreenJoystickView::OnPointerDown(const PointerEvent& event) {
    returning.stop();
    startPositionBigCircle = event.position;
    BigCircle->setPosition({event.position.x, event.position.y, 0});
    SetPositionControlCircle(event.position);
}

void ScreenJoystickView::OnDrag(const PointerEvent& event) {
    SetPositionControlCircle(event.position);
}

void ScreenJoystickView::SetPositionControlCircle(Vec2 position) {
    // With a radius of 100, a finger 250 pixels to the right leaves the knob 100 pixels to the
    // right; at 60 it sits right under the finger.
    const Vec2 knob =
        startPositionBigCircle + (position - startPositionBigCircle).clampedLength(radiusClampControlCircle);
    ControlCircle->setPosition({knob.x, knob.y, 0});
}

void ScreenJoystickView::OnMovingScreenJoystick(bool moving) {
    // A spring-back that is still under way would pull the knob from the new finger, and swallow its release.
    returning.stop();
    if (moving) {
        transporentShow->Enable();
    } else if (object().isActiveInHierarchy()) {
        returning = start(MoveReturnControlCircle());
        transporentShow->Disable();
    }
}

Routine ScreenJoystickView::MoveReturnControlCircle() {
    timeMoveCircle = 0;
    // The sum grows by frame time multiplied by speed, not in seconds: at a speed of 2.5 and a
    // limit of 1 the return lasts about 0.4 seconds. Each step covers a share of what is left, so
    // the knob slows as it nears the base.
    while (timeMoveCircle <= timeOut && !isBlock) {
        speedMoveCircleDeltaTime = Time::delta() * speedMoveReturnCircle;
        timeMoveCircle += speedMoveCircleDeltaTime;
        ControlCircle->setPosition(lerp(ControlCircle->position(), BigCircle->position(), speedMoveCircleDeltaTime));
        co_await nextFrame();
    }
}

}  // namespace ScreenJoystick_Pelvar
