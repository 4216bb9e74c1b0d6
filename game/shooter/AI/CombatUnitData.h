#pragma once

#include "game/Game.h"

namespace Brackwater {

class RenderRagdoll;

enum class CombatUnitType {
    Player,
    Human,
    Zombie,
    Soldier,
    Vehicle,
    Explosive,
    Mutant,
    BigMutant,
    Invisible,  ///< Not discovered yet: nobody picks it as a target.
    Radio,  ///< Draws every enemy to itself.
    Dummy,  ///< Takes damage, but has no will of its own.
};

/// How a unit chooses its enemies. `Easy` ones never choose one by themselves.
enum class CombatUnitMettle { Easy, Medium, Hard };

enum class CombatUnitWeapon { RightHandHit, RightHandGun };

/// The index into an NPC's hand-to-hand weapons.
enum class HandHitType { None, H0, H1, H2, H3, H4, H5, H6, H7 };

/// The index into an NPC's guns.
enum class HandGunType { G0, G1, G2, G3, G4, G5, G6_Flamethrower };

std::string_view nameOf(CombatUnitType type);

/// Who a unit is in a fight.
struct CombatUnitData {
    int unionID = 0;  ///< The alliance. Units of different alliances are enemies.
    CombatUnitType combatUnitType = CombatUnitType::Human;
    CombatUnitMettle combatUnitMettle = CombatUnitMettle::Medium;
    Brackwater::CombatUnitWeapon combatUnitWeapon = Brackwater::CombatUnitWeapon::RightHandHit;
    HandHitType handHitType = HandHitType::None;
    HandGunType handGunType = HandGunType::G0;
    Ref<Brackwater::RenderRagdoll> renderRagdoll;
    bool isAutoCreate = false;  ///< Made by a wave spawner, and still alive.

    Brackwater::CombatUnitWeapon CombatUnitWeapon() const { return combatUnitWeapon; }
    /// Also shows that kind of weapon in the ragdoll's right hand.
    void SetCombatUnitWeapon(Brackwater::CombatUnitWeapon weapon);
    Ref<Brackwater::RenderRagdoll> RenderRagdoll() const { return renderRagdoll; }
    void SetRenderRagdoll(Ref<Brackwater::RenderRagdoll> ragdoll) { renderRagdoll = ragdoll; }
    bool IsCompare(CombatUnitType type) const { return combatUnitType == type; }
};

}  // namespace Brackwater
