#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A lighter scanner: a camera that switches between a regular and a scanner set of layers.
class simpleScannerSystem : public engine::Component {
public:
    bool simpleScannerCameraEnabled = true;
    Ref<engine::Camera> mainCamera;
    LayerMask regularLayerMask;
    LayerMask scannerLayerMask;
    bool cameraActive = false;
    bool useEventsOnCameraStateChange = false;
    CallbackList<> eventOnCameraActive;
    CallbackList<> eventOnCameraDeactivate;

    void enableOrDisableCamera(bool state);
    void toggleCameraEnabledState() { enableOrDisableCamera(!cameraActive); }
};

}  // namespace Velmora
