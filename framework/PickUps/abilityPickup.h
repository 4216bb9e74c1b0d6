#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

class playerAbilitiesSystem;

/// Unlocks an ability of its finder, a player or an NPC.
class abilityPickup : public pickupType {
public:
    std::string abilityName;
    Ref<playerAbilitiesSystem> mainPlayerAbilitiesSystem;  ///< The finder's, found at the check.

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}  // namespace Velmora
