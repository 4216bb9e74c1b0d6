#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

/// Gives its finder, a player or an NPC, stamina up to the pickup's amount; or goes into the inventory.
class staminaPickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}  // namespace Velmora
