#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The handling part of one fire weapon: hand IK, poses, recoil and sway.
class IKWeaponSystem : public engine::Component {
public:
    bool currentWeapon = false;  ///< This is its owner's current weapon.
    bool aiming = false;

    /// The weapon's owner is in first person.
    bool isFirstPersonActive();
};

}  // namespace Velmora
