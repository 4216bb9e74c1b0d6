#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

class objectExperienceSystem;

/// Hands a player the rewards of the reward giver on it.
class rewardPickup : public pickupType {
public:
    Ref<objectExperienceSystem> mainObjectExperienceSystem;

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}  // namespace Velmora
