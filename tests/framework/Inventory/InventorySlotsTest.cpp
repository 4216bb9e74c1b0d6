/*
 * Checks what operations on a stocked inventory do to its slots and views. Tests fill some of the
 * fixture's four slots through put, often adjust a slot's fields directly, call an operation and
 * compare amounts, names, views and the selection. A slot and its view are paired by index, so
 * operations that move or drop slots must keep slots and menuIconElementList in step. Limits of 10
 * arrows and 5 gems per slot give the numbers in the tests on room and fullness.
 */
#include "framework/Inventory/inventoryBankUISystem.h"
#include "framework/Player/playerController.h"
#include "framework/VendorSystem/vendorUISystem.h"
#include "tests/framework/Inventory/StockedInventory.h"

namespace Velmora {
namespace {

using namespace engine;
using Amounts = std::vector<int>;

class InventorySlotsTest : public testing::StockedInventory {};

TEST_F(InventorySlotsTest, EmptySlotsMoveToTheEndInTheirOrderAndEachSlotTakesTheViewOfItsPlace) {
    // Slot 1 stays empty between two stocked ones, so 3, 0, 5, 0 has to become 3, 5, 0, 0 with
    // Arrows still before Gem.
    put(0, *arrows, 3);
    put(2, *gems, 5);
    inventory.checkEmptySlots();
    EXPECT_EQ(amounts(), (Amounts{3, 5, 0, 0}));
    EXPECT_EQ(names(), (std::vector<std::string>{"Arrows", "Gem", "Empty Slot", "Empty Slot"}));
    // The views keep their places and the slots are tied to them anew: Gem moved from index 2 to 1
    // and must now write to view 1. An old link would draw it in the wrong place.
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(slot(index).menuIconElement, inventory.menuIconElementList[index]);
        EXPECT_EQ(slot(index).button, inventory.menuIconElementList[index]->button);
    }
    EXPECT_EQ(inventory.menuIconElementList[1]->iconName->text, "Gem");
    EXPECT_EQ(inventory.menuIconElementList[1]->amount->text, "5");
    EXPECT_TRUE(inventory.menuIconElementList[1]->activeSlotContent->active());
    EXPECT_FALSE(inventory.menuIconElementList[2]->activeSlotContent->active());
    EXPECT_TRUE(inventory.menuIconElementList[2]->emptySlotContent->active());
}

TEST_F(InventorySlotsTest, TheViewShowsTheUnitsTheUnitsInsideOrTheInfiniteIcon) {
    struct Case {
        const char* what;
        int amount;
        int amountPerUnit;
        bool showAmountPerUnitInAmountText;
        bool infiniteAmount;
        bool showObjectAmountIfEqualOne;
        const char* amountText;
        bool perUnitPanel;
        bool infiniteIcon;
    };
    // 5 units of 30 read as 150 when the total is shown, or as 5 beside a panel saying 30 when it
    // is not. An infinite amount leaves the text empty and shows its icon instead.
    const Case cases[] = {
        {"one unit, its amount hidden", 1, 0, false, false, false, "", false, false},
        {"one unit, its amount shown", 1, 0, false, false, true, "1", false, false},
        {"units with the total inside shown", 5, 30, true, false, true, "150", false, false},
        {"units with a panel of what is inside", 5, 30, false, false, true, "5", true, false},
        {"an amount that never runs out", 4, 0, false, true, true, "", false, true},
    };
    // All cases use slot 0 in turn, so each one sets every switch it depends on; otherwise a value
    // from the case before would decide the result.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        inventory.showObjectAmountIfEqualOne = test.showObjectAmountIfEqualOne;
        // A copy, so the changed amountPerUnit does not reach the fixture's record or the next
        // case.
        inventoryInfo record(*rounds);
        record.amountPerUnit = test.amountPerUnit;
        put(0, record, test.amount);
        slot(0).showAmountPerUnitInAmountText = test.showAmountPerUnitInAmountText;
        slot(0).infiniteAmount = test.infiniteAmount;
        // The fields above were written directly, so the view has to be refreshed before it is
        // read.
        inventory.updateAmountsInventoryPanel();
        const inventoryMenuIconElement& view = *inventory.menuIconElementList[0];
        EXPECT_EQ(view.amount->text, test.amountText);
        EXPECT_EQ(view.amountPerUnitPanel->active(), test.perUnitPanel);
        if (test.perUnitPanel) {
            EXPECT_EQ(view.amountPerUnitText->text, "30");
        }
        EXPECT_EQ(view.infiniteAmountIcon->active(), test.infiniteIcon);
    }
}

TEST_F(InventorySlotsTest, AmountsAndPlacesByNameCountEverySlotOfThatExactName) {
    // A caller has to test for -1 before adding this answer to a total.
    EXPECT_EQ(inventory.getInventoryObjectAmountByName("Arrows"), -1) << "none is -1, not 0";
    put(0, *arrows, 10);
    put(1, *gems, 2);
    put(2, *arrows, 2);
    // Slots 0 and 2 together: 10 + 2. Upper and lower case count as different names.
    EXPECT_EQ(inventory.getInventoryObjectAmountByName("Arrows"), 12);
    EXPECT_EQ(inventory.getInventoryObjectAmountByName("arrows"), -1);
    EXPECT_EQ(inventory.getInventoryObjectIndexByName("Gem"), 1);
    EXPECT_EQ(inventory.getInventoryObjectIndexByName("Sword"), -1);

    // A slot of that name without units is still there by name, but holds nothing of its model.
    put(3, *medkits, 0);
    EXPECT_TRUE(inventory.existInPlayerInventoryFromName("Medkit"));
    EXPECT_FALSE(inventory.inventoryContainsObject(medkits->inventoryGameObject));
    EXPECT_TRUE(inventory.inventoryContainsObject(gems->inventoryGameObject));
    EXPECT_EQ(inventory.getInventoryInfoByIndex(1), inventory.inventoryList[1]);
    // Index 4 is one past the last of the four slots and gives null.
    EXPECT_FALSE(inventory.getInventoryInfoByIndex(4));
}

TEST_F(InventorySlotsTest, SelectingByTemplateTakesTheNameFirstThenTheModelElseNothing) {
    put(0, *arrows, 3);
    put(1, *gems, 2);
    // Model and name disagree here, and the name wins. Sword is in no slot, so the second call
    // falls back on the model and picks slot 0. The rounds are in no slot either, so the last call
    // clears the selection instead of keeping the old one.
    inventory.setCurrenObjectByPrefab(arrows->inventoryGameObject, "Gem");
    EXPECT_EQ(inventory.currentInventoryObject, inventory.inventoryList[1]);
    inventory.setCurrenObjectByPrefab(arrows->inventoryGameObject, "Sword");
    EXPECT_EQ(inventory.currentInventoryObject, inventory.inventoryList[0]);
    EXPECT_EQ(inventory.getCurrentInventoryObjectIndex(), 0);
    inventory.setCurrenObjectByPrefab(rounds->inventoryGameObject, "");
    EXPECT_FALSE(inventory.currentInventoryObject);
    EXPECT_EQ(inventory.getCurrentInventoryObjectIndex(), -1);
}

TEST_F(InventorySlotsTest, AnInventoryIsFullOnlyWhenEverySlotHoldsItsLimit) {
    put(0, *arrows, 10);
    put(1, *gems, 5);
    put(2, *arrows, 10);
    EXPECT_FALSE(inventory.isInventoryFull()) << "an empty slot is never full";
    // Gems go 5 to a slot, so 4 leaves room for one more although no slot is empty.
    put(3, *gems, 4);
    EXPECT_FALSE(inventory.isInventoryFull());
    slot(3).amount = 5;
    EXPECT_TRUE(inventory.isInventoryFull());
    // Either switch alone means never full, even with every slot at its limit. The first is put
    // back so that the second is tested by itself.
    inventory.infiniteAmountPerSlot = true;
    EXPECT_FALSE(inventory.isInventoryFull());
    inventory.infiniteAmountPerSlot = false;
    inventory.infiniteSlots = true;
    EXPECT_FALSE(inventory.isInventoryFull());
}

TEST_F(InventorySlotsTest, RoomCountsTheLastStackOfTheKindAndTheFreeSlots) {
    // Four free slots of 10 arrows each take 40, so 41 is one too many.
    EXPECT_TRUE(inventory.checkIfObjectCanBeStored(arrows->inventoryGameObject, 40));
    EXPECT_FALSE(inventory.checkIfObjectCanBeStored(arrows->inventoryGameObject, 41));
    put(0, *arrows, 10);
    put(1, *arrows, 5);
    put(2, *gems, 5);
    put(3, *gems, 5);
    // With no free slot the room is what the last stack lacks: arrows hold 5 of 10 there, so 5
    // more fit and 6 do not. Rounds have no stack to join, so not even one fits.
    EXPECT_EQ(inventory.getRealAmountOfFreeSlots(), 0);
    EXPECT_TRUE(inventory.checkIfObjectCanBeStored(arrows->inventoryGameObject, 5));
    EXPECT_FALSE(inventory.checkIfObjectCanBeStored(arrows->inventoryGameObject, 6));
    EXPECT_FALSE(inventory.checkIfObjectCanBeStored(rounds->inventoryGameObject, 1));

    // Frees one slot. Rounds can then use its 10 places; the remaining gem stack is full at 5, so
    // for gems too the free slot is all that counts.
    slot(3).resetInventoryInfo();
    EXPECT_EQ(inventory.getAmountPerSlotFromInventoryObject(gems->inventoryGameObject), 5);
    // The limit is known although no slot holds rounds.
    EXPECT_EQ(inventory.getAmountPerSlotFromInventoryObject(rounds->inventoryGameObject), 10);
    EXPECT_TRUE(inventory.checkIfObjectCanBeStored(rounds->inventoryGameObject, 10));
    EXPECT_FALSE(inventory.checkIfObjectCanBeStored(rounds->inventoryGameObject, 11));
    EXPECT_TRUE(inventory.checkIfObjectCanBeStored(gems->inventoryGameObject, 5));
    EXPECT_FALSE(inventory.checkIfObjectCanBeStored(gems->inventoryGameObject, 6));
    inventory.infiniteSlots = true;
    EXPECT_TRUE(inventory.checkIfObjectCanBeStored(rounds->inventoryGameObject, 1000));
}

TEST_F(InventorySlotsTest, ExtraSpaceAddsSlotsOnlyToALimitedInventory) {
    inventory.addInventoryExtraSpace(5);
    // The number of slots and the list have to grow together, 4 + 5 = 9, since both are used as
    // the size.
    EXPECT_EQ(inventory.inventorySlotAmount, 9);
    EXPECT_EQ(inventory.inventoryList.count(), 9);
    EXPECT_EQ(slot(8).Name, "Empty Slot");
    EXPECT_EQ(slot(8).objectInfo, "It is an empty slot");
    EXPECT_EQ(inventory.getNumberOfFreeSlots(), 9);

    inventory.infiniteSlots = true;
    // With unlimited slots the request is ignored, so both stay at 9.
    inventory.addInventoryExtraSpace(5);
    EXPECT_EQ(inventory.inventorySlotAmount, 9);
    EXPECT_EQ(inventory.inventoryList.count(), 9);
}

TEST_F(InventorySlotsTest, UnlimitedSlotsAlwaysHaveRoomAndLoseTheirEmptySlotsWithTheirViews) {
    inventory.infiniteSlots = true;
    // Each object stored also appends a slot, and refreshing the views drops the empty ones.
    put(0, *arrows, 10);
    put(1, *gems, 5);
    put(2, *rounds, 3);
    put(3, *arrows, 1);
    // Four objects stored added four empty slots, which makes eight.
    EXPECT_EQ(amounts(), (Amounts{10, 5, 3, 1, 0, 0, 0, 0}));
    inventory.updateFullInventorySlots();
    EXPECT_EQ(amounts(), (Amounts{10, 5, 3, 1}));
    // The two counts differ for unlimited slots: the first answers 1 although no empty slot is
    // left, so there is room for more, while the second counts the empty slots there are.
    EXPECT_EQ(inventory.getNumberOfFreeSlots(), 1);
    EXPECT_EQ(inventory.getRealAmountOfFreeSlots(), 0);

    // Taken before the slot is dropped; the handle turns false once the view's object is
    // destroyed, which the list of views alone could not show.
    const Ref<SceneObject> secondView(inventory.menuIconElementList[1]->object());
    slot(1).amount = 0;
    inventory.updateFullInventorySlots();
    // A frame passes before the check, as the view's object need not be gone the moment its slot
    // is dropped.
    runFrames(1);
    EXPECT_EQ(amounts(), (Amounts{10, 3, 1}));
    EXPECT_EQ(inventory.menuIconElementList.count(), 3);
    EXPECT_FALSE(secondView) << "the view's button goes with its slot";
    // Rounds moved from index 2 to 1 and must be tied to the view that now stands there.
    EXPECT_EQ(slot(1).menuIconElement, inventory.menuIconElementList[1]);
}

TEST_F(InventorySlotsTest, RemovingMoreThanAFiniteSlotHoldsIsRefusedAndAnInfiniteOneKeepsOne) {
    put(0, *arrows, 3);
    // Selected by hand, so the refused removal below can be seen to clear the selection too.
    inventory.currentInventoryObject = inventory.inventoryList[0];
    // 5 asked of 3 is refused whole; it is not cut down to the 3 there are.
    inventory.removeObjectAmountFromInventoryByName("Arrows", 5);
    EXPECT_EQ(slot(0).amount, 3);
    EXPECT_FALSE(inventory.currentInventoryObject) << "a removal leaves nothing selected";
    inventory.removeObjectAmountFromInventoryByName("Arrows", 2);
    EXPECT_EQ(slot(0).amount, 1);
    // Ammunition follows the same rule: 5 asked of 1 takes nothing.
    inventory.useAmmoFromInventory("Arrows", 5);
    EXPECT_EQ(slot(0).amount, 1);

    put(1, *rounds, 4);
    slot(1).infiniteAmount = true;
    // 10 asked of an infinite 4 goes through but leaves 1, so the slot does not turn into an empty
    // one.
    inventory.removeObjectAmountFromInventoryByName("Rounds", 10);
    EXPECT_EQ(slot(1).amount, 1);
    inventory.removeObjectAmountFromInventoryByName("Sword", 1);
    EXPECT_EQ(amounts(), (Amounts{1, 1, 0, 0}));
}

TEST_F(InventorySlotsTest, WornOutEntriesBreakAndMendAsTheSwitchesSay) {
    put(0, *arrows, 1);
    inventory.checkDurabilityOnObjectEnabled = true;
    inventory.setObjectsAsBrokenOnEmptyDurability = true;
    // Refers to the slot's own entry, so it shows what the calls by name do. That holds because no
    // step here empties or moves the slot.
    inventoryInfo& entry = slot(0);
    entry.useDurability = true;
    entry.durabilityAmount = 20;

    // 20 - 30 is held at 0 and not stored as -10; reaching 0 marks the entry as broken because
    // that switch is on.
    inventory.addOrRemoveDurabilityAmountToObjectByName("Arrows", -30, false);
    EXPECT_FLOAT_EQ(entry.durabilityAmount, 0);
    EXPECT_TRUE(entry.objectIsBroken);
    EXPECT_TRUE(inventory.isObjectBroken(0));
    EXPECT_FLOAT_EQ(inventory.getDurabilityValueOnObjectByName("Arrows"), 0);
    // Any durability above 0 mends the entry, but 10 is not yet complete.
    inventory.addOrRemoveDurabilityAmountToObjectByName("Arrows", 10, false);
    EXPECT_FLOAT_EQ(entry.durabilityAmount, 10);
    EXPECT_FALSE(entry.objectIsBroken);
    EXPECT_FALSE(inventory.isObjectDurabilityComplete(0));
    // From 10 this ends at 100, not 110.
    inventory.addOrRemoveDurabilityAmountToObjectByName("Arrows", 100, true);
    EXPECT_TRUE(inventory.isObjectDurabilityComplete(0));

    // Nothing is checked while checking is off.
    inventory.checkDurabilityOnObjectEnabled = false;
    inventory.addOrRemoveDurabilityAmountToObjectByName("Arrows", -100, false);
    EXPECT_FLOAT_EQ(entry.durabilityAmount, 100);
    // Here -1 means that there is no value to give, unlike the 0 of a worn-out object above.
    EXPECT_FLOAT_EQ(inventory.getDurabilityValueOnObjectByName("Arrows"), -1);

    // The lookups by name answer -1 when they find nothing, and that index can be passed straight
    // on: it is not repaired, not broken, and counts as complete.
    EXPECT_FALSE(inventory.repairDurabilityObjectByIndex(-1));
    EXPECT_FALSE(inventory.isObjectBroken(-1));
    EXPECT_TRUE(inventory.isObjectDurabilityComplete(-1));
}

TEST_F(InventorySlotsTest, ANewListReplacesTheSlotsWithCopiesAndMovesItsEmptySlotsBehind) {
    // Copies the record before setting the amount, so the fixture's own records stay as they are.
    const auto entry = [](const inventoryInfo& record, int amount) {
        const Shared<inventoryInfo> copy = makeShared<inventoryInfo>(record);
        copy->amount = amount;
        return copy;
    };
    inventoryInfo empty;
    // Five entries meet four slots. The amounts 0, 3, 2, 0, 1 are cut to 0, 3, 2, 0 before the
    // empty ones move behind, so the Medkit is left out although two slots end up empty.
    const List<Shared<inventoryInfo>> list{entry(empty, 0), entry(*arrows, 3), entry(*gems, 2), entry(empty, 0),
                                           entry(*medkits, 1)};
    inventory.setNewInventoryList(list);
    EXPECT_EQ(amounts(), (Amounts{3, 2, 0, 0})) << "as many slots as before";
    EXPECT_EQ(slot(0).Name, "Arrows");
    EXPECT_EQ(inventory.menuIconElementList[1]->amount->text, "2");
    EXPECT_EQ(slot(1).menuIconElement, inventory.menuIconElementList[1]);
    // Changes the caller's entry after it was handed over; a shared entry would show 9 in the
    // slot.
    list[1]->amount = 9;
    EXPECT_EQ(slot(0).amount, 3) << "the slot is a copy";
}

TEST_F(InventorySlotsTest, PickingUpByAnUnknownNameAnswersMinusOneAndChangesNothing) {
    EXPECT_EQ(inventory.tryToPickUpObjectByName("Sword", 4), -1);
    EXPECT_EQ(amounts(), (Amounts{0, 0, 0, 0}));
    // The fraction is cut off, not rounded: 2.9 becomes 2.
    inventory.setCustomAmountToUse(2.9f);
    // Called without an amount, it relies on the custom one set above.
    inventory.tryToPickUpObjectByName("Sword");
    EXPECT_EQ(inventory.customAmountToUse, 2) << "an unknown name leaves the amount for the next pick-up";
    inventory.addObjectAmountToInventoryByName("Sword", 3);
    EXPECT_EQ(amounts(), (Amounts{0, 0, 0, 0}));
}

TEST_F(InventorySlotsTest, SellingAndBankingTakeUnitsAndTheMenusAreHandedTheirObjects) {
    put(0, *arrows, 10);
    put(1, *gems, 3);
    // 10 - 4 leaves 6 arrows, and 3 - 3 empties the gem slot. Both calls come before the two menus
    // below are attached.
    inventory.sellObjectOnVendorSystem(0, 4);
    inventory.moveObjectToBank(1, 3);
    EXPECT_EQ(amounts(), (Amounts{6, 0, 0, 0}));

    inventoryBankUISystem& bankMenu = hero.addComponent<inventoryBankUISystem>();
    vendorUISystem& vendorMenu = hero.addComponent<vendorUISystem>();
    inventory.mainInventoryBankUISystem = Ref(bankMenu);
    inventory.mainVendorUISystem = Ref(vendorMenu);
    const Ref<SceneObject> chest(SceneObject::create("Chest"));
    const Ref<SceneObject> trader(SceneObject::create("Trader"));
    inventory.setCurrentInventoryBankObject(chest);
    inventory.setCurrentVendorObject(trader);
    EXPECT_EQ(bankMenu.currentInventoryBankObject, chest);
    // The vendor menu keeps its trader in a field of the same name as the bank's.
    EXPECT_EQ(vendorMenu.currentInventoryBankObject, trader);

    playerController& controller = hero.addComponent<playerController>();
    // The answer comes from the controller's flag, so this link has to be set first.
    inventory.playerControllerManager = Ref(controller);
    controller.firstPersonActive = true;
    EXPECT_TRUE(inventory.isFirstPersonActive());
}

TEST_F(InventorySlotsTest, AfterARepairTheMenuAnswersWithItsEvents) {
    int repaired = 0;
    int failed = 0;
    const Connection onRepaired = inventory.eventOnRepairCurrentObject.connect([&] { ++repaired; });
    const Connection onFailed = inventory.eventOnUnableToRepairCurrentObject.connect([&] { ++failed; });
    inventory.checkDurabilityOnObjectEnabled = true;
    inventory.updateUIAfterRepairingCurrentObjectSelectedOnInventoryMenu(true);
    inventory.updateUIAfterRepairingCurrentObjectSelectedOnInventoryMenu(false);
    // With the switch off a further success raises no event, so three calls, two of them
    // successes, leave both counts at 1.
    inventory.useEventOnRepairCurrentObject = false;
    inventory.updateUIAfterRepairingCurrentObjectSelectedOnInventoryMenu(true);
    EXPECT_EQ(repaired, 1);
    EXPECT_EQ(failed, 1);

    // A slot without durability is not repaired.
    put(0, *arrows, 1);
    EXPECT_FALSE(inventory.repairDurabilityObjectByIndex(0));
}

}  // namespace
}  // namespace Velmora
