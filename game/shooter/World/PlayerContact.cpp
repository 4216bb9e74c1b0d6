/*
 * Sorts each touched NPC by whether it stands and by its type. A standing human or soldier takes
 * an impulse and damage on first contact, other standing NPCs are braced against shoves, and the
 * parts of lying ones stop colliding. Those ignored pairs are kept in `lyingParts`, which the
 * update goes through each frame to restore collision.
 */
#include "game/shooter/World/PlayerContact.h"

#include "engine/Physics/Physics.h"
#include "engine/Puppet/PuppetBalance.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"

using namespace engine;

namespace Brackwater {

namespace {

bool isKnockedDownByContact(const ZombieBehaviour& npc) {
    const CombatUnitType type = npc.CombatUnitMy()->type();
    return type == CombatUnitType::Human || type == CombatUnitType::Soldier;
}

bool canBeKnockedDown(const ZombieBehaviour& npc) {
    return npc.Balance()->isStanding() && isKnockedDownByContact(npc);
}

}  // namespace

void PlayerContact::onStart() {
    combatUnitMy = transform().parent()->getComponent<CombatUnit>();
}

void PlayerContact::onUpdate() {
    // Runs backwards, so that removing an entry does not shift those still to be visited.
    for (int index = static_cast<int>(lyingParts.size()) - 1; index >= 0; --index) {
        const LyingPart& lying = lyingParts[index];
        const bool standsAgain = lying.npc && lying.npc->Balance() && lying.npc->Balance()->isStanding() &&
                                 !lying.npc->CombatUnitMy()->IsDeath();
        // An entry whose NPC is gone is dropped too, and its pair collides again if both colliders
        // remain.
        if (lying.part && lying.own && lying.npc && !standsAgain) continue;

        if (lying.part && lying.own) Physics::ignoreCollision(*lying.own, *lying.part, false);
        lyingParts.removeAt(index);
    }
}

void PlayerContact::onCollisionStay(const Collision& collision) {
    letThroughIfLying(collision);
    keepOnItsFeet(collision);
}

void PlayerContact::keepOnItsFeet(const Collision& collision) {
    if (!collision.collider) return;

    const Ref<ZombieBehaviour> npc = ZombieBehaviour::GetZombieBehaviourRagdoll(&collision.collider->transform());
    if (!npc || !npc->Balance() || !npc->Balance()->isStanding() || isKnockedDownByContact(*npc)) return;
    npc->Balance()->bearShoves(footingHoldTime);
}

void PlayerContact::letThroughIfLying(const Collision& collision) {
    if (!collision.collider || !collision.ownCollider) return;

    const Ref<ZombieBehaviour> npc = ZombieBehaviour::GetZombieBehaviourRagdoll(&collision.collider->transform());
    if (!npc || !npc->Balance()) return;
    // A dead NPC counts as lying even while its balance still reports standing.
    if (npc->Balance()->isStanding() && !npc->CombatUnitMy()->IsDeath()) return;
    if (std::ranges::any_of(lyingParts, [&](const LyingPart& lying) { return lying.part == collision.collider; }))
        return;

    Physics::ignoreCollision(*collision.ownCollider, *collision.collider);
    lyingParts.add({collision.collider, collision.ownCollider, npc});
}

void PlayerContact::onCollisionEnter(const Collision& collision) {
    letThroughIfLying(collision);
    keepOnItsFeet(collision);
    // Only the knock-down waits for `OutTime`; the two calls above run for each contact.
    if (isEnter || !combatUnitMy || !collision.body) return;

    Transform& part = collision.transform();
    const Ref<ZombieBehaviour> npc = ZombieBehaviour::GetZombieBehaviourRagdoll(&part);
    if (!npc || !canBeKnockedDown(*npc)) return;

    isEnter = true;
    npc->SetIsActiveTethrig(false);
    const Vec3 away = (part.position() - transform().position()).normalized();
    // For a level push along x, (1, 0.25, 0) normalised and scaled gives about 291 sideways and 73
    // upwards.
    collision.body->addForce((away + dirUp).normalized() * force, ForceMode::Impulse);
    npc->OnDamageHit(&part, damage, combatUnitMy);
    callLater("OutTime", timeUpdate);
}

}  // namespace Brackwater
