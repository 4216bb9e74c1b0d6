/*
 * Keeps every running sound as a voice in one mixer and, once a frame, hands the loudest to the
 * device. Voices move on in time by the frame's length whether or not they are heard or a device
 * exists, so a sound that becomes audible again is at the right place. Each voice has a serial by
 * which the device is told that it has ended. The device opens late, on the first update that
 * finds a voice.
 */
#include "engine/Audio/Audio.h"

#include "engine/Audio/Private/SoundDevice.h"
#include "engine/Audio/Private/Voice.h"
#include "engine/Core/Options.h"
#include "engine/Scene/FrameStage.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

constexpr float quietest = 1e-3f;
constexpr float highestPitch = 10;
/// Copies of one clip that are heard at once; more would only be louder.
constexpr int mostOfOneClip = 8;

struct Mixer {
    List<Voice> voices;
    List<Ref<Transform>> listeners;
    Vec3 earPosition;  ///< Where the last listener was.
    Quat earRotation;
    float volume = 1;
    bool paused = false;
    int serialCount = 0;
    std::unique_ptr<SoundDevice> device;
    bool hasSoughtDevice = false;
    bool isCapturing = false;
    std::vector<int> ended;  ///< Voices that have reached their end since the device was last told.
};

Mixer mixer;
bool libraryReports = false;  ///< A setting of the program's, which outlasts a reset of the engine.
const StateReset reset([] { mixer = {}; });

/// A sound without a source plays as a source does by default.
const AudioSettings& settingsOf(const Voice& voice) {
    static constexpr AudioSettings defaults;
    return voice.source ? *voice.source : defaults;
}

float pitchOf(const Voice& voice) {
    // Limits the pitch to [0, 10]. At 0 a voice is unheard and its time stands still.
    return clamp01(settingsOf(voice).pitch / highestPitch) * highestPitch;
}

bool loops(const Voice& voice) {
    return !voice.isOneShot && settingsOf(voice).loop;
}

bool isWaiting(const Voice& voice) {
    return voice.isPaused || (mixer.paused && !settingsOf(voice).ignoreListenerPause);
}

float attenuation(const AudioSettings& settings, float distance) {
    constexpr float fadeFrom = 0.7f;  // Of the greatest distance.
    if (distance <= settings.minDistance) return 1;
    if (distance >= settings.maxDistance) return 0;
    if (settings.rolloff == AudioSource::Rolloff::Linear)
        return inverseLerp(settings.maxDistance, settings.minDistance, distance);
    // The curve falls as min / distance and is then drawn down to 0 over the last stretch. With
    // distances of 1 and 100 the fade starts at 70, so 85 gives 1/85 * 0.5, about 0.006.
    const float fadeStart = std::max(settings.minDistance, settings.maxDistance * fadeFrom);
    return settings.minDistance / distance * inverseLerp(settings.maxDistance, fadeStart, distance);
}

AudibleVoice hear(const Voice& voice) {
    // Closer than this a sound drifts to the middle, so that it does not flip from ear to ear.
    constexpr float headRadius = 1;
    const AudioSettings& settings = settingsOf(voice);
    // A voice without a source must have a place; update removes those with neither before it
    // comes to this.
    const Vec3 place = voice.source ? voice.source->transform().position() : *voice.place;
    const Vec3 offset = mixer.earRotation.inverse() * (place - mixer.earPosition);
    const float blend = clamp01(settings.spatialBlend);

    const float volume = settings.mute ? 0 : clamp01(clamp01(settings.volume) * voice.volumeScale);
    // The blend mixes the flat volume with the one weakened by distance, so a sound with a blend
    // of 0 is as loud anywhere.
    const float gain = volume * lerp(1, attenuation(settings, offset.length()), blend);
    const Vec3 direction = lerp(Vec3::forward, offset.normalized(), blend * clamp01(offset.length() / headRadius));
    // A sound is loudest at its start, so a new one goes before one that is dying away.
    const float freshness = loops(voice) ? 1 : 1 - clamp01(static_cast<float>(voice.time) / voice.clip->length()) / 2;
    // The last value only ranks voices against each other; freshness falls from 1 to 0.5 over the
    // clip and does not change what is heard.
    return {voice.serial,        voice.clip,     voice.time,
            gain * mixer.volume, pitchOf(voice), loops(voice),
            blend > 0,           direction,      gain * freshness * settings.priority};
}

std::vector<AudibleVoice> loudestVoices() {
    std::vector<AudibleVoice> candidates;
    for (const Voice& voice : mixer.voices) {
        // Leaving out empty clips here also keeps hear from dividing by a length of 0.
        if (isWaiting(voice) || voice.delay > 0 || pitchOf(voice) == 0 || voice.clip->frameCount() == 0) continue;
        if (AudibleVoice heard = hear(voice); heard.gain > quietest) candidates.push_back(std::move(heard));
    }
    // Stable, so that voices of equal rank keep their order and do not swap places from frame to
    // frame.
    std::ranges::stable_sort(candidates, std::greater(), &AudibleVoice::rank);

    std::vector<AudibleVoice> chosen;
    for (const AudibleVoice& voice : candidates) {
        if (std::ssize(chosen) == Audio::voiceLimit) break;
        if (std::ranges::count(chosen, voice.clip, &AudibleVoice::clip) < mostOfOneClip) chosen.push_back(voice);
    }
    return chosen;
}

/// False once the voice has ended.
bool advance(Voice& voice, double seconds) {
    if (isWaiting(voice)) return true;
    const double waited = std::min(voice.delay, seconds), length = voice.clip->length();
    voice.delay -= waited;
    // A frame that uses up the last of the delay plays nothing; the clip starts to move in the
    // next one.
    if (waited > 0) return true;

    voice.time += seconds * pitchOf(voice);
    // Carries the overshoot into the next round: 2.2 s into a clip of 2 s becomes 0.2 s. An empty
    // clip skips this and ends even when it loops.
    if (loops(voice) && length > 0) voice.time = std::fmod(voice.time, length);
    return voice.time < length;
}

void seekDevice() {
    if (mixer.hasSoughtDevice || options().headless || mixer.voices.empty()) return;
    // Set before opening, so that a failure is not tried again each frame.
    mixer.hasSoughtDevice = true;
    mixer.device = SoundDevice::openDefault(Audio::voiceLimit, libraryReports);
    if (!mixer.device) Log::info("There is no sound device; the program runs silently.");
}

void updateDevice() {
    mixer.listeners.removeWhere([](Ref<Transform> listener) { return !listener; });
    // The last listener in the list is the ear. When none is left, the ear stays where it was.
    if (!mixer.listeners.empty()) {
        mixer.earPosition = mixer.listeners.back()->position();
        mixer.earRotation = mixer.listeners.back()->rotation();
    }
    if (mixer.device) mixer.device->play(loudestVoices(), mixer.ended);
    // Cleared even without a device, or the list would grow without end.
    mixer.ended.clear();
}

void update() {
    mixer.voices.removeWhere([](const Voice& voice) { return !voice.source && !voice.place; });
    seekDevice();
    // Playing comes before advancing, so a new voice reaches the device at its starting time.
    // Those that end below are reported to the device in the next frame.
    updateDevice();
    for (Voice& voice : mixer.voices)
        if (!advance(voice, Time::realDelta())) mixer.ended.push_back(voice.serial);
    mixer.voices.removeWhere([](const Voice& voice) { return std::ranges::count(mixer.ended, voice.serial) > 0; });
}

const FrameStage stage(FramePhase::Audio, update);

}  // namespace

List<Voice>& Voices::all() {
    return mixer.voices;
}

void Voices::add(Voice voice) {
    voice.serial = ++mixer.serialCount;
    mixer.voices.add(voice);
    // Raised after the voice has joined the list, so handlers already find it there.
    Audio::soundStarted(*voice.clip);
}

void Voices::seek(Voice& voice, double seconds) {
    voice.time = seconds;
    // A jump counts as a new start, so one serial stands for one unbroken run.
    voice.serial = ++mixer.serialCount;
}

List<Ref<Transform>>& Voices::listeners() {
    return mixer.listeners;
}

namespace Audio {

Event<const AudioClip&> soundStarted;

void playAt(Shared<AudioClip> clip, Vec3 position, float volume) {
    if (clip && position.isFinite())
        Voices::add({.clip = std::move(clip), .isOneShot = true, .place = position, .volumeScale = volume});
}

float volume() {
    return mixer.volume;
}

void setLibraryReports(bool printed) {
    libraryReports = printed;
}

void setVolume(float volume) {
    mixer.volume = clamp01(volume);
}

bool isPaused() {
    return mixer.paused;
}

void setPaused(bool paused) {
    mixer.paused = paused;
}

int playingCount() {
    // Voices that are paused or still waiting out a delay count too.
    return mixer.voices.count();
}

void startCapture(int sampleRate) {
    mixer.device = nullptr;
    mixer.device = SoundDevice::openLoopback(voiceLimit, sampleRate);
    // Keeps seekDevice from replacing the loopback with the default device.
    mixer.hasSoughtDevice = true;
    mixer.isCapturing = mixer.device != nullptr;
    if (!mixer.isCapturing) throw Error("Sound cannot be mixed into memory.");
}

std::vector<float> capture(int frames) {
    if (!mixer.isCapturing || frames < 0) throw Error("Sound is not being captured.");
    // Rendering does not advance the voices. Only update gives the device its voices, so it must
    // run before a new sound can be in the mix.
    return mixer.device->render(frames);
}

}  // namespace Audio
}  // namespace engine
