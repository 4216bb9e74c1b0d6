#pragma once

#include "framework/Inventory/inventoryPrefabCreationSystem.h"

namespace Velmora {

/// Names a shield pickup after its inventory object.
class meleeShieldInventoryPrefabCreationSystem : public inventoryPrefabCreationSystem {
public:
    void createInventoryPrefabObject() override;
};

}  // namespace Velmora
