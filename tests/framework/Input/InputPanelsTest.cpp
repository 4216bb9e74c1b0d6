/*
 * Drives the panels a player sees for touch, keyboard and pad, and the editor that lets touch
 * buttons be moved, and checks which objects end up visible or where they stand. The first fixture
 * builds a scene in which panel schemes and action screens are switched by name through one panel
 * system, with the connected device choosing the variant. The second works on the fixture's touch
 * buttons: entering edit mode, dragging, and leaving it again, which stores the layout in a file
 * or, without a game manager, in memory. The device options have to be set before a scene is
 * spawned, because the scene picks its controls as it starts.
 */
#include "engine/Storage/Files.h"
#include "engine/Storage/Nrbf.h"
#include "engine/Ui/Widget.h"
#include "framework/Mobile/editControlPosition.h"
#include "tests/framework/Input/InputFixture.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::InputFixture;

/// Three touch panels in two schemes, and three action screens with keyboard and pad variants.
class InputPanelsTest : public InputFixture {
protected:
    // The screens and their variants start inactive, so one that is visible later was switched on
    // by the call under test. The touch panels start active, so for them the hiding is the part
    // that proves something. Walk and Build share the scheme marked as the main one, and Drive has
    // a scheme to itself.
    void spawnPanels(std::string_view gameFields = "") {
        spawnScene(gameFields, "", R"(
  Panels:
    children: {Walk: , Drive: , Build: }
  Screens:
    inputPanelUISystem:
      screenActionParent: Screens
      screenActionInfoList:
        - {screenActionName: Game, screenActionsGameObject: GameScreen, isMainGameScreenActionPanel: true,
           mainScreenActionGameObject: GameScreen/Keys, screenActionsGamepadGameObject: GameScreen/Pad}
        - {screenActionName: Car, screenActionsGameObject: CarScreen, mainScreenActionGameObject: CarScreen/Keys,
           screenActionsGamepadGameObject: CarScreen/Pad, hasSecondaryActionPanel: true,
           secondaryActionPanelGameObject: CarScreen/MoreKeys, secondaryActionPanelGamepadGameObject: CarScreen/MorePad}
        - {screenActionName: Door, screenActionsGameObject: DoorScreen, mainScreenActionGameObject: DoorScreen/Keys,
           screenActionsGamepadGameObject: DoorScreen/Pad}
    children:
      GameScreen: {active: false, children: {Keys: {active: false}, Pad: {active: false}}}
      CarScreen: {active: false, children: {Keys: {active: false}, Pad: {active: false}, MoreKeys: {active: false},
                                            MorePad: {active: false}}}
      DoorScreen: {active: false, children: {Keys: {active: false}, Pad: {active: false}}}
  Layouts:
    playerInputPanelSystem:
      playerInput: Hero
      touchPanelsInfoList: [{Name: Walk, touchPanel: Walk}, {Name: Drive, touchPanel: Drive}, {Name: Build, touchPanel: Build}]
      touchPanelsSchemesInfoList:
        - {Name: OnFoot, enabledPanels: [Walk, Build], isMainGameTouchPanel: true}
        - {Name: InCar, enabledPanels: [Drive]})");
    }

    playerInputPanelSystem& panels() { return *findObject("Layouts")->getComponent<playerInputPanelSystem>(); }
    // The search includes inactive objects, as the path often leads to a hidden one. The answer
    // covers the parents too: a variant that is active itself still counts as hidden while its
    // screen is off.
    bool shown(std::string_view path) { return findObject(path, Inactive::Include)->isActiveInHierarchy(); }
};

TEST_F(InputPanelsTest, ASchemeShowsExactlyItsPanelsAndThePreviousOneComesBack) {
    spawnPanels();
    panels().enableTouchPanelByName("Drive");
    panels().enableTouchPanelSchemeByName("OnFoot");
    EXPECT_TRUE(shown("Walk") && shown("Build"));
    EXPECT_FALSE(shown("Drive")) << "shown by name before, hidden by the scheme";

    panels().enableTouchPanelSchemeByName("InCar");
    EXPECT_EQ(List<bool>({shown("Walk"), shown("Drive"), shown("Build")}), List<bool>({false, true, false}));
    panels().enablePreviousTouchPanelScheme();
    EXPECT_TRUE(shown("Walk"));
    // The car's scheme is put back first, so that the call for the main scheme has something to
    // change. It finds OnFoot by its flag, not by a name or by what was shown before.
    panels().enableTouchPanelSchemeByName("InCar");
    panels().enableCurrentMainTouchPanelScheme();
    EXPECT_TRUE(shown("Walk") && !shown("Drive"));

    panels().enableTouchPanelSchemeByName("Nothing");
    // The first scheme was the current one until the unknown name was asked for. The mark is
    // cleared although no other scheme takes its place, and the panels stay as they were.
    EXPECT_FALSE(panels().touchPanelsSchemesInfoList[0].currentTouchPanelScheme);
    EXPECT_TRUE(shown("Walk")) << "an unknown name only unmarks the schemes";
}

TEST_F(InputPanelsTest, ATemporaryScreenHidesTheGamesScreenUntilItCloses) {
    spawnPanels();
    panels().enableSingleActionScreen("Game");
    EXPECT_TRUE(shown("GameScreen/Keys"));
    EXPECT_FALSE(shown("GameScreen/Pad"));

    panels().enableOrDisableActionScreen("Door", true);
    EXPECT_TRUE(shown("DoorScreen/Keys"));
    EXPECT_FALSE(shown("GameScreen"));
    // Closing the temporary screen brings the main game screen back with the variant that fits the
    // device, without the caller naming it.
    panels().enableOrDisableActionScreen("Door", false);
    EXPECT_TRUE(shown("GameScreen/Keys"));
    EXPECT_FALSE(shown("DoorScreen"));

    // Door counts as the previous screen although it was closed by itself and not replaced, so
    // going back shows it and hides the game's screen.
    panels().enablePreviousActionScreen();
    EXPECT_TRUE(shown("DoorScreen") && !shown("GameScreen"));
    panels().enableSingleActionScreen("Game");
    // Asking for the same screen twice makes it its own predecessor. Going back then hides and
    // shows the same object, and it must end up shown.
    panels().enableSingleActionScreen("Game");
    panels().enablePreviousActionScreen();
    EXPECT_TRUE(shown("GameScreen")) << "the same screen is both previous and current";
}

TEST_F(InputPanelsTest, ThePadShowsThePadVariantOfEveryShownScreen) {
    // The pad is connected before the scene exists, so the panels already know of it when the
    // first screen is opened.
    InputFeed::connectPad(1, "Pad");
    spawnPanels();
    panels().enableActionScreen("Car");
    EXPECT_TRUE(shown("CarScreen/Pad"));
    panels().enableSecondaryActionPanel("Car");
    EXPECT_TRUE(shown("CarScreen/MorePad"));

    // Passing true selects the keyboard variants. Both the main and the secondary panel of the
    // open screen must change over together, or keys and pad hints would be mixed.
    panels().checkPanelsActiveOnGamepadOrKeyboard(true);
    EXPECT_EQ(List<bool>({shown("CarScreen/Keys"), shown("CarScreen/MoreKeys"), shown("CarScreen/Pad")}),
              List<bool>({true, true, false}));
    EXPECT_FALSE(shown("DoorScreen")) << "hidden screens stay hidden";
}

TEST_F(InputPanelsTest, WithTouchControlsOnlyTheSecondaryPanelsChange) {
    options().touch = true;
    spawnPanels("useTouchControls: true");
    panels().enableActionScreen("Car");
    panels().enableSingleActionScreen("Game");
    EXPECT_FALSE(shown("CarScreen") || shown("GameScreen"));
    panels().enableSecondaryActionPanel("Car");
    // The panel's own active flag is read here, because its parent CarScreen stays hidden and
    // shown() would answer false even though the secondary panel was switched on.
    EXPECT_TRUE(findObject("CarScreen/MoreKeys", Inactive::Include)->active());
}

TEST_F(InputPanelsTest, ATouchDeviceSwitchesAGameAuthoredForKeysToTheTouchPanelWithoutKeyHints) {
    options().touch = true;
    // Without the pause menu, whose own switch is elsewhere.
    spawnScene("", "", R"(
  Hints: {children: {Keys: }}
edit:
  Hero: {playerInputPanelSystem: {screenActionParent: Hints}}
remove: [Menu])");
    EXPECT_TRUE(input().usingTouchControls);
    EXPECT_TRUE(shown("Panel"));
    EXPECT_FALSE(shown("Hints/Keys"));
}

class TouchLayoutTest : public InputFixture {
protected:
    void spawnEditor() {
        options().touch = true;
        spawnScene("useTouchControls: true", "", "  Editor: {editControlPosition: {loadButtonsPositionEnabled: true}}");
        // The editor can only move buttons it has collected, so this call comes before any use of
        // edit mode.
        editor().getTouchButtonsComponents();
    }
    editControlPosition& editor() { return *findComponent<editControlPosition>(); }
    Vec3 jumpButton() { return findObject("JumpButton")->transform().position(); }
    std::filesystem::path layoutFile() { return dataFolder() / "Touch Buttons Position" / "Touch Positions 3-01.txt"; }
};

TEST_F(TouchLayoutTest, AButtonDraggedInEditModeKeepsItsPlaceAcrossARestart) {
    spawnEditor();
    // Stops the test here if the buttons were not found, since everything after it would move
    // nothing.
    ASSERT_EQ(editor().buttons.count(), 2);
    const Vec3 authored = jumpButton();

    // The call works as a switch: the first one enters edit mode and the second one, further down,
    // leaves it and writes the layout.
    editor().activateEdit();
    InputFeed::touchDown(1, {1150, 70});
    // Each touch event is given frames of its own. Sent within one frame, the press, the move and
    // the release could not act as a drag.
    runFrames(2);
    InputFeed::touchMove(1, {900, 300});
    runFrames(2);
    InputFeed::touchUp(1);
    runFrames(2);
    EXPECT_TRUE(isNear(jumpButton(), {900, 300, 0}));
    EXPECT_EQ(heard("jump"), 0) << "the buttons do not react while they are edited";
    editor().activateEdit();
    ASSERT_TRUE(Files::exists(layoutFile()));

    restart();
    spawnEditor();
    editor().getTouchButtons();
    EXPECT_TRUE(isNear(jumpButton(), {900, 300, 0}));
    // The authored place was measured before the drag, so this shows that loading a saved layout
    // does not replace the defaults the editor falls back to.
    editor().changeToDefault();
    EXPECT_TRUE(isNear(jumpButton(), authored));
}

TEST_F(TouchLayoutTest, LeavingWithoutSavingPutsTheButtonsBackAndALayoutOfOtherButtonsIsIgnored) {
    spawnEditor();
    editor().getTouchButtons();
    editor().Save();
    const Vec3 saved = jumpButton();
    editor().activateEdit();
    // The button is moved directly and the mode is left through disableEdit, which does not save,
    // so the place stored by Save above has to win.
    findObject("JumpButton")->transform().setPosition({10, 10, 0});
    editor().disableEdit();
    EXPECT_TRUE(isNear(jumpButton(), saved));

    // The file is well formed, but each of its two lists has a single number while the scene has
    // two buttons. Applying it would move one button to a foreign place, so the whole layout is
    // passed over.
    Files::write(layoutFile(), Nrbf::encode(List<float>{5}) + Nrbf::encode(List<float>{6}));
    editor().Load();
    EXPECT_TRUE(isNear(jumpButton(), saved));
}

TEST_F(TouchLayoutTest, WithoutAGameManagerTheLayoutIsKeptOnlyInMemory) {
    options().touch = true;
    spawnScene("useTouchControls: true");
    // The game manager goes before the editor is created, so the editor starts without the
    // settings that would give it a folder and a file name.
    destroyNow(*findObject("Game"));
    editControlPosition& lonely =
        *spawnFromText("editControlPosition: {loadButtonsPositionEnabled: true}")->getComponent<editControlPosition>();
    runFrames();
    lonely.getTouchButtonsComponents();
    ASSERT_EQ(lonely.buttons.count(), 2);

    lonely.activateEdit();
    findObject("JumpButton")->transform().setPosition({900, 300, 0});
    lonely.activateEdit();  // leaving edit mode saves
    lonely.activateEdit();
    findObject("JumpButton")->transform().setPosition({10, 10, 0});
    lonely.disableEdit();
    EXPECT_TRUE(isNear(jumpButton(), {900, 300, 0})) << "the saved places come back from memory";
    lonely.Load();
    EXPECT_TRUE(isNear(jumpButton(), {900, 300, 0})) << "there is no file to load from";
    EXPECT_FALSE(Files::exists(layoutFile()));
    EXPECT_FALSE(std::filesystem::exists(".txt")) << "no file named by empty settings in the working folder";
}

}  // namespace
}  // namespace Velmora
