#pragma once

#include "game/shooter/AI/Kinds/BaseNPC.h"

namespace Brackwater {

/// Hunts as a zombie does, and jumps at a near target whenever its last jump has ended; at the player, in its turn.
class BigMutantNPC : public BaseNPC {
public:
    static constexpr engine::NameId AttackSuperJumpHash = "AttackSuperJump";

    using BaseNPC::BaseNPC;

    /// A jump is under way. `SuperJump` clears it.
    bool IsAttackSuperJump() const { return isAttackSuperJump; }
    void SetIsAttackSuperJump(bool jumping) { isAttackSuperJump = jumping; }

    void UpdateControl() override;
    void OffAttack() override;
    void OnAttackSuperJump() override;

private:
    bool mayJumpAt(CombatUnit& target);

    bool isAttackSuperJump = false;
};

}  // namespace Brackwater
