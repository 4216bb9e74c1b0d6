/*
 * Copies the inventory object's name into the consumable weapon pickup on this object or its
 * children, inactive ones included; without such a pickup nothing is changed.
 */
#include "framework/Inventory/meleeWeaponConsumableInventoryPrefabCreationSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/PickUps/meleeWeaponConsumablePickup.h"

namespace Velmora {

using namespace engine;

void meleeWeaponConsumableInventoryPrefabCreationSystem::createInventoryPrefabObject() {
    const Ref<meleeWeaponConsumablePickup> pickup =
        object().getComponentInChildren<meleeWeaponConsumablePickup>(Inactive::Include);
    if (!pickup) return;
    pickup->weaponConsumableName = inventoryObjectName();
}

}  // namespace Velmora
