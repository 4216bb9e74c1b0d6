/*
 * Turns calls on a source into changes to the shared list of voices. A source has one main voice
 * at most, which `play` replaces, and any number of one-shots beside it. While there is no main
 * voice, `startTime` holds the position for the next start.
 */
#include "engine/Audio/AudioSource.h"

#include "engine/Audio/Private/Voice.h"
#include "engine/Scene/SceneObject.h"

namespace engine {

void AudioSource::onEnable() {
    // Another component's `onCreate` may have started the clip already, and a second `play` would
    // restart it.
    if (playOnEnable && !mainVoice()) play();
}

void AudioSource::onDisable() {
    stop();
}

/// Not `isActiveAndEnabled`: other components may play it from their `onCreate`, before its own turn has come.
bool AudioSource::canPlay() const {
    return enabled() && object().isActiveInHierarchy();
}

Voice* AudioSource::mainVoice() const {
    return Voices::all().find([&](const Voice& voice) { return voice.source == this && !voice.isOneShot; });
}

void AudioSource::play() {
    // A clip that was swapped during the pause fails the comparison and is started anew.
    if (const Voice* voice = mainVoice(); voice && voice->isPaused && voice->clip == clip) return resume();
    playDelayed(0);
}

void AudioSource::playDelayed(float seconds) {
    // The old main voice goes even when nothing can start in its place.
    Voices::all().removeWhere([&](const Voice& voice) { return voice.source == this && !voice.isOneShot; });
    if (!clip || !canPlay()) return;
    // The exchange makes a time that was set serve for one start only.
    Voices::add(
        {.clip = clip, .source = this, .time = std::exchange(startTime, 0), .delay = seconds > 0 ? seconds : 0});
}

void AudioSource::playOneShot(Shared<AudioClip> sound, float volumeScale) {
    if (sound && canPlay())
        Voices::add({.clip = std::move(sound), .source = this, .isOneShot = true, .volumeScale = volumeScale});
}

void AudioSource::stop() {
    Voices::all().removeWhere([&](const Voice& voice) { return voice.source == this; });
    startTime = 0;
}

void AudioSource::setPaused(bool paused) {
    for (Voice& voice : Voices::all())
        if (voice.source == this) voice.isPaused = paused;
}

void AudioSource::pause() {
    setPaused(true);
}

void AudioSource::resume() {
    setPaused(false);
}

bool AudioSource::isPlaying() const {
    return Voices::all().find([&](const Voice& voice) { return voice.source == this && !voice.isPaused; }) != nullptr;
}

float AudioSource::time() const {
    const Voice* voice = mainVoice();
    return voice ? static_cast<float>(voice->time) : startTime;
}

void AudioSource::setTime(float seconds) {
    // With a clip of 3 seconds, 5 becomes 3; a negative time, or no clip, gives 0.
    seconds = seconds > 0 && clip ? std::min(seconds, clip->length()) : 0;
    if (Voice* voice = mainVoice())
        Voices::seek(*voice, seconds);
    else
        startTime = seconds;
}

}  // namespace engine
