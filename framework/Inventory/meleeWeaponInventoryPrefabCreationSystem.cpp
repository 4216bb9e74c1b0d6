/*
 * Copies the inventory object's name into the melee pickup found on this object or below it,
 * inactive ones included; without one, nothing changes.
 */
#include "framework/Inventory/meleeWeaponInventoryPrefabCreationSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/PickUps/meleeWeaponPickup.h"

namespace Velmora {

using namespace engine;

void meleeWeaponInventoryPrefabCreationSystem::createInventoryPrefabObject() {
    const Ref<meleeWeaponPickup> pickup = object().getComponentInChildren<meleeWeaponPickup>(Inactive::Include);
    if (!pickup) return;
    pickup->weaponName = inventoryObjectName();
}

}  // namespace Velmora
