#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

/// Makes a player stronger at carrying objects by the pickup's amount.
class grabObjectsStrengthPickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}  // namespace Velmora
