/*
 * Checks what an inventory is left with when a slot loses its last unit or an object wears out:
 * amounts, names, views and the selection, on slots the shared fixture fills through put.
 */
#include "tests/framework/Inventory/StockedInventory.h"

namespace Velmora {
namespace {

using namespace engine;
using Amounts = std::vector<int>;

class InventoryRemovalTest : public testing::StockedInventory {
protected:
    int unselected = 0;
    Connection unselecting = inventory.eventOnInventorySlotUnSelected.connect([this] { ++unselected; });
};

TEST_F(InventoryRemovalTest, TheLastUnitTakenEmptiesTheSlotWhichMovesBehindTheOthers) {
    put(0, *arrows, 1);
    put(1, *gems, 3);
    inventory.removeObjectAmountFromInventoryByName("Arrows", 1);
    // Arrows held 1, so taking 1 leaves 0; Gem moves from index 1 to 0, and view 1 now belongs to
    // an empty slot.
    EXPECT_EQ(names(), (std::vector<std::string>{"Gem", "Empty Slot", "Empty Slot", "Empty Slot"}));
    EXPECT_EQ(amounts(), (Amounts{3, 0, 0, 0}));
    EXPECT_EQ(unselected, 1);
    EXPECT_FALSE(inventory.currentInventoryObject);
    EXPECT_EQ(inventory.menuIconElementList[1]->amount->text, "0");
    EXPECT_FALSE(inventory.menuIconElementList[1]->activeSlotContent->active());
}

TEST_F(InventoryRemovalTest, AWornOutObjectIsDestroyedBeforeItCouldBeDropped) {
    // With both switches on, 2 arrows become 1.
    inventory.destroyObjectsOnEmptyDurability = true;
    inventory.dropObjectsOnEmptyDurability = true;
    put(0, *arrows, 2);
    inventory.checkDurabilityOnObjectEnabled = true;
    slot(0).useDurability = true;
    inventory.addOrRemoveDurabilityAmountToObjectByName("Arrows", 0, true);
    EXPECT_EQ(amounts(), (Amounts{1, 0, 0, 0})) << "one unit goes";
    EXPECT_FLOAT_EQ(slot(0).durabilityAmount, 0);
}

}  // namespace
}  // namespace Velmora
