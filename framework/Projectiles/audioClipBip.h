#pragma once

#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace Velmora {

/// A beep that comes faster and higher: a grenade's fuse, a vehicle's self-destruction countdown.
class audioClipBip : public engine::Component {
public:
    // Settings.
    float playTime = 0;  ///< Seconds that the beeping lasts.
    float playRate = 0;  ///< Seconds between beeps; shrinks as it goes.
    float increasePitchSpeed = 0;  ///< Pitch added at each beep.
    float increasePlayRateSpeed = 0;  ///< Seconds taken off the interval at each beep.
    bool playBipAtStart = true;  ///< Starts when the object is created.
    bool playBipOnEnable = false;  ///< Starts each time the object is enabled.
    Shared<engine::AudioClip> soundClip;
    Audio::AudioElement soundClipAudioElement;  ///< The beep as played.
    bool showDebugPrint = false;

    // State.
    float lastTimePlayed = 0;  ///< Game time of the last beep.
    float totalTimePlayed = 0;  ///< Game time the beeping (re)started.
    bool audioPlayed = false;  ///< The beeping has ended.
    bool bipActivated = false;  ///< Started by `increasePlayTime`.
    float originalPlayRate = 0;  ///< The authored interval, captured once.
    Ref<engine::AudioSource> mainAudioSource;  ///< Its own unless set.
    bool initialized = false;

    /// Starts or restarts beeping for that many seconds.
    void increasePlayTime(float seconds);
    void disableBip();
    void intializeBip();  ///< Content spells it so.
    void resetBip();

protected:
    void onCreate() override;
    void onEnable() override;
    void onPhysicsStep() override;
};

}  // namespace Velmora
