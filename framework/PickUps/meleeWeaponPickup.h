#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

/// The melee weapon of that name, stored in a player's inventory.
class meleeWeaponPickup : public pickupType {
public:
    std::string weaponName;
    bool storePickedWeaponsOnInventory = false;  ///< The check stored it; stays set.

    void setMeleeWeaponName(const std::string& name) { weaponName = name; }

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}  // namespace Velmora
