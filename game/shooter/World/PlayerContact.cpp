#include "game/shooter/World/PlayerContact.h"

#include "engine/Physics/Physics.h"
#include "engine/Puppet/PuppetBalance.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"

using namespace engine;

namespace Brackwater {

namespace {

bool canBeKnockedDown(const ZombieBehaviour& npc) {
    const CombatUnitType type = npc.CombatUnitMy()->type();
    return npc.Balance()->isStanding() && (type == CombatUnitType::Human || type == CombatUnitType::Soldier);
}

}  // namespace

void PlayerContact::onStart() {
    combatUnitMy = transform().parent()->getComponent<CombatUnit>();
}

void PlayerContact::onCollisionEnter(const Collision& collision) {
    if (isEnter || !combatUnitMy || !collision.body) return;

    Transform& part = collision.transform();
    const Ref<ZombieBehaviour> npc = ZombieBehaviour::GetZombieBehaviourRagdoll(&part);
    if (!npc || !canBeKnockedDown(*npc)) return;

    isEnter = true;
    npc->SetIsActiveTethrig(false);
    const Vec3 away = (part.position() - transform().position()).normalized();
    collision.body->addForce((away + dirUp).normalized() * force, ForceMode::Impulse);
    npc->OnDamageHit(&part, damage, combatUnitMy);
    callLater("OutTime", timeUpdate);
}

}  // namespace Brackwater
