/*
 * Keeps one manager reference for the whole program, which the first manager created claims and
 * `AudioPlayer` reads whenever it needs the external player.
 */
#include "framework/Audio/AudioManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora::Audio {

using namespace engine;

namespace {
Ref<AudioManager> instance;
}

Ref<AudioManager> AudioManager::Instance() {
    return instance;
}

void AudioManager::SetInstance(Ref<AudioManager> manager) {
    instance = manager;
}

void AudioManager::Init() {
    instance = nullptr;
}

Ref<IExternalAudioPlayer> AudioManager::GetExternalAudioPlayer() const {
    return getComponent<IExternalAudioPlayer>();
}

// A manager already registered through `SetInstance` matches itself here and stays.
void AudioManager::onCreate() {
    if (!instance)
        instance = this;
    else if (instance != this)
        destroy(Ref<SceneNode>(this));
}

}  // namespace Velmora::Audio
