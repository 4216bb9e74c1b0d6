#pragma once

#include "game/shooter/Bullet/AbstractProjectile.h"

namespace Brackwater {

/// A cloud of gas that drifts through everything and hurts the NPCs inside it, and the player if an enemy fired it.
class SmokeCloudProjectile : public AbstractProjectile {
protected:
    void TryHitTarget(Vec3 origin, Vec3 direction, float maxDistance) override;

private:
    float _damageInterval = 1;  ///< Least seconds between two wounds of one victim.
    float _radius = 1.2f;
};

}  // namespace Brackwater
