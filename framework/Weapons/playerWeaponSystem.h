#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The firing part of one fire weapon: its settings, shots, ammunition and reload.
class playerWeaponSystem : public engine::Component {
public:
    /// The `Name` of its settings.
    const std::string& getWeaponSystemName();
    /// While the reserve counted against the limit, pickups included, is below it.
    bool canIncreaseRemainAmmo();
    /// The limit minus the reserve counted against it.
    int ammoAmountToMaximumLimit();
    /// Counts a pickup's rounds against the limit before they arrive.
    void addAuxRemainAmmo(int amount);
};

}  // namespace Velmora
