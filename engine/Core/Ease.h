#pragma once

namespace engine {

/// How a change speeds up and slows down. `In` starts slowly, `Out` ends slowly.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// Exactly 0 at 0 and 1 at 1; `t` is clamped. `Back` and `Elastic` overshoot in between.
float eased(Ease ease, float t);

}  // namespace engine
