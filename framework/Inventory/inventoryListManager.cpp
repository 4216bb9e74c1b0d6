#include "framework/Inventory/inventoryListManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

bool inventoryListManager::existInventoryInfoFromName(const std::string&) {
    notBuilt();
    return false;
}

Ref<SceneObject> inventoryListManager::getInventoryPrefabByName(const std::string&) {
    notBuilt();
    return nullptr;
}

inventoryInfo* inventoryListManager::getInventoryInfoFromCategoryListByName(const std::string&) {
    notBuilt();
    return nullptr;
}

int inventoryListManager::getInventoryCategoryIndexByName(const std::string&) {
    notBuilt();
    return -1;
}

int inventoryListManager::getInventoryInfoIndexByName(const std::string&) {
    notBuilt();
    return -1;
}

void inventoryListManager::addNewInventoryObject(int, const inventoryInfo&) {
    notBuilt();
}

void inventoryListManager::createInventoryPrafab(int, int) {}

void inventoryListManager::updateInventoryList() {
    notBuilt();
}

Ref<SceneObject> inventoryListManager::spawnInventoryObject(Ref<SceneObject>, Ref<Transform>, int,
                                                            const inventoryInfo&) {
    notBuilt();
    return nullptr;
}

}  // namespace Velmora
