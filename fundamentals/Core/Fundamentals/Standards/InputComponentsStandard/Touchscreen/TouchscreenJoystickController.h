#pragma once

#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputComponentController.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Touchscreen/TouchscreenArea.h"

namespace engine {
class Widget;
}

namespace Fundamentals {

/// A stick that appears where a finger lands inside the control's anchors and points from there to the finger. At the
/// default sensitivity it is fully deflected 100 pixels from where the finger landed.
class TouchscreenJoystickController : public InputComponentController {
public:
    bool HorizontalInvert = false;
    float HorizontalSensitivity = 0.01f;  ///< Per pixel.
    bool VerticalInvert = false;
    float VerticalSensitivity = 0.01f;

    /// Where the finger landed, in pixels from the lower left. It stays when the finger lifts.
    Vec2 StartPosition() const { return startPosition; }

    void Process() override;

protected:
    void onCreate() override;

private:
    Ref<engine::Widget> rectTransform;
    Vec2 startPosition;
    TouchscreenArea area;
};

}  // namespace Fundamentals
