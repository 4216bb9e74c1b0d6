#pragma once

#include "engine/Scene/Component.h"

namespace engine {
class Canvas;
class Picture;
class Widget;
}  // namespace engine

namespace Fundamentals {

class TouchscreenSteerController;

/// Shows a touchscreen steering wheel where the finger landed, turned with the steering, while a finger is on it.
class TouchscreenSteerAnimator : public engine::Component {
public:
    Ref<engine::Picture> Steer;
    float SteerAngle = 45;  ///< Degrees that full steering turns the wheel.
    Ref<TouchscreenSteerController> Controller;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Color steerColor;
    Ref<engine::Canvas> canvas;
    Ref<engine::Widget> steerRect;  ///< That of the wheel's parent.
};

}  // namespace Fundamentals
