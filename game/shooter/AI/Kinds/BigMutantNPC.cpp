#include "game/shooter/AI/Kinds/BigMutantNPC.h"

#include "engine/Puppet/PuppetBalance.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/MeleeTurns.h"
#include "game/shooter/AI/Weapons/SuperJump.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

namespace {
/// Metres beyond the blast's radius within which the player counts as in it: its sphere meets his capsule, not his
/// feet.
constexpr float blastMargin = 0.5f;
}  // namespace

void BigMutantNPC::UpdateControl() {
    // A jump begun beside the player, at anybody, goes on asking for its turn until it lands, so that its blast counts
    // as a blow that he saw coming or did not.
    if (!isAttackSuperJump) blastWatcher = nullptr;
    if (blastWatcher && blastWatcher->isActiveAndEnabled()) blastWatcher->MayStrike(*ZB(), false);

    // It leaps from its feet: knocked over, or getting up, it has no leap in it, and one begun where it lies would come
    // down on the player as a blast from a body on the ground.
    const Ref<PuppetBalance> balance = ZB()->Balance();
    const bool onItsFeet = !balance || balance->isStanding();
    const Ref<CombatUnit> target = ZB()->CombatUnit();
    const bool canJump = target && !target->IsDeath() && !isAttackSuperJump && onItsFeet &&
                         distanceTo(*target) < SuperJump::DistanceAttack;
    if (!canJump || !mayJumpAt(*target)) return hunt();

    StateAttackSuperJump();
    isAttackSuperJump = true;
}

bool BigMutantNPC::mayJumpAt(CombatUnit& target) {
    // Its landing is a blow, and the hardest: at the player it waits for its turn as its claws do, so that one out of
    // sight goes round into the picture before it jumps, and does not come down on him from his back.
    if (const Ref<MeleeTurns> turns = target.getComponent<MeleeTurns>()) {
        if (!turns->isActiveAndEnabled()) return true;
        blastWatcher = turns;
        return turns->MayStrike(*ZB(), false);
    }

    // At anybody else, a townsman or a soldier at the player's side, the blast reaches him all the same: near him, it
    // jumps only where he sees it and in its turn, and otherwise keeps to its claws.
    const Ref<PlayerBehaviour> player = PlayerBehaviour::GetInstance();
    const Ref<MeleeTurns> turns = player ? player->getComponent<MeleeTurns>() : nullptr;
    if (!turns || !turns->isActiveAndEnabled() || !player->IsAlive() || !isInBlast(*player)) return true;
    // Out of sight it does not ask, or it would hold a turn that those who come at him wait for.
    if (!turns->IsInView(*ZB())) return false;
    blastWatcher = turns;
    return turns->MayStrike(*ZB(), false);
}

bool BigMutantNPC::isInBlast(const PlayerBehaviour& player) const {
    const Ref<SuperJump> jump = ZB()->object().getComponentInChildren<SuperJump>();
    if (!jump) return false;
    // It runs on after its target while it winds up, and lands that much nearer.
    const float reach = jump->explosionRadius + blastMargin + ZB()->SpeedRun() * SuperJump::WindUpTime;
    return distance(ZB()->transform().position(), player.transform().position()) <= reach;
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
