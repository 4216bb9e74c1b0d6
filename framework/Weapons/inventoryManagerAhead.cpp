#include "engine/Scene/Scene.h"
#include "framework/Inventory/inventoryManager.h"

namespace Velmora {

using namespace engine;

void inventoryManager::updateWeaponCurrentlySelectedIcon(int, bool) {
    notBuilt();
}

void inventoryManager::showWeaponSlotsParentWhenWeaponSelected(int) {
    notBuilt();
}

void inventoryManager::updateDualWeaponSlotInfo(const std::string&, const std::string&) {
    notBuilt();
}

void inventoryManager::updateSingleWeaponSlotInfo(const std::string&, const std::string&) {
    notBuilt();
}

void inventoryManager::updateQuickAccesSlotAmount(int) {
    notBuilt();
}

void inventoryManager::tryToPickUpObjectByName(const std::string&) {
    notBuilt();
}

bool inventoryManager::isShowWeaponSlotsAlwaysActive() {
    notBuilt();
    return false;
}

}  // namespace Velmora
