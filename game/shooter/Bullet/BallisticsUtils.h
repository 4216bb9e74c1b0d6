#pragma once

#include "game/Game.h"

namespace Brackwater {

enum class BallisticTrajectoryType { Low, High };

struct BallisticsUtils {
    /// The velocity of that speed whose arc passes through the target; the best attempt when it is out of reach.
    /// `gravity` is a positive acceleration. A target straight above or below is shot at directly.
    static Vec3 LaunchVelocity(BallisticTrajectoryType type, Vec3 launchPoint, Vec3 targetPoint, float speed,
                               float gravity);
};

}  // namespace Brackwater
