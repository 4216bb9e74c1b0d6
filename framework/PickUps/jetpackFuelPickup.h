#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

/// Fills a player's jetpack tank with the whole amount; or goes into the inventory.
class jetpackFuelPickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}  // namespace Velmora
