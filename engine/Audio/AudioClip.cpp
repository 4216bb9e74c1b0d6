/*
 * Decodes .wav and .ogg sounds with libsndfile into 16-bit samples, the channels interleaved. The
 * asset loader and AudioClip::read both hand the whole file to decode, which lets the library read
 * it from memory. The constructor then accepts or refuses the format, and failures surface as
 * exceptions.
 */
#include "engine/Audio/AudioClip.h"

#include <fmt/core.h>
#include <sndfile.h>

#include <fstream>

#include "engine/Content/AssetLoader.h"
#include "engine/Core/Scalar.h"

namespace engine {
namespace {

constexpr std::size_t mostSamples = std::size_t{1} << 28;
constexpr int highestSampleRate = 384000;

/// Lets the library read from memory.
struct MemoryFile {
    std::string_view bytes;
    sf_count_t position = 0;

    static MemoryFile& of(void* file) { return *static_cast<MemoryFile*>(file); }
    static sf_count_t size(void* file) { return std::ssize(of(file).bytes); }
    static sf_count_t tell(void* file) { return of(file).position; }
    static sf_count_t seek(sf_count_t offset, int whence, void* file) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(file) : size(file);
        // Holds the position within the file: in 100 bytes, -120 from the end lands on 0. The copy
        // in `read` depends on this, since it throws when it starts past the end.
        return of(file).position = origin + std::clamp(offset, -origin, size(file) - origin);
    }
    static sf_count_t read(void* target, sf_count_t count, void* file) {
        // Near the end this copies fewer bytes than asked and returns how many.
        const sf_count_t copied = of(file).bytes.copy(static_cast<char*>(target), count, tell(file));
        of(file).position += copied;
        return copied;
    }
};

/// In pieces, since the length that a damaged file claims means nothing.
std::vector<std::int16_t> readSamples(SNDFILE* file, int channels) {
    constexpr int framesPerPiece = 4096;
    std::vector<float> piece(static_cast<std::size_t>(framesPerPiece) * channels);
    std::vector<std::int16_t> samples;
    for (sf_count_t frames; (frames = sf_readf_float(file, piece.data(), framesPerPiece)) > 0;) {
        if (samples.size() > mostSamples) throw Error("The sound is too long.");
        // The last piece may be short, so only the frames that were read are taken. Full scale,
        // 1.0, becomes 32768 and is clamped to 32767.
        for (const float sample : std::span(piece).first(frames * channels))
            samples.push_back(static_cast<std::int16_t>(clampInt(toInt(sample * 32768), -32768, 32767)));
    }
    return samples;
}

Shared<AudioClip> decode(std::string_view bytes, const std::filesystem::path& path) {
    // Declared before the handle so that it outlives it, as the library reads through its address.
    // The bytes are only viewed, so the caller's string must last until decode returns.
    MemoryFile memory{bytes};
    SF_VIRTUAL_IO access{MemoryFile::size, MemoryFile::seek, MemoryFile::read, nullptr, MemoryFile::tell};
    SF_INFO format{};
    // Closes the file also when reading the samples throws.
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open_virtual(&access, SFM_READ, &format, &memory),
                                                           sf_close);
    // With no handle to ask, a null one gives the reason why opening failed.
    if (!file) throw Error(fmt::format("The sound is damaged: {}", sf_strerror(nullptr)));

    const auto clip =
        makeShared<AudioClip>(readSamples(file.get(), format.channels), format.channels, format.samplerate);
    clip->name = path.stem().string();
    return clip;
}

Shared<AudioClip> load(const AssetRequest& request) {
    return decode(request.read(), request.file);
}

Shared<AudioClip> silence() {
    return makeShared<AudioClip>();
}

const AssetLoader loader({".wav", ".ogg"}, load, silence);

}  // namespace

AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate)
    : data(std::move(samples)), channelCount(channels), rate(sampleRate) {
    if (channels < 1 || channels > 2 || sampleRate < 1 || sampleRate > highestSampleRate)
        throw Error(fmt::format("A sound cannot have {} channels at {} Hz.", channels, sampleRate));
    // Drops an incomplete last frame: 5 samples in stereo become 4. The check above has ruled out
    // 0 channels.
    data.resize(data.size() / channels * channels);
}

Shared<AudioClip> AudioClip::read(const std::filesystem::path& file) {
    try {
        std::ifstream stream(file, std::ios::binary);
        if (!stream) throw Error("The file cannot be read.");
        return decode(std::string(std::istreambuf_iterator<char>(stream), {}), file);
    } catch (const std::exception& failure) {
        // Puts the file's name before any failure, whether in reading or in decoding.
        throw Error(fmt::format("{}: {}", file.string(), failure.what()));
    }
}

}  // namespace engine
