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

bool inventoryManager::isShowWeaponSlotsAlwaysActive() {
    notBuilt();
    return false;
}

void inventoryManager::dropEquipByName(const std::string&, int, bool, bool) {
    notBuilt();
}

void inventoryManager::checkObjectDroppedEvent(Ref<SceneObject>) {
    notBuilt();
}

std::string inventoryManager::getFirstSingleWeaponSlot(const std::string&) {
    notBuilt();
    return {};
}

void inventoryManager::checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeapon(bool) {
    notBuilt();
}

void inventoryManager::unEquipObjectByName(const std::string&) {
    notBuilt();
}

void inventoryManager::equipObjectByNameWithoutCheckIfEquipped(const std::string&) {
    notBuilt();
}

void inventoryManager::updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(const std::string&) {
    notBuilt();
}

void inventoryManager::disableCurrentlySelectedIcon() {
    notBuilt();
}

}  // namespace Velmora
