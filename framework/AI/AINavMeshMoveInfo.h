#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// What the AI's navigation hands to the controller's `Move` each time it steers.
struct AINavMeshMoveInfo {
    Vec3 moveInput;  ///< World direction, any length.
    bool crouchInput = false;
    bool jumpInput = false;
    bool lookAtTarget = false;
    bool strafeModeActive = false;
    bool AIEnableInputMovementOnStrafe = false;
};

}  // namespace Velmora
