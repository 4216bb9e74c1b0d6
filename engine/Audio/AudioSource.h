#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Scene/Component.h"

namespace engine {

struct Voice;

/// How a sound is played. Changes hold at once, also for sounds that are running.
struct AudioSettings {
    enum class Rolloff {
        Natural,  ///< Halves with each doubling of the distance, and fades out towards `maxDistance`.
        Linear,
    };

    float volume = 1;
    float pitch = 1;  ///< Also the speed. At 0 or below the sound stands still.
    bool loop = false;
    bool mute = false;
    float spatialBlend = 1;  ///< 1 comes from the object; 0 is heard alike everywhere, as for music and menus.
    float minDistance = 5;  ///< Metres within which the sound has its full volume.
    float maxDistance = 100;  ///< Metres beyond which it is not heard.
    Rolloff rolloff = Rolloff::Natural;
    float priority = 1;  ///< Multiplies the loudness by which sounds compete when there are too many.
    bool ignoreListenerPause = false;
};

/// Plays sounds at its object. They run on real time, whatever the time scale, and the same with or without a sound
/// device. Disabling the source stops them, and a disabled source starts none.
class AudioSource final : public Component, public AudioSettings {
public:
    Shared<AudioClip> clip;
    bool playOnEnable = false;

    /// Starts `clip` from the beginning (or from a time just set), cutting off what `play` started before.
    /// After `pause` it goes on instead.
    void play();
    void playDelayed(float seconds);
    /// Plays a clip once, on top of whatever else is playing. Does nothing without a clip.
    void playOneShot(Shared<AudioClip> sound, float volumeScale = 1);
    /// These three hold for the one-shots too.
    void stop();
    void pause();
    void resume();
    /// Whether the clip or a one-shot is running, heard or not. False after `pause`.
    bool isPlaying() const;
    /// Seconds into `clip`.
    float time() const;
    void setTime(float seconds);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool canPlay() const;
    void setPaused(bool paused);
    Voice* mainVoice() const;

    float startTime = 0;
};

}  // namespace engine
