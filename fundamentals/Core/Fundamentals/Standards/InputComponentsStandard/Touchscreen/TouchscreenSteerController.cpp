/*
 * Makes an axis from one finger's sideways slide since it landed; it returns to zero when the area
 * finds no finger.
 */
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Touchscreen/TouchscreenSteerController.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Widget.h"

using namespace engine;

namespace Fundamentals {

void TouchscreenSteerController::onCreate() {
    rectTransform = Widget::of(*this);
}

void TouchscreenSteerController::Process() {
    const auto contact = area.find(rectTransform->anchorMin(), rectTransform->anchorMax());
    if (!contact) {
        VirtualInput->Axis = 0;
        return;
    }

    if (contact->began) startPosition = contact->position;
    const float slide = contact->position.x - startPosition.x;
    // At the default sensitivity 50 pixels give 0.5, and 150 are held at 1.
    VirtualInput->Axis = std::clamp(Sensitivity * (Invert ? -slide : slide), -1.0f, 1.0f);
}

}  // namespace Fundamentals
