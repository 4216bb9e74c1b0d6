/*
 * Copies the result of inventoryObjectName() into the shield pickup found on this object or its
 * children, inactive ones included; without a pickup nothing changes.
 */
#include "framework/Inventory/meleeShieldInventoryPrefabCreationSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/PickUps/meleeShieldPickup.h"

namespace Velmora {

using namespace engine;

void meleeShieldInventoryPrefabCreationSystem::createInventoryPrefabObject() {
    const Ref<meleeShieldPickup> pickup = object().getComponentInChildren<meleeShieldPickup>(Inactive::Include);
    if (!pickup) return;
    pickup->shieldName = inventoryObjectName();
}

}  // namespace Velmora
