/*
 * Turns a unit's kind into its name, and passes its choice of weapon on to the ragdoll.
 */
#include "game/shooter/AI/CombatUnitData.h"

#include "engine/Scene/Scene.h"
#include "game/shooter/AI/RenderRagdoll.h"

using namespace engine;

namespace Brackwater {

std::string_view nameOf(CombatUnitType type) {
    // Indexed by the enum's value, so a new kind needs its name at the same place.
    static const List<std::string_view> names{"Player", "Human",     "Zombie",    "Soldier", "Vehicle", "Explosive",
                                              "Mutant", "BigMutant", "Invisible", "Radio",   "Dummy"};
    return names[static_cast<int>(type)];
}

void CombatUnitData::SetCombatUnitWeapon(Brackwater::CombatUnitWeapon weapon) {
    combatUnitWeapon = weapon;
    // The choice is kept even so; `CombatUnit::onCreate` applies it once the ragdoll is set.
    if (!renderRagdoll) return;
    renderRagdoll->SetWeaponRightHitWeapon(weapon == Brackwater::CombatUnitWeapon::RightHandHit);
    renderRagdoll->SetWeaponRightGunWepon(weapon == Brackwater::CombatUnitWeapon::RightHandGun);
}

}  // namespace Brackwater
