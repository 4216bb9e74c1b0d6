#pragma once

#include "tools/Art/Sound/Signal.h"
#include "tools/Art/Source/Value.h"

namespace art {

/// Each fills the whole of `signal` with what `item` asks for.
void generateWave(Signal& signal, const Value& item);
void generateNoise(Signal& signal, const Value& item);
/// A plucked string.
void generatePluck(Signal& signal, const Value& item);

/// Drifts smoothly between -1 and 1, about `hertz` times a second, and repeats with a circular `signal`.
float drift(const Signal& signal, float time, float hertz, uint64_t seed);

}  // namespace art
