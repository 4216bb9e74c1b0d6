/*
 * Turns the end of a flight into a blast, whether it ends at a surface or in the air. TryHitTarget
 * only remembers the hit and stops the shot; the bomb, the effect and the explosion all come from
 * TryRemove. Explode gathers the colliders in the radius once, pushes their bodies and then deals
 * the damage.
 */
#include "game/shooter/Bullet/ExplodingProjectile.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Bullet/Impacts.h"
#include "game/shooter/Health/ObjectHealth.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr float upwardModifier = 1;

}  // namespace

void ExplodingProjectile::onEnable() {
    // The object is pooled: a hit kept from an earlier flight would put the effect at the old spot
    // when this one ends in the air.
    _hit = {};
    AbstractProjectile::onEnable();
}

void ExplodingProjectile::TryHitTarget(Vec3 origin, Vec3 direction, float maxDistance) {
    const std::optional<RayHit> hit = castStretch(origin, direction, maxDistance);
    if (!hit) return;

    // Stored before stopAt, since SpawnDecalEffect reads it when the flight ends.
    _hit = *hit;
    stopAt(*hit);
}

void ExplodingProjectile::TryRemove() {
    if (_destructionBomb) _destructionBomb->explode();
    SpawnDecalEffect();
    Explode();
    // Last, because the steps above still need this object's position, owner and damage, and this
    // call gives it back to the pool.
    AbstractProjectile::TryRemove();
}

void ExplodingProjectile::SpawnDecalEffect() {
    if (_hit.collider)
        showImpact(_decalEffect, _hit);
    else
        Impacts::showEffect(*_pool, _decalEffect, transform().position(), transform().rotation());
}

void ExplodingProjectile::Explode() {
    Impacts::playSound(_explosionSound);
    const List<Ref<Collider>> colliders =
        Physics::overlapSphere(transform().position(), _explosionRadius, LayerMask::all);
    CollidersImpact(colliders);
    AbstractImpact(colliders);
}

void ExplodingProjectile::CollidersImpact(const List<Ref<Collider>>& colliders) {
    for (const Ref<Rigidbody>& body : Impacts::bodiesOf(colliders)) {
        const Ref<ZombieBehaviour> npc = ZombieBehaviour::GetZombieBehaviourRagdoll(body->transform());
        stagger(npc);
        strike(npc);
        body->addExplosionForce(_explosionForce, transform().position(), _explosionRadius, upwardModifier,
                                ForceMode::Impulse);
    }
}

// Works collider by collider, without regard to distance: a target at the rim is dealt as much as
// one at the centre.
void ExplodingProjectile::AbstractImpact(const List<Ref<Collider>>& colliders) {
    for (const Ref<Collider>& collider : colliders) {
        if (const Ref<ZombieBehaviour> npc = collider->getComponent<ZombieBehaviour>()) {
            npc->OnGrenadeHit(this);
            RegisterPlayerHit();
        } else {
            // This is the class's own override, so the damage is rolled anew for each collider and
            // skips the armour that damageAgainst would take off.
            ObjectHealth::OnHealth(collider->transform(), Damage(), firedBy());
        }
    }
}

}  // namespace Brackwater
