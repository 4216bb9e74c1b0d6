/*
 * Destroys the `ObjectHealth` above it when a chosen kind of visitor enters its sphere. `onStart`
 * finds the health, the unit and the collider and sets the radius; `onTriggerEnter` then tests the
 * player and the NPCs separately.
 */
#include "game/shooter/Health/MineTrigger.h"

#include "engine/Physics/SphereCollider.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

namespace {

/// Just over the usual health.
constexpr float selfDamage = 101;

}  // namespace

void MineTrigger::onStart() {
    myObjectHealth = getComponentInParent<ObjectHealth>();
    myCombatUnit = getComponentInParent<CombatUnit>();
    mySphereCollider = getComponent<SphereCollider>();
    if (!mySphereCollider) return;

    mySphereCollider->setTrigger(true);
    mySphereCollider->setRadius(radiusActivation);
}

void MineTrigger::onTriggerEnter(Collider& visitor) {
    if (!myObjectHealth) return;

    if (isPlayerExplode && visitor.getComponent<PlayerBehaviour>()) OnDead();
    if (!isEnemyExplode && !isFriendExplode) return;
    if (isSetOffBy(ZombieBehaviour::GetZombieBehaviourRagdoll(visitor.transform()))) OnDead();
}

// The dead and the inactive set nothing off.
bool MineTrigger::isSetOffBy(Ref<ZombieBehaviour> npc) const {
    if (!npc || npc->CombatUnitMy()->IsDeath() || !npc->IsActive()) return false;
    return myCombatUnit->IsEnemy(npc->CombatUnitMy()) ? isEnemyExplode : isFriendExplode;
}

// Goes through the damage path, so the fuse applies: by default 100 - 1 * 101 = -1, and the wreck
// follows 0.4 s later.
void MineTrigger::OnDead() {
    ObjectHealth::OnHealth(transform(), selfDamage);
}

}  // namespace Brackwater
