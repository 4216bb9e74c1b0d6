/*
 * Defines three by-name calls of inventoryManager that ignore their arguments and do nothing
 * except call notBuilt().
 */
#include "engine/Scene/Scene.h"
#include "framework/Inventory/inventoryManager.h"

namespace Velmora {

using namespace engine;

void inventoryManager::addObjectAmountToInventoryByName(const std::string&, int) {
    notBuilt();
}

void inventoryManager::equipObjectByName(const std::string&) {
    notBuilt();
}

void inventoryManager::showWeaponSlotsParentWhenWeaponSelectedByName(const std::string&) {
    notBuilt();
}

}  // namespace Velmora
