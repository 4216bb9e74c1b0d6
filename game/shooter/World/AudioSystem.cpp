/*
 * Plays a clip once through the scene's source, and stays silent when either is unset.
 */
#include "game/shooter/World/AudioSystem.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

void AudioSystem::Play(Shared<AudioClip> clip) {
    if (clip && audioSource) audioSource->playOneShot(clip);
}

}  // namespace Brackwater
