#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

class playerWeaponsManager;

/// Ammunition for the weapon of that name, for a character that owns or carries it or a vehicle that mounts it, up to
/// the room left; or goes into the inventory.
class ammoPickup : public pickupType {
public:
    std::string ammoName;  ///< The weapon whose ammunition this is.
    std::string unableToPickAmmoMessage = "You haven't weapons with this ammo type";
    Ref<playerWeaponsManager> weaponsManager;  ///< The finder's, found at the check.

    void setAmmoName(const std::string& name) { ammoName = name; }

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;

private:
    void checkCharacter(int offered);
    void checkVehicle(int offered);
    void takeAll(int offered);
};

}  // namespace Velmora
