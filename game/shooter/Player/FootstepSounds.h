#pragma once

#include "game/shooter/Player/FootsetpData.h"

namespace engine {
class Image;
}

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
    /// `texture` is unset for plain ground.
    void playFor(const Shared<engine::Image>& texture, float highestPitch);

    bool canPlaySound = true;
};

}  // namespace Brackwater
