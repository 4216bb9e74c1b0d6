#pragma once

#include "game/Game.h"

namespace Quillmark {

/// The state file has these by name and by number.
enum class WeaponUnitType {
    W_00_Melee,
    W_01_Assault_Rifle,
    W_02_Gravity,
    W_03_Shotgun,
    W_04_Submachine_Gun,
    W_05_Sniper,
    W_06_Machine_Gun,
    W_07_Special_Weapon,
};

/// The ammunition of the one weapon of a kind that the player holds.
struct WeaponInfo {
    int AmmoCount = 0;  ///< In reserve.
    int MagazineCount = 0;
    int Id = 0;  ///< Which weapon of that kind.
};

}  // namespace Quillmark
