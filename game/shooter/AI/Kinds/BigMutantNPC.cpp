#include "game/shooter/AI/Kinds/BigMutantNPC.h"

#include "engine/Scene/Scene.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/Weapons/SuperJump.h"
#include "game/shooter/AI/ZombieBehaviour.h"

using namespace engine;

namespace Brackwater {

void BigMutantNPC::UpdateControl() {
    const Ref<CombatUnit> target = ZB()->CombatUnit();
    const bool canJump =
        target && !target->IsDeath() && !isAttackSuperJump && distanceTo(*target) < SuperJump::DistanceAttack;
    if (!canJump) return hunt();

    StateAttackSuperJump();
    isAttackSuperJump = true;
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
