/*
 * Chooses on each update between cheering, wandering, begging, fighting and fleeing, by the target
 * and the friend. The animator's Joy and Pray switches double as memory: one update sets them, and
 * the next reads them to pick its branch. The movement and strike states overridden here clear
 * them before they hand over to the base class, so setting off or striking also ends a cheer or a
 * plea.
 */
#include "game/shooter/AI/Kinds/HumanNPC.h"

#include "engine/Animation/Animator.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ScanTargetCombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"

using namespace engine;

namespace Brackwater {

namespace {
constexpr float leastFleeDistance = 0.1f;  ///< From nearer than this there is no telling which way is away.
}  // namespace

void HumanNPC::UpdateControl() {
    const Ref<CombatUnit> target = ZB()->CombatUnit();
    if (!target) return isSet(JoyHash) ? HumanToFriend() : StateMoveWalkToDir();

    if (ZB()->CombatUnitMy()->IsEnemy(target))
        faceEnemy(*target);
    else
        begOrWander();
}

void HumanNPC::faceEnemy(const CombatUnit& enemy) {
    CombatUnit& own = *ZB()->CombatUnitMy();
    if (enemy.IsDeath()) {
        StateMoveWalkToDir();
        ZB()->SetCombatUnit(nullptr);
        own.SetIsHelp(false);
        return;
    }

    const float gap = distanceTo(enemy);
    // Reach is tested before flight, so an enemy close enough to hit is struck even when it is
    // also near enough to flee from.
    if (isInHitReach(gap)) {
        // Off its feet it only idles, and the attack flag, which brings friends running in
        // `keepWithFriend`, is not raised.
        if (strikeIfStanding()) own.SetIsAttack(true);
        return;
    }

    own.SetIsAttack(false);
    // If `DistanceBackEnemy` were 6, a gap of 4 would make it flee and a gap of 8 would leave the
    // choice to `keepWithFriend`. One already helping skips this flight, or it would turn back on
    // nearing its friend's enemy.
    if (gap > leastFleeDistance && gap <= ZB()->DistanceBackEnemy() && !own.IsHelp())
        StateMoveRunBackEnemy();
    else
        keepWithFriend();
}

void HumanNPC::keepWithFriend() {
    CombatUnit& own = *ZB()->CombatUnitMy();
    const Ref<CombatUnit> ally = ZB()->CombatUnitFriend();
    if (!ally || ally->IsDeath()) {
        own.SetIsHelp(false);
        StateMoveWalkToDir();
    } else if (ally->IsAttack()) {
        own.SetIsHelp(true);
        StateMoveRunToEnemyFriend();
    } else {
        StateMoveRunBackEnemy();
    }
}

void HumanNPC::begOrWander() {
    if (!isSet(PrayHash)) return StateMoveWalkToDir();

    ZB()->ScanTargetCombatUnit()->SetIsFindAlwaysEnemy(false);
    StatePray();
    StateLookAtEnemy();
}

void HumanNPC::HumanToFriend() {
    // `StateIdle` leaves the Joy switch alone, so the cheer carries over to the next update.
    StateIdle();
    if (ZB()->CombatUnitFriend()) StateLookAtFriend();
    StateJoy();
}

void HumanNPC::StateAttackHitToEnemy() {
    OffPrayJoyTalking();
    BaseNPC::StateAttackHitToEnemy();
}

void HumanNPC::StateMoveRunBackEnemy() {
    OffPrayJoyTalking();
    BaseNPC::StateMoveRunBackEnemy();
}

void HumanNPC::StateMoveRunToEnemyFriend() {
    OffPrayJoyTalking();
    BaseNPC::StateMoveRunToEnemyFriend();
}

void HumanNPC::StateMoveWalkToFriend() {
    OffPrayJoyTalking();
    BaseNPC::StateMoveWalkToFriend();
}

void HumanNPC::StateMoveWalkToDir() {
    OffPrayJoyTalking();
    BaseNPC::StateMoveWalkToDir();
}

void HumanNPC::StateTalking() {
    OffPray();
    OffJoy();
    OnTalking();
}

void HumanNPC::StatePray() {
    OffTalking();
    OffJoy();
    OnPray();
}

void HumanNPC::StateJoy() {
    OffTalking();
    OffPray();
    OnJoy();
}

void HumanNPC::OffPrayJoyTalking() {
    OffPray();
    OffJoy();
    OffTalking();
}

void HumanNPC::SmellFart() {
    const StateInfo state = ZB()->Animator()->currentState();
    // At a normalized time of 0.4 the clip still plays and new gas is ignored; from 1 on it may
    // start again.
    const bool isGagging = state.is(SmellFartHash) && state.normalizedTime < 1;
    if (!isGagging) OnSmellFart();
}

void HumanNPC::OnSmellFart() {
    ZB()->Animator()->setTrigger(SmellFartHash);
}

void HumanNPC::OnPrayState(Ref<CombatUnit> shooter) {
    if (shooter->type() != CombatUnitType::Player) return;

    StateIdle();
    // With the shooter as target, `UpdateControl` reaches `begOrWander`, unless he counts as an
    // enemy.
    ZB()->SetCombatUnit(shooter);
    ZB()->SetCombatUnitHunter(shooter);
    OnPray();
}

}  // namespace Brackwater
