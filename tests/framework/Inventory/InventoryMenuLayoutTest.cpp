/*
 * Spawns one menu from text and checks how its category bar filters inventory slots and how its
 * named layouts arrange panels. The fixture gives the carrier's inventory four slots tied to the
 * menu's buttons, runs a frame so that the starting state applies, and discards the events heard
 * so far. The tests then press categories or switch layouts and read the result from the objects
 * themselves: active flags, colours, places, scales and parents. Events reach a recorder, whose
 * list is emptied on reading.
 */
#include "engine/Content/Content.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/Widget.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryMenuPanelsSystem.h"
#include "framework/Inventory/playerInventoryCategoriesListManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

// The category bar of a menu with four slots, a sword and an axe of "Weapons", a potion of "Potions" and a hidden
// key of "Weapons", with the slot list's places while the bar is open and closed; and the menu's two layouts.
constexpr const char* scene = R"(
objects:
  Log: {Recorder: }
  Carrier:
    inventoryManager: {}
  Menu:
    Canvas:
    playerInventoryCategoriesListManager:
      categorySelectedIconColor: "#ffd24a"
      categorUnSelectedIconColor: "#606060"
      mainInventoryManager: /Carrier
      categoryListPanel: Bar
      inventoryListPanel: List
      inventoryListPanelScaleOnCategoryOpened: Opened Place
      inventoryListPanelScaleOnCategoryClosed: Closed Place
      combineCategoriesIcon: Bar/Several
      eventOnCategoriesPanelOpened: {Log.note: bar opened}
      eventOnCategoriesPanelClosed: {Log.note: bar closed}
      categoryInfoList:
        - {Name: Weapons, categoryButtonIcon: Bar/Weapons, categoryLowerIcon: Bar/Weapons/Mark}
        - {Name: Potions, categoryButtonIcon: Bar/Potions, categoryLowerIcon: Bar/Potions/Mark}
    inventoryMenuPanelsSystem:
      setStateOnStart: true
      stateOnStart: Grid
      inventoryPanelsInfoList:
        - Name: Grid
          extraElementList: [Grid Title]
          useEventOnPanel: true
          eventOnPanel: {Log.note: grid}
          inventoryPanelInfoList:
            - {Name: List, inventoryPanel: List, isActive: true, setNewScale: true, newScale: [0.5, 0.5]}
            - {Name: Details, inventoryPanel: Details, isActive: false}
        - Name: Wide
          inventoryPanelInfoList:
            - {Name: Details, inventoryPanel: Details, isActive: true, adjustPanelToRectTransform: true,
               rectTransformToAdjust: Wide Place}
        - Name: Held
          inventoryPanelInfoList:
            - {Name: Details, inventoryPanel: Details, isActive: true, setPanelParent: true, panelParent: Holder}
    children:
      Bar:
        Widget:
        children:
          Weapons: {Widget: , Picture: , children: {Mark: {active: false, Widget: }}}
          Potions: {Widget: , Picture: , children: {Mark: {active: false, Widget: }}}
          Several: {Widget: , Picture: }
      List: {Widget: {anchor: TopLeft, offset: [10, -10], size: [300, 400]}}
      Opened Place: {Widget: {anchor: TopLeft, offset: [10, -60], size: [300, 350]}}
      Closed Place: {Widget: {anchor: TopLeft, offset: [10, -10], size: [300, 400]}}
      Details: {Widget: {anchor: TopRight, size: [200, 200]}}
      Wide Place: {Widget: {anchorMin: [0.5, 0], anchorMax: [1, 1], offset: [4, 6], size: [-20, -30]}}
      Holder: {Widget: }
      Grid Title: {active: false, Widget: }
      Slots:
        Widget:
        children:
          Sword: {Widget: , Button: }
          Axe: {Widget: , Button: }
          Potion: {Widget: , Button: }
          Key: {active: false, Widget: , Button: }
)";

// Helpers here look objects up by path with inactive ones included, because hidden slots, marks
// and the closed bar are exactly what the tests need to inspect.
class InventoryCategoriesTest : public EngineTest {
protected:
    // The stage and the bar are declared further down but are initialised before this body runs,
    // so the lookups below find the spawned objects.
    InventoryCategoriesTest() {
        for (const auto& [name, category, hidden] : {std::tuple{"Sword", "Weapons", false},
                                                     {"Axe", "Weapons", false},
                                                     {"Potion", "Potions", false},
                                                     {"Key", "Weapons", true}}) {
            const Shared<inventoryInfo> slot = makeShared<inventoryInfo>();
            slot->Name = name;
            slot->categoryName = category;
            slot->hideSlotOnMenu = hidden;
            slot->inventoryGameObject = stage;
            slot->amount = 1;
            // The key's button starts inactive, so a lookup without Inactive::Include could miss
            // it, and the result is dereferenced at once.
            slot->button = findObject(std::string("Slots/") + name, Inactive::Include)->getComponent<Button>();
            findComponent<inventoryManager>()->inventoryList.add(slot);
        }
        runFrames();
        // Drops what the first frame recorded, such as the starting layout's "grid", so that each
        // test starts with an empty list.
        heard();
    }

    // Must stay above the bar, whose initialiser searches the scene that this line spawns.
    Ref<SceneObject> stage = spawnFromText(scene);
    playerInventoryCategoriesListManager& bar = *findComponent<playerInventoryCategoriesListManager>();

    // Lists the active slots in a fixed order, each name followed by a space, so the sword and axe
    // together read "Sword Axe " and no slots give an empty string.
    static std::string slotsShown() {
        std::string names;
        for (const char* name : {"Sword", "Axe", "Potion", "Key"})
            if (findObject(std::string("Slots/") + name, Inactive::Include)->active()) names += std::string(name) + " ";
        return names;
    }
    static bool marked(const std::string& category) {
        return findObject("Bar/" + category + "/Mark", Inactive::Include)->active();
    }
    static Color iconColor(const std::string& category) {
        return findObject("Bar/" + category, Inactive::Include)->getComponent<Picture>()->color;
    }
    // Returns the recorded events and leaves the list empty, so each call sees only what happened
    // since the last one. A call whose result is ignored simply clears the list.
    static List<std::string> heard() { return std::exchange(findComponent<Recorder>()->heard, {}); }
};

TEST_F(InventoryCategoriesTest, OneCategoryAtATimeShowsItsSlotsAndStaysSelectedWhenPressedAgain) {
    EXPECT_FALSE(findObject("Menu/Bar", Inactive::Include)->active()) << "hidden at start";
    bar.enableCategoryListPanel();
    EXPECT_EQ(heard(), List<std::string>({"bar opened"}));
    // The list has moved from its own offset of (10, -10) to that of Opened Place.
    EXPECT_EQ(findObject("Menu/List")->getComponent<Widget>()->offset(), Vec2(10, -60));

    bar.selectInventoryCategory("Weapons");
    EXPECT_EQ(slotsShown(), "Sword Axe ") << "the hidden key stays hidden";
    EXPECT_TRUE(marked("Weapons"));
    EXPECT_EQ(iconColor("Weapons"), bar.categorySelectedIconColor);

    // In single selection a second press keeps the category; with several allowed, the next test
    // shows that it removes it.
    bar.selectInventoryCategory("Weapons");
    EXPECT_TRUE(marked("Weapons"));
    bar.selectInventoryCategory("Potions");
    EXPECT_EQ(slotsShown(), "Potion ");
    EXPECT_FALSE(marked("Weapons"));
    EXPECT_EQ(iconColor("Weapons"), bar.categorUnSelectedIconColor);
    // The lower-case name matches no category, and the potion shown a moment ago is hidden as
    // well.
    bar.selectInventoryCategory("potions");
    EXPECT_EQ(slotsShown(), "") << "names are compared exactly";
}

TEST_F(InventoryCategoriesTest, SeveralCategoriesToggleAndClosingTheBarBringsEverySlotBack) {
    bar.enableCategoryListPanel();
    bar.selectInventoryCategory("Weapons");
    bar.enableOrDisableSelectingMultipleCategories();
    EXPECT_EQ(bar.categoriesStringList, List<std::string>({"Weapons"})) << "the one selected joins";
    EXPECT_EQ(findObject("Bar/Several")->getComponent<Picture>()->color, bar.categorySelectedIconColor);

    // Now adds to the selection instead of replacing it: Weapons and Potions together show three
    // slots, still without the hidden key.
    bar.selectInventoryCategory("Potions");
    EXPECT_EQ(slotsShown(), "Sword Axe Potion ");
    bar.selectInventoryCategory("Weapons");
    EXPECT_EQ(slotsShown(), "Potion ") << "pressed again, it leaves";
    EXPECT_FALSE(marked("Weapons"));
    EXPECT_EQ(bar.categoriesStringList, List<std::string>({"Potions"}));

    heard();
    // The bar is open, so this toggle closes it. Closing also ends multiple selection, clears the
    // chosen names and their marks, and moves the list to Closed Place.
    bar.enableOrDisableCategoryListPanel();
    EXPECT_EQ(heard(), List<std::string>({"bar closed"}));
    EXPECT_EQ(slotsShown(), "Sword Axe Potion ");
    EXPECT_FALSE(bar.selectingMultipleCategories);
    EXPECT_FALSE(marked("Potions"));
    EXPECT_TRUE(bar.categoriesStringList.empty());
    EXPECT_FALSE(findObject("Menu/Bar", Inactive::Include)->active());
    EXPECT_EQ(findObject("Menu/List")->getComponent<Widget>()->offset(), Vec2(10, -10));
}

// The menu's layouts

TEST_F(InventoryCategoriesTest, ALayoutShowsItsPanelsWhereItSaysAndTheOthersGetTheirScaleBack) {
    inventoryMenuPanelsSystem& panels = *findComponent<inventoryMenuPanelsSystem>();
    EXPECT_EQ(panels.currentState, "Grid") << "applied at start";
    EXPECT_FALSE(findObject("Menu/Details", Inactive::Include)->active());
    EXPECT_TRUE(findObject("Menu/Grid Title")->active());
    // The layout gives only two scale numbers, 0.5 and 0.5; depth stays at 1.
    EXPECT_TRUE(isNear(findObject("Menu/List")->transform().localScale(), {0.5f, 0.5f, 1}));

    panels.setInventoryPanelByName("Grid");
    EXPECT_TRUE(heard().empty()) << "the current layout again does nothing, not even its event";

    panels.setInventoryPanelByName("Wide");
    EXPECT_TRUE(heard().empty()) << "its event is off";
    const Ref<SceneObject> details = findObject("Details");
    ASSERT_TRUE(details);
    // Still valid after later layout changes, since the panel is moved and reparented but stays
    // the same object.
    const Widget& placed = *details->getComponent<Widget>();
    EXPECT_EQ(placed.anchorMin(), Vec2(0.5f, 0));
    EXPECT_EQ(placed.anchorMax(), Vec2(1, 1));
    EXPECT_EQ(placed.offset(), Vec2(4, 6));
    EXPECT_EQ(placed.size(), Vec2(-20, -30));
    // Wide does not mention the list, yet leaving Grid has to undo the half scale that Grid gave
    // it.
    EXPECT_TRUE(isNear(findObject("Menu/List")->transform().localScale(), Vec3::one));
    EXPECT_FALSE(findObject("Menu/Grid Title", Inactive::Include)->active());

    // Read before the switch, because Held gives the panel a new parent and the comparison needs
    // its earlier world position.
    const Vec3 placedAt = details->transform().position();
    panels.setInventoryPanelByName("Held");
    EXPECT_EQ(details->transform().parent(), findObject("Menu/Holder")->transform());
    EXPECT_TRUE(isNear(details->transform().position(), placedAt)) << "it stays where it was on the screen";

    panels.setInventoryPanelByName("Nowhere");
    EXPECT_EQ(panels.currentState, "Held") << "an unknown name keeps the name";
    // Index 2 is Held, after Grid at 0 and Wide at 1. The state name and this flag therefore
    // disagree after an unknown name, so neither alone tells which layout is current.
    EXPECT_FALSE(panels.inventoryPanelsInfoList[2].isCurrentState) << "but every layout is left";
}

}  // namespace
}  // namespace Velmora
