#pragma once

#include "tools/Art/Sound/Signal.h"
#include "tools/Art/Source/Value.h"

namespace art {

// Each reads its own keys of `item`, and does nothing without them.

/// `lowpass`, `highpass` and `bandpass`, with `resonance`.
void applyFilters(Signal& signal, const Value& item);
/// `vowels`, with `throat`.
void applyFormants(Signal& signal, const Value& item);
/// `attack`, `hold`, `decay`, `envelope`, `tremolo` and `flutter`.
void applyEnvelope(Signal& signal, const Value& item);
/// `drive`.
void applyDistortion(Signal& signal, const Value& item);
/// `echo`.
void applyEcho(Signal& signal, const Value& item);
/// `reverb`.
void applyReverb(Signal& signal, const Value& item);

/// Takes out what lies below hearing.
void removeRumble(Signal& signal);
/// Fades the last moment of a signal that is not circular, so that it cannot end in a click.
void softenEnd(Signal& signal);

}  // namespace art
