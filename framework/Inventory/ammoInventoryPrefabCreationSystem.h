#pragma once

#include "framework/Inventory/inventoryPrefabCreationSystem.h"

namespace Velmora {

/// Names an ammunition pickup after its inventory object, less the " Ammo" at its end.
class ammoInventoryPrefabCreationSystem : public inventoryPrefabCreationSystem {
public:
    void createInventoryPrefabObject() override;
};

}  // namespace Velmora
