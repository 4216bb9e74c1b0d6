/*
 * Defines the by-name durability change of inventoryManager with a body that only calls notBuilt.
 */
#include "engine/Scene/Scene.h"
#include "framework/Inventory/inventoryManager.h"

namespace Velmora {

using namespace engine;

void inventoryManager::addOrRemoveDurabilityAmountToObjectByName(const std::string&, float, bool) {
    notBuilt();
}

}  // namespace Velmora
