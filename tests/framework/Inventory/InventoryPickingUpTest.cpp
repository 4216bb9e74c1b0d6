/*
 * Checks how many offered units an inventory takes, how it spreads them over its slots and what
 * stays with the giver. The tests stock some slots, offer a copy of a kind through pick() or by
 * its name, then compare the amounts per slot. The number a pickup returns is that of the units
 * taken, not of those left over.
 */
#include "framework/Inventory/inventoryWeightManager.h"
#include "tests/framework/Inventory/StockedInventory.h"

namespace Velmora {
namespace {

using namespace engine;
using Amounts = std::vector<int>;

class InventoryPickingUpTest : public testing::StockedInventory {
protected:
    int listChanges = 0;
    Connection listChanged = inventory.eventOnInventoryListChange.connect([this] { ++listChanges; });

    int pick(const Shared<inventoryInfo>& kind, int amount) {
        // The offer is a copy: setting its amount leaves the shared record of the kind, which
        // later calls use again, as it was.
        inventoryInfo offered(*kind);
        offered.amount = amount;
        return inventory.tryToPickUpObject(offered);
    }
};

TEST_F(InventoryPickingUpTest, UnitsGoOntoTheStackOfTheirKindAndWhatExceedsItsLimitIntoAFreeSlot) {
    put(0, *arrows, 7);
    // 7 + 8 = 15 units: three fill the stack to its limit of 10 and five go into slot 1, yet the
    // list change is announced only once.
    EXPECT_EQ(pick(arrows, 8), 8);
    EXPECT_EQ(amounts(), (Amounts{10, 5, 0, 0}));
    EXPECT_EQ(slot(1).Name, "Arrows");
    EXPECT_EQ(inventory.lastInventoryObjectPickedName, "Arrows");
    EXPECT_FALSE(inventory.currentPickUpObjectInfo);
    EXPECT_EQ(listChanges, 1);
    EXPECT_EQ(inventory.menuIconElementList[1]->amount->text, "5");

    // With no free slot left, only the room on the stack is taken and the rest stays with the giver.
    put(2, *gems, 5);
    put(3, *gems, 5);
    EXPECT_EQ(pick(arrows, 8), 5);
    EXPECT_EQ(amounts(), (Amounts{10, 10, 5, 5}));
    EXPECT_EQ(pick(rounds, 1), 0);
    EXPECT_EQ(inventory.lastInventoryObjectPickedName, "");
}

TEST_F(InventoryPickingUpTest, WithoutAStackLimitAllUnitsOfAKindShareOneSlot) {
    inventory.infiniteAmountPerSlot = true;
    put(0, *arrows, 7);
    EXPECT_EQ(pick(arrows, 8), 8);
    EXPECT_EQ(pick(gems, 12), 12);
    EXPECT_EQ(amounts(), (Amounts{15, 12, 0, 0}));
}

TEST_F(InventoryPickingUpTest, AKindWithItsOwnLimitFillsEmptySlotsInPortions) {
    EXPECT_EQ(pick(gems, 12), 12);
    EXPECT_EQ(amounts(), (Amounts{5, 5, 2, 0}));

    // clear() removes the empty slots too, so the next two calls set the list up again before
    // slots 0 and 1 are stocked.
    inventory.inventoryList.clear();
    inventory.checkRemainigEmptyInventorySlots();
    inventory.updateFullInventorySlots();
    put(0, *arrows, 10);
    put(1, *arrows, 10);
    EXPECT_EQ(pick(gems, 12), 10) << "two empty slots take two portions";
    EXPECT_EQ(amounts(), (Amounts{10, 10, 5, 5}));
}

TEST_F(InventoryPickingUpTest, UnitsBeyondTheLastPortionStayWithTheGiver) {
    inventory.infiniteSlots = true;
    inventory.inventoryList.clear();
    gems->maximumAmountPerSlot = 1;
    // Free slots are not what runs out here: 101 of 150 units are taken, 49 stay, and the list
    // must hold as many as the call reported.
    EXPECT_EQ(pick(gems, 150), 101);
    EXPECT_EQ(inventory.getInventoryObjectAmountByName("Gem"), 101);
}

TEST_F(InventoryPickingUpTest, AnExcessThatFindsNoSlotStaysWithTheGiverOfItsKind) {
    // One slot per object kind: the split-off units have nowhere to go.
    inventory.infiniteSlots = true;
    inventory.inventorySlotAmount = 1;
    inventory.inventoryList.clear();
    EXPECT_EQ(pick(arrows, 7), 7);
    // 7 + 8 would make 15: three units top the stack up to 10, and the five beyond it must not be
    // counted as taken.
    EXPECT_EQ(pick(arrows, 8), 3);
    EXPECT_EQ(inventory.getInventoryObjectAmountByName("Arrows"), 10);
}

TEST_F(InventoryPickingUpTest, SplittingAnotherKindsStackDoesNotCountAsUnitsTaken) {
    // A stack over its limit, as a list saved under a larger limit brings back.
    put(0, *arrows, 15);
    // The arrows' surplus of 5 moves to slot 2 during this pickup. Counting every unit that was
    // placed would give 7, but only the 2 gems came from the giver.
    EXPECT_EQ(pick(gems, 2), 2);
    EXPECT_EQ(amounts(), (Amounts{10, 2, 5, 0}));
    EXPECT_EQ(slot(2).Name, "Arrows");
}

TEST_F(InventoryPickingUpTest, WithUnlimitedSlotsAndNoSlotAmountAStackIsNeverSplit) {
    inventory.infiniteSlots = true;
    inventory.inventorySlotAmount = 0;
    inventory.inventoryList.clear();
    EXPECT_EQ(pick(arrows, 25), 25);
    EXPECT_EQ(amounts(), (Amounts{25}));
}

TEST_F(InventoryPickingUpTest, UnderAWeightLimitOnlyWhatFitsIsTakenOrThePickupIsRefusedWithItsMessage) {
    SceneObject& panel = SceneObject::create("Message");
    Label& text = SceneObject::create("Text", Ref(panel.transform())).addComponent<Label>();
    inventoryWeightManager& weight = hero.addComponent<inventoryWeightManager>([](inventoryWeightManager& it) {
        it.inventoryWeightLimit = 50;
        it.currentTotalWeight = 40;
    });
    inventory.mainInventoryWeightManager = Ref(weight);
    inventory.checkWeightLimitToPickObjects = true;
    inventory.usedObjectMessage = Ref(panel);
    inventory.usedObjectMessageTime = 2;
    inventory.weightLimitReachedMessage = "Your bag is full";
    arrows->weight = 3;

    // 50 - 40 leaves 10, and 10 / 3 rounds down to 3; a fourth arrow would bring the load to 52.
    EXPECT_EQ(pick(arrows, 8), 3) << "ten more kilograms take three arrows";
    EXPECT_EQ(amounts(), (Amounts{3, 0, 0, 0}));
    weight.currentTotalWeight = 50;
    EXPECT_EQ(pick(arrows, 8), 0);
    EXPECT_EQ(amounts(), (Amounts{3, 0, 0, 0}));
    EXPECT_TRUE(panel.active());
    EXPECT_EQ(text.text, "Your bag is full");
}

TEST_F(InventoryPickingUpTest, PickingUpByNameTakesTheCatalogueRecordWithTheAmountAsked) {
    // The fraction is dropped, so 2.9 asks for 2 units. The custom amount serves one pickup by
    // name and is then back at 1.
    inventory.setCustomAmountToUse(2.9f);
    inventory.tryToPickUpObjectByName("Rounds");
    EXPECT_EQ(amounts(), (Amounts{2, 0, 0, 0}));
    EXPECT_EQ(slot(0).amountPerUnit, 30);
    EXPECT_EQ(inventory.customAmountToUse, 1);
    EXPECT_EQ(inventory.tryToPickUpObjectByName("Rounds", 4), 4);
    inventory.addObjectAmountToInventoryByName("Arrows", 3);
    EXPECT_EQ(amounts(), (Amounts{6, 3, 0, 0}));
}

TEST_F(InventoryPickingUpTest, ATotalPerUnitKindStoresTheTotalAndNoUnitsInside) {
    rounds->storeTotalAmountPerUnit = true;
    inventoryInfo box(*rounds);
    box.amount = 60;
    // The offer of 60 exceeds 4 * 10, so 20 stay with the giver. The stored slots hold 0 units
    // inside, where the rounds picked up by name above kept their 30.
    EXPECT_EQ(inventory.tryToPickUpObject(box), 40) << "four slots of ten";
    EXPECT_EQ(amounts(), (Amounts{10, 10, 10, 10}));
    EXPECT_EQ(slot(3).amountPerUnit, 0);
}

}  // namespace
}  // namespace Velmora
