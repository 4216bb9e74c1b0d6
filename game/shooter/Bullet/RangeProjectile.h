#pragma once

#include "engine/Destruction/Bomb.h"
#include "game/shooter/Bullet/AbstractProjectile.h"

namespace Brackwater {

/// The ordinary bullet: it flies straight, and hurts or pushes the first thing that it meets.
class RangeProjectile : public AbstractProjectile {
public:
    static constexpr float ForceFactorZombie = 6;  ///< On the push that the player's bullets give an NPC's body part.

    void TryRemove() override;

protected:
    void onCreate() override;
    void TryHitTarget(Vec3 origin, Vec3 direction, float maxDistance) override;
    virtual void DetachTrail() {}

private:
    void OnBulletCollision(const engine::RayHit& hit);
    void push(const engine::RayHit& hit) const;
    void SpawnDecalEffect(const engine::RayHit& hit);
    void CriticalImpact(const engine::RayHit& hit) const;

    Ref<engine::ParticleSystem> _decalEffect;  ///< The template of the impact, which sticks to what was hit.
    LayerMask _decalLayers;  ///< The surfaces that show it.
    Ref<engine::Bomb> _destructionBomb;  ///< Optional: goes off where the flight ends.
    List<int> _decalLayerIndices;
};

}  // namespace Brackwater
