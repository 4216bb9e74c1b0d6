/*
 * Checks how the table of key bindings travels between the input manager, the rebind menu and a
 * file on disk. A typical test spawns the scene, captures a key through a menu row, saves it, then
 * calls restart and spawnScene again to see what the file gives back. Rows and table entries share
 * the same two indices, group and action. Some tests decode the file directly, because what is
 * stored can differ from what the running table shows.
 */
#include "engine/Storage/Files.h"
#include "engine/Storage/Nrbf.h"
#include "engine/Ui/Label.h"
#include "framework/Input/editButtonInput.h"
#include "tests/framework/Input/InputFixture.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::InputFixture;

class BindingsFileTest : public InputFixture {
protected:
    // The default name is the file the manager saves the bindings to. Tests pass another name for
    // the defaults file and for the copy of an unreadable file.
    std::filesystem::path bindingsFile(std::string_view name = "Input File 3-01.txt") const {
        return dataFolder() / "Input" / name;
    }

    // Both indices must exist, as nothing is checked here. Rows follow the order of the table, so
    // row(0, 1) is Fire and row(1, 0) is Horn.
    editButtonInput& row(int group, int action) {
        return *input().multiAxesEditButtonInputList[group].buttonsList[action];
    }

    /// Captures `key` for the row of that action and saves it, as the rebind menu does.
    void rebind(int group, int action, Key key) {
        // The frames before the tap let the capture begin, which the "..." on the row confirms;
        // those after it let the manager see the key. The save is called even if nothing was
        // captured, so a caller can find the capture still open afterwards.
        input().startEditingInput(Ref<SceneObject>(&row(group, action).object()));
        runFrames();
        EXPECT_TRUE(input().isEditingInput());
        EXPECT_EQ(row(group, action).keyText(), "...");
        InputFeed::tap(key);
        runFrames();
        input().checkIfSaveInputAfterRebind();
    }

    void pressAndRun(Key key) {
        InputFeed::tap(key);
        runFrames(2);
    }
};

TEST_F(BindingsFileTest, AStartWithoutAFileWritesTheAuthoredTableAndARebindSurvivesARestart) {
    spawnScene();
    // No save was called: starting without a file is enough to write one.
    ASSERT_TRUE(Files::exists(bindingsFile()));
    EXPECT_EQ(row(0, 0).object().name(), "Jump");
    EXPECT_EQ(row(0, 0).keyText(), "Space");

    row(0, 1).setKeyText("");  // A row that names no key changes nothing when the rebind is written.
    rebind(0, 0, Key::J);
    EXPECT_EQ(input().multiAxesList[0].axes[0].key, Key::J);
    EXPECT_EQ(input().multiAxesList[0].axes[1].key, Key::F);
    EXPECT_EQ(timesLogged("Current Input Saved in Input File 3-01.txt"), 1) << "at the start";
    // The shorter text is also part of the "Current Input Saved" message, so the save at the start
    // counts here too: one at the start plus one for the rebind makes 2.
    EXPECT_EQ(timesLogged("Input Saved in Input File 3-01.txt"), 2);

    // The spawned scene is authored with Space again, so a J after this point can come only from
    // the file.
    restart();
    spawnScene();
    EXPECT_EQ(input().multiAxesList[0].axes[0].keyButton, "J");
    EXPECT_EQ(row(0, 0).keyText(), "J");
    // Both keys are tapped but one jump is heard, which shows that the old key no longer fires the
    // action.
    pressAndRun(Key::Space);
    pressAndRun(Key::J);
    EXPECT_EQ(heard("jump"), 1);
}

TEST_F(BindingsFileTest, TheFileHoldsFreshCopiesOfTheTable) {
    spawnScene();
    // The file is read directly because the running table also carries values worked out on
    // loading, such as currentTouchButtonIndex.
    const auto stored = Nrbf::decode<List<inputManager::multiAxes>>(Files::read(bindingsFile()));
    ASSERT_EQ(stored.count(), 2);
    const inputManager::Axes& fire = stored[0].axes[1];
    EXPECT_EQ(fire.Name, "Fire");
    EXPECT_EQ(fire.keyButton, "F");
    EXPECT_EQ(fire.joystickButton, inputManager::joystickButtons::RightTrigger);
    EXPECT_EQ(fire.touchButtonIndex, 1);
    EXPECT_EQ(fire.currentTouchButtonIndex, 0) << "worked out at every load, never stored";
    EXPECT_FALSE(fire.touchButtonName.has_value());
}

TEST_F(BindingsFileTest, ADuplicateKeyIsRefusedAndTheCaptureGoesOn) {
    spawnScene("", "checkInputKeyDuplicatedOnRebindAction: true");
    // The steps of rebind are written out here because the refusal has to be seen, and the capture
    // cancelled, before a save is asked for.
    input().startEditingInput(Ref<SceneObject>(&row(0, 0).object()));
    runFrames();
    InputFeed::tap(Key::F);
    runFrames();
    EXPECT_TRUE(input().isEditingInput());
    EXPECT_EQ(timesLogged("Key F already assigned on the action Fire"), 1);

    input().cancelEditingInput();
    EXPECT_EQ(row(0, 0).keyText(), "Space");
    // A save after a cancelled capture must leave the binding as it was.
    input().checkIfSaveInputAfterRebind();
    EXPECT_EQ(input().multiAxesList[0].axes[0].key, Key::Space);
}

TEST_F(BindingsFileTest, OnlyTheSameGroupIsCheckedAndAnActionsOwnKeyIsAlwaysTakenBack) {
    // The second field needs a line break and six spaces, because the fixture pastes this text
    // into its scene at the depth of the input manager's fields.
    spawnScene(
        "", "checkInputKeyDuplicatedOnRebindAction: true\n      checkInputKeyDuplicatedOnlyOnSameInputCategory: true");
    rebind(0, 0, Key::H);
    EXPECT_EQ(input().multiAxesList[0].axes[0].key, Key::H) << "the Horn is in another group";

    // Jump moves to J first, so that going back to Space is a real change to a key that no action
    // holds at that moment.
    rebind(0, 0, Key::J);
    rebind(0, 0, Key::Space);
    EXPECT_EQ(input().multiAxesList[0].axes[0].key, Key::Space) << "its own key, and no other action has it";
    EXPECT_EQ(
        timesLogged("No key Space assigned to other action on the category Player.\nNew key assigned to action Jump"),
        1);
    // Frees Space again so that Fire can take it in the next step.
    rebind(0, 0, Key::H);

    rebind(0, 1, Key::Space);
    EXPECT_EQ(input().multiAxesList[0].axes[1].key, Key::Space) << "no longer the Jump's";
    // Jump holds H at this point, so its own key is not the current one but the Space it was
    // authored with. Afterwards Jump and Fire are both on Space.
    rebind(0, 0, Key::Space);
    EXPECT_FALSE(input().isEditingInput()) << "Space is the Jump's own key, although the Fire has it now";
    EXPECT_EQ(input().multiAxesList[0].axes[0].key, Key::Space);

    input().startEditingInput(Ref<SceneObject>(&row(0, 2).object()));
    runFrames();
    InputFeed::tap(Key::Space);
    runFrames();
    EXPECT_TRUE(input().isEditingInput()) << "Space is not the Aim's own key";
    // Jump and Fire both hold Space now; the message names Jump, which comes first in the group.
    EXPECT_EQ(timesLogged("Key Space already assigned on the action Jump"), 1);
    input().cancelEditingInput();
}

TEST_F(BindingsFileTest, TheDefaultsPutBackTheAuthoredKeysAndWriteTheFile) {
    InputFeed::connectPad(1, "Pad");
    spawnScene();
    // Key::None captures nothing, so the capture is still open when rebind returns. The X pressed
    // next is what it takes, and the second save call stores it.
    rebind(0, 2, Key::None);
    InputFeed::press(PadButton::X);
    runFrames();
    input().checkIfSaveInputAfterRebind();
    EXPECT_EQ(input().multiAxesList[0].axes[2].joystickButton, inputManager::joystickButtons::X);
    InputFeed::disconnectPad(1);
    // The frames give the manager time to notice that the pad is gone. The assert ends the test if
    // it has not, as the next steps rebind a key.
    runFrames(70);
    ASSERT_FALSE(input().isUsingGamepad());
    rebind(0, 0, Key::J);
    restart();
    spawnScene();
    ASSERT_EQ(input().multiAxesList[0].axes[0].key, Key::J);

    // A capture in progress ends without a result.
    input().startEditingInput(Ref<SceneObject>(&row(1, 0).object()));
    runFrames();
    // Restoring has to undo three things: the texts on the rows, the table for keys and pad
    // buttons, and, as the restart below shows, the file.
    input().restoreDefaultKeys();
    EXPECT_FALSE(input().isEditingInput());
    EXPECT_EQ(row(0, 0).keyText(), "Space");
    EXPECT_EQ(row(1, 0).keyText(), "H");
    EXPECT_EQ(row(0, 2).gamepadActionKey, "LeftTrigger");
    EXPECT_EQ(input().multiAxesList[0].axes[2].joystickButton, inputManager::joystickButtons::LeftTrigger);
    // Asking for a save now must not bring back the capture that was dropped.
    input().checkIfSaveInputAfterRebind();

    restart();
    spawnScene();
    EXPECT_EQ(input().multiAxesList[0].axes[0].key, Key::Space);
    pressAndRun(Key::Space);
    EXPECT_EQ(heard("jump"), 1);
}

TEST_F(BindingsFileTest, APadRebindTakesTheLastNumberOfTheButtonOrTheDirection) {
    InputFeed::connectPad(1, "Pad");
    spawnScene();
    // The capture stays open after the digit, so the Y pressed below lands in this same capture
    // without starting a new one.
    rebind(0, 0, Key::Digit5);
    EXPECT_TRUE(input().isEditingInput()) << "keys of the digit row alone capture nothing";

    InputFeed::press(PadButton::Y);
    runFrames();
    EXPECT_EQ(row(0, 0).keyText(), "Y");
    input().checkIfSaveInputAfterRebind();
    EXPECT_EQ(input().multiAxesList[0].axes[0].joystickButton, inputManager::joystickButtons::Y);

    rebind(0, 1, Key::None);
    // The trigger is fed as an axis moved to 1, yet it is stored as a button of the table,
    // LeftTrigger.
    InputFeed::movePadAxis(PadAxis::LeftTrigger, 1);
    runFrames();
    input().checkIfSaveInputAfterRebind();
    EXPECT_EQ(input().multiAxesList[0].axes[1].joystickButton, inputManager::joystickButtons::LeftTrigger);
}

TEST_F(BindingsFileTest, AFileThatCannotBeReadIsKeptAsideAndTheAuthoredTableStays) {
    const struct {
        const char* what;
        std::function<std::string()> bytes;
    } cases[] = {
        {"damaged", [] { return std::string("not a graph at all"); }},
        {"a pad button past the enumeration",
         [] {
             // This case and the ones below are well-formed files with a single bad value. They
             // also bind Jump to J, or to the bad key itself, so if part of such a file were
             // applied the check for Space in the loop would fail.
             List<inputManager::multiAxes> groups{{.axesName = "Player", .axes = {{.Name = "Jump", .key = Key::J}}}};
             groups[0].axes[0].joystickButton = static_cast<inputManager::joystickButtons>(99);
             return Nrbf::encode(groups);
         }},
        {"a key that is none",
         [] {
             List<inputManager::multiAxes> groups{
                 {.axesName = "Player", .axes = {{.Name = "Jump", .key = static_cast<Key>(5000)}}}};
             return Nrbf::encode(groups);
         }},
        {"a negative touch index",
         [] {
             List<inputManager::multiAxes> groups{
                 {.axesName = "Player", .axes = {{.Name = "Jump", .touchButtonIndex = -3, .key = Key::J}}}};
             return Nrbf::encode(groups);
         }},
    };
    expectError("Cannot read");
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        // The old scene has to go before the bytes are written, so that the next spawnScene is the
        // first to read them.
        restart();
        Files::write(bindingsFile(), entry.bytes());
        spawnScene();
        EXPECT_EQ(input().multiAxesList.count(), 2);
        EXPECT_EQ(input().multiAxesList[0].axes[0].key, Key::Space);
        EXPECT_TRUE(Files::exists(bindingsFile("Input File 3-01.txt.unreadable")));
        // Without this removal the copy left by one case would satisfy the check of the next.
        std::filesystem::remove(bindingsFile("Input File 3-01.txt.unreadable"));
    }
}

TEST_F(BindingsFileTest, LoadingTheDefaultsRedoesTheTouchBindingsAndTheCounts) {
    spawnScene();
    // The new group gets one action, which makes the sizes 3, 1 and 1. These are the numbers
    // expected in multiAxesIndexList after the load.
    input().addNewAxesList();
    input().addNewAxe(2);
    input().multiAxesList[0].axes[0].touchButtonIndex = 1;
    input().saveCurrentInputAsDefault();
    ASSERT_TRUE(Files::exists(bindingsFile("Default Input File 3-01.txt")));

    // The live table is now made to differ from the saved defaults in a touch index and in the
    // number of groups, so the checks below can pass only if the load brings both back.
    input().multiAxesList[0].axes[0].touchButtonIndex = 0;
    input().removeAxesList(2);
    EXPECT_EQ(timesLogged("IMPORTANT: Multi Axes List NEW AXES LIST has been removed."), 1);
    input().setCurrentInputToDefault();
    EXPECT_EQ(timesLogged("Input File Loaded from Default Input File 3-01.txt"), 1);
    EXPECT_EQ(input().numberOfMultiAxes, 3);
    EXPECT_EQ(input().multiAxesIndexList, (List<int>{3, 1, 1}));
    // The stored touchButtonIndex of 1 was worked out again into the index in use; the live value
    // had been set to 0 before the load.
    EXPECT_EQ(input().multiAxesList[0].axes[0].currentTouchButtonIndex, 1);
    EXPECT_EQ(input().multiAxesList[2].axes[0].joystickButton, inputManager::joystickButtons::None);
}

TEST_F(BindingsFileTest, OnATouchDeviceTheStoredBindingsAreNeitherAppliedNorOverwritten) {
    spawnScene();
    rebind(0, 0, Key::J);
    restart();
    // The option is set before the scene is spawned because the manager decides at its start
    // whether to apply the stored bindings.
    options().touch = true;
    spawnScene("useTouchControls: true");
    EXPECT_EQ(input().multiAxesList[0].axes[0].key, Key::Space);
    const auto stored = Nrbf::decode<List<inputManager::multiAxes>>(Files::read(bindingsFile()));
    EXPECT_EQ(stored[0].axes[0].key, Key::J) << "the player's own binding stays in the file";

    restart();
    // With touch off again the same file applies, so the start on the touch device did no harm to
    // it.
    options().touch = false;
    spawnScene();
    EXPECT_EQ(input().multiAxesList[0].axes[0].key, Key::J);
}

TEST_F(BindingsFileTest, ARebindHoldsInEveryTableThatHasTheActionAndEachTableKeepsItsOwnGroups) {
    spawnScene();
    rebind(0, 0, Key::J);

    // Another scene, whose second group is one of its own.
    restart();
    // The dotted path renames the second group of the authored table. The file written by the
    // first scene now has to serve a table that shares only the Player group with it.
    spawnScene("", "multiAxesList.1.axesName: Combat");
    ASSERT_EQ(input().multiAxesList.count(), 2);
    EXPECT_EQ(input().multiAxesList[1].axesName, "Combat");
    EXPECT_EQ(input().multiAxesList[0].axes[0].key, Key::J);
    EXPECT_EQ(row(0, 0).keyText(), "J");
    pressAndRun(Key::J);
    EXPECT_EQ(heard("jump"), 1);
    rebind(1, 0, Key::K);

    restart();
    spawnScene();
    EXPECT_EQ(input().multiAxesList[1].axesName, "Vehicle");
    EXPECT_EQ(input().multiAxesList[0].axes[0].key, Key::J);
    EXPECT_EQ(input().multiAxesList[1].axes[0].key, Key::H) << "the other scene's group is not this one";
    const auto stored = Nrbf::decode<List<inputManager::multiAxes>>(Files::read(bindingsFile()));
    // The file holds the groups of both scenes together. Combat keeps its K although the scene
    // running now has no such group.
    ASSERT_EQ(stored.count(), 3);
    EXPECT_EQ(stored[0].axesName, "Player");
    EXPECT_EQ(stored[1].axesName, "Combat");
    EXPECT_EQ(stored[1].axes[0].key, Key::K);
    EXPECT_EQ(stored[2].axesName, "Vehicle");
}

TEST_F(BindingsFileTest, TheMenuHasAPageForEachGroupAndSkipsHiddenOnes) {
    spawnScene("", "multiAxesList.1.multiAxesEditPanelActive: false");
    ASSERT_EQ(input().multiAxesEditButtonInputList.count(), 2);
    EXPECT_EQ(input().multiAxesEditButtonInputList[0].buttonsList.count(), 3);
    EXPECT_EQ(input().multiAxesEditButtonInputList[0].multiAxesEditPanel->name(), "Player");

    input().openInputMenu();
    EXPECT_EQ(input().currentInputPanelListIndex, 0);
    EXPECT_TRUE(input().multiAxesEditButtonInputList[0].multiAxesEditPanel->active());
    input().setNextInputPanel();
    // Two pages exist but one can be shown, so moving on from page 0 skips the hidden one and
    // comes back to 0; moving back does the same.
    EXPECT_EQ(input().currentInputPanelListIndex, 0) << "the Vehicle page is hidden";
    input().setPreviousInputPanel();
    EXPECT_EQ(input().currentInputPanelListIndex, 0);
}

TEST_F(BindingsFileTest, PagesOfAFixedRowCountStillHaveARowForEveryActionOfTheirGroup) {
    spawnScene();
    input().createRebindInputMenuWithCurrentAxes = false;
    input().rebindInputMenuPanelsAmount = 3;
    input().rebindInputMenuActionsPerPanelAmount = 1;
    // Three pages of one row are asked for. The Player page still gets 3 rows because its group
    // has 3 actions, while page 2, which has no group, keeps the 1 asked for.
    input().instantiateRebindMenusAndActionsPanels(false);
    ASSERT_EQ(input().multiAxesEditButtonInputList.count(), 3);
    EXPECT_EQ(input().multiAxesEditButtonInputList[0].buttonsList.count(), 3);
    EXPECT_EQ(input().multiAxesEditButtonInputList[2].buttonsList.count(), 1) << "a page past the groups";

    input().getCurrentAxesListFromInspector();
    // The third row, added beyond the requested amount, is tied to the third action, Aim, and is
    // in use like the others.
    EXPECT_EQ(row(0, 2).axesIndex, 2);
    EXPECT_TRUE(row(0, 2).editButtonInputActive);
}

TEST_F(BindingsFileTest, TheEditorConfigurationLeavesTheFileAlone) {
    spawnScene("", "loadOption: loadEditorConfig");
    // With the other load option a start writes the file at once, so its absence here shows that
    // this option skips the write.
    EXPECT_FALSE(Files::exists(bindingsFile()));
}

}  // namespace
}  // namespace Velmora
