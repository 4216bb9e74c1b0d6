#pragma once

#include <string>

#include "framework/Player/cameraControllerManager.h"

namespace Velmora {

/// The camera rig of a vehicle, seen by the driver's controller as its camera.
class vehicleCameraController : public cameraControllerManager {
public:
    /// Starts (true) or ends (false) the boost effect: the camera pulls away and plays the named shake.
    void usingBoost(bool state, const std::string& shakeName, bool useBoostCameraShake, bool moveCameraAwayOnBoost);
};

}  // namespace Velmora
