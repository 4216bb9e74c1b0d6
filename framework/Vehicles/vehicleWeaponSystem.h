#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The weapons of a vehicle.
class vehicleWeaponSystem : public engine::Component {
public:
    struct vehicleWeapons {
        std::string Name;
        bool enabled = true;
        int auxRemainAmmo = 0;  ///< The reserve counted against the limit, pickups on their way included.
        int ammoLimit = 0;
    };

    List<vehicleWeapons> weapons;

    void addAuxRemainAmmo(vehicleWeapons& weapon, int amount) { weapon.auxRemainAmmo += amount; }
    int ammoAmountToMaximumLimit(const vehicleWeapons& weapon) const { return weapon.ammoLimit - weapon.auxRemainAmmo; }
    bool canIncreaseRemainAmmo(const vehicleWeapons& weapon) const { return weapon.auxRemainAmmo < weapon.ammoLimit; }
};

}  // namespace Velmora
