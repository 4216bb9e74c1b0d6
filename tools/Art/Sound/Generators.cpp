/*
 * Fills a signal with raw sound: a pitched wave, noise or a plucked string. For a wave,
 * `phaseSteps` first works out how far the oscillator turns at each sample, with vibrato and drift
 * included, and every partial then follows those steps at its own ratio. Random values depend on
 * the item's seed and an index. Waves add to the samples already there, so they count on a signal
 * that starts silent, while noise and plucks overwrite them.
 */
#include "tools/Art/Sound/Generators.h"

#include "tools/Art/Sound/Sweep.h"

namespace art {
namespace {

enum class Wave { Sine, Triangle, Saw, Square };
enum class Noise { White, Pink, Brown, Crackle };

float randomSample(uint64_t seed, uint64_t index) {
    return randomUnit(seed, index) * 2 - 1;
}

/// The turns that the oscillator makes at each sample.
std::vector<double> phaseSteps(const Signal& signal, const Value& item) {
    const Sweep pitch(item["pitch"], signal.length(), Sweep::Scale::Hertz);
    const vec2 vibrato = item.pair("vibrato", vec2(0)), wander = item.pair("wander", vec2(0));
    const float vibratoRate = signal.fitted(vibrato.x);

    std::vector<double> steps(signal.samples.size());
    double turns = 0;
    for (size_t index = 0; index < steps.size(); ++index) {
        const float time = Signal::timeOf(index);
        double semitones = 0;
        if (vibrato.y != 0) semitones += vibrato.y * std::sin(fullTurn * vibratoRate * time);
        if (wander.y != 0) semitones += wander.y * drift(signal, time, wander.x, item.seed());
        // Hertz over the sample rate gives turns a sample, so 441 Hz moves 0.01 turns. Twelve
        // semitones double that.
        turns += steps[index] = pitch(time) * std::exp2(semitones / 12) / sampleRate;
    }
    // The steps of a loop are scaled to add up to a whole number of turns, so that the wave meets
    // itself at the seam: with 99.6 turns each step grows by 100 / 99.6.
    if (signal.isCircular)
        for (double& step : steps) step *= std::max(1.0, std::round(turns)) / turns;
    return steps;
}

/// A saw whose jump is rounded over two samples, which keeps false tones out.
double saw(double turns, double step) {
    const double phase = turns - std::floor(turns);
    // `after` acts within one step after the jump and `before` within one step ahead of it. Both
    // bring the jump to 0 from their side; at phase 0.05 with a step of 0.1, -0.9 becomes -0.65.
    const double after = std::max(0.0, 1 - phase / step), before = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

double waveAt(Wave wave, double turns, double step, double duty) {
    switch (wave) {
        case Wave::Triangle: return std::abs(std::remainder(turns + 0.25, 1)) * 4 - 1;
        case Wave::Saw: return saw(turns, step);
        // The two ramps cancel and leave two levels, `-2 * duty` and `2 - 2 * duty`, whose mean is
        // 0. A duty of 0.5 gives -1 and 1, and 0.25 gives -0.5 and 1.5.
        case Wave::Square: return saw(turns, step) - saw(turns + duty, step);
        default: return std::sin(fullTurn * turns);
    }
}

}  // namespace

float drift(const Signal& signal, float time, float hertz, uint64_t seed) {
    const float rate = signal.fitted(std::abs(hertz)), place = time * rate;
    // A fitted rate gives a loop a whole number of knots, at least one. With 4 of them, place 3.5
    // mixes knots 3 and 0, which closes the seam.
    const auto period = signal.isCircular ? static_cast<uint64_t>(std::lround(rate * signal.length())) : UINT64_MAX;
    const auto knot = static_cast<uint64_t>(place);
    return glm::mix(randomSample(seed, knot % period), randomSample(seed, (knot + 1) % period),
                    glm::smoothstep(0.0f, 1.0f, place - std::floor(place)));
}

void generateWave(Signal& signal, const Value& item) {
    const auto wave = static_cast<Wave>(item["wave"].oneOf({"sine", "triangle", "saw", "square"}));
    const std::vector<double> steps = phaseSteps(signal, item);
    const Sweep duty(item, "duty", 0.5f, signal.length()), fmDepth(item, "fm", 0, signal.length());
    const float fmRatio = item.number("fmRatio", 1), damping = item.number("damping", 0);

    float level = 1;
    for (const Value& partial : item.find("partials").value_or(Value(1)).oneOrMany()) {
        const double ratio = numberWithin(partial, 0.01f, 100);
        // Partials above ratio 1 fade faster the higher they are: with a damping of 2, ratio 3
        // falls by a factor of e^4 each second.
        const double fading = std::exp(-damping * std::max(0.0, ratio - 1) / sampleRate);
        // The starting level follows the place in the list, not the ratio: 1, 1/2, 1/3 and so on.
        double turns = 0, amplitude = 1 / level++;
        for (size_t index = 0; index < steps.size(); ++index) {
            const float time = Signal::timeOf(index), depth = fmDepth(time);
            const double step = steps[index] * ratio;
            // The depth is in radians, hence the division. The bend is not added to `turns`, so it
            // never shifts the pitch for good.
            const double bend = depth == 0 ? 0 : depth * std::sin(fullTurn * turns * fmRatio) / fullTurn;
            // From half a turn a sample upwards a tone would fold back as a false lower one, so it
            // is left out. `turns` still advances, which keeps the phase if the pitch comes down
            // again.
            if (step < 0.5) signal.samples[index] += amplitude * waveAt(wave, turns + bend, step, duty(time));
            turns += step;
            amplitude *= fading;
        }
    }
}

void generateNoise(Signal& signal, const Value& item) {
    const auto noise = static_cast<Noise>(item["noise"].oneOf({"white", "pink", "brown", "crackle"}));
    const Sweep density(item, "density", 200, signal.length());
    for (size_t index = 0; index < signal.samples.size(); ++index) {
        // The inverted seed keeps the choice of which samples sound apart from the draw of their
        // values.
        const bool sounds =
            noise != Noise::Crackle || randomUnit(~item.seed(), index) < density(Signal::timeOf(index)) / sampleRate;
        signal.samples[index] = sounds ? randomSample(item.seed(), index) : 0;
    }

    // Three leaky sums together fall by 3 dB an octave, and one alone by 6.
    vec3 sums(0);
    if (noise == Noise::Pink) {
        // `sums` lives outside the lambda, so what the first pass over a loop leaves in it carries
        // into the second.
        signal.process([&](float white, float) {
            sums = sums * vec3(0.99765f, 0.963f, 0.57f) + white * vec3(0.099f, 0.2965f, 1.0527f);
            return sums.x + sums.y + sums.z + white * 0.1848f;
        });
    } else if (noise == Noise::Brown) {
        signal.process([&](float white, float) { return sums.x = sums.x * 0.992f + white; });
    }
}

void generatePluck(Signal& signal, const Value& item) {
    constexpr float sustain = 0.998f;
    // The string is a delay that feeds itself through a mean of two samples, which adds half a sample.
    const float delay = sampleRate / numberWithin(item["pluck"], 20, 5000) - 0.5f;
    // For 441 Hz the delay is 99.5: 99 whole samples and a part of 0.5. With the half sample of
    // the mean, the string repeats every 100.
    const auto whole = static_cast<size_t>(delay);
    const float part = delay - whole;

    std::vector<float>& samples = signal.samples;
    for (size_t index = 0; index < samples.size(); ++index) {
        // The first `whole + 2` samples are the pluck itself, a falling ramp with noise. The
        // feedback below reads back as far as `index - whole - 2`, so it cannot start sooner.
        if (index < whole + 2) {
            samples[index] = (1 - 2.0f * index / (whole + 2)) + 0.4f * randomSample(item.seed(), index);
            continue;
        }
        const float* past = &samples[index - whole];
        samples[index] = sustain * (past[0] * (1 - part) + past[-1] + past[-2] * part) / 2;
    }
}

}  // namespace art
