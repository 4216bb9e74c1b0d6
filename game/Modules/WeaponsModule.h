#pragma once

#include "game/Core/Meta/MetaModuleBase.h"
#include "game/Modules/States.h"

namespace Quillmark {

/// The weapons that the player carries, and their ammunition.
class WeaponsModule : public MetaModuleBase<WeaponsState> {
public:
    using Carried = Shared<PlayerData::WeaponInventary>;

    explicit WeaponsModule(Shared<StatesSerializer> statesSerializer);

    void Load() override;

    List<Carried>& CurrentWeapons() { return state.CurrentWeapons; }
    /// The first of that kind, or unset.
    Carried GetWeaponInventary(int indexWeaponType) const;
    Carried GetWeaponInventary(int indexWeaponType, int idTag) const;
    /// Unless that very record is there already.
    void TryAddWeaponInventary(Carried weaponInventary);

    void SetWeaponsInfo(WeaponUnitType weaponType, WeaponInfo weaponInfo) {
        state.WeaponInfos[weaponType] = weaponInfo;
    }
    bool TryGetWeaponsInfo(WeaponUnitType weaponType, WeaponInfo& weaponInfo) const;
    bool AreThereAnyWeapons() const { return !state.WeaponInfos.empty(); }

private:
    void dropEmptyRecords();
};

}  // namespace Quillmark
