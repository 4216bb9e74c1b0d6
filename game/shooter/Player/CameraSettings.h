#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Angles are degrees; a positive pitch looks down.
struct PlayerCameraSettings {
    LayerMask wallLayers = LayerMask::of(0);  ///< What the camera stays in front of.
    float normalFieldOfView = 60;
    /// The field of view with the camera pulled all the way in by the walls behind the player, widening from
    /// `normalFieldOfView` as it comes in: backed into a corner or against a sofa, his hips stay in the picture below
    /// the camera that looks over his head.
    float pulledInFieldOfView = 90;
    float standMinAngle = -30;
    float standMaxAngle = 70;
    float crouchMinAngle = -30;
    float crouchMaxAngle = 55;
    Vec3 crouchPivotPositionOffset{0, -0.4f, 0};

    /// Brings authored values into their ranges.
    void validate();
};

struct VehicleCameraSettings {
    float fieldOfView = 60;
    float distanceToVehicle = 8;
    float normalVehiclePitch = 15;  ///< This and the next two are not consulted.
    Vec2 vehiclePitchMinMax{-15, 45};
    float minTouchTime = 1.5f;
    LayerMask wallLayers = LayerMask::of(0);

    /// Brings authored values into their ranges.
    void validate();
};

}  // namespace Brackwater
