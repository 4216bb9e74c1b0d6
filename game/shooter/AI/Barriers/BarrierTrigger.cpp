/*
 * Keeps a list of the NPCs in the box and hurts them in rounds. Physics events change the list
 * through `provoke`, which filters by alliance and turns the NPC on the barrier; a routine started
 * on enabling reads the list and deals the damage. With the default setting that is 5 damage every
 * 0.5 seconds, about 10 a second for each NPC.
 */
#include "game/shooter/AI/Barriers/BarrierTrigger.h"

#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Health/ObjectHealth.h"

using namespace engine;

namespace Brackwater {

namespace {

bool isAliveAndActive(Ref<ZombieBehaviour> npc) {
    return npc && npc->IsActive() && !npc->CombatUnitMy()->IsDeath();
}

}  // namespace

void BarrierTrigger::onStart() {
    myBoxCollider = getComponent<BoxCollider>();
    myObjectHealth = getComponentInParent<ObjectHealth>();
    myCombatUnit = getComponentInParent<CombatUnit>();
    myRigidbody = getComponentInParent<Rigidbody>();
    myBoxCollider->setTrigger(true);
}

void BarrierTrigger::onEnable() {
    restart(hurting, keepHurting());
}

void BarrierTrigger::onTriggerEnter(Collider& other) {
    const Ref<ZombieBehaviour> npc = provoke(other);
    // Several parts of one NPC can enter; the check keeps it from being hurt twice in a round.
    if (npc && !zombieBehaviours.contains(npc)) zombieBehaviours.add(npc);
}

void BarrierTrigger::onTriggerExit(Collider& other) {
    if (const Ref<ZombieBehaviour> npc = provoke(other)) zombieBehaviours.remove(npc);
}

Ref<ZombieBehaviour> BarrierTrigger::provoke(Collider& part) {
    if (!myObjectHealth) return nullptr;

    const Ref<ZombieBehaviour> npc = ZombieBehaviour::GetZombieBehaviourRagdoll(&part.transform());
    if (!isAliveAndActive(npc)) return nullptr;

    // `IsEnemy` is false for an unset unit, so without a `CombatUnit` on the barrier an NPC counts
    // as a friend.
    const bool isEnemy = npc->CombatUnitMy()->IsEnemy(myCombatUnit);
    if (!(isEnemy ? setting->IsEnemyDamage() : setting->IsFrienDamage())) return nullptr;

    npc->SetCombatUnit(myCombatUnit);
    return npc;
}

Routine BarrierTrigger::keepHurting() {
    while (true) {
        zombieBehaviours.removeWhere([](Ref<ZombieBehaviour> npc) { return !npc; });
        // A copy is walked, so a hit that changes the list cannot upset the loop.
        for (const Ref<ZombieBehaviour> npc : zombieBehaviours.snapshot())
            if (isAliveAndActive(npc)) npc->OnDamageHit(&npc->transform(), setting->Damage(), myCombatUnit);
        co_await seconds(setting->TimeAtack());
    }
}

}  // namespace Brackwater
