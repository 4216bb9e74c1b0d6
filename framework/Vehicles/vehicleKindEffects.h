#pragma once

#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
struct Collision;
}  // namespace engine

// Sounds and effects that every flying and hovering kind handles alike.
namespace Velmora {

class vehicleController;

/// Gives the element its clip when there is one, and its source when there is one.
void setUpAudioElement(Audio::AudioElement& element, const Shared<engine::AudioClip>& clip,
                       const Ref<engine::AudioSource>& source);
/// One element for each crash clip, all on `source`.
List<Audio::AudioElement> makeCrashAudioElements(const List<Shared<engine::AudioClip>>& clips,
                                                 const Ref<engine::AudioSource>& source);
/// A crash harder than `collisionForceLimit` (metres a second) plays one of the crash sounds, drawn at random.
/// Bumping into the player makes no sound.
void playCrashSound(vehicleController& vehicle, List<Audio::AudioElement>& crashAudioElements,
                    const engine::Collision& collision, int collisionForceLimit);
/// While boosting each system plays and loops, waking its object; afterwards each stops looping.
void showBoostingParticles(const List<Ref<engine::ParticleSystem>>& boostingParticles, bool boosting);
/// Plays the system, waking its object, when it is not playing.
void startLoopingParticles(engine::ParticleSystem& particles);

/// The turbo button of the kinds that boost on their own terms: pressed, the boost and the camera's boost effect
/// start (with `checkCanUseBoost`, only where the settings allow boost); released, both end.
void holdOrReleaseVehicleTurbo(vehicleController& vehicle, bool holdingButton, bool checkCanUseBoost);
/// The two handlebars of a flyer or hovercraft follow the throttle and steering through a mixing table.
struct vehicleHandlebarInputs {
    float steerInput = 0;
    float forwardInput = 0;
    float leftInput = 0;
    float rightInput = 0;
};
void moveVehicleHandlebars(vehicleHandlebarInputs& inputs, float horizontalAxis, float motorInput,
                           float steerAngleLimit, const Ref<Transform>& leftHandLebar,
                           const Ref<Transform>& rightHandLebar, float frameTime);
/// Plays or stops each system.
void setParticlesPlaying(const List<Ref<engine::ParticleSystem>>& particles, bool playing);

/// The sounds' nearest distance at full volume, metres, whatever the kind.
inline constexpr float vehicleSoundDistance = 5;
inline constexpr float engineStartVolume = 0.7f;

}  // namespace Velmora
