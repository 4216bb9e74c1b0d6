/*
 * Supplies an empty default builder and a name lookup for subclasses; the lookup includes inactive
 * children, so a record on a disabled object is found too.
 */
#include "framework/Inventory/inventoryPrefabCreationSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Inventory/inventoryObject.h"

namespace Velmora {

using namespace engine;

void inventoryPrefabCreationSystem::createInventoryPrefabObject() {}

std::string inventoryPrefabCreationSystem::inventoryObjectName() {
    const Ref<inventoryObject> holder = object().getComponentInChildren<inventoryObject>(Inactive::Include);
    return holder ? holder->inventoryObjectInfo.Name : std::string();
}

}  // namespace Velmora
