#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

/// Raises a player's carrying limit by the pickup's amount.
class inventoryWeightBagPickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}  // namespace Velmora
