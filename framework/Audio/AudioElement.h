#pragma once

#include "framework/Framework.h"

namespace Velmora::Audio {

/// Where a framework sound goes.
enum class AudioPlayMethod {
    None = 0,  ///< Silent.
    EngineAudio = 1,  ///< The audio source on the object.
    External = 2,  ///< The external player of the scene's `AudioManager`.
};

/// One sound of a component: how it is played, the clip and the source.
struct AudioElement {
    AudioPlayMethod audioPlayMethod = AudioPlayMethod::EngineAudio;
    std::string audioEventName;  ///< The sound's name for an external player.
    Shared<engine::AudioClip> clip;
    std::string audioSourceName;  ///< Resolved by the component that owns the element.
    /// Taken from the playing object the first time, and kept for later calls whatever object they name.
    Ref<engine::AudioSource> audioSource;
};

/// An audio system outside the engine that framework sounds can be routed to.
class IExternalAudioPlayer {
public:
    virtual ~IExternalAudioPlayer() = default;
    virtual void Play(AudioElement* element, Ref<SceneObject> object) = 0;
    virtual void PlayOneShot(AudioElement* element, Ref<SceneObject> object, float volumeScale) = 0;
    virtual void Stop(AudioElement* element, Ref<SceneObject> object) = 0;
    virtual void Pause(AudioElement* element, Ref<SceneObject> object) = 0;
    virtual void UnPause(AudioElement* element, Ref<SceneObject> object) = 0;
};

}  // namespace Velmora::Audio
