#pragma once

#include <algorithm>

#include "engine/Core/Time.h"
#include "engine/Scene/Routine.h"

namespace engine {

/// Keeps a routine that waits over and over on a steady beat of game time. A wait ends in the first frame that reaches
/// it, so a routine that waits a fixed time after each resume falls behind by part of a frame every time, the more so
/// the slower the frames come: a flame that puffs every 0.075 s puffs 12 times a second at 60 frames, and 10 at 30. A
/// beat times each wait from when the last one was due instead.
class Beat {
public:
    /// The first beat falls now.
    Beat() : last(Time::preciseNow()) {}

    /// Waits until `interval` game seconds after the last beat; to the next frame when that time has passed already.
    Wait next(float interval) {
        last += interval;
        return seconds(static_cast<float>(std::max(0.0, last - Time::preciseNow())));
    }
    /// Whether the beat `interval` after the last has come. If so, it becomes the last.
    bool hasCome(float interval) {
        if (Time::preciseNow() < last + interval) return false;
        last += interval;
        return true;
    }

private:
    double last;
};

}  // namespace engine
