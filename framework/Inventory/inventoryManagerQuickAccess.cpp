#include "framework/Inventory/inventoryManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void inventoryManager::updateQuickAccessSlotInfo(int, Shared<inventoryInfo>,
                                                 Shared<inventoryQuickAccessSlotElement::quickAccessSlotInfo>,
                                                 Ref<playerWeaponSystem>) {
    notBuilt();
}

void inventoryManager::updateAllQuickAccessSlotsAmount() {
    notBuilt();
}

}  // namespace Velmora
