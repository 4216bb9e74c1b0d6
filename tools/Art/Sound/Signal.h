#pragma once

#include <numbers>
#include <vector>

namespace art {

inline constexpr int sampleRate = 44100;
inline constexpr double fullTurn = 2 * std::numbers::pi;

/// Mono sound, from -1 to 1.
struct Signal {
    std::vector<float> samples;
    bool isCircular = false;  ///< Its end runs into its start. Everything done to it keeps that seam smooth.

    static Signal silence(float seconds, bool isCircular);
    static float timeOf(size_t index) { return static_cast<float>(index) / sampleRate; }

    float length() const { return timeOf(samples.size()); }
    float peak() const;
    /// Scales it so that its peak is `level`. Silence stays silent.
    void normalize(float level = 1);
    /// Adds `other` from `start` seconds on. What does not fit wraps round a circular signal, and lengthens any other.
    void add(const Signal& other, float start);
    /// Makes room for a tail. A circular signal has its own start for that.
    void extend(float seconds);
    /// For a circular signal, the nearest rate that fits it a whole number of times.
    float fitted(float hertz) const;

    /// Replaces each sample by `step(sample, time)`. A circular signal is first run through unchanged, so that
    /// whatever `step` remembers of the end is there at the start.
    template <class Step>
    void process(Step step) {
        for (size_t index = 0; isCircular && index < samples.size(); ++index) step(samples[index], timeOf(index));
        for (size_t index = 0; index < samples.size(); ++index) samples[index] = step(samples[index], timeOf(index));
    }
};

}  // namespace art
