#include "framework/Inventory/inventoryListManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

bool inventoryListManager::existInventoryInfoFromName(const std::string&) {
    notBuilt();
    return false;
}

}  // namespace Velmora
