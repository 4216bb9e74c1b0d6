/*
 * Draws the wheel from the steering controller's state. onStart saves its colour, which onUpdate
 * restores or clears; an active wheel is then moved to the start position and turned by the axis.
 */
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Touchscreen/TouchscreenSteerAnimator.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/Widget.h"
#include "fundamentals/Core/Fundamentals/Standards/AvatarInputStandard/VirtualInputComponent.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Touchscreen/TouchscreenSteerController.h"

using namespace engine;

namespace Fundamentals {

void TouchscreenSteerAnimator::onStart() {
    steerColor = Steer->color;
    canvas = Canvas::of(*this);
    steerRect = Widget::of(*Steer->transform().parent());
}

void TouchscreenSteerAnimator::onUpdate() {
    const bool active = Controller->IsActive();
    Steer->color = active ? steerColor : Color::clear;
    if (!active) return;

    Widget::of(*Steer).setOffset(steerRect->screenToLocal(Controller->StartPosition()));
    const Vec3 angles = Steer->transform().localEulerAngles();
    // Only z is replaced, so a tilt about x or y stays. An axis of -0.5 with the default angle
    // gives -22.5 degrees.
    Steer->transform().setLocalEulerAngles({angles.x, angles.y, Controller->VirtualInput->Axis * SteerAngle});
}

}  // namespace Fundamentals
