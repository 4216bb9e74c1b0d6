#pragma once

#include <vector>

#include "tools/Art/Maths.h"

namespace art {

/// How values travel to a key from the one before.
enum class Ease {
    Flow,  ///< Keeps its speed through keys that lie on the way, and never overshoots.
    Smooth,  ///< Starts and stops gently.
    Linear,
    In,  ///< Gathers speed and arrives hard.
    Out,  ///< Leaves hard and slows down.
    Step,  ///< Stays, then jumps.
};

/// The moments of a clip's keys.
struct Timeline {
    struct Key {
        float time;
        Ease ease;
    };

    std::vector<Key> keys;
    float length = 1;
    bool loop = false;  ///< Whether the last key leads back to the first.

    /// The last key at or before `time`, or the first.
    int keyAt(float time) const;
    /// Interpolates `values`, one for each key.
    vec4 sample(const std::vector<vec4>& values, float time) const;
    quat sample(const std::vector<quat>& rotations, float time) const;
};

}  // namespace art
