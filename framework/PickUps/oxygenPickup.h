#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

/// Gives its finder, a player or an NPC, oxygen up to the pickup's amount, or fills it up; or goes into the inventory.
class oxygenPickup : public pickupType {
public:
    bool refillOxygen = false;  ///< Fill up, whatever the amount.

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}  // namespace Velmora
