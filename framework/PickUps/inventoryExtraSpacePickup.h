#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

/// Adds as many inventory slots as its record's amount.
class inventoryExtraSpacePickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}  // namespace Velmora
