#pragma once

#include "game/Modules/WeaponInfo.h"

namespace Brackwater {

/// The identity of a weapon.
struct WeaponModelData {
    WeaponUnitType weaponUnitType = WeaponUnitType::W_00_Melee;  ///< Also the index of its slot in the bar.
    int idTag = 0;  ///< The index of a gun among the player's guns, or of a set of hand-to-hand attacks.
    Shared<engine::Texture> sprite;
    std::string name;
};

}  // namespace Brackwater
