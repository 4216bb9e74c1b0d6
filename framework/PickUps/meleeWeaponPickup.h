#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The pickup of a melee weapon: taking it gives the character the melee weapon of that name.
class meleeWeaponPickup : public engine::Component {
public:
    std::string weaponName;
};

}  // namespace Velmora
