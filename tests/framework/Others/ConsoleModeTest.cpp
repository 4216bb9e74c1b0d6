/*
 * Checks the in-game console from the key press to the effect in the scene. Keys or key names fill
 * a line, Return echoes it into the window and looks for a command, and the command's events act
 * or a reply explains why not. Opening the console takes control away from the player and marks
 * its menu as open in the pause manager, and closing must undo all of it. A recorder object notes
 * which events fired. The last tests cover a separate log that shows messages on screen.
 */
#include "framework/Others/ConsoleMode/consoleMode.h"

#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputFeed.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/ScrollView.h"
#include "engine/Ui/Widget.h"
#include "framework/GameManager/gameManager.h"
#include "framework/GameManager/prefabsManager.h"
#include "framework/Health/health.h"
#include "framework/Input/inputManager.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Menu/menuPause.h"
#include "framework/Others/ConsoleMode/consoleLogOnScreenSystem.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

/// The framework's console window, handed Ann's pause manager, controller and input, beside a registry with a crate
/// and a "Box2", and three other characters: an enemy, a friend and one already dead.
std::string consoleScene(const std::string& consoleFields, bool withRegistry) {
    // "Dummy" is listed without a template, so it can be shown but not spawned. The digit in
    // "Box2" tests that a count is told apart from the end of a name.
    const std::string registry = R"(
  Templates:
    prefabsManager:
      prefabTypeInfoList:
        - {Name: Props, prefabInfoList: [{Name: Crate, prefabGameObject: crate.yaml}, {Name: Box2, prefabGameObject: box.yaml}]}
        - {Name: Targets, prefabInfoList: [{Name: Dummy}]}
)";
    // The console must stay the last object of this text. The extra console fields are appended
    // straight after it with four spaces, which makes them part of the console, and the registry
    // follows with two, which makes it an object of its own. The menu entry's closeMenuEvent leads
    // back to the console, and this is how the pause manager closes it.
    return R"(
objects:
  Log: {Recorder: }
  Game: {gameManager: {charactersManager: Registry}}
  Registry:
    playerCharactersManager:
      playerList: [{Name: Player 1, playerControllerGameObject: Ann, playerControllerManager: Ann, playerInput: Ann,
                    pauseManager: AnnMenu}]
  Input: {inputManager: }
  AnnMenu:
    menuPause:
      menuPauseEnabled: true
      fadeScreenActive: false
      playerControllerManager: Ann
      playerInput: Ann
      ingameMenuInfoList:
        - {Name: Console Mode, useEventOnOpenClose: true, eventOnOpen: {Log.note: console shown},
           eventOnClose: {Log.note: console hidden}, closeMenuEvent: {Console.openOrCloseConsoleMode: false}}
  Ann:
    tag: Player
    playerController: {}
    playerInputManager: {}
    playerComponentsManager: {mainPlayerController: ., mainPlayerInputManager: ., mainPauseManager: AnnMenu}
    health: {}
  Spawn: {position: [10, 0, 5], rotation: 90}
  Raider: {tag: enemy, health: {}}
  Buddy: {tag: friend, health: {}}
  Fallen: {tag: enemy, health: {dead: true}}
  Console:
    from: framework/hud/console.yaml
    with: {pauseManager: AnnMenu, playerInput: Ann, playerController: Ann, gameManager: Game, spawnPosition: Spawn}
)" + (consoleFields.empty() ? "" : "    consoleMode: {" + consoleFields + "}\n") +
           (withRegistry ? registry : "");
}

class ConsoleModeTest : public EngineTest {
protected:
    // The templates are provided as text under their file names before a scene asks for them.
    // Their tags are what the tests count by.
    ConsoleModeTest() {
        ContentFiles::provide("crate.yaml", "{tag: crate}");
        ContentFiles::provide("box.yaml", "{tag: box}");
    }

    // Spawns the scene and runs a frame so that the components have started. The console itself is
    // still closed afterwards. The lookup includes inactive objects, so it does not depend on what
    // is shown.
    consoleMode& openScene(const std::string& consoleFields = "", bool withRegistry = true) {
        spawnFromText(consoleScene(consoleFields, withRegistry));
        runFrames();
        return *findComponent<consoleMode>(Inactive::Include);
    }

    /// Taps each key in a frame of its own, as a player types.
    static void typeKeys(std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            InputFeed::tap(key);
            runFrames(2);
        }
    }
    /// Hands the line editor key names, as the key routine does.
    static void typeNames(consoleMode& console, std::initializer_list<const char*> names) {
        // This goes past the input, so it works on a closed console too. Several tests rely on
        // that and never open the window.
        for (const char* name : names) console.checkKeyPressed(name);
    }
    // Collects the finished lines from oldest to newest, without the live one. References to lines
    // that have been destroyed are null and are skipped.
    static List<std::string> windowLines(const consoleMode& console) {
        List<std::string> texts;
        for (const Ref<SceneObject>& line : console.commandTextGameObjectList)
            if (line) texts.add(line->getComponent<Label>()->text);
        return texts;
    }
    // The line being typed, with its prompt: ">" while it is empty, "> " and the text otherwise.
    static std::string liveLine(const consoleMode& console) { return console.currentConsoleCommandText->text; }
    // Empties the recorder as it reads it, so a call returns just what was noted since the
    // previous call. Called alone, it drops earlier notes.
    static List<std::string> heard() { return std::exchange(findComponent<Recorder>()->heard, {}); }
    static bool dead(const std::string& name) { return findObject(name)->getComponent<health>()->isDead(); }
};

// Opening and closing

TEST_F(ConsoleModeTest, OpeningFreezesThePlayerAndMarksTheMenuOpenAndClosingGivesItBack) {
    consoleMode& console = openScene();
    EXPECT_FALSE(console.consoleWindow->active()) << "the window starts hidden";
    const playerController& controller = *findObject("Ann")->getComponent<playerController>();
    const playerInputManager& input = *findObject("Ann")->getComponent<playerInputManager>();
    const menuPause& pause = *findComponent<menuPause>();
    // Drops whatever was noted while the scene started, so that the comparison below sees the
    // opening alone.
    heard();

    console.inputActivateConsoleMode();
    EXPECT_TRUE(console.consoleOpened);
    EXPECT_TRUE(console.consoleWindow->active());
    EXPECT_FALSE(controller.canPlayerMove());
    EXPECT_TRUE(controller.isHeadBobPaused());
    EXPECT_TRUE(controller.isPlayerMenuActive());
    EXPECT_FALSE(input.inputEnabled);
    EXPECT_TRUE(findComponent<gameManager>()->gamePaused);
    EXPECT_TRUE(pause.usingDevice);
    // The entry in the pause manager's list has to be marked as well, since the manager closes
    // open menus through it.
    EXPECT_TRUE(pause.ingameMenuInfoList[0].menuOpened);
    EXPECT_TRUE(menuPause::isCursorVisible());
    EXPECT_EQ(heard(), List<std::string>{"console shown"});

    console.openOrCloseConsoleMode(true);
    EXPECT_TRUE(heard().empty()) << "opening an open console does nothing";

    // The same input toggles, so the second call closes. Each state checked after opening is
    // checked again here, because one left behind would keep the player frozen or the cursor on
    // screen.
    console.inputActivateConsoleMode();
    EXPECT_FALSE(console.consoleWindow->active());
    EXPECT_TRUE(controller.canPlayerMove());
    EXPECT_FALSE(controller.isHeadBobPaused());
    EXPECT_FALSE(controller.isPlayerMenuActive());
    EXPECT_TRUE(input.inputEnabled);
    EXPECT_FALSE(findComponent<gameManager>()->gamePaused);
    EXPECT_FALSE(pause.usingDevice);
    EXPECT_FALSE(pause.ingameMenuInfoList[0].menuOpened);
    EXPECT_FALSE(menuPause::isCursorVisible());
    EXPECT_EQ(heard(), List<std::string>{"console hidden"});

    typeKeys({Key::H});
    EXPECT_EQ(liveLine(console), ">") << "a closed console reads no keys";

    console.inputActivateConsoleMode();
    // The pause manager reaches the console through the entry's close event. Closing normally
    // releases the game, but here the pause itself has taken hold, so the game must stay paused.
    findComponent<menuPause>()->pause();
    EXPECT_FALSE(console.consoleOpened) << "the pause closes the in-game menus, the console among them";
    EXPECT_TRUE(findComponent<gameManager>()->gamePaused);
}

TEST_F(ConsoleModeTest, TheInputIsRefusedWhileSwitchedOffOrWhileThePauseManagerHoldsItsMenus) {
    consoleMode& console = openScene();
    // The two conditions are tried one after the other: the console's own switch is turned on
    // again before the pause manager holds its menus, so each refusal has a single cause.
    console.setConsoleModeEnabledState(false);
    console.inputActivateConsoleMode();
    EXPECT_FALSE(console.consoleOpened);
    console.setConsoleModeEnabledState(true);
    findComponent<menuPause>()->setOpenOrClosePlayerOpenMenuByNamePausedState(true);
    console.inputActivateConsoleMode();
    EXPECT_FALSE(console.consoleOpened);
}

TEST_F(ConsoleModeTest, ItsOwnKeyClosesItAfterTheFrameItOpenedInButAKeyThatTypesKeepsTyping) {
    // The pause is on a letter here, as a player may rebind it: the letter still types.
    consoleMode& console = openScene();
    // Replaces the whole list of actions, so these two are the only bindings: the console on the
    // back quote and the pause on P.
    findComponent<inputManager>()->multiAxesList = {
        {.axesName = "Menus", .axes = {{.Name = "Console", .key = Key::BackQuote}, {.Name = "Pause", .key = Key::P}}}};
    // The key goes down in the same frame in which the console is then opened by hand. If that
    // press were read again by the open console, it would close at once.
    InputFeed::tap(Key::BackQuote);
    runFrames();
    console.inputActivateConsoleMode();
    runFrames(2);
    ASSERT_TRUE(console.consoleOpened) << "the key that opened it does not close it in the same frame";

    // P is bound to the pause but also types a letter, and typing wins. Otherwise a player could
    // not write a word with that letter.
    typeKeys({Key::P});
    EXPECT_TRUE(console.consoleOpened);
    EXPECT_EQ(console.currentTextWritten, "p");

    // The back quote types nothing, so here the binding counts and the console closes.
    typeKeys({Key::BackQuote});
    EXPECT_FALSE(console.consoleOpened);
    EXPECT_TRUE(findObject("Ann")->getComponent<playerInputManager>()->inputEnabled);
}

// What the finished game asks of it

TEST_F(ConsoleModeTest, SpTabCrate3AndEnterMakeThreeCratesAndKillingEnemiesSparesThePlayer) {
    consoleMode& console = openScene();
    console.inputActivateConsoleMode();
    runFrames();

    // "sp" is completed to "spawn". The blank after it lets the name be typed at once, which the
    // next keys do.
    typeKeys({Key::S, Key::P, Key::Tab});
    EXPECT_EQ(liveLine(console), "> spawn ") << "the tab completes the name and the blank of a command with parameters";
    typeKeys({Key::C, Key::R, Key::A, Key::T, Key::E, Key::Space, Key::Digit3, Key::Return});

    const List<Ref<SceneObject>> crates = findObjectsWithTag("crate");
    ASSERT_EQ(crates.count(), 3);
    for (const Ref<SceneObject>& crate : crates) {
        // The crates are scattered around the spawn point by up to 2 units. The small addition
        // allows for rounding.
        EXPECT_LE(distance(crate->transform().position(), Vec3(10, 0, 5)), 2.0f + 1e-4f);
        EXPECT_TRUE(crate->transform().rotation() == findObject("Spawn")->transform().rotation());
    }
    // The window holds the line as typed and then the reply, and the live line is empty again for
    // the next command.
    EXPECT_EQ(windowLines(console), (List<std::string>{"> spawn crate 3", "Spawned"}));
    EXPECT_EQ(liveLine(console), ">");

    // Types "kill enemies". The enemy tag decides who is killed, so Ann and Buddy with other tags
    // live on.
    typeKeys({Key::K, Key::I, Key::L, Key::L, Key::Space, Key::E, Key::N, Key::E, Key::M, Key::I, Key::E, Key::S,
              Key::Return});
    EXPECT_TRUE(dead("Raider"));
    EXPECT_FALSE(dead("Ann")) << "the player is spared";
    EXPECT_FALSE(dead("Buddy")) << "and so are friends";
    EXPECT_EQ(windowLines(console).back(), "Enemies killed");

    // Called directly, this one makes no exception for the player or for friends.
    console.killAllCharacters();
    EXPECT_TRUE(dead("Ann"));
    EXPECT_TRUE(dead("Buddy"));
}

// Spawning

TEST_F(ConsoleModeTest, SpawningReadsTheNameAndTheLastNumberAndRepliesWithWhatHappened) {
    // A line to type, the tag to count, how many objects must exist afterwards, and the replies.
    struct Case {
        const char* line;
        const char* tag;
        int made;
        List<std::string> replies;  ///< After the echo of the line.
    };
    // The count is cut from the end of the line as it was typed. For "box2 02" the value is 2, and
    // cutting a single character would leave "box2 0", a name that does not exist. A number above
    // 2147483647 does not fit 32 bits and gets the reply of a missing count, while 1000 is
    // readable and is lowered to 50.
    const Case cases[] = {
        {"spawn crate 3", "crate", 3, {"Spawned"}},
        {"spawn box2 2", "box", 2, {"Spawned"}},  // The name's own digits stay.
        {"spawn box2 02", "box", 2, {"Spawned"}},  // The count as typed goes.
        {"spawn crate", "crate", 0, {"Write spawn, the name and a count, as in spawn crate 3"}},
        {"spawn crate 3 x", "crate", 0, {"That object doesn't exist"}},  // The count must end the line.
        {"spawn crate 0", "crate", 0, {"That object doesn't exist"}},
        {"spawn barrel 2", "crate", 0, {"That object doesn't exist"}},
        {"spawn dummy 2", "crate", 0, {"That object doesn't exist"}},  // Listed without a template.
        {"spawn crate 99999999999",
         "crate",
         0,
         {"Write spawn, the name and a count, as in spawn crate 3"}},  // Beyond 32 bits.
        {"spawn crate 1000", "crate", 50, {"Only 50 at a time: 50 made", "Spawned"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.line);
        // A scene of its own for each case keeps objects and lines of one case out of the counts
        // of the next.
        consoleMode& console = openScene();
        console.previousTextWritten = "";
        for (const char character : std::string(test.line)) {
            const std::string name = character == ' ' ? "Space" : std::string(1, character);
            // Digits are handed over as "Digit3" and a blank as "Space", the names the editor
            // expects. The cast is needed because isdigit is undefined for negative values, which
            // a plain char may hold.
            console.checkKeyPressed(std::isdigit(static_cast<unsigned char>(character)) ? "Digit" + name : name);
        }
        console.checkKeyPressed("Return");
        EXPECT_EQ(findObjectsWithTag(test.tag).count(), test.made);
        List<std::string> expected{std::string("> ") + test.line};
        for (const std::string& reply : test.replies) expected.add(reply);
        EXPECT_EQ(windowLines(console), expected);
        // Without this the next pass would find the old console or count the old objects.
        for (const Ref<SceneObject>& root : rootObjects()) destroyNow(root);
    }
}

TEST_F(ConsoleModeTest, WithoutARegistryEverySpawnWarnsAndNoSuccessFollows) {
    // The scene is built without the registry, so there is no prefabs manager to find.
    consoleMode& console = openScene("", false);
    EXPECT_FALSE(console.checkCurrentCommand("spawn crate 3"));
    EXPECT_EQ(timesLogged("WARNING: No prefabs manager component has been found in the scene"), 1);
    // The failed spawn must end in the refusal alone, without "Spawned" after it.
    EXPECT_EQ(windowLines(console), (List<std::string>{"> spawn crate 3", "That object doesn't exist"}));
    EXPECT_FALSE(console.prefabsManagerLocated);

    console.showSpawnObjectsList();
    EXPECT_EQ(windowLines(console).back(), "There is no prefabs manager in the scene");
}

TEST_F(ConsoleModeTest, ListsTheTemplatesByCategoryAndTheCommandsWithTheirDescriptions) {
    consoleMode& console = openScene();
    console.showSpawnObjectsList();
    // The templates appear in the order of their categories, Props before Targets, without the
    // category names. Dummy is listed although it has no template.
    EXPECT_EQ(windowLines(console), (List<std::string>{"Crate", "Box2", "Dummy"}));
    EXPECT_TRUE(console.prefabsManagerLocated);
    EXPECT_EQ(console.mainPrefabsManager, findComponent<prefabsManager>());

    console.clearCommandList();
    // Clearing needs a frame to take effect before the new lines are read.
    runFrames();
    console.showCommandList();
    const List<std::string> shown = windowLines(console);
    // Each command takes exactly one line, in the order of the list, with its name, an arrow and
    // its description.
    ASSERT_EQ(shown.count(), console.commandInfoList.count());
    EXPECT_EQ(shown[0], "help -> shows this list");
    EXPECT_EQ(shown.back(), "exit -> closes the console");
}

// Matching and parameters

TEST_F(ConsoleModeTest, TheFirstMatchingCommandRunsWithTheParametersReadFromTheLine) {
    // The order of this list matters: a command with parameters is recognised by its name anywhere
    // in the line, and the first match wins. The events lead to the recorder, so what is heard
    // shows the value that was read from the line.
    const std::string commands = R"(commandInfoList: [
        {Name: give, containsAmount: true, eventSendValues: true, eventToCallAmount: Log.noteAmount,
         commandExecutedText: given, incorrectParametersText: how many?},
        {Name: forgive, containsAmount: true, eventSendValues: true, eventToCallAmount: {Log.note: forgiven}},
        {Name: call, containsName: true, eventSendValues: true, eventToCallName: Log.note, commandExecutedText: called,
         incorrectParametersText: no digits},
        {Name: lights, containsBool: true, eventSendValues: true, eventToCallBool: Log.noteBool,
         commandExecutedText: switched, incorrectParametersText: true or false},
        {Name: equip, containsName: true, containsAmount: true, eventSendValues: true,
         eventToCallAmount: Log.noteAmount, eventToCallName: Log.note, commandExecutedText: equipped},
        {Name: wave, eventToCall: {Log.note: waved}, commandExecutedText: waved back},
        {Name: silent, commandExecutedText: nothing bound}],
      incorrectCommandMessage: no such command)";
    // A line to run, whether it counts as a command carried out, what the recorder must hear, and
    // the reply in the window.
    struct Case {
        const char* line;
        bool ran;
        List<std::string> heard;
        const char* reply;
    };
    // "give 3 x" does run, but with amount 0, as its number does not end the line. "call bob7" is
    // refused because a command that takes just a name accepts no digits. With both parameters the
    // amount is sent before the name, and the 2 in "sword2" stays with the name. Case does not
    // matter, as "WAVE" and "FALSE" show, and of two truth values the first counts.
    const Case cases[] = {
        {"forgive 2", true, {"amount 2"}, "given"},  // It contains "give", which comes first.
        {"give", false, {}, "how many?"},
        {"give 3 x", true, {"amount 0"}, "given"},
        {"call bob", true, {"bob"}, "called"},
        {"call bob7", false, {}, "no digits"},
        {"lights true false", true, {"True"}, "switched"},
        {"lights FALSE", true, {"False"}, "switched"},
        {"lights on", false, {}, "true or false"},
        {"equip sword2 2", true, {"amount 2", "sword2"}, "equipped"},
        {"equip sword2 02", true, {"amount 2", "sword2"}, "equipped"},
        {"WAVE", true, {"waved"}, "waved back"},
        {"wave 2", false, {}, "no such command"},  // Without parameters the name must be the whole line.
        {"silent", true, {}, "nothing bound"},
    };
    consoleMode& console = openScene(commands);
    heard();
    // One console runs all the cases, so its lines pile up. The checks therefore look at the last
    // two: the echo and the reply.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.line);
        EXPECT_EQ(console.checkCurrentCommand(test.line), test.ran);
        EXPECT_EQ(heard(), test.heard);
        const List<std::string> shown = windowLines(console);
        ASSERT_GE(shown.count(), 2);
        EXPECT_EQ(shown[shown.count() - 2], std::string("> ") + test.line);
        EXPECT_EQ(shown.back(), test.reply);
    }
    // Refused lines are remembered as well, so that a player can call one back and correct it.
    EXPECT_EQ(console.previousCommandList.count(), std::size(cases));

    // An empty line is echoed but gets no reply, not even the message for an unknown command.
    EXPECT_FALSE(console.checkCurrentCommand(""));
    EXPECT_EQ(windowLines(console).back(), "> ");
    EXPECT_EQ(console.previousCommandList.count(), std::size(cases)) << "an empty line is not remembered";
}

// The line editor

TEST_F(ConsoleModeTest, TabCyclesThroughTheCommandsThatStartWithTheTypedPrefix) {
    consoleMode& console =
        openScene("commandInfoList: [{Name: spawn}, {Name: Show}, {Name: sp}, {Name: speed}, {Name: help}]");
    typeNames(console, {"Tab"});
    EXPECT_EQ(liveLine(console), ">") << "nothing on an empty line";
    // The prefix is "s", and completing the line does not change it, so further tabs walk through
    // spawn, Show, sp and speed in list order. A prefix taken from the completed "spawn" would
    // match just itself. The match ignores case, and the completed name is written in lower case.
    typeNames(console, {"S", "Tab"});
    EXPECT_EQ(liveLine(console), "> spawn");
    typeNames(console, {"Tab"});
    EXPECT_EQ(liveLine(console), "> show");
    typeNames(console, {"Tab"});
    EXPECT_EQ(liveLine(console), "> sp");
    typeNames(console, {"Tab"});
    EXPECT_EQ(liveLine(console), "> speed");
    typeNames(console, {"Tab"});
    EXPECT_EQ(liveLine(console), "> spawn") << "and round again";

    // Three backspaces turn "spawn" into "sp", and E makes it "spe", which just "speed" starts
    // with.
    typeNames(console, {"Backspace", "Backspace", "Backspace", "E", "Tab"});
    EXPECT_EQ(liveLine(console), "> speed") << "another key starts a new prefix";
    typeNames(console, {"X", "Tab"});
    EXPECT_EQ(liveLine(console), "> speedx") << "no match changes nothing";
}

TEST_F(ConsoleModeTest, TheArrowsWalkTheHistoryAndStopAtItsEnds) {
    consoleMode& console = openScene("commandInfoList: [{Name: a}, {Name: b}]");
    typeNames(console, {"Up"});
    EXPECT_EQ(console.currentTextWritten, "") << "an empty history changes nothing";
    // Running two lines leaves the history as a, then b. Up begins at the newest.
    typeNames(console, {"A", "Return", "B", "Return"});
    typeNames(console, {"Up"});
    EXPECT_EQ(liveLine(console), "> b");
    typeNames(console, {"Up"});
    EXPECT_EQ(liveLine(console), "> a");
    // At the oldest line a further Up stays there and does not wrap around, unlike the tab.
    typeNames(console, {"Up"});
    EXPECT_EQ(liveLine(console), "> a");
    typeNames(console, {"Down"});
    EXPECT_EQ(liveLine(console), "> b");
    // At the newest line a further Down keeps that line and does not go back to an empty one.
    typeNames(console, {"Down"});
    EXPECT_EQ(liveLine(console), "> b");

    // Clearing removes the shown lines, their count and the history together.
    console.clearCommandList();
    runFrames();
    EXPECT_TRUE(windowLines(console).empty());
    EXPECT_EQ(console.numberOfLines, 0);
    EXPECT_TRUE(console.previousCommandList.empty());
    // Backspace first removes the "b" that the arrows may have left in the live line, so text
    // after Up could come only from the history.
    typeNames(console, {"Backspace", "Up"});
    EXPECT_EQ(console.currentTextWritten, "") << "the history went with the lines";
}

TEST_F(ConsoleModeTest, ShiftTypesCapitalsOnlyTheListedKeysTypeAndDigitsTypeTheirDigit) {
    consoleMode& console = openScene();
    console.inputActivateConsoleMode();
    runFrames();
    // Shift is held for some frames before H is tapped and let go before the next letter, so it
    // affects just that one.
    InputFeed::press(Key::LeftShift);
    runFrames(2);
    typeKeys({Key::H});
    InputFeed::release(Key::LeftShift);
    runFrames(2);
    // F1, the keypad's 7 and the comma leave nothing in the line, and Digit7 gives a 7. The first
    // Caps Lock turns capitals on for the O, the second turns them off again for the k.
    typeKeys({Key::I, Key::F1, Key::Digit7, Key::Keypad7, Key::Comma, Key::CapsLock, Key::O, Key::CapsLock, Key::K});
    EXPECT_EQ(liveLine(console), "> Hi7Ok");
}

TEST_F(ConsoleModeTest, AHeldBackspaceRemovesOneAtOnceThenOneEveryRateAfterTheDelay) {
    consoleMode& console = openScene();
    console.inputActivateConsoleMode();
    runFrames();
    // Six letters are enough for four removals with two left over, so an extra removal would show.
    typeNames(console, {"A", "B", "C", "D", "E", "F"});

    // The first letter goes with the press. After about 0.4 seconds nothing more has gone, at 0.6
    // the delay of half a second is over and one more is gone, and then 0.3 seconds at a time
    // remove one each.
    InputFeed::press(Key::Backspace);
    runFrames(2);
    EXPECT_EQ(console.currentTextWritten, "abcde");
    run(0.4s);
    EXPECT_EQ(console.currentTextWritten, "abcde");
    run(0.2s);
    EXPECT_EQ(console.currentTextWritten, "abcd") << "repeats once held for half a second";
    run(0.3s);
    EXPECT_EQ(console.currentTextWritten, "abc");
    run(0.3s);
    EXPECT_EQ(console.currentTextWritten, "ab");
    EXPECT_EQ(liveLine(console), "> ab");
    // A whole second without the key must remove nothing, or the repeat would have outlived the
    // release.
    InputFeed::release(Key::Backspace);
    run(1s);
    EXPECT_EQ(console.currentTextWritten, "ab");
    EXPECT_FALSE(console.deletingText);
}

TEST_F(ConsoleModeTest, TheNewestLinesStayInView) {
    consoleMode& console = openScene();
    console.inputActivateConsoleMode();
    // Thirty lines are more than the window can show, so the list has to scroll. They are added
    // directly, without running a command.
    for (int line = 0; line < 30; ++line) console.createNewCommandText("line " + std::to_string(line));
    // The layout and the scrolling need some frames before the positions below are final.
    run(0.1s);
    const Widget& view = console.commandListScrollRect->widget();
    const Widget& live = *console.currentConsoleCommandText->object().getComponent<Widget>();
    const Vec2 liveCentre = live.localToScreen(live.rect().center());
    EXPECT_TRUE(view.containsScreenPoint(liveCentre)) << "the live line is at the bottom, in view";
    const Widget& oldest = *console.commandTextGameObjectList[0]->getComponent<Widget>();
    EXPECT_FALSE(view.containsScreenPoint(oldest.localToScreen(oldest.rect().center())));
    // Corner 0 is a bottom one and corner 1 a top one. Scrolled to the end, the list's lower edge
    // meets that of the view, to within half a unit.
    const float viewBottom = view.worldCorners()[0].y;
    EXPECT_NEAR(console.commandTextParentRectTransform->worldCorners()[0].y, viewBottom, 0.5f);

    // With its lines gone the list is shorter than the view. It has to return to the upper edge,
    // or the live line would be left out of sight.
    console.clearCommandList();
    run(0.1s);
    const float viewTop = view.worldCorners()[1].y;
    EXPECT_NEAR(console.commandTextParentRectTransform->worldCorners()[1].y, viewTop, 0.5f) << "back at the top";
    EXPECT_TRUE(view.containsScreenPoint(live.localToScreen(live.rect().center())));
}

// The on-screen log

class ConsoleLogOnScreenTest : public EngineTest {};

TEST_F(ConsoleLogOnScreenTest, ShowsEveryMessageNewestFirstAndKeepsTheNewestOnceTooLong) {
    spawnFromText(
        "objects:\n  Log: {Canvas: , children: {Text: {Label: , consoleLogOnScreenSystem: {consoleLogText: .}}}}");
    const Label& text = *findObject("Log/Text")->getComponent<Label>();
    // Both messages arrive before a frame has run. The label is compared after the frame, in which
    // it takes over the collected text.
    Log::info("first");
    Log::warning("second");
    runFrames();
    EXPECT_EQ(text.text, "second\nfirst\n");

    // "second" and "first" with their line ends are 13 characters, and 2986 with one line end are
    // 2987, which makes exactly 3000. The next message adds 2 more, goes past the limit and has
    // the text cut to its first 2500, which are the newest.
    Log::info("{}", std::string(2986, 'x'));
    EXPECT_EQ(consoleLogOnScreenSystem::log().size(), 3000u) << "3000 characters are kept whole";
    Log::info("y");
    const std::string& kept = consoleLogOnScreenSystem::log();
    EXPECT_EQ(kept.size(), 2500u);
    EXPECT_EQ(kept.substr(0, 5), "y\nxxx");
    runFrames();
    EXPECT_EQ(text.text, kept);

    findObject("Log/Text")->getComponent<consoleLogOnScreenSystem>()->setEnabled(false);
    Log::info("unheard");
    EXPECT_EQ(consoleLogOnScreenSystem::log().substr(0, 2), "y\n") << "a disabled component listens no more";
}

TEST_F(ConsoleLogOnScreenTest, TheCutDoesNotSplitACharacter) {
    spawnFromText(
        "objects:\n  Log: {Canvas: , children: {Text: {Label: , consoleLogOnScreenSystem: {consoleLogText: .}}}}");
    std::string accented = "a";
    // The accented letter takes two bytes in UTF-8. The single "a" in front shifts the letters to
    // odd positions, so the cut at 2500 falls inside one of them, and the whole letter has to go.
    // Without the "a" the cut would fall between two letters and test nothing.
    for (int letter = 0; letter < 1600; ++letter) accented += "\u00e9";
    Log::info("{}", accented);
    const std::string& kept = consoleLogOnScreenSystem::log();
    EXPECT_EQ(kept.size(), 2499u) << "byte 2500 is the second half of an accented letter";
    // 0xC3 is the first byte of the accented letter. Left at the end without its second byte, it
    // would make the text invalid UTF-8.
    EXPECT_NE(static_cast<unsigned char>(kept.back()), 0xC3);
}

}  // namespace
}  // namespace Velmora
