/*
 * Answers a mesh lookup by calling `notBuilt`, then returning null whatever the name.
 */
#include "engine/Scene/Scene.h"
#include "framework/Inventory/inventoryListManager.h"

namespace Velmora {

using namespace engine;

Ref<SceneObject> inventoryListManager::getInventoryMeshByName(const std::string&) {
    notBuilt();
    return nullptr;
}

}  // namespace Velmora
