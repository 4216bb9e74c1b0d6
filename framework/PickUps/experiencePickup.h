#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

/// Gives a player the pickup's amount of experience, or a random whole amount from a range.
class experiencePickup : public pickupType {
public:
    bool useExperienceRandomRange = false;
    Vec2 experienceRandomRange;  ///< Least and most, both included.

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}  // namespace Velmora
