#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The inventory of a character.
class inventoryManager : public engine::Component {
public:
    bool examineObjectBeforeStoreEnabled = false;

    /// The total held of the object with that exact name, or -1 when none is held.
    int getInventoryObjectAmountByName(const std::string& objectName);
    bool checkIfInventoryObjectEquipped(const std::string& objectName);
    bool isAnyInventoryWeaponEquipped();
    bool isInventoryEmpty();
};

}  // namespace Velmora
