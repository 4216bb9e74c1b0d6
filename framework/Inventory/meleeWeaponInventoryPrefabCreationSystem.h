#pragma once

#include "framework/Inventory/inventoryPrefabCreationSystem.h"

namespace Velmora {

/// Names a melee weapon pickup after its inventory object.
class meleeWeaponInventoryPrefabCreationSystem : public inventoryPrefabCreationSystem {
public:
    void createInventoryPrefabObject() override;
};

}  // namespace Velmora
