#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

/// An inventory object lying in the world: a player stores it.
class inventoryPickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}  // namespace Velmora
