#pragma once

#include "framework/Framework.h"

namespace Velmora {

class playerWeaponSystem;

/// The handling part of one fire weapon: hand IK, poses, recoil and sway.
class IKWeaponSystem : public engine::Component {
public:
    /// The camera shake of one shot.
    struct weaponShotShakeInfo {
        float shotForce = 0;  ///< Frequency of the shake on every axis.
        float shakeSmooth = 0;  ///< Follow rate per second.
        float shakeDuration = 0;  ///< Seconds.
        Vec3 shakePosition;  ///< Metres per local axis; first person only.
        Vec3 shakeRotation;  ///< Degrees per axis.
    };

    bool currentWeapon = false;  ///< This is its owner's current weapon.
    bool aiming = false;
    bool weaponEnabled = false;  ///< Its owner has this weapon.
    Ref<playerWeaponSystem> weaponSystemManager;  ///< Its firing part.

    /// The name in the firing part's settings.
    const std::string& getWeaponSystemName();

    /// The weapon's owner is in first person.
    bool isFirstPersonActive();
};

}  // namespace Velmora
