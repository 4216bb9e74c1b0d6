#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Whom a barrier hurts, how badly and how often.
class BarrierTriggerSetting : public engine::Asset {
public:
    float damage = 5;
    float timeAtack = 0.5f;  ///< Seconds between two rounds of damage.
    bool isFrienDamage = false;  ///< Hurts NPCs of the barrier's own alliance.
    bool isEnemyDamage = true;  ///< Hurts those of the others.

    float Damage() const { return damage; }
    float TimeAtack() const { return timeAtack; }
    bool IsFrienDamage() const { return isFrienDamage; }
    bool IsEnemyDamage() const { return isEnemyDamage; }
};

}  // namespace Brackwater
