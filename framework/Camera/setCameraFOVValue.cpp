/*
 * Changes the camera's field of view and clamps it right after each change. Steps obey the enabled
 * flag, while `setCameraFOV` sets a value even when steps are switched off.
 */
#include "framework/Camera/setCameraFOVValue.h"

#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void setCameraFOVValue::changeFOV(float direction) {
    if (!cameraFOVChangeEnabled) return;
    mainCamera->fieldOfView += changeFOVAmount * direction;
    clampFov();
}

void setCameraFOVValue::setCameraFOV(float value) {
    mainCamera->fieldOfView = value;
    clampFov();
}

void setCameraFOVValue::clampFov() {
    // `std::clamp` requires the minimum, x, to be no greater than the maximum, y.
    mainCamera->fieldOfView = std::clamp(mainCamera->fieldOfView, FOVClampValue.x, FOVClampValue.y);
}

}  // namespace Velmora
