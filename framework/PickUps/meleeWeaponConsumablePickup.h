#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

/// A consumable of a melee weapon (an arrow, a throwing knife), stored in a player's inventory.
class meleeWeaponConsumablePickup : public pickupType {
public:
    std::string weaponConsumableName;
    bool storePickedWeaponsOnInventory = false;  ///< The check stored it; stays set.

    void setWeaponConsumableName(const std::string& name) { weaponConsumableName = name; }

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}  // namespace Velmora
