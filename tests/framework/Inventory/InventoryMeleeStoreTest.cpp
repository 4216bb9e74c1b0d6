/*
 * Hands grabbed melee weapons to the manager and checks which inventory slots they take. The
 * manager is set to store grabbed weapons and points at the stocked inventory, whose catalogue
 * describes the axe. The test stores two axes in turn and reads back the slot names, the total and
 * the last picked name.
 */
#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "tests/framework/Inventory/StockedInventory.h"

namespace Velmora {
namespace {

using namespace engine;

// The stocked inventory's character keeps the melee weapons that it grabs in its inventory: the catalogue knows an axe.
class InventoryMeleeStoreTest : public testing::StockedInventory {
protected:
    Shared<inventoryInfo> axes = kind("Axe", [](inventoryInfo& it) {
        it.isWeapon = true;
        it.isMeleeWeapon = true;
        it.canBeEquiped = true;
        it.setMaximumAmountPerSlot = true;
        // With one axe to a slot, two axes must fill slots 0 and 1 instead of stacking in slot 0.
        it.maximumAmountPerSlot = 1;
    });
    grabbedObjectMeleeAttackSystem& melee =
        hero.addComponent<grabbedObjectMeleeAttackSystem>([](auto& it) { it.ignoreUseDrawKeepWeaponAnimation = true; });
    meleeWeaponsGrabbedManager& manager = hero.addComponent<meleeWeaponsGrabbedManager>([&](auto& it) {
        it.storeEachGrabbedWeapon = true;
        it.storePickedWeaponsOnInventory = true;
        it.mainInventoryManager = Ref(inventory);
        it.mainGrabbedObjectMeleeAttackSystem = Ref(melee);
        const Shared<meleeWeaponsGrabbedManager::meleeWeaponPrefabInfo> prefab =
            makeShared<meleeWeaponsGrabbedManager::meleeWeaponPrefabInfo>();
        // The same name as the catalogue's kind, and the one the test passes to the manager.
        prefab->Name = "Axe";
        it.meleeWeaponPrefabInfoList.add(prefab);
    });
};

TEST_F(InventoryMeleeStoreTest, EachMeleeWeaponGrabbedIsAddedToTheInventoryWhereThereIsRoom) {
    manager.checkWeaponToStore("Axe", Ref(SceneObject::create("First Axe")));
    EXPECT_EQ(names(), (std::vector<std::string>{"Axe", "Empty Slot", "Empty Slot", "Empty Slot"}));
    EXPECT_EQ(inventory.getInventoryObjectAmountByName("Axe"), 1);
    EXPECT_EQ(inventory.lastInventoryObjectPickedName, "Axe");

    // A second one of its own takes the next slot, one axe to a slot.
    manager.meleeWeaponGrabbedInfoList.clear();
    // The manager's own list was emptied just before, so it holds no entry for the first axe when
    // the second arrives.
    manager.checkWeaponToStore("Axe", Ref(SceneObject::create("Second Axe")));
    EXPECT_EQ(inventory.getInventoryObjectAmountByName("Axe"), 2);
    EXPECT_EQ(slot(1).Name, "Axe");
}

}  // namespace
}  // namespace Velmora
