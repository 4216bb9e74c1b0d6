#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryWeightManager.h"

#include "engine/Scene/Scene.h"

// Operations of the inventory's menu, examine view, equipping, weight limit and quick-access bar that adding, using
// and removing call; each goes to its own file with its area.

namespace Velmora {

using namespace engine;

void inventoryManager::openOrCloseInventory(bool) {
    notBuilt();
}

void inventoryManager::createInventoryIcon(Shared<inventoryInfo>, int) {
    notBuilt();
}

void inventoryManager::checkDurabilityStateOnInventoryIcon(Shared<inventoryInfo>, Ref<inventoryMenuIconElement>) {
    notBuilt();
}

void inventoryManager::setMenuIconElementPressedState(bool) {
    notBuilt();
}

void inventoryManager::setNumberOfObjectsToUseText(int) {
    notBuilt();
}

void inventoryManager::showObjectMessage(const std::string&, float, Ref<SceneObject>) {
    notBuilt();
}

void inventoryManager::getPressedButton(Ref<Button>) {
    notBuilt();
}

void inventoryManager::examineCurrentObject(bool) {
    notBuilt();
}

void inventoryManager::destroyObjectInCamera() {
    notBuilt();
}

void inventoryManager::refreshQuickAccessSlotOf(const std::string&) {
    notBuilt();
}

int inventoryWeightManager::checkIfCanCarryObjectWeight(const inventoryInfo&) {
    notBuilt();
    return 0;
}

bool inventoryWeightManager::checkIfCanCarrySingleObjectWeight(const inventoryInfo&) {
    notBuilt();
    return false;
}

}  // namespace Velmora
