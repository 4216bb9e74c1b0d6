/*
 * Routes nine inventory requests, from icon updates to dropping and equipping, straight to
 * `notBuilt`. The arguments are unnamed and unread, so no request changes inventory state in these
 * bodies.
 */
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

void inventoryManager::tryToPickUpObjectByName(const std::string&) {
    notBuilt();
}

bool inventoryManager::isShowWeaponSlotsAlwaysActive() {
    notBuilt();
    // Reached only if `notBuilt` returns; the caller is then told that the slots are not always
    // shown.
    return false;
}

void inventoryManager::dropEquipByName(const std::string&, int, bool, bool) {
    notBuilt();
}

void inventoryManager::checkObjectDroppedEvent(Ref<SceneObject>) {
    notBuilt();
}

void inventoryManager::unEquipObjectByName(const std::string&) {
    notBuilt();
}

void inventoryManager::equipObjectByNameWithoutCheckIfEquipped(const std::string&) {
    notBuilt();
}

void inventoryManager::removeObjectAmountFromInventoryByName(const std::string&, int) {
    notBuilt();
}

}  // namespace Velmora
