#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/Core/Asset.h"
#include "engine/Core/Shared.h"

namespace engine {

/// A sound in memory, mono or stereo. It never changes once made.
class AudioClip : public Asset {
public:
    std::string name;

    /// Silence of no length.
    AudioClip() = default;
    /// Stereo samples alternate, the left first.
    AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate);

    /// From a WAV or Ogg file. Throws an error that names the file.
    static Shared<AudioClip> read(const std::filesystem::path& file);

    /// Seconds at pitch 1.
    float length() const { return static_cast<float>(frameCount()) / static_cast<float>(rate); }
    int frameCount() const { return static_cast<int>(data.size()) / channelCount; }
    int channels() const { return channelCount; }
    int sampleRate() const { return rate; }
    std::span<const std::int16_t> samples() const { return data; }

private:
    std::vector<std::int16_t> data;
    int channelCount = 1;
    int rate = 44100;
};

}  // namespace engine
