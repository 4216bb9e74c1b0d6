#pragma once

#include "game/Game.h"

namespace Quillmark {

/// Makes hurting and killing this NPC, or destroying this object, worth experience to the player.
/// What the units of wave spawners do among themselves earns nothing.
class EnemyExperienceBehavior : public engine::Component {
public:
    /// The unit, its attacker (unset for an object) and the experience.
    using Gain = Event<Ref<CombatUnit>, Ref<CombatUnit>, float>;

    float diedExperience = 10;
    float healthExperienceFactor = 0.1f;  ///< For each hit point taken.

    static inline Gain OnDiedEnemyEvent;
    static inline Gain OnDiedFriendEvent;
    static inline Gain OnHealthEnemyEvent;
    static inline Gain OnHealthFriendEvent;

    float DiedExperience() const { return diedExperience; }
    float HealthExperienceFactor() const { return healthExperienceFactor; }

protected:
    void onStart() override;

private:
    void onNpcDied(Ref<CombatUnit> unit, Ref<Transform> killer);
    void onNpcHurt(Ref<CombatUnit> unit, Ref<CombatUnit> attacker, float damage);
    void onObjectDestroyed(Ref<CombatUnit> unit);
    bool countsForPlayer(Ref<CombatUnit> attacker) const;
    bool isFriend(const CombatUnit& unit) const;

    Ref<CombatUnit> combatUnitPlayer;
};

}  // namespace Quillmark
