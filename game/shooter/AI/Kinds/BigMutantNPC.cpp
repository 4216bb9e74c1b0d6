#include "game/shooter/AI/Kinds/BigMutantNPC.h"

#include "engine/Scene/Scene.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/MeleeTurns.h"
#include "game/shooter/AI/Weapons/SuperJump.h"
#include "game/shooter/AI/ZombieBehaviour.h"

using namespace engine;

namespace Brackwater {

void BigMutantNPC::UpdateControl() {
    const Ref<CombatUnit> target = ZB()->CombatUnit();
    const bool canJump =
        target && !target->IsDeath() && !isAttackSuperJump && distanceTo(*target) < SuperJump::DistanceAttack;
    if (!canJump || !mayJumpAt(*target)) return hunt();

    StateAttackSuperJump();
    isAttackSuperJump = true;
}

bool BigMutantNPC::mayJumpAt(CombatUnit& target) {
    // Its landing is a blow, and the hardest: at the player it waits for its turn as its claws do, so that one out of
    // sight goes round into the picture before it jumps, and does not come down on him from his back.
    const Ref<MeleeTurns> turns = target.getComponent<MeleeTurns>();
    return !turns || !turns->isActiveAndEnabled() || turns->MayStrike(*ZB());
}

void BigMutantNPC::OffAttack() {
    set(AttackHash, false);
    set(AttackSuperJumpHash, false);
}

void BigMutantNPC::OnAttackSuperJump() {
    set(AttackHash, false);
    ZB()->OnAttackHitEvent(false);
    set(AttackSuperJumpHash, true);
    ZB()->OnAttackSuperJumpEvent();
}

}  // namespace Brackwater
