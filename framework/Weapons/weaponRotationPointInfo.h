#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// How a weapon's rotation point follows the aim up and down.
struct weaponRotationPointInfo {
    float rotationUpPointAmountMultiplier = 1;  ///< Divides the aim's pitch upward.
    float rotationDownPointAmountMultiplier = 1;
    float rotationPointSpeed = 0;
    bool useRotationUpClamp = false;
    float rotationUpClampAmount = 0;  ///< Degrees.
    bool useRotationDownClamp = false;
    float rotationDownClamp = 0;
};

}  // namespace Velmora
