#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// How a weapon's rotation point follows the aim up and down.
struct weaponRotationPointInfo {
    float rotationUpPointAmountMultiplier = 1.5f;  ///< Divides the aim's pitch upward.
    float rotationDownPointAmountMultiplier = 1.5f;
    float rotationPointSpeed = 20;
    bool useRotationUpClamp = true;
    float rotationUpClampAmount = 50;  ///< Degrees.
    bool useRotationDownClamp = true;
    float rotationDownClamp = 31;  ///< Degrees.
};

}  // namespace Velmora
