#pragma once

#include "game/shooter/AI/CombatUnitData.h"

namespace engine {
class VehicleInput;
}

namespace Brackwater {

/// Finds an NPC's enemy and friend among the units near its start point: the nearest one of the type that ranks
/// highest for its mettle. It scans only after `Play`.
class ScanTargetCombatUnit : public engine::Component {
public:
    using Units = List<Ref<Brackwater::CombatUnit>>;
    using Ranking = List<CombatUnitType>;

    bool isFindEnemy = true;
    bool isFindFriend = true;
    float detectionRadiusEnemy = 50;  ///< How far it sees, and how far it may stray from its start point.
    float detectionRadiusEnemyRevert = 2.5f;  ///< Walking home ends this near the start point.
    float detectionRadiusFriend = 10;
    float waitTimeScanTarget = 0.2f;  ///< Seconds between scans without a target,
    float waitTimeScanNewTarget = 10;  ///< and with one.
    Ref<Brackwater::CombatUnit> combatUnitMy;
    LayerMask layerCombatUnit = LayerMask::all;
    bool isFindAlwaysEnemy = true;  ///< Every scan may replace the target. Being hurt clears it.

private:
    // Read in every frame by its NPC, as are the unit and the radii above: kept beside them, ahead of the lists.
    Vec3 startPos;
    Ref<Brackwater::CombatUnit> combatUnit;
    Ref<Brackwater::CombatUnit> combatUnitFriend;
    Ref<Brackwater::CombatUnit> combatUnitHunter;

public:
    /// Raised after each scan, also with nobody.
    CallbackList<Ref<Brackwater::CombatUnit>> OnTargetCombatUnitEnemyFoundEvent;
    CallbackList<Ref<Brackwater::CombatUnit>> OnTargetCombatUnitFriendFoundEvent;

    static const Ranking HardCUTPriorityEnemys;
    static const Ranking MediumCUTPriorityEnemys;
    static const Ranking HardMediumCUTPriorityFriends;

    float DetectionRadiusEnemy() const { return detectionRadiusEnemy; }
    float DetectionRadiusEnemyRevert() const { return detectionRadiusEnemyRevert; }
    float DetectionRadiusFriend() const { return detectionRadiusFriend; }
    bool IsFindAlwaysEnemy() const { return isFindAlwaysEnemy; }
    void SetIsFindAlwaysEnemy(bool always) { isFindAlwaysEnemy = always; }
    Vec3 StartPos() const { return startPos; }
    void SetStartPos(Vec3 point) { startPos = point; }
    Ref<Brackwater::CombatUnit> CombatUnitMy() const { return combatUnitMy; }
    void SetCombatUnitMy(Ref<Brackwater::CombatUnit> unit) { combatUnitMy = unit; }
    /// The target.
    Ref<Brackwater::CombatUnit> CombatUnit() const { return combatUnit; }
    /// The player who drives rides hidden in the car, where he got in: a hard NPC is set on the car instead, any other
    /// loses him, rather than stand at that spot for as long as he drives.
    void SetCombatUnit(Ref<Brackwater::CombatUnit> target) { combatUnit = inPlaceOfDriver(target); }
    Ref<Brackwater::CombatUnit> CombatUnitFriend() const { return combatUnitFriend; }
    void SetCombatUnitFriend(Ref<Brackwater::CombatUnit> unit) { combatUnitFriend = unit; }
    /// The unit that last chose this one as its target, or hurt it.
    Ref<Brackwater::CombatUnit> CombatUnitHunter() const { return combatUnitHunter; }
    void SetCombatUnitHunter(Ref<Brackwater::CombatUnit> hunter) { combatUnitHunter = hunter; }

    void Play();
    /// Also drops the target, if it was scanning.
    void Stop();
    void OnScanTarget();
    /// A hard NPC goes for the vehicle that the player enters, and looks at nothing else until he leaves it.
    void OnInVehicle(Ref<engine::VehicleInput> vehicle, bool isInVehicle);

    static Ref<Brackwater::CombatUnit> GetLogicPriorityEnemy(const Units& listCombatUnits,
                                                             CombatUnitMettle stateCombatUnitMettle, Vec3 posMy);
    static Ref<Brackwater::CombatUnit> GetLogicPriorityFriend(const Units& listCombatUnits,
                                                              CombatUnitMettle stateCombatUnitMettle, Vec3 posMy);
    /// The nearest unit of the first type that is present.
    static Ref<Brackwater::CombatUnit> GetCombatUnitPriority(const Ranking& combatUnitTypes,
                                                             const Units& listCombatUnits, Vec3 posMy);
    static Units GetOnlyFilter(const Units& listCombatUnits, CombatUnitType combatUnitType);
    /// The nearest, or else the farthest; the earlier one of equals.
    static Ref<Brackwater::CombatUnit> MinCombatUnit(const Units& listCombatUnits, bool isMin, Vec3 posMy);

protected:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

private:
    Routine scanRepeatedly();
    void collectUnits();
    void collect(Ref<Brackwater::CombatUnit> unit);
    Ref<Brackwater::CombatUnit> inPlaceOfDriver(Ref<Brackwater::CombatUnit> target) const;

    float waitTimeScan = 0;
    Units listCombatUnitsEnemy;
    Units listCombatUnitsFriend;
    RoutineHandle scanning;
};

}  // namespace Brackwater
