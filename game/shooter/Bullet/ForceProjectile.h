#pragma once

#include "engine/Destruction/Bomb.h"
#include "game/shooter/Bullet/AbstractProjectile.h"

namespace Brackwater {

/// A shot that damages what it hits and throws it into the air.
class ForceProjectile : public AbstractProjectile {
public:
    void TryRemove() override;

protected:
    void TryHitTarget(Vec3 origin, Vec3 direction, float maxDistance) override;

private:
    void OnBulletCollision(const engine::RayHit& hit);

    Ref<engine::ParticleSystem> _decalEffect;  ///< The template of the impact, shown on every surface.
    Ref<engine::Bomb> _destructionBomb;  ///< Optional: goes off where the flight ends.
};

}  // namespace Brackwater
