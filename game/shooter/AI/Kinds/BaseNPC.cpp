#include "game/shooter/AI/Kinds/BaseNPC.h"

#include "engine/Animation/Animator.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Navigation/NavigationAgent.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/Kinds/BigMutantNPC.h"
#include "game/shooter/AI/Kinds/HumanNPC.h"
#include "game/shooter/AI/Kinds/MutantNPC.h"
#include "game/shooter/AI/Kinds/SoldierNPC.h"
#include "game/shooter/AI/Kinds/ZombieNPC.h"
#include "game/shooter/AI/MeleeTurns.h"
#include "game/shooter/AI/Movers/AutoMover.h"
#include "game/shooter/AI/ScanTargetCombatUnit.h"
#include "game/shooter/AI/Weapons/HandGunWeapon.h"
#include "game/shooter/AI/Weapons/HandHitAttackData.h"
#include "game/shooter/AI/Weapons/HandHitWeapons.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

namespace {
constexpr float facingTolerance = 5;  ///< Degrees.
constexpr float fleeMargin = 0.5f;  ///< Metres that it flees beyond the distance at which it feels safe.
constexpr float leastWanderLength = 0.1f;
constexpr float byTheBody = 2;  ///< Metres from the fallen player at which it stops.
constexpr float atTheWaitingPlace = 0.3f;  ///< Metres.
/// Metres from its waiting place within which an attacker out of the player's sight stops there. Little: a place near
/// the edge of what counts as in view is no use to one that stops short of it, out at his shoulder.
constexpr float atItsPlace = 0.2f;
constexpr float onItsPlace = 0.05f;  ///< Metres.
/// Metres inside its reach beyond which an attacker that the player walked into steps back: nearer, it stands inside
/// his figure in the picture, beyond the crosshair's reach.
constexpr float crowdingDepth = 0.25f;
/// Metres farther from the player than it stands that the place it steps back to has to lie.
constexpr float leastStepBack = 0.1f;
}  // namespace

Shared<BaseNPC> BaseNPC::Create(Ref<ZombieBehaviour> zombieBehaviour, CombatUnitType combatUnitType) {
    switch (combatUnitType) {
        case CombatUnitType::Human:
        case CombatUnitType::Dummy: return makeShared<HumanNPC>(zombieBehaviour);
        case CombatUnitType::Zombie: return makeShared<ZombieNPC>(zombieBehaviour);
        case CombatUnitType::Soldier: return makeShared<SoldierNPC>(zombieBehaviour);
        case CombatUnitType::Mutant: return makeShared<MutantNPC>(zombieBehaviour);
        case CombatUnitType::BigMutant: return makeShared<BigMutantNPC>(zombieBehaviour);
        default: return nullptr;
    }
}

bool BaseNPC::IsFallenPlayer(Ref<CombatUnit> unit) {
    const Ref<PlayerBehaviour> player = unit ? unit->getComponent<PlayerBehaviour>() : nullptr;
    return player && !player->IsAlive();
}

bool BaseNPC::StayByFallenPlayer() {
    const Ref<CombatUnit> target = ZB()->CombatUnit();
    if (!IsFallenPlayer(target)) return false;

    if (distanceTo(*target) > byTheBody) {
        StateMoveWalkToEnemy();
    } else {
        StateIdle();
        StateLookAtEnemy();
    }
    return true;
}

void BaseNPC::hunt() {
    const Ref<CombatUnit> target = ZB()->CombatUnit();
    if (!target) return StateIdle();

    const float gap = distanceTo(*target);
    const Ref<MeleeTurns> turns = target->IsDeath() ? nullptr : target->getComponent<MeleeTurns>();
    const HandHitAttackData* weapon = ZB()->CurrentHandHitAttackData();
    const bool takesTurns = turns && turns->isActiveAndEnabled() && weapon;
    // Below a ramp that hides the ground nearer him, it waits further out, where he sees it, and asks from there.
    const float farthest = takesTurns ? weapon->distanceAttack + turns->closeQuarters : 0;
    if (takesTurns && (gap <= farthest || (gap <= farthest + turns->lineDepth && turns->WaitsFurtherOut(*ZB())))) {
        fightInTurn(*turns, gap, weapon->distanceAttack);
    } else if (takesTurns && gap <= weapon->distanceAttack + turns->closeQuarters + turns->lineDepth &&
               waitInLine(*turns, weapon->distanceAttack)) {
        // Every place at close quarters is held: it waits in line in front of him.
    } else if (!target->IsDeath() && isInHitReach(gap)) {
        strikeIfStanding();
    } else if (!target->IsDeath() && gap < ZB()->DistanceLostTarget()) {
        StateMoveRunToEnemy();
    } else {
        StateIdle();
        ZB()->SetCombatUnit(nullptr);
    }
}

void BaseNPC::fightInTurn(MeleeTurns& turns, float gap, float reach) {
    // Asked first, so that one that steps back keeps its turn.
    const bool mayStrike = turns.MayStrike(*ZB());
    // Beside another that has fallen, it first steps over to where the crosshair is; on its way round a crate, where
    // the way leads it nearer him than its reach, it goes on rather than step back and forth.
    const std::optional<Vec3> closer = canMove() ? turns.CloserPlace(*ZB(), reach) : std::nullopt;
    givingGround =
        !closer && gap < reach - (givingGround ? atTheWaitingPlace / 2 : crowdingDepth) && stepBack(reach, mayStrike);
    if (givingGround) return;
    if (closer) {
        disengage();
        if (setOff(turns.RunsRound(*ZB()) ? Gait::Run : Gait::Walk)) MoveDestinationPosition(*closer);
        return;
    }
    if (mayStrike) {
        // Across a wall or a shop window from him, its blow would not land: it comes round to him.
        if (gap <= reach && turns.IsWithinItsReach(*ZB()))
            strikeIfStanding();
        else
            StateMoveRunToEnemy();
        return;
    }
    if (!canMove()) return StateIdle();
    // Its turn has come off the crosshair: it comes to its reach all the same, out of the way of those going round,
    // and holds its blow there.
    if (turns.HoldsTurn(*ZB())) {
        if (gap > reach) return StateMoveRunToEnemy();
        StateIdle();
        StateLookAtEnemy();
        return;
    }

    // Out of turn: in the picture, or where there is no room to go round, it waits at its stop distance; otherwise it
    // goes round to where the player can see it.
    const std::optional<Vec3> place = turns.IsSeen(*ZB()) ? std::nullopt : turns.WaitingPlace(*ZB(), reach);
    // Its stop distance is measured over the ground, as its place is: below him on a ramp or stairs, the height between
    // them would send it running in to the foot of them.
    const Vec3 apart = ZB()->CombatUnit()->transform().position() - position();
    if (!place && Vec3(apart.x, 0, apart.z).length() > reach + turns.standOff && !turns.WaitsFurtherOut(*ZB()))
        return StateMoveRunToEnemy();
    // Short of its place inside his figure, however thinned, or in the way between the camera and him, it would hold
    // its blows there for good: it goes all the way.
    const float shortOf = turns.IsHiddenByPlayer(*ZB()) ? onItsPlace : atItsPlace;
    if (!place || distance(position(), *place) < shortOf) {
        StateIdle();
        StateLookAtEnemy();
    } else {
        disengage();
        if (setOff(Gait::Run)) MoveDestinationPosition(*place);
    }
}

bool BaseNPC::waitInLine(MeleeTurns& turns, float reach) {
    if (!canMove()) return false;
    const std::optional<Vec3> place = turns.PlaceInLine(*ZB(), reach);
    if (!place) return false;
    if (distance(position(), *place) < atItsPlace) {
        StateIdle();
        StateLookAtEnemy();
    } else {
        disengage();
        if (setOff(Gait::Run)) MoveDestinationPosition(*place);
    }
    return true;
}

bool BaseNPC::stepBack(float reach, bool striking) {
    if (!canMove()) return false;
    const Vec3 centre = ZB()->CombatUnit()->transform().position();
    Vec3 away = position() - centre;
    away.y = 0;
    away = away.normalized();
    if (away == Vec3::zero) away = -ZB()->transform().forward();
    const std::optional<Vec3> place = Navigation::nearestPoint(centre + away * reach, atTheWaitingPlace);
    if (!place) return false;
    // Against a crate or a wall, the nearest ground there is no farther from him: it does not tread on the spot.
    const auto flatDistance = [&](Vec3 point) { return Vec3(point.x - centre.x, 0, point.z - centre.z).length(); };
    if (flatDistance(*place) < flatDistance(position()) + leastStepBack) return false;

    // One that has its turn goes on striking as it gives ground, or walking into it would be a shield.
    if (striking) {
        OffMove();
        OnAttack();
        ZB()->OnAttackState(true);
    } else {
        disengage();
        set(WalkHash, true);
    }
    ZB()->NavMeshAgent()->speed = ZB()->SpeedWalk();
    ZB()->NavMeshAgent()->setDestination(*place);
    StateLookAtEnemy();
    return true;
}

bool BaseNPC::strikeIfStanding() {
    if (!canMove()) {
        StateIdle();
        return false;
    }
    StateLookAtEnemy();
    StateAttackHitToEnemy();
    return true;
}

void BaseNPC::StateIdle() {
    ZB()->StopNavMeshAgent();
    OffAttack();
    OffMove();
    ZB()->OnAttackState(false);
    ZB()->stopGun();
}

bool BaseNPC::StateLookAtEnemy() {
    return LookAtLerp(ZB()->CombatUnit()->transform().position());
}

bool BaseNPC::StateLookAtFriend() {
    return LookAtLerp(ZB()->CombatUnitFriend()->transform().position());
}

void BaseNPC::StateAttackHitToEnemy() {
    ZB()->StopNavMeshAgent();
    OffMove();
    OnAttack();
    ZB()->OnAttackState(true);
}

void BaseNPC::StateAttackKickToEnemy() {
    ZB()->StopNavMeshAgent();
    OffMove();
    OnAttackKick();
    ZB()->OnAttackState(true);
}

void BaseNPC::StateAttackSuperJump() {
    ZB()->StopNavMeshAgent();
    OffAttack();
    OffMove();
    OnAttackSuperJump();
}

void BaseNPC::StateAttackGunToEnemy() {
    ZB()->StopNavMeshAgent();
    OffMove();
    OnAttack();
    if (const Ref<HandGunWeapon> gun = ZB()->HandGunWeapon()) {
        gun->SetTargetTransform(ZB()->CombatUnit()->transform());
        gun->Play();
    }
}

void BaseNPC::StateMoveRunBackEnemy() {
    disengage();
    OnSetPositionBackEnemy();
    OnRunBackEnemy();
}

void BaseNPC::StateMoveRunToEnemyFriend() {
    disengage();
    OnRunToEnemyFriend();
}

void BaseNPC::StateMoveRunToEnemy() {
    disengage();
    OnRunToEnemy();
}

void BaseNPC::StateMoveWalkToEnemy() {
    disengage();
    OnWalkToEnemy();
}

void BaseNPC::StateMoveRunToFriend() {
    disengage();
    OnRunToFriend();
}

void BaseNPC::StateMoveWalkToFriend() {
    holdFire();
    OffMove();
    OnWalkToFriend();
}

void BaseNPC::StateMoveWalkToDir() {
    disengage();
    OnWalkToDir();
}

void BaseNPC::holdFire() {
    ZB()->stopGun();
    ZB()->OnAttackState(false);
}

void BaseNPC::disengage() {
    holdFire();
    OffAttack();
    OffMove();
}

void BaseNPC::OffMove() {
    set(RunHash, false);
    set(WalkHash, false);
}

void BaseNPC::OnAttack() {
    set(AttackHash, true);
}

void BaseNPC::OffAttack() {
    set(AttackHash, false);
}

void BaseNPC::OnAttackKick() {
    set(AttackHash, false);
}

void BaseNPC::OnAttackSuperJump() {
    set(AttackHash, false);
}

void BaseNPC::OnSetPositionBackEnemy() {
    const Ref<CombatUnit> target = ZB()->CombatUnit();
    if (!target) return;

    const Vec3 towardsTarget = (target->transform().position() - position()).normalized();
    ZB()->SetPosBackEnemy(position() - towardsTarget * (ZB()->DistanceBackEnemy() + fleeMargin));
}

void BaseNPC::OnRunBackEnemy() {
    const Vec3 refuge = ZB()->PosBackEnemy() + ambientDirection();
    OnSetPositionBackEnemy();
    if (setOff(Gait::Run)) MoveDestinationPosition(refuge);
}

void BaseNPC::OnRunToEnemyFriend() {
    const Ref<CombatUnit> ally = ZB()->CombatUnitFriend();
    const Ref<ScanTargetCombatUnit> scanner = ally ? ally->ScanTargetCombatUnit() : nullptr;
    approach(scanner ? scanner->CombatUnit() : nullptr, Gait::Run);
}

void BaseNPC::OnRunToEnemy() {
    approach(ZB()->CombatUnit(), Gait::Run);
}

void BaseNPC::OnWalkToEnemy() {
    approach(ZB()->CombatUnit(), Gait::Walk);
}

void BaseNPC::OnWalkToFriend() {
    approach(ZB()->CombatUnitFriend(), Gait::Walk);
}

void BaseNPC::OnRunToFriend() {
    approach(ZB()->CombatUnitFriend(), Gait::Run);
}

void BaseNPC::OnWalkToDir() {
    const Vec3 direction = ambientDirection();
    if (direction.length() <= leastWanderLength)
        ZB()->StopNavMeshAgent();  // Or it would glide on to its last destination while it seems to stand.
    else if (setOff(Gait::Walk))
        MoveDestinationPosition(position() + direction);
}

bool BaseNPC::setOff(Gait gait) {
    set(gait == Gait::Run ? RunHash : WalkHash, true);
    if (!canMove()) return false;

    ZB()->NavMeshAgent()->speed = gait == Gait::Run ? ZB()->SpeedRun() : ZB()->SpeedWalk();
    return true;
}

void BaseNPC::runTo(Vec3 place) {
    disengage();
    if (setOff(Gait::Run)) MoveDestinationPosition(place);
}

void BaseNPC::approach(Ref<CombatUnit> unit, Gait gait) {
    if (setOff(gait) && unit) MoveDestinationPosition(unit->transform().position());
}

void BaseNPC::MoveDestinationPosition(Vec3 pos) {
    CombatUnit& own = *ZB()->CombatUnitMy();
    const ScanTargetCombatUnit& scanner = *ZB()->ScanTargetCombatUnit();
    const float fromHome = distance(position(), scanner.StartPos());
    if (own.IsBarrier()) own.SetIsMoveStart(true);

    if (!own.IsMoveStart()) {
        own.SetIsMoveStart(fromHome > scanner.DetectionRadiusEnemy());
    } else if (fromHome < scanner.DetectionRadiusEnemyRevert()) {
        own.SetIsMoveStart(false);
        ZB()->SetCombatUnit(nullptr);
    }

    const Vec3 destination = own.IsMoveStart() ? scanner.StartPos() : pos;
    ZB()->NavMeshAgent()->setDestination(destination);
    LookAtLerp(destination);
}

bool BaseNPC::LookAtLerp(Vec3 lookAt) {
    Transform& body = ZB()->transform();
    const Vec3 way = lookAt - body.position();
    const Quat facing = Quat::lookRotation(Vec3(way.x, 0, way.z).normalized());

    // The weight lies on the old rotation, which makes the turn very quick; the fights are tuned for that.
    const Quat turned = lerp(facing, body.rotation(), TIME_LERP_LOOKAT * Time::delta());
    body.setRotation(turned);
    return angle(facing, turned) <= facingTolerance;
}

Vec3 BaseNPC::ambientDirection() const {
    const Ref<AutoMover> mover = ZB()->AutoMover();
    return mover ? mover->Dir() : Vec3::zero;
}

Vec3 BaseNPC::position() const {
    return ZB()->transform().position();
}

bool BaseNPC::canMove() const {
    return !ZB()->ResumeNavMeshAgent();
}

float BaseNPC::distanceTo(const CombatUnit& unit) const {
    return distance(position(), unit.transform().position());
}

bool BaseNPC::isInHitReach(float gap) const {
    const HandHitAttackData* weapon = ZB()->CurrentHandHitAttackData();
    return weapon && gap <= weapon->distanceAttack;
}

bool BaseNPC::isSet(NameId parameter) const {
    return ZB()->Animator()->getBool(parameter);
}

void BaseNPC::set(NameId parameter, bool value) const {
    ZB()->Animator()->setBool(parameter, value);
}

}  // namespace Brackwater
