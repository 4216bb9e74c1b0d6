#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

/// Heals its finder, player, vehicle or NPC, by as much as it is missing, up to the pickup's amount; or goes into the
/// inventory.
class healthPickup : public pickupType {
public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}  // namespace Velmora
