#include "engine/Scene/Scene.h"
#include "framework/Inventory/inventoryManager.h"

namespace Velmora {

using namespace engine;

// Built with the inventory's weapon slots.
void inventoryManager::enableOrDisableWeaponSlotsParentOutOfInventory(bool) {
    notBuilt();
}

}  // namespace Velmora
