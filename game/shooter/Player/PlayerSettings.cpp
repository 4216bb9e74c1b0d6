/*
 * Plays a clip through the one source that the struct's sounds share.
 */
#include "game/shooter/Player/PlayerSettings.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

void PlayerSounds::PlaySound(Shared<AudioClip> clip) const {
    if (!clip) {
        Log::error("PlayerBehaviour: AudioClip is not settuped.");
        return;
    }
    // Set first, because play() is given no clip.
    AudioSource->clip = clip;
    AudioSource->play();
}

}  // namespace Brackwater
