/*
 * Uses inventory objects by name, from outside, through the current selection and through the
 * menu's button, and checks the amounts, messages and events that follow. For a medkit the
 * inventory calls the behaviour on its template, which reports back the units spent or a failure;
 * the inventory then lowers the slot or shows a message. Arrows have no such behaviour and serve
 * the cases where that is missing. The selection and numberOfObjectsToUse live on the inventory
 * between calls, so several tests check what a use leaves in them.
 */
#include "engine/Ui/Widget.h"
#include "framework/Player/playerController.h"
#include "tests/framework/Inventory/StockedInventory.h"

namespace Velmora {
namespace {

using namespace engine;

// The medkits of the stocked inventory, used through their behaviour, with a message panel.
class InventoryUseTest : public testing::StockedInventory {
protected:
    // Must stay declared before messageText, whose initializer takes this panel's transform as its
    // parent.
    SceneObject& messagePanel = SceneObject::create("Message");
    Label& messageText = SceneObject::create("Text", Ref(messagePanel.transform())).addComponent<Label>();
    int listChanges = 0;
    int clickChanges = 0;
    List<Connection> connections;

    // The base class has already built the inventory with its empty slots and views. The inventory
    // is handed the panel alone, so it has to find the label beneath it by itself. The panel
    // starts inactive, so message() stays empty until a use shows something.
    InventoryUseTest() {
        messagePanel.setActive(false);
        inventory.usedObjectMessage = Ref(messagePanel);
        inventory.usedObjectMessageTime = 2;
        connections.add(inventory.eventOnInventoryListChange.connect([this] { ++listChanges; }));
        connections.add(inventory.eventOnClickInventoryChange.connect([this] { ++clickChanges; }));
    }

    /// The message shown now, or nothing.
    std::string message() const { return messagePanel.active() ? messageText.text : ""; }
};

// The behaviour, not the caller, decides the cost. At first it reports the 1 unit it was asked
// for, so 2 - 1 leaves 1, the view follows, and each event fires once.
TEST_F(InventoryUseTest, ABehaviourSpendsTheUnitsItReportsAndAnEmptiedSlotIsCleared) {
    put(0, *medkits, 2);
    put(1, *arrows, 4);
    inventory.useInventoryObjectByName("Medkit", 1);
    EXPECT_EQ(medkitBehaviour.timesUsed, 1);
    EXPECT_EQ(medkitBehaviour.unitsAsked, 1);
    EXPECT_EQ(slot(0).amount, 1);
    EXPECT_EQ(inventory.menuIconElementList[0]->amount->text, "1");
    EXPECT_EQ(listChanges, 1);
    EXPECT_EQ(clickChanges, 1);

    // Reports 3 units where the slot holds 1. The amount does not go below zero: the slot is
    // cleared, the arrows move up to the front, and the selection and the number to use are reset.
    medkitBehaviour.unitsToSpend = 3;
    inventory.useInventoryObjectByName("Medkit", 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"Arrows", "Empty Slot", "Empty Slot", "Empty Slot"}));
    EXPECT_EQ(amounts(), (std::vector<int>{4, 0, 0, 0}));
    EXPECT_FALSE(inventory.currentInventoryObject);
    EXPECT_EQ(inventory.numberOfObjectsToUse, 1);

    // No slot carries the name any more, so the behaviour is not called and the count stays at the
    // two uses above.
    inventory.useInventoryObjectByName("Medkit", 1);
    EXPECT_EQ(medkitBehaviour.timesUsed, 2) << "nothing left to use";
}

// Spending 2 of 4 would leave 2 in an ordinary slot, but here 1 remains. The second use again
// reports 2 units, more than the slot holds, and still does not empty it.
TEST_F(InventoryUseTest, AnInfiniteSlotHoldsOneAfterADelegatedUseWhateverItHeld) {
    put(0, *medkits, 4);
    slot(0).infiniteAmount = true;
    medkitBehaviour.unitsToSpend = 2;
    inventory.useInventoryObjectByName("Medkit", 2);
    EXPECT_EQ(slot(0).amount, 1);
    inventory.useInventoryObjectByName("Medkit", 1);
    EXPECT_EQ(slot(0).amount, 1);
}

// The marker -AMOUNT- becomes the units used times amountPerUnit: 2 x 25 = 50. When the slot
// stores the total, its units already are the contents, and when amountPerUnit is 0 there is
// nothing to multiply by, so both of those cases show the plain 2.
TEST_F(InventoryUseTest, TheUseMessageCountsWhatIsInsideTheUnitsUsed) {
    struct Case {
        int amountPerUnit;
        bool storeTotalAmountPerUnit;
        const char* shown;
    };
    for (const Case& test : {Case{25, false, "Healed 50"}, Case{25, true, "Healed 2"}, Case{0, false, "Healed 2"}}) {
        SCOPED_TRACE(test.shown);
        // Works on a copy, so the catalogue's medkit record keeps its own amountPerUnit from one
        // case to the next.
        inventoryInfo kit(*medkits);
        kit.amountPerUnit = test.amountPerUnit;
        put(0, kit, 5);
        slot(0).newBehaviorOnUseMessage = "Healed -AMOUNT-";
        slot(0).storeTotalAmountPerUnit = test.storeTotalAmountPerUnit;
        inventory.useInventoryObjectByName("Medkit", 2);
        EXPECT_EQ(message(), test.shown);
    }
}

// The behaviour's message takes precedence over the slot's own and its flag is cleared once it is
// shown, so the next failure falls back to "Not now". Both failures report 0 units, which leaves
// the 2 medkits untouched.
TEST_F(InventoryUseTest, AFailedUseShowsTheBehavioursMessageOnceThenTheObjectsOwn) {
    put(0, *medkits, 2);
    slot(0).newBehaviorOnUnableToUseMessage = "Not now";
    medkitBehaviour.failureMessage = "Health is full";
    inventory.useInventoryObjectByName("Medkit", 1);
    EXPECT_EQ(message(), "Health is full");
    EXPECT_EQ(slot(0).amount, 2);
    EXPECT_FALSE(inventory.useCustomMessageOnConditionFailedActive);

    medkitBehaviour.failureMessage.clear();
    // The other way to fail: 0 units are reported and no message is given. The default of -1 would
    // mean as many as asked for, which is a success.
    medkitBehaviour.unitsToSpend = 0;
    inventory.useInventoryObjectByName("Medkit", 1);
    EXPECT_EQ(message(), "Not now");
    EXPECT_EQ(slot(0).amount, 2);
}

// Takes the obstacles one at a time: no selection, no selection with a custom message, an object
// without a behaviour, a broken object, and one that cannot be used.
TEST_F(InventoryUseTest, WithoutAUsableSelectionTheUseSaysWhyOrDoesNothing) {
    inventory.objectNotFoundMessage = "Choose an object";
    inventory.cantUseThisObjectHereMessage = "Not here";
    inventory.useCurrentObject();
    EXPECT_EQ(message(), "Choose an object");

    inventory.useCustomObjectNotFoundMessageActive = true;
    inventory.customObjectNotFoundMessage = "Choose a key";
    inventory.useCurrentObject();
    EXPECT_EQ(message(), "Choose a key");
    EXPECT_TRUE(inventory.customObjectNotFoundMessage.empty()) << "it is shown once";
    EXPECT_FALSE(inventory.useCustomObjectNotFoundMessageActive);

    put(0, *arrows, 3);
    inventory.currentInventoryObject = inventory.inventoryList[0];
    // Marked usable so that the lack of a behaviour stops the use, not this flag.
    slot(0).canBeUsed = true;
    inventory.useCurrentObject();
    EXPECT_EQ(message(), "Not here") << "no behaviour and no device";

    put(1, *medkits, 3);
    inventory.brokenObjectsCantBeUsed = true;
    slot(1).objectIsBroken = true;
    inventory.currentInventoryObject = inventory.inventoryList[1];
    inventory.useCurrentObject();
    EXPECT_FALSE(inventory.currentInventoryObject) << "a broken object is put down";
    // Mended but not usable, which separates canBeUsed from the rule on broken objects. The count
    // of 0 below covers both attempts.
    slot(1).objectIsBroken = false;
    slot(1).canBeUsed = false;
    inventory.useInventoryObjectByName("Medkit", 1);
    EXPECT_EQ(medkitBehaviour.timesUsed, 0);
    EXPECT_EQ(slot(1).amount, 3);
}

// The failed use has to put the number back to 1. If the 3 stayed, the drop could take the whole
// slot instead of leaving 3 - 1 = 2.
TEST_F(InventoryUseTest, ANumberAskedForByNameDoesNotCarryOverToTheNextUseOrDrop) {
    inventory.cantUseThisObjectHereMessage = "Not here";
    put(0, *arrows, 3);
    slot(0).canBeUsed = true;
    inventory.useInventoryObjectByName("Arrows", 3);
    EXPECT_EQ(message(), "Not here");
    EXPECT_EQ(inventory.numberOfObjectsToUse, 1);

    // Dropping works on the selection, so the slot is selected here instead of relying on what the
    // failed use left behind.
    inventory.currentInventoryObject = inventory.inventoryList[0];
    inventory.dropCurrentObject(false);
    EXPECT_EQ(slot(0).amount, 2) << "one unit goes";
}

// A call made while the character is busy is ignored, not queued: nothing has been used after both
// flags are down again, and the last call alone takes the amount from 5 to 3.
TEST_F(InventoryUseTest, AUseByNameFromOutsideWaitsWhileTheCharacterIsBusy) {
    playerController& controller = hero.addComponent<playerController>();
    inventory.playerControllerManager = Ref(controller);
    // Pairs a name with the units that a use from outside takes, the 2 that the behaviour is
    // finally asked for.
    inventory.usableInventoryObjectInfoList.add({"Medkit", 2});
    put(0, *medkits, 5);

    // Each flag is raised on its own, so either one must block the use without the other.
    controller.actionActive = true;
    inventory.useInventoryObjectByNameExternally("Medkit");
    controller.actionActive = false;
    controller.usingDevice = true;
    inventory.useInventoryObjectByNameExternally("Medkit");
    controller.usingDevice = false;
    EXPECT_EQ(medkitBehaviour.timesUsed, 0);
    inventory.useInventoryObjectByNameExternally("Arrows");
    EXPECT_EQ(medkitBehaviour.timesUsed, 0) << "only listed objects";

    inventory.useInventoryObjectByNameExternally("Medkit");
    EXPECT_EQ(medkitBehaviour.unitsAsked, 2);
    EXPECT_EQ(slot(0).amount, 3);
}

// The first press opens the menu at the button's offset and uses nothing; the second uses the
// chosen number and closes it. The number starts at 1 and does not go lower, five additions stop
// at the 4 units held, and one removal leaves 3. Using them leaves 4 - 3 = 1 in the slot and sets
// the number back to 1.
TEST_F(InventoryUseTest, TheUseButtonOffersTheNumberMenuAtItsPlaceAndUsesOnTheSecondPress) {
    SceneObject& menu = SceneObject::create("Number Of Objects");
    Widget& menuRectangle = menu.addComponent<Widget>();
    Widget& useButton = SceneObject::create("Use").addComponent<Widget>();
    useButton.setOffset({120, -40});
    menu.setActive(false);
    inventory.activeNumberOfObjectsToUseMenu = true;
    inventory.numberOfObjectsToUseMenu = Ref(menu);
    inventory.numberOfObjectsToUseMenuRectTransform = Ref(menuRectangle);
    inventory.numberOfObjectsToUseMenuPosition = Ref(useButton);
    put(0, *medkits, 4);
    inventory.currentInventoryObject = inventory.inventoryList[0];

    inventory.useCurrentObjectByButton(Ref(useButton));
    EXPECT_TRUE(menu.active());
    EXPECT_EQ(menuRectangle.offset(), Vec2(120, -40));
    EXPECT_EQ(medkitBehaviour.timesUsed, 0);
    inventory.removeObjectToUse();
    EXPECT_EQ(inventory.numberOfObjectsToUse, 1);
    for (int press = 0; press < 5; ++press) inventory.addObjectToUse();
    EXPECT_EQ(inventory.numberOfObjectsToUse, 4) << "never more than the slot holds";
    inventory.removeObjectToUse();

    inventory.useCurrentObjectByButton(Ref(useButton));
    EXPECT_EQ(medkitBehaviour.unitsAsked, 3);
    EXPECT_EQ(slot(0).amount, 1);
    EXPECT_FALSE(menu.active());
    EXPECT_EQ(inventory.numberOfObjectsToUse, 1);

    // A single unit is used at once.
    inventory.currentInventoryObject = inventory.inventoryList[0];
    // The number menu is still enabled, but with one unit left there is nothing to choose, so the
    // first press already uses it.
    inventory.useCurrentObjectByButton(Ref(useButton));
    EXPECT_EQ(medkitBehaviour.timesUsed, 2);
}

}  // namespace
}  // namespace Velmora
