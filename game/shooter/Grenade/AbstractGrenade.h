#pragma once

#include "engine/Destruction/Bomb.h"
#include "game/shooter/Grenade/IGrenade.h"

namespace Brackwater {

/// A pooled hand grenade with a `Rigidbody`. Its fuse runs from the moment it is taken in hand.
class AbstractGrenade : public engine::Component, public IGrenade {
public:
    float delay = 5;  ///< Seconds of fuse.
    float explosionRadius = 5;
    float explosionForce = 1000;  ///< Newtons at the centre, for one physics step.
    float damage = 50;
    Ref<engine::ParticleSystem> explosionParticle;  ///< An inactive child. The grenade is put away after its duration.
    Ref<engine::AudioSource> explosionSound;
    Ref<SceneObject> casing;  ///< Optional: what is seen of the grenade until the blast.

    void Construct(Ref<ObjectPool> pool) { _pool = pool; }

    /// Lights the fuse and holds the grenade at its present local pose.
    void OnReady();
    void Throw(Vec3 velocity);

    float Damage() const override { return damage; }
    Ref<engine::Transform> Transform() const override { return transform(); }
    Ref<engine::Transform> OwnerTransform() const override { return owner; }
    void SetOwnerTransform(Ref<engine::Transform> thrower) { owner = thrower; }

protected:
    /// Deals the damage of the blast.
    virtual void AbstractImpact(const List<Ref<engine::Collider>>& colliders) = 0;

    void onPhysicsStep() override;
    void onDisable() override { coroutine.stop(); }

    float currentDelay = 0;  ///< Seconds of fuse left.

private:
    void UpdatePosition();
    Routine ExplosionTimer();
    void Explode();
    void showBlast();
    /// While only its effect is left, a grenade is neither seen nor in anything's way.
    void setIntact(bool intact);
    void CollidersImpact(const List<Ref<engine::Collider>>& colliders);
    void Release();

    Ref<engine::Bomb> _destructionBomb;  ///< Optional.
    bool isInHand = false;
    Vec3 localPos;
    Vec3 localRot;
    Ref<engine::Transform> owner;
    Ref<ObjectPool> _pool;
    RoutineHandle coroutine;
};

}  // namespace Brackwater
