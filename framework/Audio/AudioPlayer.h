#pragma once

#include "framework/Audio/AudioElement.h"

namespace Velmora::Audio {

/// Plays framework sounds on behalf of an object, through its audio source or the scene's external player.
/// A null element is ignored.
class AudioPlayer {
public:
    /// Puts the element's clip, if it has one, on the source; an enabled source then plays.
    static void Play(AudioElement* audioElement, Ref<SceneObject> object);
    /// Only with a clip and an enabled source; overlaps what the source plays.
    static void PlayOneShot(AudioElement* audioElement, Ref<SceneObject> object, float volumeScale);
    /// These three act on a disabled source too.
    static void Stop(AudioElement* audioElement, Ref<SceneObject> object);
    static void Pause(AudioElement* audioElement, Ref<SceneObject> object);
    static void UnPause(AudioElement* audioElement, Ref<SceneObject> object);
    /// Fills an element without a source with the object's, which may be missing too.
    static void GetComponentAudioSourceIfNull(AudioElement* audioElement, Ref<SceneObject> object);
};

}  // namespace Velmora::Audio
