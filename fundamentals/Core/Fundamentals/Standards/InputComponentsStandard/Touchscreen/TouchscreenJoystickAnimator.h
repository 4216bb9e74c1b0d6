#pragma once

#include "engine/Scene/Component.h"

namespace engine {
class Canvas;
class Picture;
class Widget;
}  // namespace engine

namespace Fundamentals {

class TouchscreenJoystickController;

/// Shows the stick of a touchscreen joystick while a finger is on it: the base where the finger landed, the knob
/// pushed out with the stick, a base's width from the middle at full deflection. An idle stick is invisible.
class TouchscreenJoystickAnimator : public engine::Component {
public:
    Ref<engine::Picture> Base;
    Ref<engine::Picture> Button;  ///< The knob, a child of the base.
    Ref<TouchscreenJoystickController> Controller;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Color baseColor;
    Color buttonColor;
    Ref<engine::Widget> joystickRect;  ///< That of the base's parent.
    Ref<engine::Canvas> canvas;
};

}  // namespace Fundamentals
