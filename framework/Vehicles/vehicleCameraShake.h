#pragma once

#include <string>

#include "framework/Camera/externalShakeInfo.h"
#include "framework/Framework.h"

namespace Velmora {

/// Shakes the main camera while it sits in a vehicle camera rig: a named state wobbles it while the vehicle boosts,
/// and hits and shots play short outside shakes. It only turns the camera's local rotation, and brings it back to
/// rest when the shake stops. Place it on the vehicle's camera rig and name it there as `shakingManager`.
class vehicleCameraShake : public engine::Component {
public:
    /// One named wobble.
    struct bobStates {
        std::string Name;  ///< Matched exactly.
        Vec3 eulAmount;  ///< Degrees about x, y and z.
        Vec3 eulSpeed;  ///< Radians a second of game time, per axis.
        float eulSmooth = 0;  ///< Fraction a second by which the camera follows the wobble.
        bool stateEnabled = false;
        bool isCurrentState = false;
    };

    List<Shared<bobStates>> bobStatesList;
    bool headBobEnabled = false;  ///< Master switch.
    float ResetSpeed = 0;  ///< Fraction a second of the return to rest.
    std::string externalForceStateName;  ///< The state that outside shakes overwrite and play.

    // Run-time state
    Shared<bobStates> playerBobState;  ///< The playing state; none before the first start.
    std::string currentBobStateName;
    bool shakingActive = false;
    bool externalShake = false;  ///< An outside shake is timing.
    float externalShakeDuration = 0;
    Ref<Transform> mainCamera;
    bool mainCameraAssigned = false;
    bool vehicleActive = false;  ///< A stop may bring the camera back to rest.
    float eulTargetX = 0;
    float eulTargetY = 0;
    float eulTargetZ = 0;
    Vec3 eulTarget;

    /// The transform to shake.
    void getCurrentCameraTransform(Ref<Transform> cameraTransform);
    void startShake(const std::string& name);
    /// Stops shaking and brings the camera back to rest.
    void stopShake();
    /// Plays an outside shake for its duration, written into the `externalForceStateName` state.
    void setExternalShakeState(const externalShakeInfo& shake);
    /// Restarts the outside-shake timer.
    void setExternalShakeDuration();
    void setVehicleActiveState(bool state) { vehicleActive = state; }
    /// One step of the wobble.
    void updateSystem();
    /// Stops the steps without bringing the camera back.
    void stopUpdateCoroutine() { updateCoroutine.stop(); }

private:
    Routine updateRoutine();
    Routine resetCameraRoutine();
    Routine externalShakeTimer();

    RoutineHandle updateCoroutine;
    RoutineHandle resetCoroutine;
    RoutineHandle externalShakeCoroutine;
};

}  // namespace Velmora
