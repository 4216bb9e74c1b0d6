#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

/// A melee shield: stored in a player's inventory, or equipped at once when the melee manager keeps no inventory.
class meleeShieldPickup : public pickupType {
public:
    std::string shieldName;
    bool storePickedShieldsOnInventory = false;  ///< The check stored it; stays set.

    void setMeleeShieldName(const std::string& name) { shieldName = name; }

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}  // namespace Velmora
