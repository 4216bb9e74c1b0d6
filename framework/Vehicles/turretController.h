#pragma once

#include "framework/Vehicles/vehicleController.h"

namespace Velmora {

/// A drivable turret: a vehicle that stays where it is while its driver turns the chassis about its vertical axis,
/// with the steering input or by looking around with the vehicle camera. Place it beside the hub; when the driver
/// leaves, the chassis swings back to rest.
class turretController : public vehicleController {
public:
    struct otherVehicleParts {
        Ref<SceneObject> chassis;  ///< The part that turns.
    };
    struct vehicleSettings {
        bool turretCanRotate = false;
        bool rotationLimited = false;
        float rotationSpeed = 0;  ///< Degrees of turn a frame at full steering.
        float smoothRotationSpeed = 5;  ///< How fast the chassis follows.
        Vec2 clampTiltXTurret;  ///< x: the limit toward positive steering (used negated); y: toward the other side.
        Ref<SceneObject> vehicleCamera;  ///< Not read by the turn.
    };

    otherVehicleParts vehicleParts;
    vehicleSettings settings;
    float lookAngle = 0;  ///< Degrees: the turn that the chassis follows.

    void vehicleUpdate() override;
    void changeVehicleState() override;
    /// A destroyed turret only switches itself off.
    void disableVehicle() override;

protected:
    void onCreate() override;
    void onPhysicsStep() override;

private:
    Routine resetTurretRotation();

    RoutineHandle resetRoutine;
};

}  // namespace Velmora
