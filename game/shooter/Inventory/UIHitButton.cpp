#include "game/shooter/Inventory/UIHitButton.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

// Delays each sound by a named call, which reads the clip or index from the members only when it
// falls due. A request made during the wait therefore changes what a pending call of its kind
// plays.
void UIHitButton::PlayRandom(float timeWait) {
    callLater("playRandomNow", timeWait);
}

void UIHitButton::PlayIndex(float timeWait, int clipIndex) {
    index = clipIndex;
    callLater("playIndexNow", timeWait);
}

void UIHitButton::Play(float timeWait, Shared<AudioClip> clip) {
    audioClip = clip;
    callLater("playClipNow", timeWait);
}

void UIHitButton::playRandomNow() {
    if (!audioClips.empty()) playOnce(audioClips[Random::range(0, audioClips.count())]);
}

void UIHitButton::playIndexNow() {
    // Checked when the sound is due: an index outside the list stays silent.
    if (audioClips.hasIndex(index)) playOnce(audioClips[index]);
}

void UIHitButton::playClipNow() {
    playOnce(audioClip);
}

void UIHitButton::playOnce(const Shared<AudioClip>& clip) const {
    if (audioSource) audioSource->playOneShot(clip);
}

}  // namespace Brackwater
