#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

class playerWeaponsManager;

/// The fire weapon of that name for the player or an AI looking for one that has it and does not own it yet; the weapon
/// is owned and drawn as the manager picks weapons.
class weaponPickup : public pickupType {
public:
    std::string weaponName;
    Ref<playerWeaponsManager> weaponsManager;  ///< The finder's, found at the check.
    bool storePickedWeaponsOnInventory = false;  ///< The check stored it in the inventory; stays set.

    void setWeaponName(const std::string& name) { weaponName = name; }

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;

private:
    bool checkPlayer();
    bool checkCharacter();
};

}  // namespace Velmora
