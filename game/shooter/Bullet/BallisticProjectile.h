#pragma once

#include "engine/Destruction/Bomb.h"
#include "game/shooter/Bullet/AbstractProjectile.h"

namespace Brackwater {

/// A shot that flies in an arc, throws what it lands on, and leaves a bomb there. It does no damage itself.
class BallisticProjectile : public AbstractProjectile {
public:
    void TryRemove() override;

protected:
    void onCreate() override;
    void TryHitTarget(Vec3 origin, Vec3 direction, float maxDistance) override;
    virtual void SpawnBomb(const engine::RayHit& hit) = 0;

private:
    void OnBulletCollision(const engine::RayHit& hit) { throwUpward(hit); }
    void SpawnDecalEffect(const engine::RayHit& hit);

    Ref<engine::ParticleSystem> _decalEffect;  ///< The template of the impact.
    LayerMask _decalLayers;  ///< The surfaces that show it.
    Ref<engine::Bomb> _destructionBomb;  ///< Optional: goes off where the flight ends.
    List<int> _decalLayerIndices;
};

}  // namespace Brackwater
