/*
 * Tests the character's inventory against a list of objects and two optional overall checks, all
 * of which must hold. A missing inventory gives not complete.
 */
#include "framework/ConditionSystem/VLMInventoryConditionSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

bool VLMInventoryConditionSystem::holdsWhatIsListed(inventoryManager& inventory) const {
    for (const inventoryConditionInfo& entry : inventoryConditionInfoList) {
        const bool enough =
            inventory.getInventoryObjectAmountByName(entry.inventoryObjectName) >= entry.inventoryAmount;
        if (!enough) {
            // An entry of 0 with 0 held is already enough and still gets the equipped test below.
            // This skip applies if the inventory reports less, such as -1 against 0.
            if (entry.inventoryAmount < 1) continue;
            return false;
        }
        if (entry.inventoryIsEquipped && !inventory.checkIfInventoryObjectEquipped(entry.inventoryObjectName))
            return false;
    }
    if (checkIfInventoryIsEmpty && !inventory.isInventoryEmpty()) return false;
    // The result must equal the wanted state, so an equipped weapon fails the test when none may
    // be.
    if (checkIfAnyWeaponIsEquipped && inventory.isAnyInventoryWeaponEquipped() != anyWeaponMustBeEquipped) return false;
    return true;
}

void VLMInventoryConditionSystem::checkIfConditionComplete() {
    if (!checkIfPlayerAssigned()) return;
    const Ref<playerComponentsManager> hub = currentHub();
    const Ref<inventoryManager> inventory = hub ? hub->mainInventoryManager : nullptr;
    setConditionResult(inventory && holdsWhatIsListed(*inventory));
}

}  // namespace Velmora
