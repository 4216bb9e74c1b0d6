/*
 * Burns a fuse, then carries out the whole blast and the return to the pool in one call. The
 * effect is made from a template and does not hang on the grenade, which therefore need not wait
 * for it. The colliders are gathered once and serve both the push and the damage.
 */
#include "game/shooter/Grenade/ChickenGrenade.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Bullet/Impacts.h"
#include "game/shooter/Health/ObjectHealth.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr float effectScale = 2.2f;
constexpr float upwardModifier = 1;

}  // namespace

void ChickenGrenade::Initialize(Ref<engine::Transform> ownerTransform) {
    _ownerTransform = ownerTransform;
    // A fuse left from an earlier lighting would otherwise set off the new one too soon.
    _cancellationTokenSource.stop();
    _cancellationTokenSource = startTask(burnFuse());
}

Routine ChickenGrenade::burnFuse() {
    co_await seconds(Impacts::wholeMilliseconds(_delay));
    Explode();
}

void ChickenGrenade::Explode() {
    const Vec3 center = transform().position();
    if (_destructionBomb) _destructionBomb->explode();
    // The scale is set only if an effect was handed back.
    if (const Ref<ParticleSystem> effect = Impacts::showEffect(*_pool, _explosionParticle, center))
        effect->transform().setLocalScale(Vec3::one * effectScale);
    Impacts::playSound(_explosionSound);

    const List<Ref<Collider>> colliders = Physics::overlapSphere(center, _explosionRadius, LayerMask::all);
    CollidersImpact(colliders);
    AbstractImpact(colliders);
    // Comes last, since the steps before it still read this grenade's position and hand the
    // grenade to those it hits.
    _pool->Release(Ref<Component>(this));
}

void ChickenGrenade::CollidersImpact(const List<Ref<Collider>>& colliders) {
    for (const Ref<Rigidbody>& body : Impacts::bodiesOf(colliders)) {
        Impacts::makeLimp(body->transform());
        // An impulse acts at once and is divided by the mass: 1000 newton seconds would give a
        // body of 50 kg a speed of 20 metres a second.
        body->addExplosionForce(_explosionForce, transform().position(), _explosionRadius, upwardModifier,
                                ForceMode::Impulse);
    }
}

void ChickenGrenade::AbstractImpact(const List<Ref<Collider>>& colliders) {
    for (const Ref<Collider>& collider : colliders) {
        // A zombie is handed the grenade itself, from which it can read the damage and the owner.
        // Everything else goes to `ObjectHealth` with the full `_damage`, whatever its distance
        // from the centre.
        if (const Ref<ZombieBehaviour> npc = collider->getComponent<ZombieBehaviour>())
            npc->OnGrenadeHit(this);
        else
            ObjectHealth::OnHealth(collider->transform(), _damage);
    }
}

}  // namespace Brackwater
