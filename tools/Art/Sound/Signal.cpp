/*
 * Creates, scales, mixes and lengthens signals, with loops keeping their length throughout.
 */
#include "tools/Art/Sound/Signal.h"

namespace art {
namespace {

size_t samplesIn(float seconds) {
    return static_cast<size_t>(std::lround(seconds * sampleRate));
}

}  // namespace

Signal Signal::silence(float seconds, bool isCircular) {
    // At least one sample, as `add` takes a remainder by the size and `fitted` divides by the
    // length.
    return {std::vector<float>(std::max<size_t>(1, samplesIn(seconds))), isCircular};
}

float Signal::peak() const {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

void Signal::normalize(float level) {
    const float highest = peak();
    if (highest == 0) return;
    for (float& sample : samples) sample *= level / highest;
}

void Signal::add(const Signal& other, float start) {
    const size_t first = samplesIn(start);
    // Growing first means that the remainder below wraps only loops: in one of 100 samples, sample
    // 15 added from 90 lands on 5.
    if (!isCircular) samples.resize(std::max(samples.size(), first + other.samples.size()));
    for (size_t index = 0; index < other.samples.size(); ++index)
        samples[(first + index) % samples.size()] += other.samples[index];
}

void Signal::extend(float seconds) {
    if (!isCircular) samples.resize(samples.size() + samplesIn(seconds));
}

float Signal::fitted(float hertz) const {
    // In a loop of 2 seconds, 3.3 Hz makes 6.6 cycles, which become 7, so 3.5 Hz.
    return isCircular ? std::max(1.0f, std::round(hertz * length())) / length() : hertz;
}

}  // namespace art
