#pragma once

#include "framework/Framework.h"

namespace engine {
class ParticleSystem;
class WheelCollider;
}  // namespace engine

namespace Velmora {

/// What the wheeled kinds (the car and the motorbike) do alike with each wheel.
namespace vehicleWheels {

/// Puts the wheel's model where the tyre meets the ground below the collider, or hanging at full travel without
/// ground. `yScale` is the vehicle's own scale along its up.
void placeWheelModel(const engine::WheelCollider& collider, const Ref<SceneObject>& wheelMesh, LayerMask layer,
                     float yScale);
/// How far the suspension hangs out: 0 pressed in, 1 free (also without ground).
float suspensionTravel(const engine::WheelCollider& collider);
/// Plays the particles while `state` holds and stops them otherwise, without restarting what already plays.
void playWhile(engine::ParticleSystem& particles, bool state);

}  // namespace vehicleWheels
}  // namespace Velmora
