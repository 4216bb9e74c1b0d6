/*
 * Copies the inventory object's name, with " Ammo" cut out, into the ammo pickup found through
 * this object: "Rifle Ammo" becomes "Rifle".
 */
#include "framework/Inventory/ammoInventoryPrefabCreationSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/PickUps/ammoPickup.h"

namespace Velmora {

using namespace engine;

void ammoInventoryPrefabCreationSystem::createInventoryPrefabObject() {
    const Ref<ammoPickup> pickup = object().getComponentInChildren<ammoPickup>(Inactive::Include);
    if (!pickup) return;
    std::string name = inventoryObjectName();
    const std::string suffix = " Ammo";
    // Searches from the start after each cut, so the word goes wherever it stands.
    for (std::size_t at = name.find(suffix); at != std::string::npos; at = name.find(suffix))
        name.erase(at, suffix.size());
    pickup->ammoName = name;
}

}  // namespace Velmora
