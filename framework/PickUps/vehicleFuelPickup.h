#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

/// Refuels a driven vehicle up to the pickup's amount; a player on foot stores it in the inventory.
class vehicleFuelPickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}  // namespace Velmora
