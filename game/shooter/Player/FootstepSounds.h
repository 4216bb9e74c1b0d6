#pragma once

#include "game/shooter/Player/FootsetpData.h"

namespace Brackwater {

/// Plays steps that suit the ground under the character. Place it beside the animator, whose clips call it.
class FootstepSounds : public engine::Component {
public:
    LayerMask footstepLayers = LayerMask::of(0);
    Ref<engine::AudioSource> audioSource;
    Shared<FootsetpData> footsetpData;

    void PlayFootstepSound();

private:
    Routine coolDown();
    /// `texture` is null for plain ground.
    void playFor(const engine::Asset* texture, float highestPitch);

    bool canPlaySound = true;
};

}  // namespace Brackwater
