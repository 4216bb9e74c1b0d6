#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

/// Recharges its finder's energy (a character's powers, or a vehicle's), up to the pickup's amount; or goes into the
/// inventory.
class energyPickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}  // namespace Velmora
