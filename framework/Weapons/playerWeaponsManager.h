#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The fire weapons of one character, player or AI.
class playerWeaponsManager : public engine::Component {
public:
    std::string currentWeaponName;  ///< Empty without a current weapon.

    /// The character holds its current weapon, or both in dual wielding.
    bool isPlayerCarringWeapon();
};

}  // namespace Velmora
