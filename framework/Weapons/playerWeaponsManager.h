#pragma once

#include "framework/Framework.h"

namespace Velmora {

class IKWeaponSystem;

/// The fire weapons of one character, player or AI.
class playerWeaponsManager : public engine::Component {
public:
    List<Ref<IKWeaponSystem>> weaponsList;  ///< Every fire weapon the character can ever use.
    std::string currentWeaponName;  ///< Empty without a current weapon.
    bool carryWeaponInLowerPositionActive = false;
    bool fireWeaponsInputActive = false;  ///< Firing input is accepted.

    /// The character holds its current weapon, or both in dual wielding.
    bool isPlayerCarringWeapon();
    /// Draws the current weapon, or both dual weapons when they were used before.
    void checkIfDrawSingleOrDualWeapon();
    void checkIfKeepSingleOrDualWeapon();
    /// While a fire weapon is carried in first or third person.
    bool isUsingWeapons();
    /// Shows or hides the current weapon objects, both in dual wielding.
    void enableOrDisableCurrentWeaponsMesh(bool state);
    void enableOrDisableIKOnWeaponsDuringAction(bool state);
    void selectWeaponByName(const std::string& weaponName, bool drawSelectedWeapon);
};

}  // namespace Velmora
