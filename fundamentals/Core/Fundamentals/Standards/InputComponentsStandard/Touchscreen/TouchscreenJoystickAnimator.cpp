/*
 * Draws the stick from its controller's state. onStart saves both pictures' colours, and onUpdate
 * switches between those and clear; only an active stick is moved.
 */
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Touchscreen/TouchscreenJoystickAnimator.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/Widget.h"
#include "fundamentals/Core/Fundamentals/Standards/AvatarInputStandard/VirtualInputComponent.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Touchscreen/TouchscreenJoystickController.h"

using namespace engine;

namespace Fundamentals {

// The colours are read here because onUpdate overwrites them with clear while the stick is idle.
void TouchscreenJoystickAnimator::onStart() {
    baseColor = Base->color;
    buttonColor = Button->color;
    joystickRect = Widget::of(*Base->transform().parent());
    canvas = Canvas::of(*this);
}

void TouchscreenJoystickAnimator::onUpdate() {
    const bool active = Controller->IsActive();
    Base->color = active ? baseColor : Color::clear;
    Button->color = active ? buttonColor : Color::clear;
    if (!active) return;

    // The widgets map screen pixels through the canvas and its camera themselves.
    Widget::of(*Base).setOffset(joystickRect->screenToLocal(Controller->StartPosition()));
    // With a base 200 wide, a direction of (0.5, 0) puts the knob 100 to the right.
    Widget::of(*Button).setOffset(Controller->VirtualInput->Direction * Widget::of(*Base).size().x);
}

}  // namespace Fundamentals
