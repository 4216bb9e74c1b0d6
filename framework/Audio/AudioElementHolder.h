#pragma once

#include "framework/Audio/AudioElement.h"

namespace Velmora::Audio {

/// Offers play, stop and pause of one sound to callback lists, played on behalf of this object.
class AudioElementHolder : public engine::Component {
public:
    AudioElement audioElement;

    void Play();
    void PlayOneShot(float volumeScale);
    void PlayOneShot();
    void Stop();
    void Pause();
    void UnPause();
};

/// The same operations for a holder elsewhere, played on behalf of the holder's object.
class AudioElementHolderPlayer : public engine::Component {
public:
    Ref<AudioElementHolder> audioElementHolder;

    void Play();
    void PlayOneShot(float volumeScale);
    void PlayOneShot();
    void Stop();
    void Pause();
    void UnPause();
};

}  // namespace Velmora::Audio
