/*
 * Swaps the main camera's culling mask between two layer sets, running the matching callbacks
 * first if events are on; a repeated state or a disabled scanner changes nothing.
 */
#include "framework/Others/ScannerSystem/simpleScannerSystem.h"

#include "engine/Rendering/Camera.h"

namespace Velmora {

using namespace engine;

void simpleScannerSystem::enableOrDisableCamera(bool state) {
    if (!simpleScannerCameraEnabled || state == cameraActive) return;
    cameraActive = state;
    if (useEventsOnCameraStateChange) {
        if (cameraActive)
            eventOnCameraActive();
        else
            eventOnCameraDeactivate();
    }
    mainCamera->cullingMask = cameraActive ? scannerLayerMask : regularLayerMask;
}

}  // namespace Velmora
