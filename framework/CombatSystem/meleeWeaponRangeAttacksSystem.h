#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

/// On a melee weapon that also shoots: its ranged attacks, each with the weapon's own muzzle points. The character's
/// `meleeWeaponRangeAttacksManager` picks the firing component by the attack's id.
class meleeWeaponRangeAttacksSystem : public engine::Component {
public:
    /// One ranged attack of the weapon.
    struct rangeWeaponInfo {
        std::string Name;
        int rangeWeaponID = 0;  ///< Links the entry to a firing component of the character.
        List<Ref<Transform>> projectilePosition;  ///< Muzzle points on the weapon.
        bool useEventOnRangeWeapon = false;
        CallbackList<> eventOnRangeWeapon;  ///< At each shot.
    };

    List<rangeWeaponInfo> rangeWeaponInfoList;
};

}  // namespace Velmora
