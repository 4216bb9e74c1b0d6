#pragma once

#include "engine/Audio/AudioSource.h"

namespace engine {

/// One running sound. The engine's clock moves it on; the device, if there is one, only follows.
struct Voice {
    int serial = 0;  ///< A new one makes the device start the sound anew.
    Shared<AudioClip> clip;
    Ref<AudioSource> source;
    bool isOneShot = false;
    std::optional<Vec3> place;  ///< For a sound without a source.
    float volumeScale = 1;
    double time = 0;  ///< Seconds into the clip.
    double delay = 0;  ///< Seconds until it starts.
    bool isPaused = false;
};

/// The running sounds, and the listeners in the order of their enabling.
namespace Voices {

/// References last until the next `add` or removal.
List<Voice>& all();
void add(Voice voice);
void seek(Voice& voice, double seconds);
List<Ref<Transform>>& listeners();

}  // namespace Voices

}  // namespace engine
