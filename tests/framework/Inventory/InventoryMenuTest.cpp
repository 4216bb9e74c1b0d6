/*
 * Builds one scene from text and drives the player's inventory menu in it, checking the state of
 * the components and of the hidden or shown panels. The fixture spawns the scene, holds references
 * into it and offers helpers that add a slot, press its button and read texts. Events of the
 * inventory and of the pause manager end as notes in one recorder, which the tests drain to check
 * what was raised and in what order. Time passes only as a test runs frames or seconds, so most
 * steps are an action, some frames, then the expectations. The tests go from opening and closing
 * through slot views, selection, the number chooser and pickups to messages, the preview and the
 * zoom.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/RawPicture.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Widget.h"
#include "framework/GameManager/gameManager.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryMenuIconElement.h"
#include "framework/Inventory/inventoryObject.h"
#include "framework/Inventory/inventorySlotOptionsButtons.h"
#include "framework/Menu/menuPause.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Player/playerController.h"
#include "framework/Player/usingDevicesSystem.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

// A hero with its inventory, the pause manager that opens its menu, and the menu: a slot template with every part of
// a slot view, the selected object's texts, button images and preview picture, the options panel with ten buttons,
// the message panels and the examine panel; the preview camera with its anchor; a catalogue of a lamp, whose
// template turns its preview a quarter round and zooms it between 30 and 100 degrees, and a rope without one.
constexpr const char* scene = R"(
objects:
  Log: {Recorder: }
  Game: {gameManager: }
  Pause:
    menuPause:
      menuPauseEnabled: true
      fadeScreenActive: false
      playerControllerManager: /Hero
      playerInput: /Hero
      ingameMenuInfoList: [{Name: Inventory Manager, useEventOnOpenClose: true, eventOnOpen: {Log.note: menu events}}]
  Lamp Model: {active: false}
  Rope Model: {active: false}
  Lamp Pickup:
    active: false
    inventoryObject: {initialZoom: 46, maxZoom: 30, minZoom: 100, meshRotationOffset: [0, 90, 0]}
  Lamp On The Floor:
    pickUpObject: {usePickupIconOnScreen: false, amount: 2}
    inventoryPickup: {}
    children:
      Record: {inventoryObject: {inventoryObjectInfo: {Name: Lamp, objectInfo: A lamp to carry, inventoryGameObject: /Lamp Model, amount: 2}}}
  Catalogue:
    inventoryListManager:
      inventoryCategoryInfoList:
        - Name: Tools
          inventoryList: [{Name: Lamp, inventoryGameObject: /Lamp Model, inventoryObjectPrefab: /Lamp Pickup}]
  Preview Camera:
    position: [0, -100, 0]
    Camera: {fieldOfView: 50}
    children:
      Look: {position: [0, 0, 2]}
  Hero:
    playerController: {}
    playerInputManager: {}
    usingDevicesSystem: {}
    playerComponentsManager: {mainInventoryManager: ., mainUsingDevicesSystem: ., mainPlayerController: .}
    inventoryManager:
      infiniteSlots: true
      usingDevicesManager: .
      selectFirstInventoryObjectWhenOpeningMenu: false
      pauseManager: /Pause
      playerControllerManager: .
      playerInput: .
      mainInventoryListManager: /Catalogue
      mainInventorySlotOptionsButtons: /Menu/Panel/Options
      inventoryPanel: /Menu/Panel
      inventoryListContent: /Menu/Panel/Slots
      objectIcon: /Menu/Panel/Slots/Slot
      currentObjectName: /Menu/Panel/Name
      currentObjectInfo: /Menu/Panel/Description
      objectImage: /Menu/Panel/Preview
      numberOfObjectsToUseText: /Menu/Panel/Count
      equipButton: /Menu/Panel/Equip
      unequipButton: /Menu/Panel/Unequip
      useButtonImage: /Menu/Panel/Use
      dropButtonImage: /Menu/Panel/Drop
      examineButtonImage: /Menu/Panel/Examine
      buttonUsable: "#ffffff"
      buttonNotUsable: "#404040"
      inventoryCamera: /Preview Camera
      lookObjectsPosition: /Preview Camera/Look
      zoomSpeed: 60
      minZoomValue: 70
      maxZoomValue: 40
      useInventoryOptionsOnSlot: true
      inventoryOptionsOnSlotPanel: /Menu/Panel/Options
      usedObjectMessage: /Menu/Message
      usedObjectMessageTime: 2
      combinedObjectMessage: /Menu/Combined
      fullInventoryMessage: /Menu/Full
      examineObjectPanel: /Menu/Examine
      examineObjectName: /Menu/Examine/Name
      examineObjectDescription: /Menu/Examine/Description
      takeObjectInExaminePanelButton: /Menu/Examine/Take
      eventOnInventoryOpened: {Log.note: opened}
      eventOnInventoryClosed: {Log.note: closed}
      eventOnInventorySlotSelected: {Log.note: selected}
  Menu:
    Canvas:
    children:
      Panel:
        active: false
        Widget:
        children:
          Slots:
            Widget:
            children:
              Slot:
                active: false
                Widget: {size: [100, 100]}
                Button:
                inventoryMenuIconElement:
                  button: .:Button
                  iconName: Name
                  amount: Amount
                  icon: Icon
                  pressedIcon: Pressed
                  combineIcon: Combine
                  activeSlotContent: Filled
                  emptySlotContent: Empty
                  amountPerUnitPanel: Per Unit
                  amountPerUnitText: Per Unit/Text
                  infiniteAmountIcon: Infinite
                  inventoryOptionsOnSlotPanelPosition: Options Place
                  durabilitySliderGameObject: Durability
                  durabilitySlider: Durability
                  objectBrokenIconGameObject: Broken
                children:
                  Name: {Widget: , Label: }
                  Amount: {Widget: , Label: }
                  Icon: {Widget: , RawPicture: }
                  Pressed: {active: false, Widget: }
                  Combine: {active: false, Widget: }
                  Filled: {Widget: }
                  Empty: {Widget: }
                  Per Unit: {active: false, Widget: , children: {Text: {Widget: , Label: }}}
                  Infinite: {active: false, Widget: }
                  Options Place: {Widget: {anchor: Right, size: [10, 10]}}
                  Durability: {active: false, Widget: , Slider: }
                  Broken: {active: false, Widget: }
          Name: {Widget: , Label: }
          Description: {Widget: , Label: }
          Preview: {Widget: , RawPicture: {enabled: false}}
          Count: {Widget: , Label: }
          Equip: {Widget: }
          Unequip: {Widget: }
          Use: {Widget: , Picture: }
          Drop: {Widget: , Picture: }
          Examine: {Widget: , Picture: }
          Options:
            active: false
            Widget: {anchor: TopLeft, size: [120, 0]}
            inventorySlotOptionsButtons:
              buttonHeight: 40
              extraHeight: 10
              panelBackgroundOffset: 4
              useButton: Use
              equipButton: Equip
              unEquipButton: Unequip
              dropButton: Drop
              combineButton: Combine
              examineButton: Examine
              holdButton: Hold
              discardButton: Discard
              setOnQuickSlotsButton: Quick
              repairButton: Repair
              optionsPanel: .
              panelBackground: Background
            children:
              Background: {Widget: {anchor: TopLeft, size: [120, 0]}}
              Use: {Widget: }
              Equip: {Widget: }
              Unequip: {Widget: }
              Drop: {Widget: }
              Combine: {Widget: }
              Examine: {Widget: }
              Hold: {Widget: }
              Discard: {Widget: }
              Quick: {Widget: }
              Repair: {Widget: }
      Message: {active: false, Widget: , children: {Text: {Widget: , Label: }}}
      Combined: {active: false, Widget: , children: {Text: {Widget: , Label: }}}
      Full: {active: false, Widget: , children: {Text: {Widget: , Label: {text: Full}}}}
      Examine:
        active: false
        Widget:
        children:
          Name: {Widget: , Label: }
          Description: {Widget: , Label: }
          Take: {active: false, Widget: }
)";

// The scene is spawned afresh for each test, so a test may change flags, lists and the time of the
// menu without putting them back for the next one's inventory. Tests reach straight into public
// fields of the inventory, so renaming or retyping those fields breaks them here.
class InventoryMenuTest : public EngineTest {
protected:
    InventoryMenuTest() {
        // The components need frames to start before the lines below change their state; a value
        // set earlier could be overwritten by the start.
        runFrames(2);
        // Switched on after its start, which would fill it from lists that these tests do without.
        inventory.inventoryEnabled = true;
        // Closing the menu puts this value back on the preview camera. It is taken here while the
        // camera still has the 50 degrees of the scene text, before a test opens the menu or
        // zooms.
        inventory.originalFov = camera.fieldOfView;
        // Drops whatever was noted while the scene started, so that a test's first call of heard()
        // returns just the notes of its own actions.
        heard();
    }

    // Must stay the first member: members are initialised in the order of their declaration, and
    // the references below search the scene that this line spawns. They stay valid as long as the
    // stage keeps those objects alive.
    Ref<SceneObject> stage = spawnFromText(scene);
    inventoryManager& inventory = *findComponent<inventoryManager>();
    menuPause& pause = *findComponent<menuPause>();
    Camera& camera = *findObject("Preview Camera")->getComponent<Camera>();

    /// A slot of the lamp, or of the rope, whose model the catalogue lacks; its view is made at once.
    Shared<inventoryInfo> addSlot(const std::string& name, int amount,
                                  const std::function<void(inventoryInfo&)>& edit = {}) {
        const Shared<inventoryInfo> slot = makeShared<inventoryInfo>();
        slot->Name = name;
        slot->objectInfo = name + " to carry";
        // The models are inactive in the scene text, so the search has to include inactive
        // objects.
        slot->inventoryGameObject = findObject(name + " Model", Inactive::Include);
        slot->amount = amount;
        // Edits come before the slot joins the list and its view is made, so that the view is
        // built from the edited values. A change made after addSlot shows in the view only once
        // something refreshes it.
        if (edit) edit(*slot);
        inventory.inventoryList.add(slot);
        // Remakes the views of the whole list, not just of the new slot. With two slots added, the
        // first one's view and button are replaced too, so a button kept from before the second
        // call is out of date.
        inventory.createInventoryIcons();
        runFrames();
        return slot;
    }

    // Includes inactive objects, since a hidden panel would otherwise not be found and could not
    // be asked for its state.
    static bool shown(const std::string& path) { return findObject(path, Inactive::Include)->active(); }
    static std::string text(const std::string& path) {
        return findObject(path, Inactive::Include)->getComponent<Label>()->text;
    }
    // Views are numbered from 1 while the list counts from 0: slotText(1, "Amount") reads
    // "Inventory Object-1/Amount", the view of inventoryList[0].
    static std::string slotText(int number, const std::string& part) {
        return text("Inventory Object-" + std::to_string(number) + "/" + part);
    }
    // Takes the notes and leaves an empty list behind, so each call returns what was noted since
    // the call before. Calling it without using the result is the way to forget earlier notes.
    static List<std::string> heard() { return std::exchange(findComponent<Recorder>()->heard, {}); }

    // Hands the button straight to the inventory instead of simulating a click. The button is read
    // from the slot at the time of the call, so the press still reaches the slot after its view
    // was remade. The frame afterwards lets the selection take effect.
    void press(const Shared<inventoryInfo>& slot) {
        inventory.getPressedButton(slot->button);
        runFrames();
    }
};

// Opening and closing

TEST_F(InventoryMenuTest, OpeningShowsThePanelInMenuModeAndClosingClearsTheSelectionAndThePreview) {
    const Shared<inventoryInfo> lamp = addSlot("Lamp", 2);
    inventory.inputOpenOrCloseInventory();
    runFrames();
    EXPECT_TRUE(inventory.isInventoryMenuOpened());
    EXPECT_TRUE(shown("Menu/Panel"));
    EXPECT_TRUE(pause.playerMenuActive) << "the pause manager knows that a player menu is open";
    EXPECT_TRUE(camera.enabled()) << "the preview camera draws while the menu is open";
    // Reading the notes here also empties them, so the check at the end of the test sees only the
    // press and the closing. The order matters: the pause manager's event comes before the
    // inventory's own.
    EXPECT_EQ(heard(), List<std::string>({"menu events", "opened"}));

    press(lamp);
    EXPECT_EQ(inventory.currentInventoryObject, lamp);
    EXPECT_EQ(text("Menu/Panel/Name"), "Lamp");
    EXPECT_EQ(text("Menu/Panel/Description"), "Lamp to carry");
    // An assertion that ends the test, since the later check that the preview is gone would mean
    // nothing if there had never been one.
    ASSERT_TRUE(inventory.objectInCamera);
    // A value that is neither the 50 degrees from the start nor the lamp's initial zoom of 46, so
    // that the 50 found after closing can only come from being put back.
    camera.fieldOfView = 35;

    // The same input opens and closes: the menu is open here, so this call closes it.
    inventory.inputOpenOrCloseInventory();
    runFrames();
    EXPECT_FALSE(shown("Menu/Panel"));
    EXPECT_FALSE(pause.playerMenuActive);
    EXPECT_FALSE(camera.enabled());
    EXPECT_FLOAT_EQ(camera.fieldOfView, 50) << "the field of view it had at start";
    EXPECT_FALSE(inventory.currentInventoryObject);
    EXPECT_FALSE(inventory.objectInCamera);
    EXPECT_EQ(text("Menu/Panel/Name"), "");
    EXPECT_FALSE(shown("Inventory Object-1/Pressed"));
    // Closing adds a single note. The pause manager's "menu events", heard on opening, does not
    // come again.
    EXPECT_EQ(heard(), List<std::string>({"selected", "closed"}));
}

TEST_F(InventoryMenuTest, OpeningSelectsTheFirstSlotWhenOneHoldsUnitsWithItsOptionsHidden) {
    inventory.selectFirstInventoryObjectWhenOpeningMenu = true;
    // A slot with amount 0 still takes a place in the list, so this tests that units are counted,
    // not slots.
    addSlot("Lamp", 0);
    inventory.openOrCloseInventory(true);
    EXPECT_FALSE(inventory.currentInventoryObject) << "nothing to select in an empty inventory";
    inventory.openOrCloseInventory(false);

    // The amount is changed behind the view's back and no icons are remade. The choice at the next
    // opening therefore has to rest on the slot's amount in the list.
    inventory.inventoryList[0]->amount = 3;
    inventory.openOrCloseInventory(true);
    EXPECT_EQ(inventory.currentInventoryObject, inventory.inventoryList[0]);
    // Differs from a press on the slot, which shows the options panel along with the selection.
    EXPECT_FALSE(shown("Menu/Panel/Options"));
    EXPECT_FALSE(inventory.inventoryOptionsOnSlotPanelActive);
}

TEST_F(InventoryMenuTest, ADeviceOpensTheMenuWithoutRefusalsAndWithoutTheMenusEvents) {
    // The ordinary opening comes first as a measure: it raises the pause manager's event and then
    // the inventory's. The device's way further down is expected to raise the second one alone.
    inventory.openOrCloseInventory(true);
    EXPECT_EQ(heard(), List<std::string>({"menu events", "opened"})) << "the pause manager's in-game menu of that name";
    inventory.openOrCloseInventory(false);
    heard();

    // This state refuses an opening by touch, as the refusal test below shows, so it proves that
    // the device's way goes past the refusals.
    findComponent<playerController>()->usingDevice = true;
    inventory.openOrClosePlayerMenuFromUseInventoryObject(true);
    EXPECT_TRUE(inventory.inventoryOpened);
    EXPECT_TRUE(shown("Menu/Panel"));
    EXPECT_EQ(heard(), List<std::string>({"opened"}));
    // Hides the panel without closing the menu: the inventory still counts as open, and no closing
    // is expected of it here.
    inventory.enableOrDisableInventoryMenu(false);
    EXPECT_FALSE(shown("Menu/Panel"));
    EXPECT_TRUE(inventory.inventoryOpened) << "only the panel";
}

TEST_F(InventoryMenuTest, OpeningIsRefusedWhileAnotherMenuIsOpenADeviceIsUsedOrTheGameIsPaused) {
    playerController& hero = *findComponent<playerController>();
    // Each entry switches one reason for refusal on or off, so the loop can try the reasons one at
    // a time.
    const std::function<void(bool)> refusals[] = {
        [&](bool on) { hero.setPlayerMenuActiveState(on); },
        [&](bool on) { hero.usingDevice = on; },
        [&](bool on) { findComponent<gameManager>()->gamePaused = on; },
    };
    for (const auto& refusal : refusals) {
        refusal(true);
        // The touch entry is used here because it leaves out the checks of the key, so that a
        // refusal must come from the opening itself.
        inventory.openOrCLoseInventoryFromTouch();
        EXPECT_FALSE(inventory.inventoryOpened);
        // Undone before the next round; otherwise the earlier reason would still refuse and hide a
        // later one that had stopped working.
        refusal(false);
    }
    // These reasons stop the key. The first two are flags that allow something, hence the
    // negation: refusing means setting them to false.
    const std::function<void(bool)> keyRefusals[] = {
        [&](bool on) { inventory.inventoryEnabled = !on; },
        [&](bool on) { inventory.openInventoryMenuEnabled = !on; },
        [&](bool on) { pause.openOrClosePlayerOpenMenuByNamePaused = on; },
    };
    for (const auto& refusal : keyRefusals) {
        refusal(true);
        inventory.inputOpenOrCloseInventory();
        EXPECT_FALSE(inventory.inventoryOpened) << "the key does nothing while the inventory or its menu is off";
        refusal(false);
    }
    // Switched off once more to set the two entries apart: the key does nothing with this flag
    // off, the touch button opens all the same. It stands last because it leaves the menu open.
    inventory.openInventoryMenuEnabled = false;
    inventory.openOrCLoseInventoryFromTouch();
    EXPECT_TRUE(inventory.inventoryOpened) << "the touch button knows only the refusals of opening";
}

// Slot views

TEST_F(InventoryMenuTest, ASlotViewShowsTheAmountAsItsObjectAsks) {
    // A slot's amounts and flags, followed by what its view must show for them.
    struct Case {
        int amount;
        int amountPerUnit;
        bool showAmountPerUnitInAmountText;
        bool infinite;
        bool showObjectAmountIfEqualOne;
        std::string amountText;
        bool perUnitShown;
        bool infiniteShown;
    };
    // Five units of 30 give 5 * 30 = 150 when the text is to include the amount per unit;
    // otherwise the text is 5 and the 30 stands in a panel of its own. A single unit leaves the
    // text blank or shows 1, as the inventory's flag says. An infinite amount blanks the text even
    // at 3 and shows its icon instead.
    const Case cases[] = {
        {5, 30, true, false, true, "150", false, false}, {5, 30, false, false, true, "5", true, false},
        {1, 0, false, false, false, "", false, false},   {1, 0, false, false, true, "1", false, false},
        {3, 0, false, true, true, "", false, true},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the new slot is again the first in the list and its view
        // carries the number 1.
        inventory.inventoryList.clear();
        // This flag belongs to the inventory and not to the slot, so it has to be set before
        // addSlot makes the view.
        inventory.showObjectAmountIfEqualOne = c.showObjectAmountIfEqualOne;
        addSlot("Lamp", c.amount, [&](inventoryInfo& slot) {
            slot.amountPerUnit = c.amountPerUnit;
            slot.showAmountPerUnitInAmountText = c.showAmountPerUnitInAmountText;
            slot.infiniteAmount = c.infinite;
        });
        SCOPED_TRACE(c.amountText);
        EXPECT_EQ(slotText(1, "Amount"), c.amountText);
        EXPECT_EQ(shown("Inventory Object-1/Per Unit"), c.perUnitShown);
        // The text is compared only where the panel is shown; what a hidden panel holds is left
        // open.
        if (c.perUnitShown) {
            EXPECT_EQ(slotText(1, "Per Unit/Text"), "30");
        }
        EXPECT_EQ(shown("Inventory Object-1/Infinite"), c.infiniteShown);
    }
}

TEST_F(InventoryMenuTest, SlotViewsAreRemadeInListOrderWithNamesAndFilledOrEmptyContent) {
    addSlot("Lamp", 2);
    const Shared<inventoryInfo> empty = addSlot("Rope", 0);
    // Adding the lamp made one view and adding the rope remade both. Two views in the list plus
    // the template make the three components counted next; a fourth would be a leftover of the
    // first round.
    EXPECT_EQ(inventory.menuIconElementList.count(), 2);
    EXPECT_EQ(findComponents<inventoryMenuIconElement>(Inactive::Include).count(), 3)
        << "the old views were destroyed, and the template stays";
    EXPECT_EQ(slotText(1, "Name"), "Lamp");
    EXPECT_TRUE(shown("Inventory Object-1")) << "the template is hidden, its copies are shown";
    EXPECT_TRUE(shown("Inventory Object-1/Filled"));
    EXPECT_FALSE(shown("Inventory Object-2/Filled"));
    EXPECT_TRUE(shown("Inventory Object-2/Empty"));
    // The slot at list index 1 is tied to the view at index 1, and its button is that view's
    // button. The press of a slot relies on this link, because the inventory finds the slot by its
    // button.
    EXPECT_EQ(empty->menuIconElement, inventory.menuIconElementList[1]);
    EXPECT_EQ(empty->button, inventory.menuIconElementList[1]->button);

    // The flag is read when views are made, so the icons are created again before the name is
    // checked.
    inventory.showInventoryObjectsName = false;
    inventory.createInventoryIcons();
    runFrames();
    EXPECT_EQ(slotText(1, "Name"), "");
}

TEST_F(InventoryMenuTest, AWornOutObjectIsMarkedBrokenAndItsOptionsOfferRepair) {
    // Durability is in use and at 0 of 80. The broken mark is not set here: the inventory has to
    // work it out by the time the slot's view is made.
    const Shared<inventoryInfo> lamp = addSlot("Lamp", 1, [](inventoryInfo& slot) {
        slot.useDurability = true;
        slot.durabilityAmount = 0;
        slot.maxDurabilityAmount = 80;
        slot.canBeDropped = true;
    });
    EXPECT_TRUE(lamp->objectIsBroken);
    EXPECT_TRUE(shown("Inventory Object-1/Broken"));
    EXPECT_TRUE(shown("Inventory Object-1/Durability"));
    EXPECT_FLOAT_EQ(findObject("Inventory Object-1/Durability", Inactive::Include)->getComponent<Slider>()->maxValue,
                    80);

    inventory.openOrCloseInventory(true);
    press(lamp);
    // Repair comes from the object being broken and drop from its flag. Examine is offered without
    // either, and use is missing, as nothing here makes the lamp usable.
    EXPECT_TRUE(shown("Menu/Panel/Options/Repair"));
    EXPECT_TRUE(shown("Menu/Panel/Options/Drop"));
    EXPECT_TRUE(shown("Menu/Panel/Options/Examine"));
    EXPECT_FALSE(shown("Menu/Panel/Options/Use"));
    // Repair, drop and examine: 10 and three buttons of 40.
    EXPECT_FLOAT_EQ(findObject("Menu/Panel/Options")->getComponent<Widget>()->rect().height, 130);
    // The background is reckoned from the same buttons with the offset of 4 in place of the extra
    // height of 10: 3 * 40 + 4 = 124.
    EXPECT_FLOAT_EQ(findObject("Menu/Panel/Options/Background")->getComponent<Widget>()->rect().height, 124);
    EXPECT_EQ(findComponent<inventorySlotOptionsButtons>()->numberOfOptionsEnabled, 3);
}

// Selecting

TEST_F(InventoryMenuTest, SelectingShowsTheObjectItsUsableButtonsAndItsPreviewTurnedByItsTemplate) {
    const Shared<inventoryInfo> lamp = addSlot("Lamp", 2, [](inventoryInfo& slot) { slot.canBeDropped = true; });
    inventory.openOrCloseInventory(true);
    press(lamp);
    // The template is found through the catalogue entry whose name matches the slot's, and it is
    // the component on that entry's prefab, not a copy of it.
    EXPECT_EQ(inventory.currentInventoryObjectManager,
              findObject("Lamp Pickup", Inactive::Include)->getComponent<inventoryObject>());
    EXPECT_TRUE(shown("Inventory Object-1/Pressed"));
    // The lamp can be dropped but not used, so the use button gets the colour for buttons that do
    // nothing. Drop and examine get the usable colour, which the scene text sets to white.
    EXPECT_EQ(findObject("Menu/Panel/Use")->getComponent<Picture>()->color, inventory.buttonNotUsable);
    EXPECT_EQ(findObject("Menu/Panel/Drop")->getComponent<Picture>()->color, Color::white);
    EXPECT_EQ(findObject("Menu/Panel/Examine")->getComponent<Picture>()->color, Color::white);
    EXPECT_TRUE(findObject("Menu/Panel/Preview")->getComponent<RawPicture>()->enabled());

    ASSERT_TRUE(inventory.objectInCamera);
    const Transform& preview = inventory.objectInCamera->transform();
    EXPECT_EQ(preview.parent(), findObject("Preview Camera/Look")->transform());
    // The template's offset of 90 degrees about the vertical turns forward into right. The anchor
    // itself is unrotated, so the world direction shows the offset alone.
    EXPECT_TRUE(isNear(preview.forward(), Vec3::right)) << "a quarter turn about the vertical";
    EXPECT_TRUE(shown("Menu/Panel/Options"));
    EXPECT_TRUE(isNear(findObject("Menu/Panel/Options")->transform().position(),
                       findObject("Inventory Object-1/Options Place")->transform().position()))
        << "the options stand at the slot's place for them";
}

TEST_F(InventoryMenuTest, PressingTheSelectedSlotAgainKeepsItAndStopsACombination) {
    const Shared<inventoryInfo> lamp = addSlot("Lamp", 2);
    inventory.openOrCloseInventory(true);
    press(lamp);
    // Forgets the notes of opening and of the first selection, so that the empty list below proves
    // that the second press raised no selection event.
    heard();
    // Hidden by hand, because the first press has already shown the panel and the second could not
    // be seen to show it.
    inventory.setInventoryOptionsOnSlotPanelActiveState(false);
    // A combination is set up directly in the fields, with the lamp as its first object, so the
    // second press lands on the very object that is waiting for a partner.
    inventory.combiningObjects = true;
    inventory.firstObjectToCombine = lamp;

    press(lamp);
    EXPECT_EQ(inventory.currentInventoryObject, lamp);
    EXPECT_TRUE(shown("Menu/Panel/Options")) << "shown again";
    EXPECT_FALSE(inventory.combiningObjects);
    EXPECT_FALSE(inventory.firstObjectToCombine);
    EXPECT_TRUE(heard().empty()) << "not selected anew";

    // The template's button belongs to no slot in the list, so the lookup finds nothing and the
    // selection must stay as it was.
    inventory.getPressedButton(findObject("Menu/Panel/Slots/Slot", Inactive::Include)->getComponent<Button>());
    EXPECT_EQ(inventory.currentInventoryObject, lamp) << "a button of no slot is ignored";
}

TEST_F(InventoryMenuTest, AnObjectMissingFromTheCatalogueWarnsAndKeepsTheTemplateBefore) {
    const Shared<inventoryInfo> lamp = addSlot("Lamp", 1);
    const Shared<inventoryInfo> rope = addSlot("Rope", 1);
    inventory.openOrCloseInventory(true);
    // Pressed through the list after both slots were added, since adding the rope gave the lamp a
    // new view and button.
    press(inventory.inventoryList[0]);
    const Ref<inventoryObject> template_ = inventory.currentInventoryObjectManager;
    press(inventory.inventoryList[1]);
    EXPECT_EQ(timesLogged("WARNING: the inventory object to search Rope hasn't been found on the inventory list"), 1);
    // The failed lookup leaves the lamp's template in place although the rope is now the selected
    // object, so the two fields no longer speak of the same object.
    EXPECT_EQ(inventory.currentInventoryObjectManager, template_);
    EXPECT_EQ(inventory.currentInventoryObject, inventory.inventoryList[1]);
}

// The number chooser

TEST_F(InventoryMenuTest, HoldingPlusStepsAtOnceThenEveryFourTenthsAndAfterASecondEveryTenth) {
    // An amount of 20 leaves room: the count starts at 1 and the hold measured below adds about
    // six, so the upper limit cannot cut the steps short.
    const Shared<inventoryInfo> lamp = addSlot("Lamp", 20);
    inventory.openOrCloseInventory(true);
    press(lamp);
    run(1s);  // The steps count from a last step at time 0.
    List<float> stepTimes;
    const float start = Time::now();
    inventory.startToAddObjectToUse();
    // This local hides the fixture's shown() for the rest of the test, so panels cannot be asked
    // for their state by that name here.
    int shown = inventory.numberOfObjectsToUse;
    // The steps are due at about 0, 0.4, 0.8, 1.0, 1.1 and 1.2 seconds, so 1.25 seconds take in
    // the six that are checked and end before the next at 1.3.
    while (Time::now() - start < 1.25f) {
        runFrames();
        if (inventory.numberOfObjectsToUse != shown) {
            stepTimes.add(Time::now() - start);
            shown = inventory.numberOfObjectsToUse;
        }
    }
    // Ends the test if steps are missing, since the lines below read indices up to 5.
    ASSERT_GE(stepTimes.count(), 6);
    EXPECT_LT(stepTimes[0], 0.02f) << "the first frame of holding";
    // Each step waits for the first frame past its time.
    EXPECT_NEAR(stepTimes[1] - stepTimes[0], 0.4f, 0.02f);
    EXPECT_NEAR(stepTimes[2] - stepTimes[1], 0.4f, 0.02f);
    // Comes just 0.2 seconds after the step at 0.8. Once the hold has lasted a second the short
    // interval counts from the last step, and 0.2 is already more than 0.1.
    EXPECT_NEAR(stepTimes[3], 1.0f, 0.04f) << "a second into the hold";
    EXPECT_NEAR(stepTimes[4] - stepTimes[3], 0.1f, 0.02f);
    EXPECT_NEAR(stepTimes[5] - stepTimes[4], 0.1f, 0.02f);
    EXPECT_EQ(text("Menu/Panel/Count"), std::to_string(inventory.numberOfObjectsToUse));

    inventory.stopToAddObjectToUse();
    const int held = inventory.numberOfObjectsToUse;
    // Longer than the quick interval of 0.1, so a hold that had not ended would show at least one
    // more step.
    run(0.2s);
    EXPECT_EQ(inventory.numberOfObjectsToUse, held) << "released, it stops";
    inventory.startToAddObjectToUse();
    runFrames();
    EXPECT_EQ(inventory.numberOfObjectsToUse, held + 1);
    // Lies between the two intervals: at the quick pace of 0.1 more steps would have come, at the
    // slow pace of 0.4 none is due yet.
    run(0.2s);
    EXPECT_EQ(inventory.numberOfObjectsToUse, held + 1) << "pressed again, the slow steps come first";

    // The plus button is still held from above. Thirty more frames are half a second, long enough
    // for a slow step to fall due, so the count stays at 20 because of the limit and not for lack
    // of a step.
    inventory.setAllAmountObjectToUse();
    runFrames(30);
    EXPECT_EQ(inventory.numberOfObjectsToUse, 20) << "never above the slot's amount";
    inventory.stopToAddObjectToUse();
    inventory.resetAndDisableNumberOfObjectsToUseMenu();
    EXPECT_EQ(inventory.numberOfObjectsToUse, 1);
}

// A pickup looked at first

TEST_F(InventoryMenuTest, APickupLookedAtFirstIsTakenFromTheExamineViewWhichClosesWithTheMenu) {
    // With this flag a pickup is first shown in the examine view and enters the inventory only
    // when the player confirms.
    inventory.examineObjectBeforeStoreEnabled = true;
    pickUpObject& pickup = *findComponent<pickUpObject>();
    // The player is handed to the pickup directly, so the test needs no hero walking up to it.
    pickup.player = findObject("Hero");
    pickup.finder = pickup.player;
    pickup.setFinderType(true, false, false);
    pickup.pickObjectByButton();
    runFrames();
    EXPECT_TRUE(inventory.inventoryOpened) << "the menu opens on the examine view";
    EXPECT_TRUE(inventory.examiningObject);
    EXPECT_TRUE(shown("Menu/Examine/Take"));
    // The name carries the amount of the pickup, which is 2. An object examined from the inventory
    // shows its bare name, as a later test checks.
    EXPECT_EQ(text("Menu/Examine/Name"), "Lamp x 2");
    run(1s);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 46) << "a pickup's view glides back to the object's own zoom";
    // An amount of -1 means that the list has no slot of that name, which differs from a slot
    // holding 0 units.
    EXPECT_EQ(inventory.getInventoryObjectAmountByName("Lamp"), -1) << "not taken yet";

    inventory.inputConfirmToPickCurrentObjectInExaminingPanel();
    runFrames();
    EXPECT_EQ(inventory.getInventoryObjectAmountByName("Lamp"), 2);
    EXPECT_FALSE(inventory.examiningObject);
    EXPECT_FALSE(inventory.inventoryOpened);
    EXPECT_FALSE(inventory.currentPickupObject);
    usingDevicesSystem& devices = *findComponent<usingDevicesSystem>();
    // The device button is switched off by the confirmation and comes back by itself after a short
    // wait, which has passed once 0.6 seconds have run.
    EXPECT_FALSE(devices.useDeviceButtonEnabled) << "the same press uses no device";
    run(0.6s);
    EXPECT_TRUE(devices.useDeviceButtonEnabled);

    // The button would be switched off again if this call did anything, so its staying on shows
    // that the input ended early for want of a current pickup.
    inventory.inputConfirmToPickCurrentObjectInExaminingPanel();
    EXPECT_TRUE(devices.useDeviceButtonEnabled) << "without a pickup looked at, the input does nothing";
}

TEST_F(InventoryMenuTest, LeavingTheExamineViewOfAPickupClosesTheMenuAndLeavesThePickup) {
    inventory.examineObjectBeforeStoreEnabled = true;
    pickUpObject& pickup = *findComponent<pickUpObject>();
    pickup.player = findObject("Hero");
    pickup.setFinderType(true, false, false);
    pickup.pickObjectByButton();
    runFrames();
    // Leaves without confirming. For a pickup this closes the whole menu, while for an object of
    // the inventory the menu stays open.
    inventory.examineCurrentObject(false);
    runFrames();
    EXPECT_FALSE(inventory.inventoryOpened);
    EXPECT_FALSE(inventory.currentPickupObject);
    EXPECT_EQ(inventory.getInventoryObjectAmountByName("Lamp"), -1);
    EXPECT_TRUE(findObject("Lamp On The Floor")) << "the pickup stays in the world";
}

// Messages

TEST_F(InventoryMenuTest, ANewMessageCutsTheOldOneShortAndEachLastsItsRealSeconds) {
    // Names no panel, so the message goes to the inventory's usual one, with its text written to
    // the label below it.
    inventory.showObjectMessage("Lamp used", 2);
    runFrames();
    EXPECT_TRUE(shown("Menu/Message"));
    EXPECT_EQ(text("Menu/Message/Text"), "Lamp used");

    // Goes to another panel well before the two seconds of the first message are over. The first
    // panel must be hidden at once, or both would stand on the screen together.
    inventory.showObjectMessage("Combined", 1, findObject("Menu/Combined", Inactive::Include));
    runFrames();
    EXPECT_FALSE(shown("Menu/Message"));
    EXPECT_TRUE(shown("Menu/Combined"));
    // With the scale at 0 the game's own time stands still, so a message timed by it would never
    // go away. The 1.1 seconds run next are just over the message's one second.
    Time::setScale(0);
    run(1.1s);
    EXPECT_FALSE(shown("Menu/Combined")) << "real seconds, also in a pause";

    inventory.showObjectMessage("", 2);
    runFrames();
    EXPECT_FALSE(shown("Menu/Message")) << "an empty message shows nothing";
}

TEST_F(InventoryMenuTest, TheFullInventoryMessageShowsForItsOwnTimeBesideTheOthers) {
    inventory.showInventoryFullMessage();
    // Five seconds, so that this message outlasts the full inventory message by far. After 2.1
    // seconds one is gone and the other remains, which shows that neither cuts the other short.
    inventory.showObjectMessage("Lamp used", 5);
    runFrames();
    EXPECT_TRUE(shown("Menu/Full"));
    EXPECT_TRUE(shown("Menu/Message"));
    run(2.1s);
    EXPECT_FALSE(shown("Menu/Full"));
    EXPECT_TRUE(shown("Menu/Message"));
}

// The preview and the examine view

TEST_F(InventoryMenuTest, ExaminingWidensTheViewFliesThePreviewInAndSpinsItToRest) {
    const Shared<inventoryInfo> lamp = addSlot("Lamp", 1);
    inventory.openOrCloseInventory(true);
    press(lamp);
    inventory.examineCurrentObject(true);
    // Set at once, with no frame run in between: the lamp's initial zoom of 46 and 20 more for
    // examining make 66.
    EXPECT_FLOAT_EQ(camera.fieldOfView, 66) << "its initial zoom and the extra for examining";
    // The selection started a glide to 46 a moment ago. If examining did not end it, this frame
    // would pull the view back below 66.
    runFrames();
    EXPECT_FLOAT_EQ(camera.fieldOfView, 66) << "the selection's glide to its zoom is over";
    EXPECT_TRUE(inventory.playerIsExaminingInventoryObject());
    EXPECT_TRUE(shown("Menu/Examine"));
    EXPECT_EQ(text("Menu/Examine/Name"), "Lamp");
    EXPECT_EQ(text("Menu/Examine/Description"), "Lamp to carry");

    const Transform& preview = inventory.objectInCamera->transform();
    // One frame has already moved it by 10 / 60, about 0.17 units, which the tolerance of 0.4
    // allows for.
    EXPECT_TRUE(isNear(preview.localPosition(), Vec3::forward * 10, 0.4f)) << "ten units ahead of its anchor";
    // Makes 31 frames in all: 31 / 60 * 10 is about 5.2 units flown, leaving about 4.8, within the
    // tolerance around 5.
    runFrames(30);
    EXPECT_TRUE(isNear(preview.localPosition(), Vec3::forward * 5, 0.4f)) << "at ten units a second";
    // Makes 71 frames, past the 60 that ten units need, so the flight and the turns must both have
    // come to rest.
    runFrames(40);
    EXPECT_TRUE(isNear(preview.localPosition(), Vec3::zero));
    // The preview ends in line with its anchor and not in the quarter turn that selecting gave it,
    // so examining shows the object from its own front.
    EXPECT_TRUE(preview.localRotation() == Quat::identity) << "the turns unwound";

    inventory.examineCurrentObject(false);
    EXPECT_FALSE(shown("Menu/Examine"));
    EXPECT_TRUE(inventory.inventoryOpened) << "the menu stays for an object of the inventory";
}

TEST_F(InventoryMenuTest, WithoutASelectedObjectExamineOnlyCloses) {
    inventory.openOrCloseInventory(true);
    inventory.examineCurrentObject(true);
    EXPECT_FALSE(inventory.examiningObject);

    const Shared<inventoryInfo> lamp = addSlot("Lamp", 1);
    press(lamp);
    inventory.examineCurrentObject(true);
    // The selection is lost while the object is being examined. Closing has to work without it, or
    // the examine panel would stay on the screen.
    inventory.currentInventoryObject = nullptr;
    inventory.examineCurrentObject(false);
    EXPECT_FALSE(inventory.examiningObject);
    EXPECT_FALSE(shown("Menu/Examine"));
}

TEST_F(InventoryMenuTest, NoTurnsLeaveTheExaminedPreviewUnrotated) {
    inventory.numberOfRotationsObjectInCamera = 0;
    const Shared<inventoryInfo> lamp = addSlot("Lamp", 1);
    inventory.openOrCloseInventory(true);
    press(lamp);
    // A copy of the rotation that selecting gave, the lamp's quarter turn. With no turns to make,
    // the preview keeps it instead of coming to rest in line with its anchor.
    const Quat before = inventory.objectInCamera->transform().localRotation();
    inventory.examineCurrentObject(true);
    runFrames();
    EXPECT_TRUE(inventory.objectInCamera->transform().localRotation() == before);
}

TEST_F(InventoryMenuTest, ZoomingStopsAtTheObjectsRangeOrElseTheInventorys) {
    const Shared<inventoryInfo> lamp = addSlot("Lamp", 1);
    inventory.openOrCloseInventory(true);
    press(lamp);
    // Lets the glide end first, so that it does not pull against the zoom input that follows.
    run(1s);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 46) << "selecting glides to the object's initial zoom";

    inventory.inputSetZoomInState(true);
    // Starts above the whole range, so the first frame's value replaces it.
    float lowest = 100;
    // From 46 to 30 degrees at 60 a second takes 16 frames. The rest of the second holds the input
    // against the limit, where the value could slip past it.
    for (int frame = 0; frame < 60; ++frame) {
        runFrames();
        lowest = std::min(lowest, camera.fieldOfView);
    }
    EXPECT_FLOAT_EQ(camera.fieldOfView, 30) << "held at the narrowest";
    // A frame's step is 60 / 60 = 1 degree, so the value may dip to 29 before it is held at 30.
    // The small extra allows for rounding.
    EXPECT_GT(lowest, 30 - 60.0f / 60 - 1e-3f) << "at most a frame's step below it";
    inventory.inputSetZoomInState(false);

    // Without a template the object's range of 30 to 100 is gone and the inventory's own limits
    // apply, 40 at the narrowest and 70 at the widest.
    inventory.currentInventoryObjectManager = nullptr;
    inventory.zoomOutEnabled();
    // From 30 to 70 degrees takes about 0.7 seconds at 60 a second, so two seconds are ample. Had
    // the lamp's range still applied, the view would have reached 100.
    run(2s);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 70) << "the inventory's own widest";
    inventory.zoomOutDisabled();

    inventory.openOrCloseInventory(false);
    inventory.inputSetZoomInState(true);
    EXPECT_FALSE(inventory.zoomingIn) << "the zoom input acts only while the menu is open";
}

}  // namespace
}  // namespace Velmora
