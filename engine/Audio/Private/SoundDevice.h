#pragma once

#include <map>

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Vec3.h"

namespace engine {

/// How a voice is to sound now.
struct AudibleVoice {
    int serial = 0;
    Shared<AudioClip> clip;
    double time = 0;
    float gain = 1;
    float pitch = 1;
    bool loops = false;
    bool isSpatial = false;
    Vec3 direction = Vec3::forward;  ///< In the listener's axes.
    float rank = 0;  ///< The higher, the surer it is to be heard.
};

/// Mixes and pans voices with OpenAL. Distances, priorities and the passing of time are not its concern.
class SoundDevice {
public:
    /// Null when there is no such device. Without `reports` the libraries keep their own reports of the device to
    /// themselves.
    static std::unique_ptr<SoundDevice> openDefault(int channelCount, bool reports);
    static std::unique_ptr<SoundDevice> openLoopback(int channelCount, int sampleRate);
    SoundDevice(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Makes these the sounds that are heard. The device runs a little behind the engine, so the voices in `ended`
    /// are left to play to their end; any others stop.
    void play(std::span<const AudibleVoice> voices, std::span<const int> ended);
    /// For a loopback device: the next stereo frames.
    std::vector<float> render(int frames);

private:
    struct Channel {
        unsigned source = 0;
        int serial = 0;  ///< 0 when it is free, or only finishing a sound.
        Shared<AudioClip> clip;
    };
    struct Buffer {
        unsigned name = 0;
        std::weak_ptr<AudioClip> clip;
    };

    struct Context;

    SoundDevice(std::unique_ptr<Context> context, int channelCount);
    static std::unique_ptr<SoundDevice> open(std::unique_ptr<Context> context, int channelCount);
    Channel& freeChannel();
    void start(Channel& channel, const AudibleVoice& voice);
    unsigned bufferFor(const AudibleVoice& voice);

    std::unique_ptr<Context> context;
    std::vector<Channel> channels;
    std::map<std::pair<const AudioClip*, bool>, Buffer> buffers;  ///< By clip, and whether it is mixed down to mono.
};

}  // namespace engine
