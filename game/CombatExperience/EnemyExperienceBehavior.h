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
    /// An NPC that died to a killer who earns the player nothing (a unit of a wave spawner, one without a unit, or none
    /// known, as after a fall or a blast that nobody set off): the unit and that killer, if any. No experience goes
    /// with it, but the death itself is real.
    static inline Event<Ref<CombatUnit>, Ref<CombatUnit>> OnDiedUncountedEvent;

    float DiedExperience() const { return diedExperience; }
    float HealthExperienceFactor() const { return healthExperienceFactor; }

protected:
    void onStart() override;

private:
    void onNpcDied(Ref<CombatUnit> unit, Ref<Transform> killer);
    void onUnitDead(Ref<CombatUnit> unit);
    void onNpcHurt(Ref<CombatUnit> unit, Ref<CombatUnit> attacker, float damage);
    void onObjectDestroyed(Ref<CombatUnit> unit);
    bool countsForPlayer(Ref<CombatUnit> attacker) const;
    bool isFriend(const CombatUnit& unit) const;

    Ref<CombatUnit> combatUnitPlayer;
    bool isDeathReported = false;  ///< The NPC's own died event came, with its killer.
};

}  // namespace Quillmark
