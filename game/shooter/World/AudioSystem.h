#pragma once

#include "game/Game.h"

namespace Brackwater {

/// The scene's player of one-shot sounds.
class AudioSystem : public engine::Component {
public:
    Ref<engine::AudioSource> audioSource;

    static Ref<AudioSystem> Instance() { return instance; }
    /// On top of whatever is playing. Does nothing without a clip or a source.
    void Play(Shared<engine::AudioClip> clip);

protected:
    void onCreate() override { instance = this; }

private:
    static inline Ref<AudioSystem> instance;
};

}  // namespace Brackwater
