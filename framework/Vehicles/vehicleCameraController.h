#pragma once

#include <string>

#include "framework/Camera/externalShakeInfo.h"
#include "framework/Player/cameraControllerManager.h"

namespace Velmora {

/// The camera rig of a vehicle, seen by the driver's controller as its camera.
class vehicleCameraController : public cameraControllerManager {
public:
    /// What the vehicle controllers and the hub read of a camera state.
    struct vehicleCameraStateInfo {
        std::string name;
        bool canUnlockCursor = false;  ///< The driver may free the cursor in this state.
        bool useCameraSteer = false;  ///< The vehicle steers toward where the camera looks.
        bool useDeadZoneForCameraSteer = false;
        float deadZoneAngle = 0;  ///< Degrees about the world forward axis within which the look reads as ahead.
        Ref<Transform> cameraTransform;  ///< The camera point of the state.
        bool useRotationInput = false;  ///< The camera input turns the camera in this state.
    };
    /// The shakes of one kind of hit, for each view.
    struct shakeSettingsInfo {
        bool useDamageShake = false;  ///< The hub asks for a shake only with it set.
        bool sameValueBothViews = false;  ///< Editor only.
        bool useDamageShakeInThirdPerson = false;
        externalShakeInfo thirdPersonDamageShake;
        bool useDamageShakeInFirstPerson = false;
        externalShakeInfo firstPersonDamageShake;
    };

    vehicleCameraStateInfo currentState;  ///< A copy of the chosen state.
    shakeSettingsInfo shakeSettings;
    bool cameraPaused = false;  ///< Held still, as while the control-mode menu is open in the vehicle.

    /// The direction the vehicle steers toward when the state uses camera steering.
    Vec3 getLookDirection();
    /// Plays the damage shake of the current view.
    void setDamageCameraShake();
    /// Shakes the camera once with the given shake, as a shot does.
    void setCameraExternalShake(const externalShakeInfo& shake);
    /// Starts (true) or ends (false) the boost effect: the camera pulls away and plays the named shake.
    void usingBoost(bool state, const std::string& shakeName, bool useBoostCameraShake, bool moveCameraAwayOnBoost);
};

}  // namespace Velmora
