#pragma once

#include "game/Game.h"

namespace ScreenJoystick_Pelvar {

class ScreenJoystick;
class TransporentShow;

/// Draws a `ScreenJoystick`, on the same touch area: the base jumps to where the finger lands, and the knob follows the
/// finger and springs back. It needs an overlay canvas.
class ScreenJoystickView : public engine::Component {
public:
    Ref<ScreenJoystick> screenJoystick;
    Ref<TransporentShow> transporentShow;
    Ref<Transform> BigCircle;  ///< The base.
    Ref<Transform> ControlCircle;  ///< The knob.
    float radiusClampControlCircle = 100;  ///< Pixels.
    float speedMoveReturnCircle = 2.5f;
    bool isBlock = false;  ///< The knob does not spring back.
    float timeOut = 1;  ///< The spring-back ends when its steps add up to this.

    void OnPointerDown(const engine::PointerEvent& event);
    void OnDrag(const engine::PointerEvent& event);
    void OnMovingScreenJoystick(bool moving);
    void SetPositionControlCircle(Vec2 position);
    Routine MoveReturnControlCircle();

protected:
    void onEnable() override;
    void onDisable() override;
    void onPointerDown(engine::PointerEvent& event) override { OnPointerDown(event); }
    void onDrag(engine::PointerEvent& event) override { OnDrag(event); }

private:
    RoutineHandle returning;
    Vec2 startPositionBigCircle;
    float timeMoveCircle = 0;
    float speedMoveCircleDeltaTime = 0;
};

}  // namespace ScreenJoystick_Pelvar
