#pragma once

#include "framework/Inventory/inventoryPrefabCreationSystem.h"

namespace Velmora {

/// Names a general pickup after its inventory object and writes its two taken messages.
class consumableInventoryPrefabCreationSystem : public inventoryPrefabCreationSystem {
public:
    void createInventoryPrefabObject() override;
};

}  // namespace Velmora
