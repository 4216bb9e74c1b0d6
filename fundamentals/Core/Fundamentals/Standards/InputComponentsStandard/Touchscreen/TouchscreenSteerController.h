#pragma once

#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputComponentController.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Touchscreen/TouchscreenArea.h"

namespace engine {
class Widget;
}

namespace Fundamentals {

/// A steering wheel: how far a finger inside the control's anchors has slid sideways from where it landed, from -1
/// to 1.
class TouchscreenSteerController : public InputComponentController {
public:
    bool Invert = false;
    float Sensitivity = 0.01f;  ///< Per pixel.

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
