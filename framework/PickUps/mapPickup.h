#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

/// Unlocks the map zones of the map-zone unlocker on its object for a player.
class mapPickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}  // namespace Velmora
