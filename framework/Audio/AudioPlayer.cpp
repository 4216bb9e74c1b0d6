/*
 * Carries out sound operations on an element, either on an engine audio source or through the
 * external player. Each operation hands `route` two lambdas, and the element's play method decides
 * which one runs. A null element, or a missing source or player, makes the call do nothing.
 */
#include "framework/Audio/AudioPlayer.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioManager.h"

namespace Velmora::Audio {

using namespace engine;

namespace {

// Looked up on every call and not cached, so a change of manager takes effect with the next
// operation.
Ref<IExternalAudioPlayer> externalPlayer() {
    const Ref<AudioManager> manager = AudioManager::Instance();
    return manager ? manager->GetExternalAudioPlayer() : nullptr;
}

/// Runs `engineWay` with the element's source, or `externalWay` with the external player, as the element asks.
template <class EngineWay, class ExternalWay>
void route(AudioElement* element, Ref<SceneObject> object, EngineWay engineWay, ExternalWay externalWay) {
    if (!element) return;
    switch (element->audioPlayMethod) {
        case AudioPlayMethod::External:
            if (const Ref<IExternalAudioPlayer> player = externalPlayer()) externalWay(*player);
            return;
        case AudioPlayMethod::EngineAudio:
            // Has to come before the test below, since it fills in the element's source on first
            // use.
            AudioPlayer::GetComponentAudioSourceIfNull(element, object);
            if (element->audioSource) engineWay(*element->audioSource);
            return;
        case AudioPlayMethod::None: return;
    }
}

}  // namespace

void AudioPlayer::GetComponentAudioSourceIfNull(AudioElement* audioElement, Ref<SceneObject> object) {
    // While the source is still null, each call searches again, so one added to the object later
    // can be found.
    if (!audioElement || audioElement->audioSource || !object) return;
    audioElement->audioSource = object->getComponent<AudioSource>();
}

void AudioPlayer::Play(AudioElement* audioElement, Ref<SceneObject> object) {
    route(
        audioElement, object,
        [&](AudioSource& source) {
            // Without a clip of its own, the element plays whatever the source already holds. The
            // clip is assigned even when the source is disabled.
            if (audioElement->clip) source.clip = audioElement->clip;
            if (source.enabled()) source.play();
        },
        [&](IExternalAudioPlayer& player) { player.Play(audioElement, object); });
}

void AudioPlayer::PlayOneShot(AudioElement* audioElement, Ref<SceneObject> object, float volumeScale) {
    route(
        audioElement, object,
        [&](AudioSource& source) {
            // Passes the clip as an argument and leaves `source.clip` alone, so unlike `Play`, an
            // element without a clip is silent here.
            if (audioElement->clip && source.enabled()) source.playOneShot(audioElement->clip, volumeScale);
        },
        [&](IExternalAudioPlayer& player) { player.PlayOneShot(audioElement, object, volumeScale); });
}

// Acts on the source and not on the element's clip, so elements that share a source are stopped
// together.
void AudioPlayer::Stop(AudioElement* audioElement, Ref<SceneObject> object) {
    route(
        audioElement, object, [](AudioSource& source) { source.stop(); },
        [&](IExternalAudioPlayer& player) { player.Stop(audioElement, object); });
}

void AudioPlayer::Pause(AudioElement* audioElement, Ref<SceneObject> object) {
    route(
        audioElement, object, [](AudioSource& source) { source.pause(); },
        [&](IExternalAudioPlayer& player) { player.Pause(audioElement, object); });
}

void AudioPlayer::UnPause(AudioElement* audioElement, Ref<SceneObject> object) {
    route(
        audioElement, object, [](AudioSource& source) { source.resume(); },
        [&](IExternalAudioPlayer& player) { player.UnPause(audioElement, object); });
}

}  // namespace Velmora::Audio
