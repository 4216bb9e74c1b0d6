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
    void fightAtGunRange(float gap);
};

}  // namespace Brackwater
