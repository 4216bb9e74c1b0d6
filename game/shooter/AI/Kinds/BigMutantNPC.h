#pragma once

#include "game/shooter/AI/Kinds/BaseNPC.h"

namespace Brackwater {

class MeleeTurns;

/// Hunts as a zombie does, and jumps at a near target whenever its last jump has ended; at the player, or at anybody
/// whom it fights near enough to him that the blast reaches him too, in its turn and where he sees it.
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
    /// Whether the player stands where the blast of a jump begun now could reach him.
    bool isInBlast(const PlayerBehaviour& player) const;

    bool isAttackSuperJump = false;
    /// The player's turns, asked about the jump under way, which lands beside him.
    Ref<MeleeTurns> blastWatcher;
};

}  // namespace Brackwater
