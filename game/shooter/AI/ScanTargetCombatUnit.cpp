/*
 * Runs a timed search that gives an NPC its enemy and its friend. `Play` starts a routine that
 * waits, then has `OnScanTarget` gather the units around the start point, split them into two
 * lists and pick from each by type and distance. The picks go out through two events. The vehicle
 * event cuts across this: it can stop the routine and set the target directly. `combatUnit` ties
 * the parts together, as it sets the length of the next wait and whether the enemy is sought
 * again.
 */
#include "game/shooter/AI/ScanTargetCombatUnit.h"

#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "engine/Vehicles/VehicleInput.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/Kinds/BaseNPC.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Vehicle/ScanTargetVehicle.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr float leastFriendDistance = 0.1f;  ///< From the start point: an NPC that stands on it is not its own friend.

bool isImmortalNpc(const CombatUnit& unit) {
    const Ref<ZombieBehaviour> npc = unit.npcBehaviour();
    return npc && npc->IsImmortality();
}

}  // namespace

using enum CombatUnitType;

// The order is the rank. A type absent from a list is never picked through it: a medium NPC's scan
// passes over vehicles and explosives.
const ScanTargetCombatUnit::Ranking ScanTargetCombatUnit::HardCUTPriorityEnemys{
    Radio, Player, Vehicle, BigMutant, Soldier, Zombie, Mutant, Human, Vehicle, Explosive};
const ScanTargetCombatUnit::Ranking ScanTargetCombatUnit::MediumCUTPriorityEnemys{Radio,  BigMutant, Soldier, Zombie,
                                                                                  Mutant, Human,     Player};
const ScanTargetCombatUnit::Ranking ScanTargetCombatUnit::HardMediumCUTPriorityFriends{Soldier,   Zombie, Mutant,
                                                                                       BigMutant, Human,  Player};

void ScanTargetCombatUnit::onEnable() {
    // Makes the first wait after enabling the short one, even if the last scan before had set the
    // long one.
    waitTimeScan = waitTimeScanTarget;
    ScanTargetVehicle::OnInVehicleEvent.subscribe(this, &ScanTargetCombatUnit::OnInVehicle);
}

void ScanTargetCombatUnit::onStart() {
    if (combatUnitMy) combatUnitMy->SetScanTargetCombatUnit(this);
    // Replaces any start point set earlier.
    startPos = transform().position();
}

void ScanTargetCombatUnit::onDisable() {
    // Unlike `Stop`, this leaves the target in place.
    scanning.stop();
    ScanTargetVehicle::OnInVehicleEvent.unsubscribe(this);
}

void ScanTargetCombatUnit::Play() {
    if (!scanning.isRunning()) scanning = start(scanRepeatedly());
}

void ScanTargetCombatUnit::Stop() {
    // Without a running scan the target stays, so a vehicle set by `OnInVehicle` outlasts a later
    // `Stop`.
    if (!scanning.isRunning()) return;

    scanning.stop();
    combatUnit = nullptr;
}

Routine ScanTargetCombatUnit::scanRepeatedly() {
    while (true) {
        co_await seconds(waitTimeScan);
        OnScanTarget();
    }
}

void ScanTargetCombatUnit::OnScanTarget() {
    // Goes by the target held before this scan. With the defaults, the scan that first finds an
    // enemy is still followed by a wait of 0.2 s; the next one, which starts with that target,
    // sets 10 s.
    waitTimeScan = combatUnit ? waitTimeScanNewTarget : waitTimeScanTarget;
    listCombatUnitsEnemy.clear();
    listCombatUnitsFriend.clear();
    // Without a unit of its own the scan ends here: the target stays and neither event is raised.
    if (!combatUnitMy) return;

    collectUnits();
    const CombatUnitMettle mettle = combatUnitMy->combatUnitData.combatUnitMettle;
    const Vec3 here = transform().position();
    // Whoever brought the player down keeps to the body, which no scan finds.
    if ((isFindAlwaysEnemy || !combatUnit) && !BaseNPC::IsFallenPlayer(combatUnit))
        combatUnit = GetLogicPriorityEnemy(listCombatUnitsEnemy, mettle, here);
    // Picked afresh in each scan, so an empty list clears the friend, whereas the enemy may be
    // kept by the condition above.
    combatUnitFriend = GetLogicPriorityFriend(listCombatUnitsFriend, mettle, here);

    if (combatUnit)
        if (const auto prey = combatUnit->getComponent<ScanTargetCombatUnit>()) prey->SetCombatUnitHunter(combatUnitMy);
    OnTargetCombatUnitEnemyFoundEvent(combatUnit);
    OnTargetCombatUnitFriendFoundEvent(combatUnitFriend);
}

void ScanTargetCombatUnit::collectUnits() {
    // What a sphere of that radius meets on its way as far ahead is what lies in the capsule that it sweeps.
    const float reach = detectionRadiusEnemy;
    // Friends come from this same query, so a negative enemy radius finds none of them either.
    if (reach < 0) return;
    // The start point is fixed but the direction is the present one, so the capsule swings as the
    // NPC turns. A reach of 50 covers 50 m behind the start point and 100 m ahead of it.
    const Vec3 ahead = startPos + transform().forward() * reach;
    for (const Ref<Collider>& collider : Physics::overlapCapsule(startPos, ahead, reach, layerCombatUnit)) {
        const Ref<Rigidbody> body = collider->body();
        // A limb's collider leads to the object that holds its rigidbody, and the unit is looked
        // for on that object alone. A unit met through several colliders may be listed more than
        // once, which changes no pick of the nearest.
        const Transform& holder = body ? body->transform() : collider->transform();
        if (const auto unit = holder.getComponent<Brackwater::CombatUnit>()) collect(unit);
    }
}

void ScanTargetCombatUnit::collect(Ref<Brackwater::CombatUnit> unit) {
    if (combatUnitMy->IsEnemy(unit)) {
        // A wreck keeps its colliders, and would outrank the living for good.
        if (isFindEnemy && !unit->IsDeath() && !isImmortalNpc(*unit)) listCombatUnitsEnemy.add(unit);
        // An enemy that was turned down must not go on to the friend test.
        return;
    }
    // Measured from the start point, while the later pick goes by the distance from where the NPC
    // stands now.
    const float fromStart = distance(unit->transform().position(), startPos);
    if (isFindFriend && fromStart > leastFriendDistance && fromStart < detectionRadiusFriend)
        listCombatUnitsFriend.add(unit);
}

void ScanTargetCombatUnit::OnInVehicle(Ref<VehicleInput> vehicle, bool isInVehicle) {
    if (combatUnitMy && combatUnitMy->IsDeath()) return;
    // Handled before the checks below, because resuming the scans needs neither the vehicle nor a
    // unit of its own.
    if (!isInVehicle) return Play();
    if (!vehicle || !combatUnitMy) return;

    const auto driven = vehicle->getComponent<Brackwater::CombatUnit>();
    if (!combatUnitMy->IsEnemy(driven) || combatUnitMy->combatUnitData.combatUnitMettle != CombatUnitMettle::Hard) {
        // One that was after the player on foot loses him.
        SetCombatUnit(combatUnit);
        return;
    }

    // `Stop` clears the target, so it has to come before the assignment. With the scans off, the
    // event must be raised here.
    Stop();
    combatUnit = driven;
    OnTargetCombatUnitEnemyFoundEvent(driven);
}

Ref<CombatUnit> ScanTargetCombatUnit::inPlaceOfDriver(Ref<Brackwater::CombatUnit> target) const {
    // An active target cannot be a hidden driver and is returned as it is.
    if (!target || target->object().isActiveInHierarchy()) return target;
    const Ref<Transform> holder = target->transform().parent();
    const Ref<VehicleInput> ride = holder ? holder->getComponentInParent<VehicleInput>() : nullptr;
    // A target that is inactive for some other reason, outside a vehicle or in one without a
    // driver, is kept.
    if (!ride || !ride->hasDriver()) return target;

    const auto driven = ride->getComponent<Brackwater::CombatUnit>();
    const bool hard = combatUnitMy && combatUnitMy->combatUnitData.combatUnitMettle == CombatUnitMettle::Hard;
    // The vehicle takes the driver's place only for a hard NPC that counts it as an enemy;
    // otherwise the result is null and the target is lost.
    return hard && driven && combatUnitMy->IsEnemy(driven) ? driven : nullptr;
}

Ref<CombatUnit> ScanTargetCombatUnit::GetLogicPriorityEnemy(const Units& listCombatUnits,
                                                            CombatUnitMettle stateCombatUnitMettle, Vec3 posMy) {
    // An easy NPC gets no enemy from a scan, though `SetCombatUnit` can still give it one.
    if (stateCombatUnitMettle == CombatUnitMettle::Easy) return nullptr;

    const bool isHard = stateCombatUnitMettle == CombatUnitMettle::Hard;
    return GetCombatUnitPriority(isHard ? HardCUTPriorityEnemys : MediumCUTPriorityEnemys, listCombatUnits, posMy);
}

Ref<CombatUnit> ScanTargetCombatUnit::GetLogicPriorityFriend(const Units& listCombatUnits,
                                                             CombatUnitMettle stateCombatUnitMettle, Vec3 posMy) {
    // For an easy NPC type does not matter, only distance.
    if (stateCombatUnitMettle == CombatUnitMettle::Easy) return MinCombatUnit(listCombatUnits, true, posMy);
    return GetCombatUnitPriority(HardMediumCUTPriorityFriends, listCombatUnits, posMy);
}

Ref<CombatUnit> ScanTargetCombatUnit::GetCombatUnitPriority(const Ranking& combatUnitTypes,
                                                            const Units& listCombatUnits, Vec3 posMy) {
    // Type beats distance: for a medium NPC, a soldier 40 m away is picked before a zombie at 5 m.
    // Distance decides only within one type.
    for (const CombatUnitType type : combatUnitTypes)
        if (const auto nearest = MinCombatUnit(GetOnlyFilter(listCombatUnits, type), true, posMy)) return nearest;
    return nullptr;
}

ScanTargetCombatUnit::Units ScanTargetCombatUnit::GetOnlyFilter(const Units& listCombatUnits,
                                                                CombatUnitType combatUnitType) {
    Units ofType;
    for (const auto& unit : listCombatUnits)
        if (unit->type() == combatUnitType) ofType.add(unit);
    return ofType;
}

Ref<CombatUnit> ScanTargetCombatUnit::MinCombatUnit(const Units& listCombatUnits, bool isMin, Vec3 posMy) {
    Ref<Brackwater::CombatUnit> pick;
    float pickDistance = 0;
    for (const auto& unit : listCombatUnits) {
        const float gap = distance(unit->transform().position(), posMy);
        // The first unit is taken whatever its distance, and equal gaps do not replace the pick.
        // Gaps of 7, 4 and 4 give the second unit for the nearest and the first for the farthest.
        if (pick && (isMin ? gap >= pickDistance : gap <= pickDistance)) continue;
        pick = unit;
        pickDistance = gap;
    }
    return pick;
}

}  // namespace Brackwater
