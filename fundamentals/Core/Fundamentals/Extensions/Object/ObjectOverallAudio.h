#pragma once

#include "engine/Scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Fundamentals {

/// Plays one of several variants of a sound, each a set of clips of which one is drawn at random, at the pitch of
/// the time scale so that sounds follow slow motion.
class ObjectOverallAudio : public engine::Component {
public:
    struct SoundVariant {
        List<Shared<engine::AudioClip>> clips;

        int Length() const { return clips.count(); }
    };

    bool PlayOnAwake = false;  ///< Plays variant 0 at creation.
    List<SoundVariant> SoundVariants;

    /// Overlaps whatever is playing. A variant that is not there, or has no clips, plays nothing.
    void PlaySound(int index);

protected:
    void onCreate() override;

private:
    Ref<engine::AudioSource> source;
};

}  // namespace Fundamentals
