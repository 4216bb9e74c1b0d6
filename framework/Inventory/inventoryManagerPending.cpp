#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryWeightManager.h"

#include "engine/Scene/Scene.h"

// Operations of the inventory's menu, examine view, equipping, weight limit and quick-access bar that adding, using
// and removing call; each goes to its own file with its area.

namespace Velmora {

using namespace engine;

void inventoryManager::refreshQuickAccessSlotOf(const std::string&) {
    notBuilt();
}

}  // namespace Velmora
