#include "framework/Inventory/inventoryWeightManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void inventoryWeightManager::increaseInventoryBagWeight(float) {
    notBuilt();
}

}  // namespace Velmora
