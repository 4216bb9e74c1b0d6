/*
 * Finds the audio source at creation and plays a random clip of the chosen variant on it as a
 * one-shot.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Object/ObjectOverallAudio.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Fundamentals {

void ObjectOverallAudio::onCreate() {
    // Fetched first, since `PlaySound` below already uses it.
    source = getComponent<AudioSource>();
    if (PlayOnAwake && !SoundVariants.empty()) PlaySound(0);
}

void ObjectOverallAudio::PlaySound(int index) {
    if (!SoundVariants.hasIndex(index) || SoundVariants[index].Length() == 0) return;
    const List<Shared<AudioClip>>& clips = SoundVariants[index].clips;
    source->pitch = Time::scale();
    source->playOneShot(clips[Random::range(0, clips.count())]);
}

}  // namespace Fundamentals
