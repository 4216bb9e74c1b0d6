/*
 * Bakes each entry of `sounds` into one WAV file for each variant. A variant is the entry with its
 * own index and seed; it goes through `synthesise`, then `toWav`, and the bytes go to the job.
 */
#include "tools/Art/Sound/SoundBaker.h"

#include "tools/Art/Baking/BakeJob.h"
#include "tools/Art/Sound/Synthesiser.h"

namespace art {
namespace {

constexpr int mostVariants = 16;

/// 16-bit mono PCM.
std::string toWav(const Signal& signal) {
    constexpr int sampleSize = 2, formatSize = 16, headerAfterSize = 36, plainSamples = 1, channels = 1;
    const size_t dataSize = signal.samples.size() * sampleSize;
    std::string bytes;
    // Writes the lowest byte first, as WAV requires, whatever the byte order of the machine.
    const auto add = [&](long number, int size) {
        for (int index = 0; index < size; ++index) bytes += static_cast<char>(number >> (8 * index));
    };

    bytes += "RIFF";
    // This size leaves out the 8 bytes up to its own end, so the file is 44 bytes longer than its
    // data.
    add(headerAfterSize + dataSize, 4);
    bytes += "WAVEfmt ";
    add(formatSize, 4);
    add(plainSamples, 2);
    add(channels, 2);
    add(sampleRate, 4);
    add(sampleRate * sampleSize, 4);
    add(sampleSize, 2);
    add(sampleSize * 8, 2);
    bytes += "data";
    add(dataSize, 4);
    // Relies on samples from -1 to 1, which `synthesise` ensures by its final normalizing; a
    // larger one would lose its high bits.
    for (const float sample : signal.samples) add(std::lround(sample * INT16_MAX), sampleSize);
    return bytes;
}

}  // namespace

void bakeSounds(BakeJob& job) {
    const Value source = job.source();
    source.allowKeys({"parts", "sounds"});
    for (const auto& [name, sound] : source["sounds"].entries()) {
        const int variants = sound.integer("variants", 1, 1, mostVariants);
        for (int index = 0; index < variants; ++index) {
            // The seed comes from the name and the index alone, so the order of the sounds does
            // not affect it. `i` counts from 0, but the file names from 1.
            const Value variant =
                sound.with({{"i", Value(static_cast<float>(index))}}).seeded(mixSeed(hashOf(name.text()), index));
            const std::string ending = variants > 1 ? fmt::format("{}.wav", index + 1) : ".wav";
            job.write(name, ending, toWav(synthesise(variant, source)));
        }
    }
}

}  // namespace art
