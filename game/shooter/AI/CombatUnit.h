#pragma once

#include "game/shooter/AI/CombatUnitData.h"
#include "game/shooter/AI/CombatUnitImageSetting.h"

namespace Brackwater {

class ScanTargetCombatUnit;
class ZombieBehaviour;

/// Makes its object take part in fights: the player, every NPC, every vehicle and whatever else may be attacked.
class CombatUnit final : public engine::Component {
public:
    Brackwater::CombatUnitData combatUnitData;

private:
    // Every NPC reads these of itself and of its target in each frame, as it does the data above: kept beside it.
    bool isDeath = false;
    bool isAttack = false;
    bool isHelp = false;
    bool isMoveStart = false;
    bool isBarrier = false;

public:
    Shared<Brackwater::CombatUnitImageSetting> combatUnitImageSetting;
    /// What the player calls one of these, as the name over its head does: "Raider". A death screen says "a raider".
    /// Empty for the player and for things, which are named by their kind and alliance.
    std::string label;

    /// Raised each time that any unit is marked dead.
    static inline Event<Ref<CombatUnit>> OnDieEvent;

    Brackwater::CombatUnitData& CombatUnitData() { return combatUnitData; }
    void SetCombatUnitData(Brackwater::CombatUnitData data) { combatUnitData = data; }
    Shared<Brackwater::CombatUnitImageSetting> CombatUnitImageSetting() const { return combatUnitImageSetting; }
    /// The look of its alliance; null when there is none.
    const Brackwater::CombatUnitImageData* CombatUnitImageData() const;
    Ref<Brackwater::ScanTargetCombatUnit> ScanTargetCombatUnit() const { return scanTargetCombatUnit; }
    void SetScanTargetCombatUnit(Ref<Brackwater::ScanTargetCombatUnit> scanner) { scanTargetCombatUnit = scanner; }

    CombatUnitType type() const { return combatUnitData.combatUnitType; }
    /// Who this is, as a sentence names it: "a raider", "a big mutant", "a vehicle of the Raiders".
    std::string describe() const;
    bool IsEnemy(Ref<CombatUnit> combatUnit) const;

    /// The NPC behaviour on its object, or null.
    Ref<ZombieBehaviour> npcBehaviour() const;
    bool IsDeath() const { return isDeath; }
    void SetIsDeath(bool dead);
    /// Attacking at hand-to-hand range.
    bool IsAttack() const { return isAttack; }
    void SetIsAttack(bool value) { isAttack = value; }
    /// Running to help a friend.
    bool IsHelp() const { return isHelp; }
    void SetIsHelp(bool value) { isHelp = value; }
    /// Walking back to its start point.
    bool IsMoveStart() const { return isMoveStart; }
    void SetIsMoveStart(bool value) { isMoveStart = value; }
    /// Its ambient mover has touched an obstacle.
    bool IsBarrier() const { return isBarrier; }
    void SetIsBarrier(bool value) { isBarrier = value; }

protected:
    void onCreate() override;

private:
    Ref<RenderRagdoll> renderRagdoll;
    Ref<Brackwater::ScanTargetCombatUnit> scanTargetCombatUnit;
    /// Once found. A component keeps its place among its object's until it is destroyed, so it stays the first.
    mutable Ref<ZombieBehaviour> foundNpcBehaviour;
};

}  // namespace Brackwater
