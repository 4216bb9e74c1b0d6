/*
 * Passes hits on one body part to the NPC that the ragdoll belongs to, scaled by the part's own
 * multiplier. Bullets also wear down a count that ends in the loss of the limb, and hard landings
 * on the ground are turned into damage.
 */
#include "game/shooter/AI/ZombieDamagable.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/RayHit.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/Dismemberment/dismembermentManager.h"
#include "game/shooter/AI/Dismemberment/limbDM.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Bullet/AbstractProjectile.h"

using namespace engine;

namespace Brackwater {

void ZombieDamagable::onStart() {
    _rigidbody = getComponent<Rigidbody>();
    callLater("OnHitForce", timeStartHitForce);
}

void ZombieDamagable::OnDamageHit(float _damage) {
    if (const Ref<ZombieBehaviour> npc = ZombieBehaviour::GetZombieBehaviourRagdoll(transform()))
        npc->OnDamageHit(transform(), _damage * _damageMultiplier);
}

void ZombieDamagable::OnFlameHit(float _damage, Ref<Transform> thrower) {
    if (const Ref<ZombieBehaviour> npc = ZombieBehaviour::GetZombieBehaviourRagdoll(transform()))
        npc->OnFlameHit(transform(), _damage * _damageMultiplier, thrower);
}

void ZombieDamagable::OnBulletHit(Ref<AbstractProjectile> bullet, const RayHit& hit) {
    const Ref<ZombieBehaviour> npc = ZombieBehaviour::GetZombieBehaviourRagdoll(transform());
    if (npc) npc->OnBulletHit(bullet, _damageMultiplier, hit);
    if (npc && npc->isProofAgainst(*bullet)) return;  // Or it would walk on without a head.
    // A count of 3 cuts on the third bullet; 0 and 1 both cut on the first.
    if (--_triggerDismembermentValue > 0) return;

    const Ref<limbDM> limb = hit.collider ? hit.collider->getComponent<limbDM>() : nullptr;
    if (!limb) return;

    limb->dismemberMe();
    // The same bullet hits again, 10000 times as strong: 10 damage becomes 100000. If the first
    // hit already killed, the NPC ignores this one.
    if (npc && limb->dManagerCS->IsLethalLoss) npc->OnBulletHit(bullet, CriticalMultiplier, hit);
}

void ZombieDamagable::onCollisionEnter(const Collision& collision) {
    if (!isHitForce || !_rigidbody) return;

    float speed = 0;
    for (const Contact& contact : collision.contacts)
        if (contact.otherCollider && contact.otherCollider->object().layer() == layerEarth)
            speed = std::max(speed, std::abs(dot(collision.relativeVelocity, contact.normal)));

    const float impact = _rigidbody->mass() * speed * speed;
    // A part of mass 10 landing at speed 7 gives 490 and is unhurt; at 8 it gives 640, which costs
    // 64 hit points at a multiplier of 1.
    if (impact <= forceLimit) return;
    if (const Ref<ZombieBehaviour> npc = ZombieBehaviour::GetZombieBehaviourRagdoll(transform()))
        npc->OnLandingHit(transform(), impact * factorForceDamage * _damageMultiplier);
}

}  // namespace Brackwater
