#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

/// Charges its finder's shield up to the pickup's amount; or goes into the inventory.
class shieldPickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}  // namespace Velmora
