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

    /// Switches the weapons on as a driver gets in, and off as it leaves.
    void changeWeaponState(bool state);
    /// The camera that the weapons aim along, and whether it turns by input.
    void getCameraInfo(Ref<Transform> camera, bool useRotationInput);
    /// Assembly: finds the weapons' parts and fills each weapon's magazine size.
    void setVehicleWeaponsComponents();
    /// An ammunition pickup for the weapon of that ammunition name.
    void getAmmo(const std::string& ammoName, int amount);
};

}  // namespace Velmora
