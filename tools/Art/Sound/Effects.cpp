/*
 * Shapes a finished signal in place: filters, vowels, loudness, distortion, echo and reverb, plus
 * a clean-up of rumble and of the end. The steps that depend on a setting leave the signal alone
 * if their key is absent. Filters and delays remember earlier samples, so each pass builds its own
 * and feeds it the samples in order. Echo and reverb lengthen the signal before they process it,
 * or their tails would have no samples to sound in.
 */
#include "tools/Art/Sound/Effects.h"

#include "tools/Art/Sound/Generators.h"
#include "tools/Art/Sound/Sweep.h"

namespace art {
namespace {

constexpr float flatResonance = 0.707f;
constexpr float inaudible = 0.001f;  ///< 60 dB down: where decays and tails count as over.

/// A two-pole state-variable filter, which stays stable however fast its frequency moves.
class Filter {
public:
    struct Bands {
        float low, band, high;
    };

    Bands operator()(float input, float hertz, float resonance) {
        // The tangent is costly, so it is worked out again only when the frequency changes. The
        // frequency must stay below half the sample rate, where the tangent has its pole.
        if (hertz != tunedTo) gain = std::tan(std::numbers::pi * (tunedTo = hertz) / sampleRate);
        const double damping = 1 / resonance;
        // Solves for the new band with the feedback of this same sample included. A delay of one
        // sample in that loop is what would make the filter unstable at high frequencies.
        const double band = (first + gain * (input - second)) / (1 + gain * (gain + damping));
        const double low = second + gain * band;
        first = 2 * band - first;
        second = 2 * low - second;
        // The band is scaled by the damping so that its peak stays at 1 whatever the resonance.
        // Scaled like this, the three outputs add up to the input.
        return {float(low), float(band * damping), float(input - damping * band - low)};
    }

private:
    double first = 0, second = 0, gain = 0;
    float tunedTo = 0;
};

class Delay {
public:
    // At least one sample long, so that there is always an oldest one to read.
    explicit Delay(float seconds) : memory(std::max(1, static_cast<int>(seconds * sampleRate))) {}

    float oldest() const { return memory[next]; }
    // Overwrites the oldest sample, so that must be read first.
    void push(float sample) {
        // Denormal numbers, which a dying tail would reach, are very slow.
        memory[next] = std::abs(sample) < 1e-20f ? 0 : sample;
        if (++next == memory.size()) next = 0;
    }

private:
    std::vector<float> memory;
    size_t next = 0;
};

/// A wall that sends the sound back again and again, a little duller each time.
class Reflection {
public:
    Reflection(float seconds, float feedback, float brightness)
        : delay(seconds), feedback(feedback), brightness(brightness) {}

    float operator()(float input) {
        // Moves only part of the way to the delayed sample, which smooths out the high tones. A
        // brightness of 1 would pass it on unchanged.
        dulled += (delay.oldest() - dulled) * brightness;
        delay.push(input + dulled * feedback);
        return dulled;
    }

private:
    Delay delay;
    float feedback, brightness, dulled = 0;
};

/// The first four resonances of a man's mouth, in hertz.
vec4 formantsOf(const Value& vowel) {
    static const vec4 table[] = {{730, 1090, 2440, 3400}, {530, 1840, 2480, 3500}, {290, 2250, 2950, 3600},
                                 {520, 860, 2410, 3300},  {320, 800, 2240, 3300},  {620, 1190, 2390, 3400}};
    // The position of the name picks the row, so this list and the table must keep the same order.
    return table[vowel.oneOf({"a", "e", "i", "o", "u", "uh"})];
}

}  // namespace

void applyFilters(Signal& signal, const Value& item) {
    using Bands = Filter::Bands;
    const float resonance = numberWithin(item, "resonance", flatResonance, 0.1f, 200);
    // Several filters may be set at once. They run in this order, each on the result of the one
    // before.
    for (const auto& [key, band] : {std::pair("lowpass", &Bands::low), std::pair("highpass", &Bands::high),
                                    std::pair("bandpass", &Bands::band)}) {
        if (!item.find(key)) continue;
        const Sweep frequency(item[key], signal.length(), Sweep::Scale::Hertz);
        Filter filter;
        signal.process([&](float sample, float time) { return filter(sample, frequency(time), resonance).*band; });
    }
}

void applyFormants(Signal& signal, const Value& item) {
    // Neighbouring resonances alternate in sign, or they would cancel between their peaks.
    const vec4 levels(1, -0.9f, 0.6f, -0.35f), resonances(6, 9, 14, 16);
    if (!item.find("vowels")) return;

    const float throat = numberWithin(item, "throat", 1, 0.25f, 5);
    std::vector<vec4> vowels;
    // A longer throat lowers the resonances: at 2, the 730 hertz of `a` become 365.
    for (const Value& vowel : item["vowels"].oneOrMany()) vowels.push_back(formantsOf(vowel) / throat);
    if (vowels.empty()) item["vowels"].fail("expected a vowel");

    std::array<Filter, 4> filters;
    signal.process([&](float sample, float time) {
        // Spreads the vowels evenly over the signal. With three vowels in 2 seconds, 0.5 seconds
        // gives place 0.5, halfway from the first to the second. A single vowel stays at place 0.
        const float place = time / signal.length() * (vowels.size() - 1);
        const auto from = static_cast<size_t>(place);
        // The limit matters at the very end, where the place can reach the last vowel and there is
        // no next one.
        const vec4 formants = glm::mix(vowels[from], vowels[std::min(from + 1, vowels.size() - 1)], place - from);
        float sum = 0;
        for (int index = 0; index < 4; ++index)
            sum += filters[index](sample, formants[index], resonances[index]).band * levels[index];
        return sum;
    });
}

void applyEnvelope(Signal& signal, const Value& item) {
    const float attack = item.number("attack", 0), decay = item.number("decay", 0);
    const float decayStart = attack + item.number("hold", 0);
    const Sweep envelope(item, "envelope", 1, signal.length());
    const vec2 tremolo = item.pair("tremolo", vec2(0)), flutter = item.pair("flutter", vec2(0));
    const float tremoloRate = signal.fitted(tremolo.x);

    for (size_t index = 0; index < signal.samples.size(); ++index) {
        const float time = Signal::timeOf(index);
        float level = envelope(time);
        // With an attack of 0 this never runs, so it cannot divide by 0.
        if (time < attack) level *= time / attack;
        // The decay is the time taken to fall to 0.001 after the attack and the hold. Halfway
        // through, the level is about 0.032, as the fall is even in decibels.
        if (decay > 0 && time > decayStart) level *= std::pow(inaudible, (time - decayStart) / decay);
        // Starts at full level and dips by the depth: 0.4 swings between 1 and 0.6.
        if (tremolo.y != 0) level *= 1 - tremolo.y * (1 - std::cos(fullTurn * tremoloRate * time)) / 2;
        if (flutter.y != 0) level *= 1 - flutter.y * (1 + drift(signal, time, flutter.x, ~item.seed())) / 2;
        signal.samples[index] *= level;
    }
}

void applyDistortion(Signal& signal, const Value& item) {
    if (!item.find("drive")) return;
    signal.normalize(numberWithin(item["drive"], 0.1f, 100));
    // Nearly straight for quiet samples and flat for loud ones: 0.1 stays about 0.1, while 3
    // becomes 0.995. The level set above therefore decides how strongly the sound is bent.
    for (float& sample : signal.samples) sample = std::tanh(sample);
}

void applyEcho(Signal& signal, const Value& item) {
    constexpr float brightness = 0.3f;
    if (!item.find("echo")) return;
    const std::vector<Value> settings = item["echo"].items(2);
    const float seconds = numberWithin(settings[0], 0.0005f, 2), feedback = numberWithin(settings[1], 0.01f, 0.95f);

    // The time until the repeats have faded to the inaudible level. At 0.25 seconds and a feedback
    // of 0.5 that takes about 10 repeats, or 2.5 seconds. The feedback stays below 1, so its
    // logarithm is not 0.
    signal.extend(seconds * std::log(inaudible) / std::log(feedback));
    Reflection wall(seconds, feedback, brightness);
    signal.process([&](float sample, float) { return sample + wall(sample) * feedback; });
}

void applyReverb(Signal& signal, const Value& item) {
    constexpr float brightness = 0.6f, scatter = 0.6f;
    // The delays are uneven so that the repeats of different walls seldom coincide, which would be
    // heard as a ringing tone.
    constexpr std::array wallDelays{0.0253f, 0.0293f, 0.0337f, 0.0371f, 0.0411f, 0.0467f, 0.0529f, 0.0593f};
    if (!item.find("reverb")) return;
    const std::vector<Value> settings = item["reverb"].items(2);
    const float seconds = numberWithin(settings[0], 0.05f, 10), share = numberWithin(settings[1], 0, 10);

    std::vector<Reflection> walls;
    // Each wall loses just enough per trip to reach the inaudible level after the same time. For 1
    // second, the shortest delay keeps about 0.84 per trip and the longest about 0.66.
    for (const float delay : wallDelays) walls.emplace_back(delay, std::pow(inaudible, delay / seconds), brightness);
    std::array scatterers{Delay(0.0126f), Delay(0.0101f), Delay(0.0077f), Delay(0.0051f)};

    signal.extend(seconds);
    signal.process([&](float sample, float) {
        float wet = 0;
        // Divides by the root of the count, since sounds that are out of step add up in power and
        // not in height.
        for (Reflection& wall : walls) wet += wall(sample) / std::sqrt(float(wallDelays.size()));
        for (Delay& scatterer : scatterers) {
            // An all-pass stage: it smears each repeat into many while leaving the balance of
            // tones as it was. The sample must be read before the push replaces it.
            const float delayed = scatterer.oldest(), stored = wet + delayed * scatter;
            scatterer.push(stored);
            wet = delayed - stored * scatter;
        }
        return sample + wet * share;
    });
}

void removeRumble(Signal& signal) {
    constexpr float lowestHeard = 22;
    Filter filter;
    // The high band also takes out a constant offset.
    signal.process([&](float sample, float) { return filter(sample, lowestHeard, flatResonance).high; });
}

void softenEnd(Signal& signal) {
    constexpr size_t longestFade = sampleRate / 200;
    // The end of a circular signal runs on into its start, so a fade would leave a gap there.
    if (signal.isCircular) return;
    // Fades at most 5 milliseconds, and no more than a quarter of a short sound. Below four
    // samples the count is 0 and the loop does not run.
    const size_t count = std::min(longestFade, signal.samples.size() / 4);
    // Counts from the back, so the last sample becomes exactly 0.
    for (size_t index = 0; index < count; ++index) signal.samples.rbegin()[index] *= static_cast<float>(index) / count;
}

}  // namespace art
