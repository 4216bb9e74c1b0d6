/*
 * Gives the general pickup found through this object the inventory object's name and builds both
 * taken messages from it, such as "Medkit x -AMOUNT- Stored". The -AMOUNT- mark is left standing
 * in the text.
 */
#include "framework/Inventory/consumableInventoryPrefabCreationSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/PickUps/generalPickup.h"

namespace Velmora {

using namespace engine;

void consumableInventoryPrefabCreationSystem::createInventoryPrefabObject() {
    const Ref<generalPickup> pickup = object().getComponentInChildren<generalPickup>(Inactive::Include);
    if (!pickup) return;
    const std::string name = inventoryObjectName();
    pickup->pickupName = name;
    pickup->setObjectTakenAsPickupMessage(name + " x -AMOUNT-");
    pickup->setObjectTakenAsInventoryMessage(name + " x -AMOUNT- Stored");
}

}  // namespace Velmora
