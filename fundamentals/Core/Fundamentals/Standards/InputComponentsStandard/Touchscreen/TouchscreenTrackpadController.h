#pragma once

#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputComponentController.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Touchscreen/TouchscreenArea.h"

namespace engine {
class Widget;
}

namespace Fundamentals {

/// A pad for looking about: how far a finger inside the control's anchors moved since the last step, unclamped.
class TouchscreenTrackpadController : public InputComponentController {
public:
    bool HorizontalInvert = false;
    float HorizontalSensitivity = 1;  ///< Per pixel.
    bool VerticalInvert = false;
    float VerticalSensitivity = 1;

    void Process() override;

protected:
    void onCreate() override;

private:
    Ref<engine::Widget> rectTransform;
    TouchscreenArea area;
};

}  // namespace Fundamentals
