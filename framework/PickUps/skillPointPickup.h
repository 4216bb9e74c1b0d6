#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

/// Gives a player the pickup's amount of skill points.
class skillPointPickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}  // namespace Velmora
