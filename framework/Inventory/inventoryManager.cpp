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

bool inventoryManager::existInventoryInfoFromName(const std::string&) {
    notBuilt();
    return false;
}

inventoryInfo* inventoryManager::getInventoryInfoByName(const std::string&) {
    notBuilt();
    return nullptr;
}

bool inventoryManager::isInventoryFull() {
    notBuilt();
    return false;
}

bool inventoryManager::checkIfObjectCanBeStored(Ref<SceneObject>, int) {
    notBuilt();
    return false;
}

int inventoryManager::tryToPickUpObject(const inventoryInfo&) {
    notBuilt();
    return 0;
}

Ref<SceneObject> inventoryManager::getInventoryPrefab(Ref<SceneObject>) {
    notBuilt();
    return nullptr;
}

void inventoryManager::addInventoryExtraSpace(int) {
    notBuilt();
}

void inventoryManager::updateFullInventorySlots() {
    notBuilt();
}

void inventoryManager::showInventoryFullMessage() {
    notBuilt();
}

void inventoryManager::examineCurrentPickupObject(const inventoryInfo&) {
    notBuilt();
}

bool inventoryManager::existInPlayerInventoryFromName(const std::string&) {
    notBuilt();
    return false;
}

void inventoryManager::useInventoryObjectByName(const std::string&, int) {
    notBuilt();
}

}  // namespace Velmora
