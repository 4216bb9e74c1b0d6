#pragma once

#include "framework/Inventory/inventoryPrefabCreationSystem.h"

namespace Velmora {

/// Names a consumable melee weapon pickup after its inventory object.
class meleeWeaponConsumableInventoryPrefabCreationSystem : public inventoryPrefabCreationSystem {
public:
    void createInventoryPrefabObject() override;
};

}  // namespace Velmora
