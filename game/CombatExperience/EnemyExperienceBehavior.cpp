#include "game/CombatExperience/EnemyExperienceBehavior.h"

#include "engine/Scene/Scene.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Health/ObjectHealth.h"

using namespace engine;

namespace Quillmark {

void EnemyExperienceBehavior::onStart() {
    if (const Ref<ZombieBehaviour> npc = getComponent<ZombieBehaviour>()) {
        npc->OnDiedEvent.subscribe(this, &EnemyExperienceBehavior::onNpcDied);
        npc->OnHealthEvent.subscribe(this, &EnemyExperienceBehavior::onNpcHurt);
        // An NPC raises its died event only when it knows its killer; the unit's death comes in every case, after it.
        CombatUnit::OnDieEvent.subscribe(this, &EnemyExperienceBehavior::onUnitDead);
    }
    if (const Ref<ObjectHealth> health = getComponent<ObjectHealth>())
        health->OnDiedEvent.subscribe(this, &EnemyExperienceBehavior::onObjectDestroyed);
    if (const Ref<PlayerSystem> playerSystem = WorldSystem::currentPlayerSystem())
        combatUnitPlayer = playerSystem->PlayerTransform()->getComponent<CombatUnit>();
}

void EnemyExperienceBehavior::onNpcDied(Ref<CombatUnit> unit, Ref<Transform> killer) {
    isDeathReported = true;
    const Ref<CombatUnit> attacker = killer ? killer->getComponent<CombatUnit>() : nullptr;
    if (!unit) return;
    if (!countsForPlayer(attacker)) return OnDiedUncountedEvent(unit, attacker);
    (isFriend(*unit) ? OnDiedFriendEvent : OnDiedEnemyEvent)(unit, attacker, diedExperience);
}

void EnemyExperienceBehavior::onUnitDead(Ref<CombatUnit> unit) {
    if (isDeathReported || !unit || unit != getComponent<ZombieBehaviour>()->CombatUnitMy()) return;
    isDeathReported = true;
    OnDiedUncountedEvent(unit, nullptr);
}

void EnemyExperienceBehavior::onNpcHurt(Ref<CombatUnit> unit, Ref<CombatUnit> attacker, float damage) {
    if (!unit || !countsForPlayer(attacker)) return;
    (isFriend(*unit) ? OnHealthFriendEvent : OnHealthEnemyEvent)(unit, attacker, healthExperienceFactor * damage);
}

void EnemyExperienceBehavior::onObjectDestroyed(Ref<CombatUnit> unit) {
    OnDiedEnemyEvent(unit, nullptr, diedExperience);
}

bool EnemyExperienceBehavior::countsForPlayer(Ref<CombatUnit> attacker) const {
    // A foe of his pays nothing, whatever it hurts: a raider that a location put where it stands is no wave's, yet its
    // blows at his friends are not his.
    return attacker && (attacker == combatUnitPlayer ||
                        (!attacker->combatUnitData.isAutoCreate && !attacker->IsEnemy(combatUnitPlayer)));
}

bool EnemyExperienceBehavior::isFriend(const CombatUnit& unit) const {
    return combatUnitPlayer && !unit.IsEnemy(combatUnitPlayer);
}

}  // namespace Quillmark
