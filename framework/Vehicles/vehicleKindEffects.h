#pragma once

#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
struct Collision;
}  // namespace engine

// Sounds and effects that the kinds handle alike.
namespace Velmora {

class vehicleController;

/// The engine's start, loop and end and the crash sounds of a kind. The clips are set in content; the elements are
/// made from them at start, each on its source (the end plays on the engine's).
struct vehicleEngineSounds {
    Shared<engine::AudioClip> engineStartClip;
    Audio::AudioElement engineStartAudioElement;
    Shared<engine::AudioClip> engineClip;
    Audio::AudioElement engineAudioElement;
    Shared<engine::AudioClip> engineEndClip;
    Audio::AudioElement engineEndAudioElement;
    List<Shared<engine::AudioClip>> crashClips;
    List<Audio::AudioElement> crashAudioElements;  ///< Made from the clips at creation.
    Ref<engine::AudioSource> engineStartAudio;
    Ref<engine::AudioSource> engineAudio;
    Ref<engine::AudioSource> crashAudio;
};

/// The engine sounds of a kind with a horn.
struct vehicleHornSounds : vehicleEngineSounds {
    Shared<engine::AudioClip> hornClip;
    Audio::AudioElement hornAudioElement;
    Ref<engine::AudioSource> hornAudio;
};

/// The parts of a kind steered by two handlebars, the flyer and the hovercraft.
struct vehicleHandlebarParts : vehicleHornSounds {
    Ref<Transform> rightHandLebar;
    Ref<Transform> leftHandLebar;
    List<Ref<engine::ParticleSystem>> normalExhaust;  ///< Plays while running slower than 20 m/s.
    List<Ref<engine::ParticleSystem>> heavyExhaust;  ///< Plays under throttle faster than 10 m/s.
    List<Ref<engine::ParticleSystem>> boostingParticles;
};

/// The parts of a kind on wheels, the car and the motorbike, but for what it steers with.
struct wheeledVehicleParts : vehicleHornSounds {
    Ref<Transform> COM;  ///< Marks the centre of mass.
    Ref<SceneObject> chassis;  ///< Leaned by the lean rules.
    Shared<engine::AudioClip> skidClip;
    Audio::AudioElement skidAudioElement;
    Ref<engine::AudioSource> skidAudio;
    Ref<engine::AudioSource> gearShiftingSound;
    List<Ref<engine::ParticleSystem>> normalExhaust;
    List<Ref<engine::ParticleSystem>> heavyExhaust;
    Ref<SceneObject> boostParticles;  ///< Optional; holds the boost particle systems.
};

/// Gives the engine and crash elements their clips and sources.
void initializeEngineSounds(vehicleEngineSounds& sounds);
/// The same, and the horn's.
void initializeHornSounds(vehicleHornSounds& sounds);
/// Readies (`play` false) or starts the engine's loop at volume 0 and its starter. `otherLoop`, such as the skid,
/// goes with the engine's loop.
void setEngineSoundsPlaying(vehicleController& vehicle, vehicleEngineSounds& sounds, bool play,
                            Audio::AudioElement* otherLoop = nullptr);
/// Ends the loops of a wrecked vehicle, leaving them silent.
void silenceEngineSounds(vehicleController& vehicle, vehicleEngineSounds& sounds,
                         Audio::AudioElement* otherLoop = nullptr);
/// Turned off after running: the loops stop and the engine's end plays.
void playEngineEndSound(vehicleController& vehicle, vehicleEngineSounds& sounds,
                        Audio::AudioElement* otherLoop = nullptr);
void playHornSound(vehicleController& vehicle, vehicleHornSounds& sounds);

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
/// Switches each system's object off, as boost particles wait for the first boost.
void switchOffParticles(const List<Ref<engine::ParticleSystem>>& particles);
/// Plays or stops each system.
void setParticlesPlaying(const List<Ref<engine::ParticleSystem>>& particles, bool playing);

/// The sounds' nearest distance at full volume, metres, whatever the kind.
inline constexpr float vehicleSoundDistance = 5;
inline constexpr float engineStartVolume = 0.7f;

}  // namespace Velmora
