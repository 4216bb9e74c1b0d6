/*
 * Copies the inventory object's name into the weapon pickup on this object or below it, inactive
 * ones included; without one, nothing changes.
 */
#include "framework/Inventory/weaponInventoryPrefabCreationSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/PickUps/weaponPickup.h"

namespace Velmora {

using namespace engine;

void weaponInventoryPrefabCreationSystem::createInventoryPrefabObject() {
    const Ref<weaponPickup> pickup = object().getComponentInChildren<weaponPickup>(Inactive::Include);
    if (!pickup) return;
    pickup->weaponName = inventoryObjectName();
}

}  // namespace Velmora
