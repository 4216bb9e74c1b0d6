/*
 * Forwards each call to `AudioPlayer` with the holder's own element and object, so the choice of
 * output is made there and not here. The relay component has no element of its own: its calls go
 * through the holder, so an audio source is looked up on the holder's object.
 */
#include "framework/Audio/AudioElementHolder.h"

#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"

namespace Velmora::Audio {

using namespace engine;

void AudioElementHolder::Play() {
    AudioPlayer::Play(&audioElement, object());
}
void AudioElementHolder::PlayOneShot(float volumeScale) {
    AudioPlayer::PlayOneShot(&audioElement, object(), volumeScale);
}
// A scale of 1 leaves the volume unchanged.
void AudioElementHolder::PlayOneShot() {
    PlayOneShot(1);
}
void AudioElementHolder::Stop() {
    AudioPlayer::Stop(&audioElement, object());
}
void AudioElementHolder::Pause() {
    AudioPlayer::Pause(&audioElement, object());
}
void AudioElementHolder::UnPause() {
    AudioPlayer::UnPause(&audioElement, object());
}

void AudioElementHolderPlayer::Play() {
    audioElementHolder->Play();
}
void AudioElementHolderPlayer::PlayOneShot(float volumeScale) {
    audioElementHolder->PlayOneShot(volumeScale);
}
void AudioElementHolderPlayer::PlayOneShot() {
    audioElementHolder->PlayOneShot();
}
void AudioElementHolderPlayer::Stop() {
    audioElementHolder->Stop();
}
void AudioElementHolderPlayer::Pause() {
    audioElementHolder->Pause();
}
void AudioElementHolderPlayer::UnPause() {
    audioElementHolder->UnPause();
}

}  // namespace Velmora::Audio
