/*
 * Checks how carried weight is computed, limited and displayed. For the total, a test appends
 * slots to the inventory directly, asks the weight manager for a count and lets time run, because
 * the count follows the request after a delay; the labels, the slider and the recorder's notes
 * then show the outcome. The rules on what can be carried answer at once and are called with loose
 * records that are in no slot. The limit of 50 comes from the scene text and holds until a test
 * changes it.
 */
#include "engine/Content/Content.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Slider.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryWeightManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

// A carrier whose weight manager has a limit of 50 Kg and shows the total and the selected object's weight; the
// catalogue packs 20 rounds in each box of ammunition.
constexpr const char* scene = R"(
objects:
  Log: {Recorder: }
  Catalogue:
    inventoryListManager:
      inventoryCategoryInfoList: [{Name: Ammunition, inventoryList: [{Name: Ammo, amountPerUnit: 20}]}]
  Carrier:
    inventoryManager: {mainInventoryListManager: /Catalogue}
    inventoryWeightManager:
      useInventoryWeightLimit: true
      inventoryWeightLimit: 50
      mainInventoryManager: .
      inventoryWeightPanel: /Hud/Weight
      totalInventoryWeightText: /Hud/Weight/Total
      totalInventoryWeightSlider: /Hud/Weight/Bar
      currentInventoryObjectWeightPanel: /Hud/Selected
      currentObjectWeightText: /Hud/Selected/Text
      eventOnRegularWeight: {Log.note: regular}
      evenOnWeightLimitReached: {Log.note: too heavy}
  Hud:
    Canvas:
    children:
      Weight:
        Widget:
        children:
          Total: {Widget: , Label: }
          Bar: {Widget: , Slider: }
      Selected:
        active: false
        Widget:
        children:
          Text: {Widget: , Label: }
)";

class InventoryWeightTest : public EngineTest {
protected:
    // Runs after the members below are initialized, so the scene is already spawned when this
    // frame passes. The members depend on their order too: both components are looked up in the
    // scene that stage has just spawned.
    InventoryWeightTest() { runFrames(); }

    Ref<SceneObject> stage = spawnFromText(scene);
    inventoryManager& inventory = *findComponent<inventoryManager>();
    inventoryWeightManager& weight = *findComponent<inventoryWeightManager>();

    static inventoryInfo record(float unitWeight, int amount) {
        inventoryInfo info;
        info.weight = unitWeight;
        info.amount = amount;
        return info;
    }
    // Appends the slot directly instead of storing it through the inventory, so nothing is counted
    // until a test asks for it. The returned pointer shares the slot in the list, so a test can
    // change its amount later.
    Shared<inventoryInfo> carry(const std::string& name, float unitWeight, int amount) {
        const Shared<inventoryInfo> slot = makeShared<inventoryInfo>(record(unitWeight, amount));
        slot->Name = name;
        slot->inventoryGameObject = stage;
        inventory.inventoryList.add(slot);
        return slot;
    }
    // The request by itself counts nothing; the 0.05 s gives the delayed count time to happen.
    void recount() {
        weight.updateInventoryWeight();
        run(0.05s);
    }
    static std::string text(const std::string& path) {
        return findObject(path, Inactive::Include)->getComponent<Label>()->text;
    }
    // Empties the recorder while reading it, so each call returns just the notes made since the
    // previous one.
    static List<std::string> heard() { return std::exchange(findComponent<Recorder>()->heard, {}); }
};

// While the total plus the offered weight stays below the limit, the whole offer fits. Otherwise
// the answer is the room left divided by the unit weight, cut to whole units: 10 / 3 gives 3.
TEST_F(InventoryWeightTest, AsManyUnitsFitAsTheRoomUnderTheLimitHolds) {
    struct Case {
        float total;
        float unitWeight;
        int offered;
        int fitting;
    };
    // The last row starts above the limit: the room is -5, and -5 / 2 = -2.5 is cut towards zero
    // to -2. A negative answer thus means, as 0 does, that no unit fits.
    const Case cases[] = {
        {40, 3, 5, 3},  // 40 + 15 is not below 50: 10 / 3 units
        {40, 2, 5, 5},  // 40 + 10 is not below 50, and 10 / 2 units fit
        {40, 2, 6, 5},  {10, 2, 6, 6},  // well below
        {50, 0, 4, 0},  // weightless at the limit: none
        {55, 2, 1, -2},
    };
    for (const Case& c : cases) {
        // Sets the total by hand, so the rows need no slots and no count and do not influence one
        // another.
        weight.currentTotalWeight = c.total;
        EXPECT_EQ(weight.checkIfCanCarryObjectWeight(record(c.unitWeight, c.offered)), c.fitting)
            << c.total << " carried, " << c.offered << " of " << c.unitWeight;
    }
    // The total is still 55 from the last row, so a weightless record meets negative room. The
    // check asks for less than one unit and not for a particular number.
    EXPECT_LT(weight.checkIfCanCarryObjectWeight(record(0, 4)), 1) << "no weight over a full bag is no finite room";
}

// The box is given no amountPerUnit here; the 20 is found in the catalogue through the name, and
// 10 / 20 = 0.5 for a round. Without the flag the amount counts boxes, and each weighs the full
// 10. The 40 units held play no part in either result.
TEST_F(InventoryWeightTest, ABoxThatStoresItsRoundsWeighsItsWeightSpreadOverThem) {
    inventoryInfo box = record(10, 40);
    box.Name = "Ammo";
    box.storeTotalAmountPerUnit = true;
    EXPECT_FLOAT_EQ(weight.getUnitWeight(box), 0.5f);
    box.storeTotalAmountPerUnit = false;
    EXPECT_FLOAT_EQ(weight.getUnitWeight(box), 10);
}

// The bound is inclusive: 20 passes and 20.5 does not. The 80 passes first although it exceeds the
// inventory's limit of 50, because this rule does not look at that limit.
TEST_F(InventoryWeightTest, ASingleObjectHeavierThanTheMostToPickIsRefused) {
    EXPECT_TRUE(weight.checkIfCanCarrySingleObjectWeight(record(80, 1))) << "without the rule anything goes";
    weight.useMaxObjectWeightToPick = true;
    weight.maxObjectWeightToPick = 20;
    EXPECT_TRUE(weight.checkIfCanCarrySingleObjectWeight(record(20, 1)));
    EXPECT_FALSE(weight.checkIfCanCarrySingleObjectWeight(record(20.5f, 1)));
}

TEST_F(InventoryWeightTest, TheRecountShowsTheTotalAndTellsWhenTheLimitIsPassedAndLeft) {
    const Shared<inventoryInfo> stones = carry("Stones", 5, 10);
    recount();
    EXPECT_FLOAT_EQ(weight.currentTotalWeight, 50);
    EXPECT_EQ(text("Hud/Weight/Total"), "50.0 / 50 Kg");
    EXPECT_TRUE(heard().empty()) << "exactly at the limit is not over it";

    // Adds 2 x 0.25 = 0.5 to the 50. The text shows the real total of 50.5, while the slider stays
    // at 50.
    carry("Feather", 0.25f, 2);
    recount();
    EXPECT_EQ(text("Hud/Weight/Total"), "50.5 / 50 Kg");
    EXPECT_FLOAT_EQ(findObject("Hud/Weight/Bar")->getComponent<Slider>()->value(), 50);
    EXPECT_EQ(heard(), List<std::string>({"too heavy"}));

    // Changes the slot through the shared pointer, so the new total is 2 x 5 + 0.5 = 10.5.
    stones->amount = 2;
    recount();
    EXPECT_EQ(text("Hud/Weight/Total"), "10.5 / 50 Kg");
    EXPECT_EQ(heard(), List<std::string>({"regular"}));
    // The first count of this test was below the excess too, yet it left no note, so the regular
    // note needs an earlier count over the limit.
    recount();
    EXPECT_EQ(heard(), List<std::string>({"regular"})) << "and on each recount after one over the limit";

    weight.useInventoryWeightLimit = false;
    recount();
    EXPECT_EQ(text("Hud/Weight/Total"), "10.5") << "without a limit, the number alone";
}

// Two requests in a row still give 2 x 5 = 10 and not 20, because a count replaces the total
// instead of adding to it.
TEST_F(InventoryWeightTest, TheCountComesAHundredthOfASecondAfterTheRequest) {
    carry("Stones", 5, 2);
    weight.updateInventoryWeight();
    weight.updateInventoryWeight();
    EXPECT_FLOAT_EQ(weight.currentTotalWeight, 0);
    run(0.05s);
    EXPECT_FLOAT_EQ(weight.currentTotalWeight, 10);

    // The slots now weigh 20 together, but the total keeps the 10 of the last count.
    weight.setUseInventoryWeightEnabledState(false);
    carry("Stones", 5, 2);
    recount();
    EXPECT_FLOAT_EQ(weight.currentTotalWeight, 10) << "switched off, it does not count";
}

// The text gives the weight of the whole slot and then, for more than one unit, the unit weight
// and the amount: 2.5 x 3 = 7.5. No time is run here, so unlike the total this display changes
// within the call.
TEST_F(InventoryWeightTest, TheSelectedObjectShowsItsWeightAndThatOfEachUnit) {
    weight.updateCurrentInventoryObjectWeight();
    EXPECT_FALSE(findObject("Hud/Selected", Inactive::Include)->active()) << "nothing selected";

    inventory.currentInventoryObject = carry("Stones", 2.5f, 3);
    weight.updateCurrentInventoryObjectWeight();
    EXPECT_TRUE(findObject("Hud/Selected", Inactive::Include)->active());
    EXPECT_EQ(text("Hud/Selected/Text"), "7.5 Kg (2.50 x 3)");

    inventory.currentInventoryObject->amount = 1;
    weight.updateCurrentInventoryObjectWeight();
    EXPECT_EQ(text("Hud/Selected/Text"), "2.5 Kg");
    weight.disableCurrentInventoryObjectWeight();
    EXPECT_FALSE(findObject("Hud/Selected", Inactive::Include)->active());
}

// The stat's update replaces the limit with 35 and asks for no count. The two increases add to it
// and do ask for one: 35 + 5 = 40, then 40 + 12.5 = 52.5.
TEST_F(InventoryWeightTest, TheLimitChangesFromTheStatWithoutACountAndFromABagWithOne) {
    carry("Stones", 5, 2);
    weight.initializeInventoryWeightLimitAmount(30);
    weight.updateInventoryWeightLimitAmountWithoutUpdatingStatManager(0, 35);
    // Long enough for a count to happen, so the total of 0 shows that none was requested.
    run(0.05s);
    EXPECT_FLOAT_EQ(weight.inventoryWeightLimit, 35);
    EXPECT_FLOAT_EQ(weight.currentTotalWeight, 0) << "no recount";

    weight.increaseInventoryWeightLimitAmount(5);
    run(0.05s);
    EXPECT_EQ(text("Hud/Weight/Total"), "10.0 / 40 Kg");

    weight.increaseInventoryBagWeight(12.5f);
    run(0.05s);
    EXPECT_EQ(text("Hud/Weight/Total"), "10.0 / 52.5 Kg") << "without stats the bag still raises the limit";
    EXPECT_FALSE(weight.hasPlayerStatsManager);
}

// The second carrier lives beside the fixture's own, whose panel must stay visible: switching the
// weight off hides the panel of that carrier and no other.
TEST_F(InventoryWeightTest, SwitchedOffItHidesItsPanelAtStart) {
    spawnFromText(R"(
objects:
  Light Carrier:
    inventoryWeightManager: {useInventoryWeightEnabled: false, inventoryWeightPanel: Panel}
    children: {Panel: {}}
)");
    runFrames();
    EXPECT_FALSE(findObject("Light Carrier/Panel", Inactive::Include)->active());
    EXPECT_TRUE(findObject("Hud/Weight")->active());
}

}  // namespace
}  // namespace Velmora
