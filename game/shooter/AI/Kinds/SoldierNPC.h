#pragma once

#include "game/shooter/AI/Kinds/BaseNPC.h"

namespace Brackwater {

/// Shoots what it can see, kicks what comes too close, and keeps near a friend in quiet times.
class SoldierNPC : public BaseNPC {
public:
    static constexpr engine::NameId AttackKickHash = "AttackKick";

    using BaseNPC::BaseNPC;

    void UpdateControl() override;
    void OnAttack() override;
    void OffAttack() override;
    void OnAttackKick() override;

private:
    void patrol();
    void giveUp();
    /// Within its gun's reach of `target` and out of its hands' reach.
    void fightAtGunRange(const CombatUnit& target, float gap);
};

}  // namespace Brackwater
