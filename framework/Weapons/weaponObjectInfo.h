#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The base of every weapon a character can carry, fire or melee: what inventory and saving ask of a weapon object
/// without knowing its kind. Each kind answers from its own parts; the base answers as a weapon with no rounds.
class weaponObjectInfo : public engine::Component {
public:
    virtual std::string getWeaponName() { return {}; }
    virtual bool isMeleeWeapon() { return false; }
    virtual bool isFireWeapon() { return false; }
    virtual std::string getAmmoText() { return {}; }
    /// -1: no magazine, and saves store it so.
    virtual int getProjectilesInWeaponMagazine() { return -1; }
    virtual std::string getWeaponAmmoName() { return {}; }
    virtual void setWeaponRemainAmmoAmount(int /*newAmount*/) {}
    virtual bool isWeaponUseRemainAmmoFromInventoryActive() { return false; }
};

}  // namespace Velmora
