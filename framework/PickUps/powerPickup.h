#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

class powersAndAbilitiesSystem;

/// Activates a power of its finder, a player or an NPC.
class powerPickup : public pickupType {
public:
    std::string powerName;
    Ref<powersAndAbilitiesSystem> powersAndAbilitiesManager;  ///< The finder's, found at the check.

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}  // namespace Velmora
