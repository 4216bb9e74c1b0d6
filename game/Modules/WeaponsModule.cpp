/*
 * Looks up carried weapons and ammunition records in the saved state. The searches read through
 * each carried record without a check, so empty ones are removed both on construction and after
 * each `Load`.
 */
#include "game/Modules/WeaponsModule.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Quillmark {

// A virtual call made while the base is being constructed cannot reach the `Load` override, so the
// clean-up is done here as well.
WeaponsModule::WeaponsModule(Shared<StatesSerializer> statesSerializer) : MetaModuleBase(statesSerializer) {
    dropEmptyRecords();
}

void WeaponsModule::Load() {
    MetaModuleBase::Load();
    dropEmptyRecords();
}

void WeaponsModule::dropEmptyRecords() {
    state.CurrentWeapons.removeWhere([](const Carried& weapon) { return !weapon; });
}

WeaponsModule::Carried WeaponsModule::GetWeaponInventary(int indexWeaponType) const {
    const Carried* found =
        state.CurrentWeapons.find([&](const Carried& weapon) { return weapon->idWeaponUnitType == indexWeaponType; });
    return found ? *found : nullptr;
}

// Tells apart several weapons of one kind by their tag; both numbers must match.
WeaponsModule::Carried WeaponsModule::GetWeaponInventary(int indexWeaponType, int idTag) const {
    const Carried* found = state.CurrentWeapons.find(
        [&](const Carried& weapon) { return weapon->idWeaponUnitType == indexWeaponType && weapon->idTag == idTag; });
    return found ? *found : nullptr;
}

void WeaponsModule::TryAddWeaponInventary(Carried weaponInventary) {
    // Compares the shared records themselves, so a second record with the same kind and tag is
    // still added.
    if (!state.CurrentWeapons.contains(weaponInventary)) state.CurrentWeapons.add(weaponInventary);
}

bool WeaponsModule::TryGetWeaponsInfo(WeaponUnitType weaponType, WeaponInfo& weaponInfo) const {
    const auto found = state.WeaponInfos.find(weaponType);
    // The output is overwritten even on failure: an unknown type leaves zero counts in it, not the
    // caller's earlier values.
    weaponInfo = found == state.WeaponInfos.end() ? WeaponInfo() : found->second;
    return found != state.WeaponInfos.end();
}

}  // namespace Quillmark
