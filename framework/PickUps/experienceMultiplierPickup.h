#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

/// Multiplies the experience that a player earns, for a while.
class experienceMultiplierPickup : public pickupType {
public:
    float experienceMultiplierAmount = 0;
    float experienceMultiplierDuration = 0;  ///< Seconds.

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}  // namespace Velmora
