#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Steps a camera's field of view up or down, kept within a range; bind its operations to buttons or callbacks.
class setCameraFOVValue : public engine::Component {
public:
    bool cameraFOVChangeEnabled = true;
    Ref<engine::Camera> mainCamera;
    float changeFOVAmount = 0.4f;  ///< Degrees a step.
    Vec2 FOVClampValue;  ///< Degrees, (minimum, maximum).

    void enableOrDisableCameraFOVChange(bool state) { cameraFOVChangeEnabled = state; }
    void increaseFov() { changeFOV(1); }
    void decreaseFOV() { changeFOV(-1); }
    /// One step up (1) or down (-1), while enabled.
    void changeFOV(float direction);
    void setCameraFOV(float value);

private:
    void clampFov();
};

}  // namespace Velmora
