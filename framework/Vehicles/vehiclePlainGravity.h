#pragma once

#include "framework/Framework.h"

namespace Velmora {

class vehicleController;

// A vehicle without its own gravity control falls by the plain gravity of its body. What the hovering and flying
// kinds ask of the gravity control is then asked of the body instead, here, so that every kind does it alike.

/// The up of the plain gravity.
Vec3 plainGravityUp();
/// Without a gravity control nobody hands the vehicle its normal: it takes the plain gravity's up once, at start.
void usePlainGravityNormal(vehicleController& vehicle);
/// Pauses or resumes the gravity force of the gravity control, or else the body's own gravity.
void pauseVehicleGravityForce(vehicleController& vehicle, bool paused);
/// Pauses or resumes the gravity control's extra pull toward the surface. Plain gravity has none.
void pauseVehicleDownForce(vehicleController& vehicle, bool paused);
/// Metres above and below the vehicle's origin, which lies at the bottom of its wheels, within which ground is found.
inline constexpr float groundCheckHeight = 0.5f;
/// Turns the vehicle so that its up is the surface's normal, its forward kept as near as it goes.
void turnVehicleToSurface(Transform& vehicle, Vec3 normal);
/// The gravity control's word, or else whether there is ground right under the vehicle's origin.
bool isVehicleOnGround(const vehicleController& vehicle, LayerMask layer);

}  // namespace Velmora
