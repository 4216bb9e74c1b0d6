/*
 * Plays a beep from the physics step, at a shrinking interval and rising pitch, until playTime has
 * passed. intializeBip prepares the sound and calls resetBip, which restores the starting interval
 * and pitch; increasePlayTime sets a new duration and lets the beeping run without either start
 * flag.
 */
#include "framework/Projectiles/audioClipBip.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"

namespace Velmora {

using namespace engine;

namespace {
/// The interval that a beep that has sped up past nothing keeps.
constexpr float fastestPlayRate = 0.1f;
}  // namespace

void audioClipBip::onCreate() {
    if (playBipAtStart) intializeBip();
}

void audioClipBip::onEnable() {
    if (playBipOnEnable) intializeBip();
}

void audioClipBip::intializeBip() {
    if (!mainAudioSource) mainAudioSource = getComponent<AudioSource>();
    soundClipAudioElement.audioSource = mainAudioSource;
    if (soundClip) soundClipAudioElement.clip = soundClip;
    // Captured only while still zero, so a later restart does not take an already shortened
    // interval for the authored one.
    if (originalPlayRate == 0) originalPlayRate = playRate;
    totalTimePlayed = Time::now();
    resetBip();
    if (showDebugPrint) Log::info("Initialize bip");
    initialized = true;
}

void audioClipBip::resetBip() {
    lastTimePlayed = 0;
    playRate = originalPlayRate;
    totalTimePlayed = Time::now();
    audioPlayed = false;
    bipActivated = false;
    if (mainAudioSource) mainAudioSource->pitch = 1;
}

void audioClipBip::onPhysicsStep() {
    if (audioPlayed) return;
    if (!bipActivated && !playBipAtStart && !playBipOnEnable) return;
    if (Time::now() <= lastTimePlayed + playRate) return;

    if (mainAudioSource) mainAudioSource->pitch += increasePitchSpeed;
    Audio::AudioPlayer::PlayOneShot(&soundClipAudioElement, Ref(object()), 1);
    lastTimePlayed = Time::now();
    playRate -= increasePlayRateSpeed;
    // An interval of 1 shortened by 0.4 runs 1, 0.6, 0.2 and then stays at 0.1 instead of reaching
    // -0.2.
    if (playRate <= 0) playRate = fastestPlayRate;
    // Tested only after a beep, so the last one sounds just past playTime.
    if (Time::now() > totalTimePlayed + playTime) audioPlayed = true;
}

void audioClipBip::increasePlayTime(float seconds) {
    if (!initialized || !playBipOnEnable) intializeBip();
    totalTimePlayed = Time::now();
    playTime = seconds;
    bipActivated = true;
    if (showDebugPrint) Log::info("Activate bip");
}

void audioClipBip::disableBip() {
    bipActivated = false;
    if (mainAudioSource) mainAudioSource->pitch = 1;
    lastTimePlayed = 0;
    playRate = originalPlayRate;
}

}  // namespace Velmora
