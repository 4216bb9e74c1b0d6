/*
 * Turns a whole Vorbis stream into one clip of 16-bit samples with the channels interleaved. The
 * three header packets fill `info` and `comment`, from which `start` builds the synthesis state.
 * Each later packet goes through the block into that state, and `collect` empties it before the
 * next one. The samples are then cut to the stream's stated end. A damaged packet throws, and
 * `Decoding` releases the library's records on the way out.
 */
#include "engine/Video/Private/SoundDecoder.h"

#include <vorbis/codec.h>

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Error.h"
#include "engine/Core/Scalar.h"
#include "engine/Video/Private/OggPacket.h"

namespace engine {
namespace {

constexpr int vorbisHeaderCount = 3;
// Counts values over both channels, not frames: 134,217,728 of them, or 256 MiB at two bytes each.
constexpr std::size_t mostSamples = std::size_t{1} << 27;
constexpr int mostChannels = 2;

/// The library's records, each cleared in the reverse of its making whatever happens.
struct Decoding {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state state;
    vorbis_block block;
    // `state` and `block` hold nothing valid until `start` succeeds, so the destructor must leave
    // them alone before that.
    bool started = false;

    Decoding() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Decoding() {
        if (started) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&state);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    void start() {
        if (vorbis_synthesis_init(&state, &info) != 0) throw Error("The video's sound is damaged.");
        vorbis_block_init(&state, &block);
        started = true;
    }

    /// Takes out what the last packet gave.
    void collect(std::vector<std::int16_t>& samples) {
        float** channels = nullptr;
        for (int frames; (frames = vorbis_synthesis_pcmout(&state, &channels)) > 0;) {
            if (samples.size() > mostSamples) throw Error("The video's sound is too long.");
            for (int frame = 0; frame < frames; ++frame) {
                // Full scale is 32768, so 1.0 comes out one too high and is clamped to 32767,
                // while -1.0 fits as -32768.
                for (int channel = 0; channel < info.channels; ++channel)
                    samples.push_back(
                        static_cast<std::int16_t>(clampInt(toInt(channels[channel][frame] * 32768), -32768, 32767)));
            }
            // Marks these frames as used; without it `vorbis_synthesis_pcmout` would offer them
            // again and the loop would not move on.
            vorbis_synthesis_read(&state, frames);
        }
    }
};

}  // namespace

Shared<AudioClip> decodeVorbis(const std::vector<std::string>& packets, long long lastSample) {
    if (packets.size() < vorbisHeaderCount) throw Error("The video's sound has no headers.");
    Decoding decoding;
    for (int index = 0; index < vorbisHeaderCount; ++index) {
        ogg_packet header = oggPacketOf(packets[index], index);
        if (vorbis_synthesis_headerin(&decoding.info, &decoding.comment, &header) != 0)
            throw Error("The video's sound is damaged: its headers are.");
    }
    if (decoding.info.channels < 1 || decoding.info.channels > mostChannels)
        throw Error("The video's sound has too many channels.");
    decoding.start();

    std::vector<std::int16_t> samples;
    for (std::size_t index = vorbisHeaderCount; index < packets.size(); ++index) {
        ogg_packet packet = oggPacketOf(packets[index], static_cast<int>(index));
        if (vorbis_synthesis(&decoding.block, &packet) != 0 ||
            vorbis_synthesis_blockin(&decoding.state, &decoding.block) != 0)
            throw Error("The video's sound is damaged.");
        decoding.collect(samples);
    }

    const int channels = decoding.info.channels;
    // `lastSample` counts frames, so with two channels an end of 1000 keeps 2000 values of, say,
    // 2304. A negative end, or one past what was decoded, leaves the samples as they are.
    if (lastSample >= 0 && static_cast<unsigned long long>(lastSample) * channels < samples.size())
        samples.resize(static_cast<std::size_t>(lastSample) * channels);
    return makeShared<AudioClip>(std::move(samples), channels, static_cast<int>(decoding.info.rate));
}

}  // namespace engine
