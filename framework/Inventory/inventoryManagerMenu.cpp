#include "framework/Inventory/inventoryManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void inventoryManager::createInventoryIcons() {
    notBuilt();
}

void inventoryManager::disableCurrentObjectInfo() {
    notBuilt();
}

void inventoryManager::checkInventoryOptionsOnSlot(bool) {
    notBuilt();
}

}  // namespace Velmora
