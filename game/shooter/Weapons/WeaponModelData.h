#pragma once

#include "game/Modules/WeaponInfo.h"

namespace Brackwater {

/// Which weapon something is.
struct WeaponModelData {
    WeaponUnitType weaponUnitType = WeaponUnitType::W_00_Melee;  ///< Also its slot in the inventory bar.
    int idTag = 0;  ///< Its place among the player's guns or, for melee, among the unarmed attacks.
    Shared<engine::Texture> sprite;
    std::string name;
};

}  // namespace Brackwater
