/*
 * Tests the synthesiser on short YAML sounds and the sound baker on a source file written to disk.
 * `sound` turns YAML into samples, and `level` measures how strongly one frequency is present in a
 * tenth of a second of them, so that pitch, timing and filters can be checked as numbers. The
 * remaining tests compare neighbouring samples, the outputs of two bakes, and the errors raised
 * for wrong sources.
 */
#include "tests/tools/Art/ArtTest.h"
#include "tools/Art/Sound/SoundBaker.h"
#include "tools/Art/Sound/Synthesiser.h"

namespace art {
namespace {

Signal sound(const std::string& yaml) {
    // The part `self` uses itself, so that `{use: self}` in MistakesAreRefused leads into an
    // endless chain.
    const Value source = Value::parse("parts: {self: {use: self}}\nsound: " + yaml, "a.sound.yaml");
    return synthesise(source["sound"], source);
}

/// The amplitude of one frequency during a tenth of a second.
float level(const Signal& signal, float hertz, float from) {
    constexpr size_t count = sampleRate / 10;
    const auto first = static_cast<size_t>(from * sampleRate);
    vec2 sum(0);
    for (size_t index = 0; index < count; ++index) {
        const double phase = fullTurn * hertz * index / sampleRate;
        sum += vec2(std::cos(phase), std::sin(phase)) * signal.samples.at(first + index);
    }
    // A sine of amplitude A, correlated with its own frequency over whole cycles, sums to a vector
    // of length A * count / 2 whatever its phase, so this scaling gives A back.
    return 2 * glm::length(sum) / count;
}

using SoundTest = ArtTest;

// Four steps of 0.2 s make 0.8 s. A4 sounds in the first and the second is silent. The chord
// begins at 0.4 s; measuring it at 0.65 s, in the fourth step, shows that `-` holds it.
TEST_F(SoundTest, NotesSoundAtTheirPitchAndTime) {
    const Signal tune =
        sound("{notes: A4 . | A5+Bb3 -, every: 0.2, peak: 0, play: {wave: sine, pitch: $pitch, length: $held}}");
    EXPECT_NEAR(tune.length(), 0.8f, 0.01f);
    EXPECT_FLOAT_EQ(tune.peak(), 1);
    EXPECT_GT(level(tune, 440, 0.05f), 0.4f);
    EXPECT_LT(level(tune, 440, 0.25f), 0.01f);
    EXPECT_GT(level(tune, 880, 0.65f), 0.4f);
    EXPECT_GT(level(tune, 233.1f, 0.65f), 0.4f);
}

TEST_F(SoundTest, FiltersAndVowelsFavourTheirFrequencies) {
    // The probed frequencies are multiples of the 100 Hz pitch used below, so each falls on an
    // overtone of the saw.
    const std::tuple<const char*, float, float> cases[] = {{"lowpass: 300", 200, 2000},
                                                           {"highpass: 3000", 4000, 300},
                                                           {"bandpass: 1500, resonance: 30", 1500, 200},
                                                           {"vowels: a", 700, 2000},
                                                           {"vowels: i, throat: 0.5", 600, 1500}};
    for (const auto& [effect, kept, weakened] : cases) {
        const Signal buzz = sound(fmt::format("{{wave: saw, pitch: 100, length: 0.3, {}}}", effect));
        // A saw's overtones fall in proportion to their frequency.
        EXPECT_GT(level(buzz, kept, 0.1f) * kept, level(buzz, weakened, 0.1f) * weakened * 8) << effect;
    }
}

TEST_F(SoundTest, ALoopHasNoSeam) {
    for (const char* source : {"wave: sine, pitch: 101.3, vibrato: [3.3, 1], wander: [4.1, 2], tremolo: [2.7, 0.5]",
                               "noise: brown, lowpass: 90, flutter: [3.3, 0.8]",
                               "layers: [{wave: sine, pitch: 93, attack: 0.1, decay: 1, at: 0.8}], reverb: [0.5, 1]"}) {
        const std::vector<float> samples = sound(fmt::format("{{loop: true, length: 1, {}}}", source)).samples;
        ASSERT_EQ(samples.size(), sampleRate);
        // The second difference is large where the curve bends sharply. The wrapped indices let it
        // span the end and the start of the loop; `at` has to be at least 1.
        const auto kink = [&](size_t at) {
            return std::abs(samples[(at + 1) % sampleRate] - 2 * samples[at % sampleRate] + samples[at - 1]);
        };
        float sharpest = 0;
        for (size_t at = 1; at + 1 < samples.size(); ++at) sharpest = std::max(sharpest, kink(at));
        EXPECT_LE(std::max(kink(sampleRate - 1), kink(sampleRate)), sharpest * 1.1f) << source;
    }
}

TEST_F(SoundTest, VariantsDifferButBakeTheSameEachTime) {
    write("a.sound.yaml", "sounds: {hiss: {variants: 2, noise: white, length: 0.1}}");
    BakeJob first(content, content / "a.sound.yaml"), second(content, content / "a.sound.yaml");
    bakeSounds(first);
    bakeSounds(second);
    EXPECT_TRUE(first.outputs() == second.outputs());
    EXPECT_TRUE(first.outputs().at("hiss1.wav") != first.outputs().at("hiss2.wav"));
}

TEST_F(SoundTest, MistakesAreRefused) {
    for (const char* yaml : {"{wave: sine, pitch: 100}", "{noise: white, length: 1, pitch: 3}", "{use: self}",
                             "{noise: white, length: 1, lowpass: 30000}", "{noise: white, decay: 1, loop: true}",
                             "{notes: H4, play: {noise: white, length: 1}}", "{noise: white, length: 1, gain: 0}"})
        EXPECT_THROW(sound(yaml), SourceError) << yaml;
}

}  // namespace
}  // namespace art
