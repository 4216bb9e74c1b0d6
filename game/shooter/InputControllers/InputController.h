#pragma once

#include "game/Game.h"

namespace Brackwater {

/// What the input devices want of the player right now. The values stay until a device writes others.
struct InputController {
    /// The execution order of the devices: they write before anybody reads in the same frame.
    static constexpr int writersOrder = -50;

    static inline float VerticalMovement = 0;  ///< From -1 (backward) to 1.
    static inline float HorizontalMovement = 0;  ///< From -1 (left) to 1.
    static inline float VerticalRotation = 0;  ///< Degrees to look up in this frame.
    static inline float HorizontalRotation = 0;  ///< Degrees to turn right in this frame.
    static inline bool IsRun = false;
    static inline bool IsBrakePressed = false;
};

}  // namespace Brackwater
