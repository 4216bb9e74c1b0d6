/*
 * Makes a direction from one finger's movement in a single step. No start position is kept, so a
 * finger at rest gives zero.
 */
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Touchscreen/TouchscreenTrackpadController.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Widget.h"

using namespace engine;

namespace Fundamentals {

void TouchscreenTrackpadController::onCreate() {
    rectTransform = Widget::of(*this);
}

void TouchscreenTrackpadController::Process() {
    const auto contact = area.find(rectTransform->anchorMin(), rectTransform->anchorMax());
    if (!contact) {
        // Without this the last movement would stay in the virtual input after the finger lifts.
        VirtualInput->Direction = {};
        return;
    }

    const Vec2 moved = contact->movement;
    VirtualInput->Direction = {HorizontalSensitivity * (HorizontalInvert ? -moved.x : moved.x),
                               VerticalSensitivity * (VerticalInvert ? -moved.y : moved.y)};
}

}  // namespace Fundamentals
