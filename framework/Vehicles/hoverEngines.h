#pragma once

#include <optional>
#include <string>

#include "engine/Core/Curve.h"
#include "engine/Physics/RayHit.h"
#include "framework/Framework.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

// The ray-cast engines that the hoverboard and the hovercraft float and push on, written once. The two kinds differ
// only in their tuning: the hovercraft's engines are far stronger (4000 and 150 of force and damping by default,
// against the board's 300 and 10) and carry a turbine each.
namespace Velmora {

/// One engine under a hovering vehicle. A hover engine pushes the vehicle up like a damped spring that stiffens as
/// the ground comes closer; a main engine pushes it forward instead.
struct hoverEngineSettings {
    std::string Name;
    Ref<Transform> engineTransform;
    Ref<engine::ParticleSystem> dustParticles;  ///< Optional: dust blown up from the ground below.
    float maxEmission = 100;  ///< Dust particles a second at full power.
    float dustHeight = 0.1f;  ///< Metres above the ground.
    float maxHeight = 2;  ///< Metres of ray; the engine has no power at this height.
    float engineForce = 300;  ///< Newtons at full power.
    float damping = 10;  ///< Against the speed along the engine's push, with its square.
    float Exponent = 2;  ///< Shapes the rise of the power as the ground comes closer.
    float maxEngineAngle = 15;  ///< Degrees by which the push may turn toward the gravity's up.
    bool mainEngine = false;  ///< A thrust engine instead of a hover engine.
    float minRPM = 100;  ///< Turbine revolutions a minute at no power...
    float maxRPM = 200;  ///< ...and at full power.
    Ref<Transform> turbine;  ///< Optional: spins with the power.

    // Run-time state
    std::optional<engine::RayHit> hit;  ///< The engine's last ray.
    float maxEnginePower = 0;  ///< 0 to 1.
    bool hasTurbine = false;
    bool hasParticles = false;
};

/// How hard and how fast the main engines push. Both kinds author these under their own names.
struct hoverThrustTuning {
    float maxSpeed = 30;  ///< Metres a second; faster, the engines push only against the motion.
    float maxForwardAcceleration = 20;  ///< Metres a second squared.
    float maxReverseAcceleration = 15;
    float maxBrakingDeceleration = 30;  ///< When the input opposes the motion; also scales the automatic braking.
    float autoBrakingDeceleration = 20;  ///< Without throttle; 0 lets the vehicle coast.
    float maxSurfaceAngle = 110;  ///< Degrees of climb above which the push weakens; 90 or more never weakens it.
    float maxSurfaceVerticalReduction = 10;
    float dragCompensation = 0.2f;  ///< The forward part of the velocity damping, given back while pushing.
    float inAirMovementMultiplier = 0;  ///< The push while the engine's ray finds no ground.
};

/// Records which optional parts the engine has.
void findHoverEngineParts(hoverEngineSettings& hoverEngine);
/// The same for every engine of a list. The lists hold each kind's own engine record, which is this one with the
/// kind's defaults.
template <class Engine>
void findHoverEngineParts(List<Engine>& engines) {
    for (hoverEngineSettings& hoverEngine : engines) findHoverEngineParts(hoverEngine);
}
/// The push of a hover engine for the coming step: along its up, turned toward `gravityUp` by at most its angle.
void pushHoverEngine(hoverEngineSettings& hoverEngine, engine::Rigidbody& body, Vec3 gravityUp, LayerMask layer);
/// The push of a main engine for the coming step, shaped by `accelerationCurve` against the forward speed over the top
/// speed. `forward` and `down` are the vehicle's, read once for all its engines.
void pushMainEngine(hoverEngineSettings& mainEngine, engine::Rigidbody& body, Vec3 forward, Vec3 down, Vec3 gravityUp,
                    float motorInput, float boostInput, const hoverThrustTuning& tuning,
                    const engine::Curve& accelerationCurve, LayerMask layer);
/// Damps the velocity along the vehicle's own axes by the factors of `extraRigidbodyForce`, whatever the mass.
void dampHoverVelocity(engine::Rigidbody& body, Vec3 extraRigidbodyForce);
/// Turns the vehicle with the steering input and leans it into the turn, or brakes its turning without input.
void steerHoverVehicle(engine::Rigidbody& body, float horizontalAxis, float steeringTorque, float brakingTorque,
                       float rollOnTurns, float rollOnTurnsTorque);
/// Whether the engine's ray, straight down from it, finds ground; the engine keeps its hit.
bool hoverEngineOnGround(hoverEngineSettings& hoverEngine, LayerMask layer);
/// Whether any engine finds ground; every engine casts, and keeps its hit.
template <class Engine>
bool anyHoverEngineOnGround(List<Engine>& engines, LayerMask layer) {
    bool onGround = false;
    for (hoverEngineSettings& hoverEngine : engines) onGround = hoverEngineOnGround(hoverEngine, layer) || onGround;
    return onGround;
}
/// Spins the engine's turbine and blows its dust for this frame.
void showHoverEngine(hoverEngineSettings& hoverEngine, float frameTime);
/// The same for every engine; answers the largest power of the engines.
template <class Engine>
float showHoverEngines(List<Engine>& engines, float frameTime) {
    float largest = 0;
    for (hoverEngineSettings& hoverEngine : engines) {
        largest = largest > hoverEngine.maxEnginePower ? largest : hoverEngine.maxEnginePower;
        showHoverEngine(hoverEngine, frameTime);
    }
    return largest;
}

/// The engine sound of a vehicle by its power and throttle: the volume and pitch of each setting's range.
struct vehicleEngineSound {
    float audioEngineSpeed = 0.5f;  ///< How much the throttle counts against the power.
    float engineMinVolume = 0.5f;
    float engineMaxVolume = 1;
    float minAudioPitch = 0.4f;
    float maxAudioPitch = 1;
};
/// Sets the source's volume and pitch; answers the power that the sound follows.
float playVehicleEngineSound(Ref<engine::AudioSource> source, float power, float motorInput,
                             const vehicleEngineSound& sound);

}  // namespace Velmora
