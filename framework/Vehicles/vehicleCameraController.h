#pragma once

#include <string>

#include "framework/Camera/externalShakeInfo.h"
#include "framework/Player/cameraControllerManager.h"

namespace Velmora {

/// The camera rig of a vehicle, seen by the driver's controller as its camera.
class vehicleCameraController : public cameraControllerManager {
public:
    /// The shakes of one kind of hit, for each view.
    struct shakeSettingsInfo {
        bool useDamageShake = false;  ///< Editor only.
        bool sameValueBothViews = false;  ///< Editor only.
        bool useDamageShakeInThirdPerson = false;
        externalShakeInfo thirdPersonDamageShake;
        bool useDamageShakeInFirstPerson = false;
        externalShakeInfo firstPersonDamageShake;
    };

    bool cameraPaused = false;  ///< Held still, as while the control-mode menu is open in the vehicle.

    /// Starts (true) or ends (false) the boost effect: the camera pulls away and plays the named shake.
    void usingBoost(bool state, const std::string& shakeName, bool useBoostCameraShake, bool moveCameraAwayOnBoost);
};

}  // namespace Velmora
