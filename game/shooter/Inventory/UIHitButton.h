#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Plays the sounds of the unarmed attack, `timeWait` game seconds after it is asked to.
class UIHitButton : public engine::Component {
public:
    List<Shared<engine::AudioClip>> audioClips;
    Ref<engine::AudioSource> audioSource;

    void PlayRandom(float timeWait);
    void PlayIndex(float timeWait, int clipIndex);
    void Play(float timeWait, Shared<engine::AudioClip> clip);

private:
    void playRandomNow();
    void playIndexNow();
    void playClipNow();
    void playOnce(const Shared<engine::AudioClip>& clip) const;

    int index = 0;
    Shared<engine::AudioClip> audioClip;
};

}  // namespace Brackwater
