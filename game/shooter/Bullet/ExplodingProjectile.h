#pragma once

#include "engine/Destruction/Bomb.h"
#include "engine/Physics/RayHit.h"
#include "game/shooter/Bullet/AbstractProjectile.h"
#include "game/shooter/Grenade/IGrenade.h"

namespace Brackwater {

/// A rocket: it explodes wherever its flight ends. The blast spares the player.
class ExplodingProjectile : public AbstractProjectile, public IGrenade {
public:
    void TryRemove() override;

    float Damage() const override { return static_cast<float>(rolledDamage()); }
    Ref<engine::Transform> Transform() const override { return transform(); }
    Ref<engine::Transform> OwnerTransform() const override { return AbstractProjectile::OwnerTransform(); }

protected:
    void onEnable() override;
    void TryHitTarget(Vec3 origin, Vec3 direction, float maxDistance) override;

private:
    void SpawnDecalEffect();
    void Explode();
    void CollidersImpact(const List<Ref<engine::Collider>>& colliders);
    void AbstractImpact(const List<Ref<engine::Collider>>& colliders);

    float _explosionRadius = 5;
    float _explosionForce = 100;  ///< Newton seconds at the centre.
    Ref<engine::AudioSource> _explosionSound;
    Ref<engine::ParticleSystem> _decalEffect;  ///< The template of the explosion.
    Ref<engine::Bomb> _destructionBomb;  ///< Optional.
    engine::RayHit _hit;  ///< Without a collider when the flight ended in the air.
};

}  // namespace Brackwater
