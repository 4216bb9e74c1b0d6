/*
 * Mirrors a list of voices onto a fixed set of OpenAL sources. Each call of `play` first frees the
 * channels whose serial is no longer listed, then adjusts the sources of serials it knows and
 * starts the others. Samples are uploaded at first use into cached buffers, which are deleted
 * after their clip is gone. The AL calls act on the current context, so `open` makes it current
 * before the constructor runs.
 */
#include "engine/Audio/Private/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <cstdlib>

namespace engine {
namespace {

/// ALSA reports to the standard error stream from whichever thread meets the trouble, so its lines are not the log's.
void dropAlsaReport(const char*, int, const char*, int, const char*, ...) {}

/// OpenAL reads its level once, at its first call; a level that the player has set stands.
void quietenLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    snd_lib_error_set_handler(&dropAlsaReport);
}

bool isSounding(ALuint source) {
    // Starts as stopped, so a query that fails counts as silent.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void adjust(ALuint source, const AudibleVoice& voice) {
    alSourcef(source, AL_GAIN, voice.gain);
    alSourcef(source, AL_PITCH, voice.pitch);
    alSourcei(source, AL_LOOPING, voice.loops);
    // OpenAL looks along negative z.
    alSource3f(source, AL_POSITION, voice.direction.x, voice.direction.y, -voice.direction.z);
}

// The sum is taken as an int and cannot overflow: 32767 and 32767 give 65534, and half of that
// fits again.
std::vector<std::int16_t> mixedDown(std::span<const std::int16_t> stereo) {
    std::vector<std::int16_t> mono(stereo.size() / 2);
    for (std::size_t frame = 0; frame < mono.size(); ++frame)
        mono[frame] = static_cast<std::int16_t>((stereo[frame * 2] + stereo[frame * 2 + 1]) / 2);
    return mono;
}

}  // namespace

// Owns the device and its context. `handle` is null if either could not be had, and the destructor
// copes with both cases, so `open` can simply drop a failed one.
struct SoundDevice::Context {
    ALCdevice* device;
    ALCcontext* handle;

    Context(ALCdevice* device, const ALCint* attributes)
        : device(device), handle(device ? alcCreateContext(device, attributes) : nullptr) {}
    Context(const Context&) = delete;
    ~Context() {
        // A context must not be current when it is destroyed, and it must be gone before its
        // device is closed.
        alcMakeContextCurrent(nullptr);
        if (handle) alcDestroyContext(handle);
        if (device) alcCloseDevice(device);
    }
};

std::unique_ptr<SoundDevice> SoundDevice::openDefault(int channelCount, bool reports) {
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    if (!reports) quietenLibraries();
    return open(std::make_unique<Context>(alcOpenDevice(nullptr), attributes), channelCount);
}

std::unique_ptr<SoundDevice> SoundDevice::openLoopback(int channelCount, int sampleRate) {
    // Stereo floats are what `render` makes room for. The list is pairs of name and value, closed
    // by a 0.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    return open(std::make_unique<Context>(alcLoopbackOpenDeviceSOFT(nullptr), attributes), channelCount);
}

std::unique_ptr<SoundDevice> SoundDevice::open(std::unique_ptr<Context> context, int channelCount) {
    if (!context->handle || !alcMakeContextCurrent(context->handle)) return nullptr;
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(context), channelCount));
}

SoundDevice::SoundDevice(std::unique_ptr<Context> context, int channelCount)
    : context(std::move(context)), channels(channelCount) {
    // The gain of a voice is final, so OpenAL must not weaken it again by distance. The position
    // then matters only for its direction.
    alDistanceModel(AL_NONE);
    for (Channel& channel : channels) alGenSources(1, &channel.source);
}

SoundDevice::~SoundDevice() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // holds. `context` is destroyed after this body, so it is still current here.
    for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
    for (const auto& [key, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
}

void SoundDevice::play(std::span<const AudibleVoice> voices, std::span<const int> ended) {
    // Channels are released before any voice starts, so that new voices can take them in the same
    // call.
    for (Channel& channel : channels) {
        if (channel.serial == 0 || std::ranges::count(voices, channel.serial, &AudibleVoice::serial) > 0) continue;
        if (std::ranges::count(ended, channel.serial) == 0) alSourceStop(channel.source);
        // A source that is left to finish would otherwise go round for ever if it was looping.
        alSourcei(channel.source, AL_LOOPING, AL_FALSE);
        channel.serial = 0;
    }
    // With 32 channels and 40 voices, only the first 32 are started or adjusted, so the order of
    // the list matters.
    for (const AudibleVoice& voice : voices.first(std::min(voices.size(), channels.size()))) {
        const auto channel = std::ranges::find(channels, voice.serial, &Channel::serial);
        if (channel == channels.end())
            start(freeChannel(), voice);
        else
            adjust(channel->source, voice);
    }
}

SoundDevice::Channel& SoundDevice::freeChannel() {
    const auto silent = std::ranges::find_if(
        channels, [](const Channel& channel) { return channel.serial == 0 && !isSounding(channel.source); });
    // If every free channel is still finishing a sound, the first of them is taken and its tail is
    // cut off.
    return silent != channels.end() ? *silent : *std::ranges::find(channels, 0, &Channel::serial);
}

void SoundDevice::start(Channel& channel, const AudibleVoice& voice) {
    // OpenAL lets the buffer be changed only while the source is neither playing nor paused.
    alSourceRewind(channel.source);
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(bufferFor(voice)));
    channel.serial = voice.serial;
    // The old clip is let go only now that the source has left its buffer. Released before
    // `bufferFor`, it could expire, and its buffer would be up for deletion while still attached.
    channel.clip = voice.clip;
    adjust(channel.source, voice);
    // The offset applies to the attached buffer, so it comes after the buffer and before the
    // start.
    alSourcef(channel.source, AL_SEC_OFFSET, static_cast<float>(voice.time));
    alSourcePlay(channel.source);
}

// Clears out dead clips before the lookup because the key is an address: a new clip may be given
// the address of one that is gone, and would find the wrong sound there.
unsigned SoundDevice::bufferFor(const AudibleVoice& voice) {
    // A channel holds on to its clip, so the buffer of a clip that is gone is in no use.
    std::erase_if(buffers, [](const auto& entry) {
        if (entry.second.clip.expired()) alDeleteBuffers(1, &entry.second.name);
        return entry.second.clip.expired();
    });

    const AudioClip& clip = *voice.clip;
    // OpenAL does not place stereo buffers in space. A stereo clip that is heard both ways
    // therefore gets two buffers, one for each value of this flag.
    const bool mixDown = voice.isSpatial && clip.channels() == 2;
    const auto [entry, isNew] = buffers.try_emplace({&clip, mixDown}, Buffer{0, voice.clip.owner()});
    if (isNew) {
        // Needs a name of its own, since `samples` only points into it until the upload has copied
        // the data.
        const std::vector<std::int16_t> mono = mixDown ? mixedDown(clip.samples()) : std::vector<std::int16_t>();
        const std::span<const std::int16_t> samples = mixDown ? mono : clip.samples();
        alGenBuffers(1, &entry->second.name);
        alBufferData(entry->second.name, clip.channels() == 2 && !mixDown ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     samples.data(), static_cast<ALsizei>(samples.size_bytes()), clip.sampleRate());
    }
    return entry->second.name;
}

std::vector<float> SoundDevice::render(int frames) {
    // Two floats for each frame: 480 frames give 960 values.
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(context->device, samples.data(), frames);
    return samples;
}

}  // namespace engine
