#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

/// The pickup kind of an armour or cloth piece: the player stores it in the inventory.
class armorClothPickup : public pickupType {
public:
    std::string objectName;  ///< The piece's inventory name.
    std::string categoryName;  ///< Its body category, compared exactly with the slots' and the aspect's.
    bool storePickedObjectOnInventory = false;

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
    void setObjectName(const std::string& name) { objectName = name; }
};

}  // namespace Velmora
