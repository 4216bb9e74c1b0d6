/*
 * Clamps authored camera angles and distances in place, through helpers that take the fields by
 * reference.
 */
#include "game/shooter/Player/CameraSettings.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

namespace {

void limitFieldOfView(float& degrees) {
    // Stays short of 180 degrees, where the tangent of half the angle, used in `wallClearance`,
    // has no finite value.
    degrees = clamp(degrees, 1, 179);
}

void limitPitchRange(float& lowest, float& highest) {
    // The upper limit is settled first because it then caps the lower: a range of 80 to 60 becomes
    // 60 to 60.
    highest = clamp(highest, -90, 90);
    lowest = clamp(lowest, -90, highest);
}

}  // namespace

void PlayerCameraSettings::validate() {
    limitFieldOfView(normalFieldOfView);
    limitFieldOfView(pulledInFieldOfView);
    limitPitchRange(standMinAngle, standMaxAngle);
    limitPitchRange(crouchMinAngle, crouchMaxAngle);
}

void VehicleCameraSettings::validate() {
    limitFieldOfView(fieldOfView);
    distanceToVehicle = std::max(distanceToVehicle, 0.0f);
    normalVehiclePitch = clamp(normalVehiclePitch, -90, 90);
    limitPitchRange(vehiclePitchMinMax.x, vehiclePitchMinMax.y);
}

}  // namespace Brackwater
