#include "framework/Inventory/inventoryManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void inventoryManager::checkInventoryAmountPerSpace() {
    notBuilt();
}

void inventoryManager::checkEmptySlots() {
    notBuilt();
}

void inventoryManager::checkRemainigEmptyInventorySlots() {
    notBuilt();
}

}  // namespace Velmora
