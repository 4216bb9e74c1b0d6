/*
 * Makes a direction from one finger's drag: the area picks the finger, its landing place becomes
 * the start, and later steps measure from there. No finger gives zero.
 */
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Touchscreen/TouchscreenJoystickController.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Widget.h"

using namespace engine;

namespace Fundamentals {

void TouchscreenJoystickController::onCreate() {
    rectTransform = Widget::of(*this);
}

void TouchscreenJoystickController::Process() {
    const auto contact = area.find(rectTransform->anchorMin(), rectTransform->anchorMax());
    if (!contact) {
        VirtualInput->Direction = {};
        return;
    }

    if (contact->began) startPosition = contact->position;
    const Vec2 drag = contact->position - startPosition;
    Vec2 direction(HorizontalSensitivity * (HorizontalInvert ? -drag.x : drag.x),
                   VerticalSensitivity * (VerticalInvert ? -drag.y : drag.y));
    // A drag of (300, 400) at 0.01 gives (3, 4), which is cut to (0.6, 0.8).
    if (direction.lengthSquared() > 1) direction /= direction.length();
    VirtualInput->Direction = direction;
}

}  // namespace Fundamentals
