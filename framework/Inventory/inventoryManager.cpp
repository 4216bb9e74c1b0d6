#include "framework/Inventory/inventoryManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

int inventoryManager::getInventoryObjectAmountByName(const std::string&) {
    notBuilt();
    return -1;
}

bool inventoryManager::checkIfInventoryObjectEquipped(const std::string&) {
    notBuilt();
    return false;
}

bool inventoryManager::isAnyInventoryWeaponEquipped() {
    notBuilt();
    return false;
}

bool inventoryManager::isInventoryEmpty() {
    notBuilt();
    return false;
}

}  // namespace Velmora
