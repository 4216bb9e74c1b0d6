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

/// The sounds' nearest distance at full volume, metres, whatever the kind.
inline constexpr float vehicleSoundDistance = 5;
inline constexpr float engineStartVolume = 0.7f;

}  // namespace Velmora
