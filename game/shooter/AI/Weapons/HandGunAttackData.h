#pragma once

#include "game/Game.h"

namespace Brackwater {

/// How an NPC uses a gun.
struct HandGunAttackData {
    float distanceAttack = 15;  ///< A soldier shoots when its target is at most this many metres away.
    float intervalAttack = 0.5f;  ///< Seconds between shots.
    float intervalAttackRandomLimit = 0.1f;  ///< Seconds by which the interval may vary either way.
    Vec3 centerTargetPoint = {0, 1, 0};  ///< Where it aims, from the feet of a standing NPC or of the player.
    float spreadingY = 0.02f;  ///< Metres by which the aim strays up or down.
    float spreadingX = 0.01f;
};

}  // namespace Brackwater
