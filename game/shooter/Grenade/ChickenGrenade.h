#pragma once

#include "engine/Destruction/Bomb.h"
#include "game/shooter/Grenade/IGrenade.h"

namespace Brackwater {

/// The pooled bomb that a chicken bomb projectile leaves behind. The blast spares the player.
class ChickenGrenade : public engine::Component, public IGrenade {
public:
    void Construct(Ref<ObjectPool> pool) { _pool = pool; }

    /// Lights the fuse.
    void Initialize(Ref<engine::Transform> ownerTransform);

    float Damage() const override { return _damage; }
    Ref<engine::Transform> Transform() const override { return transform(); }
    Ref<engine::Transform> OwnerTransform() const override { return _ownerTransform; }

private:
    Routine burnFuse();
    void Explode();
    void CollidersImpact(const List<Ref<engine::Collider>>& colliders);
    void AbstractImpact(const List<Ref<engine::Collider>>& colliders);

    float _delay = 5;  ///< Seconds of fuse.
    float _explosionRadius = 5;
    float _explosionForce = 1000;  ///< Newton seconds at the centre.
    float _damage = 50;
    Ref<engine::ParticleSystem> _explosionParticle;  ///< A template, shown 2.2 times its size.
    Ref<engine::AudioSource> _explosionSound;
    Ref<engine::Bomb> _destructionBomb;  ///< Optional.
    Ref<ObjectPool> _pool;
    Ref<engine::Transform> _ownerTransform;
    RoutineHandle _cancellationTokenSource;  ///< The fuse, which ends with the component.
};

}  // namespace Brackwater
