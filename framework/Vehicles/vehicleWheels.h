#pragma once

#include <optional>

#include "engine/Physics/WheelCollider.h"
#include "engine/Rendering/ParticleSystem.h"
#include "framework/Framework.h"
#include "framework/Vehicles/skidsManager.h"

namespace Velmora {

struct wheeledVehicleParts;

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

/// The skid loop's volume for this step, set on `source` and returned: loud while the powered wheel slips sideways
/// or either wheel spins at speed, fading while the grip holds and fast in the air.
float updateSkidSound(engine::AudioSource& source, const std::optional<engine::WheelContact>& powered,
                      const std::optional<engine::WheelContact>& steered, bool anyOnGround, float bodySpeed, float dt);
/// The engine loop follows the throttle in volume and the engine speed in pitch.
void updateEngineSound(engine::AudioSource& source, float throttle, float currentRPM, float minRPM, float maxRPM,
                       float dt);
/// Plays or stops each exhaust of the two sets.
void showExhausts(const wheeledVehicleParts& parts, bool normal, bool heavy);
void stopExhausts(const wheeledVehicleParts& parts);
/// The particle systems below the parts' boost holder, switched off until the first boost.
List<Ref<engine::ParticleSystem>> findBoostingParticles(const wheeledVehicleParts& parts);

/// Reads each wheel's slip, lays a skid mark where a wheel slips on the ground at speed, joining its strip, and plays
/// the wheel's particles while it slips. Returns how many wheels are off the ground.
template <class WheelRecord>
int leaveSkidMarks(List<WheelRecord>& wheels, const Ref<skidsManager>& skidMarksManager, Vec3 velocity, float dt) {
    int wheelsInAir = 0;
    for (WheelRecord& wheel : wheels) {
        const std::optional<engine::WheelContact>& contact = wheel.wheelCollider->contact();
        if (!contact) ++wheelsInAir;
        wheel.wheelSlipAmountSideways = contact ? std::abs(contact->sidewaysSlip) : 0;
        wheel.wheelSlipAmountForward = contact ? std::abs(contact->forwardSlip) : 0;
        const bool slipping = wheel.wheelSlipAmountSideways > 0.25f || wheel.wheelSlipAmountForward > 0.5f;
        if (contact && slipping && velocity.length() > 1 && skidMarksManager) {
            const float intensity = wheel.wheelSlipAmountForward / 2.5f + wheel.wheelSlipAmountSideways * 0.5f;
            wheel.lastSkidmark = skidMarksManager->AddSkidMark(contact->point + velocity * 2 * dt, contact->normal,
                                                               intensity, wheel.lastSkidmark);
        } else {
            wheel.lastSkidmark = -1;
        }
        if (wheel.hasParticles) playWhile(*wheel.wheelParticleSystem, slipping);
    }
    return wheelsInAir;
}

}  // namespace vehicleWheels
}  // namespace Velmora
