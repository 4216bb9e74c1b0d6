/*
 * Tests the pause manager in a small scene made from text: one or two players, a registry of them,
 * a game manager and an input manager. player writes a character with its screens, registryEntry
 * its row in the registry, and openScene joins and spawns them. Tests then call the manager or
 * feed keys, and read the effect on time, cursor, audio, camera, controller and visible objects.
 * Event lists in the scene write notes to one Recorder, and heard empties it on reading, so an
 * expectation covers only what happened since the last read. Later tests add panels and level menu
 * openers, which take and give back holds on the manager's inputs.
 */
#include "framework/Menu/menuPause.h"

#include "engine/Audio/Audio.h"
#include "engine/Content/Content.h"
#include "engine/Core/Options.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputFeed.h"
#include "engine/Rendering/Material.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/Widget.h"
#include "engine/Ui/WidgetGroup.h"
#include "framework/Camera/playerCamera.h"
#include "framework/GameManager/gameManager.h"
#include "framework/Health/playerHealthBarManagementSystem.h"
#include "framework/Input/inputManager.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Menu/customActionOpenMenuSystem.h"
#include "framework/Menu/ingameMenuPanel.h"
#include "framework/Menu/openMenuSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Powers/timeBullet.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

/// A player as a scene places it: the pause manager on the object above the character, pointed at the character's
/// controller, input and camera rig, with a fade image, the pause menu, an option screen and the death menu.
std::string player(const std::string& name, const std::string& menuFields = "") {
    // The name prefixes every object, so two players can stand in one scene without clashing. The
    // second argument lands among the fields of menuPause at ten spaces of indentation, which
    // further lines of it must match. The text ends at the level of top objects, so a test can
    // append its own objects with two spaces.
    return fmt::format(R"(
  {0}Top:
    children:
      {0}Menu:
        menuPause:
          menuPauseEnabled: true
          fadeScreenActive: false
          playerControllerManager: {0}
          playerInput: {0}
          playerCameraManager: {0}Rig
          blackBottomImage: {0}Fade
          pauseMenuParent: {0}PauseScreen
          submeneInfoList:
            - {{Name: Pause Menu, menuGameObject: {0}PauseScreen, eventOnOpen: {{Log.note: {0} pause shown}},
               eventOnClose: {{Log.note: {0} pause hidden}}}}
            - {{Name: Options, menuGameObject: {0}OptionsScreen, isSubMenu: true,
               eventOnOpen: {{Log.note: {0} options shown}}, eventOnClose: {{Log.note: {0} options hidden}}}}
            - {{Name: Die Menu, menuGameObject: {0}DeathScreen}}
          {1}
        children:
          {0}Screen:
            Canvas:
            children:
              {0}Fade: {{Widget: , Picture: }}
              {0}PauseScreen: {{Widget: }}
              {0}OptionsScreen: {{Widget: }}
              {0}DeathScreen: {{Widget: }}
              {0}Blur: {{active: false, Widget: , Picture: {{color: [1, 1, 1, 0]}}}}
      {0}:
        playerController: {{}}
        playerInputManager: {{}}
        playerComponentsManager: {{mainPlayerController: ., mainPlayerInputManager: ., mainPauseManager: {0}Menu}}
      {0}Rig:
        playerCamera: {{mainCamera: {0}Lens, cameraList: [{0}Lens]}}
        children: {{{0}Lens: {{Camera: }}}}
)",
                       name, menuFields);
}

std::string registryEntry(const std::string& name, int number) {
    // Written as an inline mapping so that rows can be joined with commas inside the registry's
    // list.
    return fmt::format(
        "{{Name: Player {1}, playerControllerGameObject: {0}, playerControllerManager: {0}, "
        "playerInput: {0}, pauseManager: {0}Menu}}",
        name, number);
}

class MenuPauseTest : public EngineTest {
protected:
    /// One player, Ann, unless `players` names others.
    menuPause& openScene(const std::string& menuFields = "", const std::string& players = "") {
        // Given players, menuFields goes unused: such a test passes its fields to player itself.
        const std::string characters = players.empty() ? player("Ann", menuFields) : players;
        // The second registry row is added only if the text contains Bo's manager, as the row
        // refers to objects by name.
        const bool bo = characters.find("BoMenu") != std::string::npos;
        const std::string entries = registryEntry("Ann", 1) + (bo ? ", " + registryEntry("Bo", 2) : "");
        // The characters come last so that objects appended to their text become top objects of
        // the scene. Log has to be there because the event lists in the tests call note on it.
        spawnFromText(
            "objects:\n  Log: {Recorder: }\n  Game: {gameManager: {charactersManager: Registry}}\n"
            "  Registry: {playerCharactersManager: {playerList: [" +
            entries + "]}}\n  Input: {inputManager: }\n" + characters);
        // Lets the components start before a test touches them, including the start that hides the
        // cursor.
        runFrames();
        return menu("Ann");
    }

    static menuPause& menu(const std::string& name) { return *findObject(name + "Menu")->getComponent<menuPause>(); }
    // Hidden screens are inactive, and without Include the lookup would not find them.
    static bool shown(const std::string& name) { return findObject(name, Inactive::Include)->active(); }
    // The exchange hands over the notes and leaves an empty list behind. Calling it without using
    // the result discards what was noted so far.
    static List<std::string> heard() { return std::exchange(findComponent<Recorder>()->heard, {}); }
};

// Pausing

TEST_F(MenuPauseTest, PausingStopsTimeShowsTheCursorAndResumingGivesTheRegularScaleBack) {
    menuPause& pause = openScene(
        "useEventsOnPauseResume: true\n          eventOnPauseGame: {Log.note: paused}\n"
        "          eventOnResumeGame: {Log.note: resumed}");
    EXPECT_FALSE(menuPause::isCursorVisible()) << "the start hides and locks the cursor";
    EXPECT_EQ(Input::cursorMode(), CursorMode::Locked);
    // Drops the notes from the start, so the next read holds only those of the pause.
    heard();
    // The scale and step belong together, as 0.7 times the regular step of 0.02 is 0.014. Both
    // differ from the regular values, so a resume that merely restored the previous ones would be
    // noticed.
    Time::setScale(0.7f);
    Time::setPhysicsStep(0.014f);

    // pause is a toggle: this call pauses, and the same call further down resumes.
    pause.pause();
    EXPECT_TRUE(pause.isMenuPaused());
    EXPECT_TRUE(pause.isGamePaused()) << "the game manager knows";
    EXPECT_TRUE(findComponent<inputManager>()->gameCurrentlyPaused);
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.014f) << "a scale of 0 leaves the step alone";
    EXPECT_TRUE(menuPause::isCursorVisible());
    EXPECT_EQ(Input::cursorMode(), CursorMode::Free);
    EXPECT_TRUE(Audio::isPaused());
    EXPECT_TRUE(shown("AnnPauseScreen"));
    EXPECT_FALSE(findObject("AnnRig")->getComponent<playerCamera>()->cameraCanBeUsed);
    const Picture& fade = *findObject("AnnFade")->getComponent<Picture>();
    EXPECT_TRUE(fade.enabled());
    EXPECT_FLOAT_EQ(fade.alpha(), 0.5f);
    EXPECT_TRUE(findObject("Ann")->getComponent<playerController>()->canPlayerMove()) << "time stands anyway";
    // The order counts: the screen's own open list runs before the event for the pause.
    EXPECT_EQ(heard(), (List<std::string>{"Ann pause shown", "paused"}));
    // Frames go on during the pause, but each brings a delta of 0.
    runFrames(3);
    EXPECT_EQ(Time::delta(), 0);

    pause.pause();
    EXPECT_FALSE(pause.isMenuPaused());
    EXPECT_FALSE(pause.isGamePaused());
    EXPECT_EQ(Time::scale(), 1) << "not the 0.7 from before the pause";
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.02f);
    EXPECT_TRUE(pause.isRegularTimeScaleActive());
    EXPECT_FALSE(menuPause::isCursorVisible());
    EXPECT_EQ(Input::cursorMode(), CursorMode::Locked);
    EXPECT_FALSE(Audio::isPaused());
    EXPECT_FALSE(shown("AnnPauseScreen"));
    EXPECT_TRUE(findObject("AnnRig")->getComponent<playerCamera>()->cameraCanBeUsed);
    EXPECT_FALSE(fade.enabled());
    // Closing keeps the same order: first the screen's list, then the resume event.
    EXPECT_EQ(heard(), (List<std::string>{"Ann pause hidden", "resumed"}));
}

// Slow motion has to be switched off for the pause but remembered, since its scale of 0.1 would
// otherwise compete with the pause's 0.
TEST_F(MenuPauseTest, APauseDuringBulletTimeHoldsEverythingAndGivesTheSlowMotionBackAfterTheResume) {
    menuPause& pause =
        openScene("", player("Ann", "timeManager: /Clock") + "  Clock: {timeBullet: {timeBulletEnabled: true}}\n");
    timeBullet& slowMotion = *findComponent<timeBullet>();
    slowMotion.activateTime();
    runFrames();
    pause.pause();
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_FALSE(slowMotion.timeBulletActivated);
    // This flag carries the slow motion across the pause; the resume reads it to know whether to
    // bring it back.
    EXPECT_TRUE(slowMotion.previouslyActivated);
    const float pausedAt = Time::now();
    // A second of frames passes here while the game clock does not move.
    run(1s);
    EXPECT_EQ(Time::now(), pausedAt);

    pause.pause();
    // The regular scale comes back first and the slow motion follows within 0.2 seconds, so code
    // that runs right after a resume sees a scale of 1.
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_TRUE(runUntil([&] { return slowMotion.timeBulletActivated; }, 0.2s));
    EXPECT_FLOAT_EQ(Time::scale(), 0.1f);
    // The step follows the scale: 0.02 times 0.1.
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.002f);

    // Without bullet time a pause brings none.
    slowMotion.activateTime();
    pause.pause();
    pause.pause();
    // Waits as long as the limit above, so a late return of the slow motion would be caught.
    run(0.2s);
    EXPECT_FALSE(slowMotion.timeBulletActivated);
    EXPECT_EQ(Time::scale(), 1);
}

// With a scale above 0 the game still moves, so the controller has to be stopped explicitly. A
// full pause leaves it alone.
TEST_F(MenuPauseTest, ASlowPauseScalesTheStepAndHoldsTheController) {
    menuPause& pause = openScene("timeScaleOnGamePaused: 0.5");
    pause.pause();
    EXPECT_EQ(Time::scale(), 0.5f);
    // The regular step of 0.02 times the scale of 0.5.
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.01f);
    EXPECT_FALSE(pause.isRegularTimeScaleActive());
    EXPECT_FALSE(findObject("Ann")->getComponent<playerController>()->canPlayerMove());
    pause.pause();
    EXPECT_TRUE(findObject("Ann")->getComponent<playerController>()->canPlayerMove());
}

TEST_F(MenuPauseTest, NoPauseWhileDeadOrSwitchedOff) {
    menuPause& pause = openScene();
    // Death opens its screen and frees the cursor without counting as a pause, and the pause input
    // is refused until getUp.
    pause.death();
    EXPECT_TRUE(shown("AnnDeathScreen"));
    EXPECT_TRUE(menuPause::isCursorVisible());
    pause.inputPauseGame();
    EXPECT_FALSE(pause.isMenuPaused());
    pause.getUp();
    EXPECT_FALSE(shown("AnnDeathScreen"));
    EXPECT_FALSE(menuPause::isCursorVisible());

    // Two switches can each refuse the pause input. They are set one at a time, so neither hides a
    // failure of the other.
    pause.menuPauseEnabled = false;
    pause.inputPauseGame();
    EXPECT_FALSE(pause.isMenuPaused());
    // Set before the manager is enabled again, so that only this hold can be what refuses the next
    // input.
    pause.pauseGameInputPaused = true;
    pause.menuPauseEnabled = true;
    pause.inputPauseGame();
    EXPECT_FALSE(pause.isMenuPaused());
    pause.inputReturnPauseGameFromGamepad();
    EXPECT_FALSE(pause.isMenuPaused());
    pause.pauseGameInputPaused = false;
    pause.inputReturnPauseGameFromGamepad();
    EXPECT_FALSE(pause.isMenuPaused()) << "the gamepad's return never starts a pause";
}

TEST_F(MenuPauseTest, WithAGamepadThePlayersInputComesBackAMomentAfterTheResume) {
    // The pad is connected before the scene starts, so the manager already finds it on its first
    // frames.
    InputFeed::connectPad(1, "Pad");
    menuPause& pause = openScene();
    ASSERT_TRUE(pause.isUsingGamepad());
    const playerInputManager& input = *findObject("Ann")->getComponent<playerInputManager>();
    pause.pause();
    pause.pause();
    EXPECT_FALSE(input.inputEnabled) << "the button that resumed does not act in the game";
    // The two waits bracket the delay: input is still off after 0.25 seconds and back by 0.35.
    run(0.25s);
    EXPECT_FALSE(input.inputEnabled);
    run(0.1s);
    EXPECT_TRUE(input.inputEnabled);
}

// The player who starts a shared pause owns it. The other player's input is ignored until the
// owner resumes, and after that either may pause again.
TEST_F(MenuPauseTest, OnePlayerPausesBothAndOnlyThatPlayerResumes) {
    menuPause& ann = openScene("", player("Ann") + player("Bo"));
    menuPause& bo = menu("Bo");
    // Goes through the input method rather than pause, as a player's button would.
    ann.inputPauseGame();
    EXPECT_TRUE(ann.isMenuPaused());
    EXPECT_TRUE(bo.isMenuPaused());
    EXPECT_TRUE(shown("BoPauseScreen"));

    bo.inputPauseGame();
    EXPECT_TRUE(ann.isMenuPaused()) << "Bo did not pause, so Bo cannot resume";
    EXPECT_TRUE(bo.isMenuPaused());

    ann.inputPauseGame();
    EXPECT_FALSE(ann.isMenuPaused());
    EXPECT_FALSE(bo.isMenuPaused());
    EXPECT_FALSE(shown("BoPauseScreen"));
    bo.inputPauseGame();
    EXPECT_TRUE(ann.isMenuPaused()) << "now Bo may pause both";
}

TEST_F(MenuPauseTest, WithAnInventoryOpenThePauseInputCanOnlyCloseIt) {
    // With the first switch on, the pause input stops at closing an open menu. closeMenuEvent is
    // what it runs to close the one marked as open.
    menuPause& pause = openScene(R"(closeOnlySubMenuIfOpenOnEscape: true
          ingameMenuInfoList: [{Name: Inventory, closeMenuEvent: {Log.note: inventory closed}}])");
    // The player menu state and the in-game menu's own open state are set separately, and this
    // case needs both.
    pause.openOrClosePlayerMenu(true, nullptr, false);
    pause.setIngameMenuOpenedState("Inventory", true, true);
    heard();
    pause.inputPauseGame();
    EXPECT_FALSE(pause.isMenuPaused());
    EXPECT_EQ(heard(), (List<std::string>{"inventory closed"}));

    // The close event only writes a note here, so the inventory still counts as open. With the
    // switch off the same input closes it again and then goes on to pause.
    pause.closeOnlySubMenuIfOpenOnEscape = false;
    pause.inputPauseGame();
    EXPECT_TRUE(pause.isMenuPaused());
    EXPECT_EQ(heard(), (List<std::string>{"inventory closed", "Ann pause shown"}));
}

TEST_F(MenuPauseTest, AnImposedPauseNeedsAnActiveTop) {
    menuPause& pause = openScene();
    // Switching off the top object also makes the manager below it inactive, and a pause imposed
    // from outside is then refused.
    findObject("AnnTop")->setActive(false);
    pause.setMenuPausedState(true);
    EXPECT_FALSE(pause.isMenuPaused());
    // The lookup has to include inactive objects, since the top was just switched off.
    findObject("AnnTop", Inactive::Include)->setActive(true);
    pause.setMenuPausedState(true);
    EXPECT_TRUE(pause.isMenuPaused());
    // Marks the pause as imposed from outside rather than asked for by this player.
    EXPECT_TRUE(pause.pauseCalledFromGameManager);
}

TEST_F(MenuPauseTest, OnATouchDeviceTheInputManagerStartsThePauseManagerAgainWithTouchControls) {
    // Set before the scene is spawned, because the controls are chosen while it starts.
    options().touch = true;
    menuPause& pause = openScene("", player("Ann", "touchPanel: AnnTouch") + "  AnnTouch: {}\n");
    EXPECT_TRUE(pause.useTouchControls);
    EXPECT_TRUE(shown("AnnTouch"));
    EXPECT_TRUE(findComponent<gameManager>()->isUsingTouchControls());
    options().touch = false;
}

// The pause screens

TEST_F(MenuPauseTest, FromAnOptionScreenThePauseInputReturnsToThePauseMenu) {
    // The input steps back one level at a time: from the options to the pause menu, and only from
    // there back to the game.
    menuPause& pause = openScene();
    pause.inputPauseGame();
    // Discards the note of the pause menu's first opening, so its return can be told apart.
    heard();
    pause.openPauseMenuByName("Options");
    EXPECT_TRUE(shown("AnnOptionsScreen"));
    EXPECT_FALSE(shown("AnnPauseScreen"));
    EXPECT_EQ(heard(), (List<std::string>{"Ann options shown"})) << "the pause menu closed without its close list";

    pause.inputPauseGame();
    EXPECT_TRUE(pause.isMenuPaused());
    EXPECT_TRUE(shown("AnnPauseScreen"));
    EXPECT_FALSE(shown("AnnOptionsScreen"));
    EXPECT_FALSE(pause.subMenuActive);
    EXPECT_EQ(heard(), (List<std::string>{"Ann pause shown"}));

    // With no option screen left above the pause menu, the same input resumes.
    pause.inputPauseGame();
    EXPECT_FALSE(pause.isMenuPaused());
}

TEST_F(MenuPauseTest, AScreenClosedByAnotherFiresItsCloseListOnlyWhenAsked) {
    menuPause& pause = openScene();
    // Entry 0 is the pause menu. By default, being replaced by another screen does not run its
    // close list; this switch makes it do so.
    pause.submeneInfoList[0].useEventOnClose = true;
    pause.openPauseMenuByName("Pause Menu");
    heard();
    pause.openPauseMenuByName("Options");
    EXPECT_EQ(heard(), (List<std::string>{"Ann pause hidden", "Ann options shown"}));

    // While this hold is on, a close by name is refused and the screen stays. The same call
    // succeeds after the release below.
    pause.setOpenOrClosePauseMenuExternallyPausedState(true);
    pause.closePauseMenuByName("Options");
    EXPECT_TRUE(shown("AnnOptionsScreen"));
    pause.setOpenOrClosePauseMenuExternallyPausedState(false);
    pause.openPauseMenuByName("No Such Menu");
    EXPECT_TRUE(shown("AnnOptionsScreen")) << "an unknown name changes nothing";
    pause.closePauseMenuByName("Options");
    EXPECT_FALSE(shown("AnnOptionsScreen"));
}

// The cursor

TEST_F(MenuPauseTest, AnInnerMenuThatClosesLeavesTheCursorToTheOuterOne) {
    // Requests to show the cursor are nested: two shows need two hides, so a menu that closes on
    // top of another does not lock the cursor under it.
    menuPause& pause = openScene();
    pause.showOrHideCursor(true);
    pause.showOrHideCursor(true);
    pause.showOrHideCursor(false);
    EXPECT_TRUE(menuPause::isCursorVisible());
    pause.showOrHideCursor(false);
    EXPECT_FALSE(menuPause::isCursorVisible());
    EXPECT_EQ(Input::cursorMode(), CursorMode::Locked);
}

TEST_F(MenuPauseTest, AClickHidesTheCursorOnlyWhileNoMenuIsOpen) {
    menuPause& pause = openScene();
    pause.showOrHideCursor(true);
    // This flag alone blocks the first click. The cursor was shown directly, without a menu being
    // opened.
    pause.usingDevice = true;
    InputFeed::press(Key::MouseLeft);
    runFrames();
    // The release gets a frame of its own, so the next press counts as a new one.
    InputFeed::release(Key::MouseLeft);
    runFrames();
    EXPECT_TRUE(menuPause::isCursorVisible()) << "a device is in use";

    pause.usingDevice = false;
    InputFeed::press(Key::MouseLeft);
    runFrames();
    EXPECT_FALSE(menuPause::isCursorVisible());
}

// Only the first panel has its enabling switch set, so F2 finds a panel but must leave it hidden.
TEST_F(MenuPauseTest, F1AndF2ShowAndHideTheHelpPanels) {
    openScene("", player("Ann",
                         "inputHelpMenuEnabled: true\n          inputHelpMenuGameObject: Keys\n"
                         "          mechanicsHelpMenuGameObject: Moves") +
                      "  Keys: {active: false}\n  Moves: {active: false}\n");
    // Press and release are seen in separate frames, so each round counts as one key press and
    // both keys are up for the second F1.
    for (const Key key : {Key::F1, Key::F2}) {
        InputFeed::press(key);
        runFrames();
        InputFeed::release(key);
        runFrames();
    }
    EXPECT_TRUE(shown("Keys"));
    EXPECT_FALSE(shown("Moves")) << "its switch is off";
    // The key toggles, so the second press hides the panel.
    InputFeed::press(Key::F1);
    runFrames();
    EXPECT_FALSE(shown("Keys"));
}

// Blur and fade

TEST_F(MenuPauseTest, TheBlurJumpsWhileTimeStandsAndGrowsAtItsSpeedOtherwise) {
    // The blur has two animated values that grow by 10 a second: the material's size up to 4.4,
    // done in 0.44 seconds, and the tint's alpha up to 120 of 255, which takes 12 seconds.
    menuPause& pause = openScene(
        "useBlurUIPanelOnPause: true\n          useBlurUIPanelOnPlayerMenu: true\n          blurUIPanel: AnnBlur\n"
        "          blurUIPanelImage: AnnBlur\n          blurUIPanelParent: AnnScreen");
    // The test supplies the material so that it can read the size the manager writes.
    pause.blurUIPanelMaterial = makeShared<Material>();
    const Material& blur = *pause.blurUIPanelMaterial;
    const Picture& tint = *findObject("AnnBlur", Inactive::Include)->getComponent<Picture>();

    // At a time scale of 0 each frame's delta is 0 and a gradual change would never advance, so
    // both values have to be set at once.
    pause.pause();
    EXPECT_TRUE(shown("AnnBlur"));
    EXPECT_EQ(findObject("AnnBlur")->transform().parent(), Ref(findObject("AnnPauseScreen")->transform()));
    // The panel moves under the open screen as its first child, which is drawn before its
    // siblings.
    EXPECT_EQ(findObject("AnnBlur")->transform().siblingIndex(), 0) << "behind the menu's content";
    EXPECT_FLOAT_EQ(blur.getNumber("_Size"), 4.4f) << "at once while time stands";
    EXPECT_FLOAT_EQ(tint.alpha(), 120.0f / 255);

    // On resume the panel returns to its own parent and fades there, so it no longer depends on
    // the screen that closes.
    pause.pause();
    EXPECT_EQ(findObject("AnnBlur", Inactive::Include)->transform().parent(),
              Ref(findObject("AnnScreen")->transform()));
    run(1s);
    EXPECT_TRUE(shown("AnnBlur")) << "the alpha takes 12 seconds to go";
    // Together with the second above this makes 12.1 seconds, just past the end of the fade.
    run(11.1s);
    EXPECT_FALSE(shown("AnnBlur")) << "hidden once both values are back at 0";
    EXPECT_EQ(blur.getNumber("_Size"), 0);

    pause.openOrClosePlayerMenu(true, findObject("AnnOptionsScreen", Inactive::Include)->transform(), true);
    // Six updates at 60 frames a second are 0.1 seconds, so the size is 1 and the alpha 1 of 255.
    runFrames(5);
    EXPECT_NEAR(blur.getNumber("_Size"), 1.0f, 0.01f) << "10 a second over six frames";
    EXPECT_NEAR(tint.alpha(), 1.0f / 255, 1e-4f);
    // The size has stopped at its limit of 4.4 by now, while the alpha has reached only about 11
    // of 255.
    run(1s);
    EXPECT_FLOAT_EQ(blur.getNumber("_Size"), 4.4f);
    EXPECT_LT(tint.alpha(), 120.0f / 255) << "the alpha takes 12 seconds";
}

// The fade lasts two seconds: half transparent after one, and the image is switched off once it is
// clear. Fading out runs the other way over the same time.
TEST_F(MenuPauseTest, TheFadeFromBlackTakesItsSeconds) {
    menuPause& pause = openScene();
    const Picture& fade = *findObject("AnnFade")->getComponent<Picture>();
    pause.activateFadePanelBackgroundIn();
    EXPECT_FLOAT_EQ(fade.alpha(), 1);
    run(1s);
    EXPECT_NEAR(fade.alpha(), 0.5f, 0.02f);
    run(1.1s);
    EXPECT_FALSE(fade.enabled());
    pause.activateFadePanelBackgroundOut();
    run(2.1s);
    EXPECT_GE(fade.alpha(), 1);
}

// In-game menus and menu mode

TEST_F(MenuPauseTest, AMenuWithItsOwnTimeScaleStopsTimeWhileOpenAndGivesTheRegularScaleBack) {
    // Two lists are linked by name: opening the in-game menu Crafting also selects the player menu
    // Crafting, which is entry 1 of its own list.
    menuPause& pause = openScene(R"(playerMenuInfoList: [{Name: Map}, {Name: Crafting}]
          ingameMenuInfoList:
            - {Name: Crafting, setCustomTimeScale: true, customTimeScale: 0, useEventOnOpenClose: true,
               eventOnOpen: {Log.note: crafting opened}, eventOnClose: {Log.note: crafting closed}})");
    // An unusual scale and its matching step, so that closing can be seen to give the regular
    // values rather than these.
    Time::setScale(0.5f);
    Time::setPhysicsStep(0.01f);
    pause.setIngameMenuOpenedState("Crafting", true, false);
    EXPECT_TRUE(pause.ingameMenuInfoList[0].menuOpened);
    EXPECT_EQ(Time::scale(), 0);
    // A scale of 0 does not touch the step, since a step multiplied by 0 would be useless.
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.01f);
    EXPECT_EQ(pause.currentPlayerMenuInfoIndex, 1) << "the player menu of that name";
    EXPECT_TRUE(heard().empty()) << "events only when asked for";

    // The last argument asks for the events, so only the close is noted and the earlier open stays
    // silent.
    pause.setIngameMenuOpenedState("Crafting", false, true);
    EXPECT_FALSE(pause.ingameMenuInfoList[0].menuOpened);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.02f);
    EXPECT_EQ(heard(), (List<std::string>{"crafting closed"}));
}

TEST_F(MenuPauseTest, MenuModeStopsThePlayerAndTheCameraAndHidesTheMarkersAndTouchZones) {
    // The markers and the touch zone are extra top objects, named in the manager's fields so that
    // it can find them.
    menuPause& pause =
        openScene("", player("Ann", "dynamicUIElementsParent: AnnMarkers\n          touchZoneList: [AnnZone]") +
                          "  AnnMarkers: {}\n  AnnZone: {}\n");
    playerController& controller = *findObject("Ann")->getComponent<playerController>();
    pause.enableOrDisablePlayerMenu(true, true, false);
    EXPECT_TRUE(menuPause::isCursorVisible());
    EXPECT_FALSE(findObject("AnnRig")->getComponent<playerCamera>()->cameraCanBeUsed);
    EXPECT_FALSE(controller.canPlayerMove());
    EXPECT_TRUE(pause.usingSubMenu);
    EXPECT_TRUE(controller.usingSubMenu);
    // The mode is recorded in three places, the manager, the controller and the input manager, and
    // they have to agree.
    EXPECT_TRUE(findObject("Ann")->getComponent<playerInputManager>()->isUsingPlayerMenu());
    EXPECT_FALSE(shown("AnnMarkers"));
    EXPECT_FALSE(shown("AnnZone"));

    pause.enableOrDisablePlayerMenu(false, true, false);
    EXPECT_FALSE(menuPause::isCursorVisible());
    EXPECT_TRUE(findObject("AnnRig")->getComponent<playerCamera>()->cameraCanBeUsed);
    EXPECT_TRUE(controller.canPlayerMove());
    EXPECT_FALSE(pause.usingSubMenu);
    EXPECT_TRUE(shown("AnnMarkers"));
    EXPECT_TRUE(shown("AnnZone"));

    // These two switches exempt the markers and the zones. Menu mode is then entered again, and
    // both stay visible.
    pause.setIgnoreChangeHUDElementsState(true);
    pause.setIgnoreDisableTouchZoneListState(true);
    pause.enableOrDisablePlayerMenu(true, true, false);
    EXPECT_TRUE(shown("AnnMarkers"));
    EXPECT_TRUE(shown("AnnZone"));
}

// Stopping the controller is put off while an action runs, so a menu opened meanwhile does not
// break the action off. The end of the action then catches up on the stop.
TEST_F(MenuPauseTest, AMenuOpenedDuringAnActionStopsTheControllerOnlyWhenTheActionEnds) {
    menuPause& pause = openScene();
    playerController& controller = *findObject("Ann")->getComponent<playerController>();
    controller.setActionActiveState(true);
    pause.enableOrDisablePlayerMenu(true, true, false);
    EXPECT_TRUE(controller.canPlayerMove()) << "the action keeps it";
    controller.setActionActiveState(false);
    EXPECT_FALSE(controller.canPlayerMove()) << "stopped as the action ended";

    // Undoes the stop, so that the second half again starts with a player who can move.
    controller.setCanMoveState(true);
    controller.setActionActiveState(true);
    // The third argument overrides the delay: the controller stops at once although an action is
    // active.
    pause.enableOrDisablePlayerMenu(true, true, true);
    EXPECT_FALSE(controller.canPlayerMove()) << "told to ignore the action";
}

TEST_F(MenuPauseTest, PanelsAreMadeFromTheirTemplatesAndJoinedToTheirPlayerMenus) {
    // MapPanel is an inactive template, and the manager makes a panel from it at the start. The
    // entry Empty has no template, so it gets no panel.
    menuPause& pause = openScene("", player("Ann", R"(playerMenuInfoList: [{Name: Map}]
          ingameMenuInfoList: [{Name: Map, menuPanelPrefab: MapPanel}, {Name: Empty}])") +
                                         R"(  MapPanel:
    active: false
    ingameMenuPanel: {menuPanelName: Map}
    children: {Window: {Widget: , WidgetGroup: }}
)");
    const Ref<ingameMenuPanel> panel = pause.getIngameMenuPanelByName("Map");
    ASSERT_TRUE(panel);
    EXPECT_NE(Ref<SceneObject>(panel->object()), findObject("MapPanel", Inactive::Include)) << "a copy";
    EXPECT_TRUE(panel->object().active());
    EXPECT_EQ(panel->pauseManager, Ref(pause));
    // The player menu and the panel are joined because both carry the name Map.
    EXPECT_EQ(pause.playerMenuInfoList[0].mainIngameMenuPanel, panel);
    // The entry names no group itself; it is taken from the window inside the copied panel.
    ASSERT_TRUE(pause.ingameMenuInfoList[0].menuCanvasGroup);
    // The copy itself is active while its window stays hidden until the menu is opened.
    EXPECT_FALSE(pause.ingameMenuInfoList[0].menuPanelGameObject->active());
    EXPECT_FALSE(pause.getIngameMenuPanelByName("Empty"));
    EXPECT_FALSE(pause.getIngameMenuPanelByName("Unknown"));

    // Asking again for a panel that exists makes no second one. The count is 1 because the
    // inactive template is not included.
    pause.checkcreateIngameMenuPanel("Map");
    EXPECT_EQ(findComponents<ingameMenuPanel>().count(), 1) << "made once";
    EXPECT_EQ(timesLogged("toggles through its event list and through its panel"), 0);
}

TEST_F(MenuPauseTest, AMenuBoundThroughBothItsEventAndItsPanelIsReported) {
    // The player menu has its own event and is also joined to a panel of the same name. Both act
    // as toggles, so one request would run two of them, and the manager logs this while the scene
    // starts.
    menuPause& pause =
        openScene("", player("Ann", R"(playerMenuInfoList: [{Name: Map, currentMenuEvent: {Log.note: map}}]
          ingameMenuInfoList: [{Name: Map, menuPanelPrefab: MapPanel}])") +
                          R"(  MapPanel: {active: false, ingameMenuPanel: {menuPanelName: Map}}
)");
    EXPECT_EQ(timesLogged("The player menu Map toggles through its event list and through its panel: bind only one"),
              1);
    EXPECT_TRUE(pause.playerMenuInfoList[0].mainIngameMenuPanelAssigned) << "the panel is joined all the same";
}

// Alpha moves at 4 a second on opening, the value in fadeOffPanelSpeed, and at 2 a second on
// closing, the value in fadeOnPanelSpeed.
TEST_F(MenuPauseTest, APanelFadesInAndOutThroughItsGroup) {
    menuPause& pause = openScene("", player("Ann", R"(useCanvasGroup: true
          fadeOnPanelSpeed: 2
          fadeOffPanelSpeed: 4
          ingameMenuInfoList: [{Name: Map, useMenuCanvasGroup: true, menuCanvasGroup: AnnWindow}])") +
                                         "  AnnWindow: {Widget: , WidgetGroup: }\n");
    const WidgetGroup& group = *findObject("AnnWindow")->getComponent<WidgetGroup>();
    pause.setIngameMenuOpenedState("Map", true, false);
    // The group begins at full alpha, so opening first resets it; otherwise there would be nothing
    // to fade in.
    EXPECT_LT(group.alpha, 0.1f) << "an opaque panel starts from nothing";
    run(0.3s);
    EXPECT_EQ(group.alpha, 1) << "4 a second";
    pause.setIngameMenuOpenedState("Map", false, false);
    run(0.25s);
    EXPECT_NEAR(group.alpha, 0.5f, 0.05f) << "2 a second";
    // Closing takes half a second in all, so after 0.55 seconds the window is hidden and not
    // merely transparent.
    run(0.3s);
    EXPECT_FALSE(shown("AnnWindow"));
}

TEST_F(MenuPauseTest, TheHudSwitchesReachTheirManagersAndLists) {
    menuPause& pause =
        openScene("", player("Ann", "mainPlayerHealthBarManager: AnnBars") +
                          "  AnnBars: {playerHealthBarManagementSystem: {healtSlidersParent: AnnSliders}}\n"
                          "  AnnSliders: {}\n");
    // The subscriber writes the value it receives to the recorder, so the test can read the switch
    // as a note.
    pause.eventToEnableOrDisableAllPlayerHUD.subscribe(&pause,
                                                       [](bool shown) { findComponent<Recorder>()->noteBool(shown); });
    pause.enableOrDisableDynamicElementsOnScreen(false);
    EXPECT_FALSE(shown("AnnSliders"));
    // The argument says whether to pause the display, so false brings the sliders back.
    pause.pauseOrResumeShowHealthSliders(false);
    EXPECT_TRUE(shown("AnnSliders"));
    pause.enableOrDisablePlayerHUD(false);
    EXPECT_EQ(heard(), (List<std::string>{"False"}));
}

TEST_F(MenuPauseTest, ACanvasIsListedOnce) {
    menuPause& pause = openScene();
    const Ref<Canvas> canvas = findObject("AnnScreen")->getComponent<Canvas>();
    // The list takes a canvas once, and neither a repeat nor a null adds an entry.
    pause.addNewCanvasToList(canvas);
    pause.addNewCanvasToList(canvas);
    pause.addNewCanvasToList(nullptr);
    ASSERT_EQ(pause.getCanvasInfoList().count(), 1);
    EXPECT_EQ(pause.getCanvasInfoList()[0].Name, "AnnScreen");
    // The lookup gives the address of the entry in the list itself, so a caller can change it in
    // place.
    EXPECT_EQ(pause.getCanvasInfoListByCanvasObject(canvas), &pause.canvasInfoList[0]);
    EXPECT_FALSE(pause.getCanvasInfoListByCanvasObject(nullptr));
}

// Panels and the level's menu openers

/// A map panel made from its template, with a sub-panel that can be dragged and a carrier that follows the pointer.
std::string mapPanel(const std::string& panelFields = "") {
    // The first text is an argument and keeps single braces, while the second is a format string
    // and needs them doubled. The extra fields follow a comma inside an inline mapping; with none
    // given, YAML accepts the comma left at its end.
    return player("Ann", R"(playerMenuInfoList: [{Name: Map}]
          closeOnlySubMenuIfOpenOnEscape: true
          ingameMenuInfoList:
            - {Name: Map, menuPanelPrefab: MapPanel, useEventOnOpenClose: true, eventOnOpen: {Log.note: map opened},
               eventOnClose: {Log.note: map closed}})") +
           fmt::format(R"(  MapPanel:
    active: false
    ingameMenuPanel: {{menuPanelName: Map, menuPanelObject: Window, mainPanelToMoveTransform: Carrier, {}}}
    children:
      Window: {{active: false, Widget: , children: {{Legend: {{Widget: }}}}}}
      Carrier: {{Widget: }}
)",
                       panelFields);
}

TEST_F(MenuPauseTest, APanelToggledFromTouchPutsThePlayerInMenuModeAndThePauseInputClosesIt) {
    menuPause& pause = openScene("", mapPanel());
    ingameMenuPanel& panel = *pause.getIngameMenuPanelByName("Map");
    heard();
    // The panel changes its own state and reports to the manager, which enters menu mode and marks
    // its entry as open.
    panel.openOrCloseMenuFromTouch();
    EXPECT_TRUE(panel.menuPanelOpened);
    EXPECT_TRUE(panel.menuPanelObject->active());
    EXPECT_TRUE(pause.playerMenuActive);
    EXPECT_TRUE(pause.usingSubMenu);
    EXPECT_TRUE(pause.ingameMenuInfoList[0].menuOpened);
    EXPECT_EQ(heard(), (List<std::string>{"map opened"})) << "reported twice, with events only the second time";

    // Entry 0 is joined to this panel, so running the player menu's event toggles the open panel
    // shut.
    pause.activatePlayerMenuInfoEvent(0);
    EXPECT_FALSE(panel.menuPanelOpened) << "the player menu toggles its panel";
    EXPECT_EQ(heard(), (List<std::string>{"map closed"}));

    panel.openOrCloseMenuFromTouch();
    // Opened again for this step. closeOnlySubMenuIfOpenOnEscape is on, so the input ends once the
    // panel is closed.
    pause.inputPauseGame();
    EXPECT_FALSE(panel.menuPanelOpened);
    EXPECT_FALSE(pause.playerMenuActive);
    EXPECT_FALSE(pause.isMenuPaused()) << "the pause input only closed the menu";
}

// The drag has to follow the pointer without using game time, since a panel may be moved while the
// game is paused.
TEST_F(MenuPauseTest, ADraggedPanelKeepsInsideTheScreenAlsoWhileTimeStandsAndGoesBackWhenClosed) {
    menuPause& pause = openScene("", mapPanel("movePanelsEnabled: true"));
    ingameMenuPanel& panel = *pause.getIngameMenuPanelByName("Map");
    const Ref<SceneObject> legend = findObject("Legend", Inactive::Include);
    // Kept so that the end of the test can check that the piece returns to where it came from.
    const Ref<Transform> window = legend->transform().parent();
    panel.openOrCloseMenuFromTouch();
    Time::setScale(0);
    InputFeed::moveMouseTo({5, 3});
    // The dragged piece is handed to the carrier for as long as the drag lasts, and the carrier
    // follows the pointer.
    panel.enableMovePanel(legend->getComponent<Widget>());
    EXPECT_EQ(legend->transform().parent(), Ref(panel.mainPanelToMoveTransform->transform()));
    // The pointer lies beyond the screen of 1280 by 720, so the position is limited to 1280 minus
    // 20 and 720 minus 20.
    InputFeed::moveMouseTo({2000, 1000});
    runFrames(2);
    EXPECT_EQ(panel.newPosition, Vec3(1260, 700, 0)) << "20 pixels inside the far corner, at time scale 0";

    panel.useScreenLimitOffsets = true;
    // An offset adds to the margin of its side: 20 plus 100 gives 120 on the left, while the other
    // axis keeps its 20.
    panel.leftScreenLimitOffset = 100;
    InputFeed::moveMouseTo({5, 3});
    runFrames(2);
    EXPECT_EQ(panel.newPosition, Vec3(120, 20, 0));

    // Closing the panel in the middle of a drag must end the drag as well, or the piece would stay
    // under the carrier.
    panel.openOrCloseMenuFromTouch();
    EXPECT_FALSE(panel.movingPanelActive);
    EXPECT_EQ(legend->transform().parent(), window);
}

TEST_F(MenuPauseTest, SubPanelsSwitchFromTheirButtons) {
    menuPause& pause = openScene("", player("Ann") + R"(  Panel:
    ingameMenuPanel:
      enableDisablePanelsEnabled: true
      menuPanelInfoList:
        - {Name: Stats, mainPanel: Stats, disabledPanel: Greyed, mainPanelButton: StatsButton}
        - {Name: Gear, mainPanel: Gear, mainPanelButton: GearButton}
    children: {Stats: {}, Greyed: {active: false}, Gear: {}, StatsButton: {}, GearButton: {}}
)");
    (void)pause;
    // A panel works from its own list of rows; a button object is the key that finds the row to
    // switch.
    ingameMenuPanel& panel = *findComponent<ingameMenuPanel>();
    // Toggling swaps the pair: the main panel goes and its disabled counterpart appears in its
    // place.
    panel.toggleMenuPanelActiveState(findObject("StatsButton"));
    EXPECT_FALSE(shown("Stats"));
    EXPECT_TRUE(shown("Greyed"));
    // Gear has no disabled counterpart, so closing just hides it.
    panel.openOrCloseAllMenuPanels(false);
    EXPECT_FALSE(shown("Gear"));
    panel.setMenuPanelActive(findObject("StatsButton"));
    EXPECT_TRUE(shown("Stats"));
    EXPECT_FALSE(shown("Greyed"));
    // No row matches a null button, and with the switch off even a valid button is ignored, so the
    // panel stays visible through both calls.
    panel.toggleMenuPanelActiveState(nullptr);
    panel.enableDisablePanelsEnabled = false;
    panel.setMenuPanelDeactive(findObject("StatsButton"));
    EXPECT_TRUE(shown("Stats"));
}

// An opener can let the pause input close its menu instead of blocking that input. The hold starts
// with the request, before the menu appears, and ends when the menu closes.
TEST_F(MenuPauseTest, ALevelMenuThatHoldsThePauseInputClosesOnItInsteadOfPausing) {
    menuPause& pause =
        openScene("", player("Ann", R"(playerMenuInfoList: [{Name: Shop, currentMenuEvent: {Log.note: shop}}])") +
                          R"(  Shopkeeper:
    openMenuSystem: {openMenuEnabled: true, menuToOpenName: Shop, pauseEscapeMenuKey: false, openMenuDelay: 0.5}
)");
    openMenuSystem& opener = *findComponent<openMenuSystem>();
    opener.openMenu();
    EXPECT_EQ(timesLogged("WARNING: no player assigned in open menu system"), 1);

    // The manager is looked up through playerComponentsManager, which sits on the character and
    // not on the object above it.
    opener.setCurrentPlayer(findObject("AnnTop"));
    EXPECT_FALSE(opener.mainMenuPause) << "the player's hub is on the character";
    opener.setCurrentPlayer(findObject("Ann"));
    heard();
    opener.openMenu();
    // The hold begins at once, so the player cannot cycle to another menu during the delay.
    EXPECT_TRUE(pause.changeBetweenIngameMenuPaused);
    EXPECT_TRUE(heard().empty()) << "half a second later";
    run(0.6s);
    EXPECT_EQ(heard(), (List<std::string>{"shop"}));
    EXPECT_TRUE(pause.isOpenOrClosePlayerOpenMenuByNamePaused());
    // The menu's event only writes a note here, so the test sets the state that a real menu would
    // have reported.
    pause.playerMenuActive = true;

    // The input goes to the opener, which closes its menu by running the same event a second time.
    pause.inputPauseGame();
    EXPECT_FALSE(pause.isMenuPaused());
    run(0.1s);
    EXPECT_EQ(heard(), (List<std::string>{"shop"})) << "closed by its own toggle";
    EXPECT_FALSE(pause.openMenuSystemAssigned);
    EXPECT_FALSE(pause.changeBetweenIngameMenuPaused);
    // Again set by hand in place of the menu. With no menu and no hold left, the input pauses as
    // usual.
    pause.playerMenuActive = false;
    pause.inputPauseGame();
    EXPECT_TRUE(pause.isMenuPaused());
}

TEST_F(MenuPauseTest, ALevelMenuClosedByItsOwnButtonGivesThePauseInputBackWhicheverWayItHeldIt) {
    for (const bool pauseEscapeMenuKey : {true, false}) {
        SCOPED_TRACE(pauseEscapeMenuKey ? "pause input ignored while open" : "pause input closes the menu");
        // Starts the engine afresh, so that the second round does not find the objects and holds
        // of the first.
        restart();
        // The format call prints the bool as true or false, which the scene text reads as such.
        menuPause& pause = openScene(
            "",
            player("Ann", R"(playerMenuInfoList: [{Name: Shop, currentMenuEvent: {Log.note: shop}}, {Name: Map}])") +
                fmt::format(R"(  Shopkeeper:
    openMenuSystem: {{openMenuEnabled: true, menuToOpenName: Shop, pauseEscapeMenuKey: {}, openMenuDelay: 0.5}}
)",
                            pauseEscapeMenuKey));
        openMenuSystem& opener = *findComponent<openMenuSystem>();
        opener.setCurrentPlayer(findObject("Ann"));
        opener.openMenu();
        run(0.6s);
        ASSERT_EQ(heard(), (List<std::string>{"shop"}));

        // Reports of closed menus are matched by name, so only the name this opener holds can
        // release it.
        pause.setIngameMenuOpenedState("Map", false, true);
        EXPECT_TRUE(opener.menuOpened) << "another menu's close leaves the shop held";
        EXPECT_TRUE(pause.changeBetweenIngameMenuPaused);

        // The menu was closed without the opener, so this report is what tells it to give back its
        // holds.
        pause.setIngameMenuOpenedState("Shop", false, true);
        EXPECT_FALSE(opener.menuOpened);
        EXPECT_FALSE(pause.pauseGameInputPaused);
        EXPECT_FALSE(pause.openMenuSystemAssigned);
        EXPECT_FALSE(pause.changeBetweenIngameMenuPaused);
        EXPECT_FALSE(pause.isOpenOrClosePlayerOpenMenuByNamePaused());
        // Waits longer than the opener's delay of half a second, so a toggle still waiting to run
        // would be heard.
        run(0.6s);
        EXPECT_TRUE(heard().empty()) << "nothing toggles the shop again";
        pause.inputPauseGame();
        EXPECT_TRUE(pause.isMenuPaused());
    }
}

TEST_F(MenuPauseTest, ALevelMenuShowsAPauseScreenWhileTheGameRunsOn) {
    // With openPauseMenu set, the name refers to the pause screens rather than the player menus,
    // so Options is shown without a pause.
    menuPause& pause = openScene("", player("Ann") + R"(  Board:
    openMenuSystem: {openMenuEnabled: true, menuToOpenName: Options, openPauseMenu: true, ignoreBlurMenu: true}
)");
    openMenuSystem& opener = *findComponent<openMenuSystem>();
    opener.setCurrentPlayer(findObject("Ann"));
    const Picture& fade = *findObject("AnnFade")->getComponent<Picture>();
    opener.openMenu();
    // From here the pause input is ignored, so the player cannot pause on top of a screen that is
    // about to open.
    EXPECT_TRUE(pause.pauseGameInputPaused) << "held from the start of the delay";
    EXPECT_TRUE(pause.ignoreBlurPanelActive);
    // The opener sets no delay, so two frames are enough.
    runFrames(2);
    EXPECT_TRUE(shown("AnnOptionsScreen"));
    EXPECT_TRUE(pause.subMenuActive);
    EXPECT_FALSE(pause.isMenuPaused());
    EXPECT_EQ(Time::scale(), 1) << "the game runs on";
    EXPECT_TRUE(pause.mouseButtonPressPaused);
    EXPECT_TRUE(menuPause::isCursorVisible());
    EXPECT_FALSE(findObject("AnnRig")->getComponent<playerCamera>()->cameraCanBeUsed);
    EXPECT_TRUE(fade.enabled());
    EXPECT_FLOAT_EQ(fade.alpha(), 0.5f);
    // The opener blocks closes by name from elsewhere while it holds the screen; its own toggle
    // below still gets through.
    pause.closePauseMenuByName("Options");
    EXPECT_TRUE(shown("AnnOptionsScreen")) << "others may not close it meanwhile";
    pause.inputPauseGame();
    EXPECT_FALSE(pause.isMenuPaused());

    // Closing has to undo everything the opening took: cursor, camera, fade image, blur exemption
    // and the holds on the inputs.
    opener.toggleOpenOrCloseMenu();
    runFrames(2);
    EXPECT_FALSE(shown("AnnOptionsScreen"));
    EXPECT_FALSE(pause.subMenuActive);
    EXPECT_FALSE(pause.mouseButtonPressPaused);
    EXPECT_FALSE(menuPause::isCursorVisible());
    EXPECT_TRUE(findObject("AnnRig")->getComponent<playerCamera>()->cameraCanBeUsed);
    EXPECT_FALSE(fade.enabled());
    EXPECT_FALSE(pause.pauseGameInputPaused);
    EXPECT_FALSE(pause.ignoreBlurPanelActive);
    EXPECT_FALSE(pause.openOrClosePauseMenuExternallyPaused);
    pause.inputPauseGame();
    EXPECT_TRUE(pause.isMenuPaused());
}

/// Counts the opens and closes that a level's menu opener hands to its custom action.
class countedAction : public customActionOpenMenuSystem {
public:
    // Keeps the order of the calls as well as their values, so a missing or repeated one shows.
    List<bool> calls;
    void openOrCloseMenu(bool state, Ref<SceneObject>) override { calls.add(state); }
};

TEST_F(MenuPauseTest, ALevelMenuClosedBeforeItsDelayEndsStaysShut) {
    menuPause& pause =
        openScene("", player("Ann", R"(playerMenuInfoList: [{Name: Shop, currentMenuEvent: {Log.note: shop}}])") +
                          R"(  Shopkeeper:
    openMenuSystem: {openMenuEnabled: true, menuToOpenName: Shop, openMenuDelay: 0.5, closeMenuDelay: 0.2}
)");
    openMenuSystem& opener = *findComponent<openMenuSystem>();
    opener.setCurrentPlayer(findObject("Ann"));
    heard();
    opener.openMenu();
    // Only 0.1 of the 0.5 seconds have passed, so the opening is still pending when the close
    // arrives.
    run(0.1s);
    opener.closeMenuIfOpened();
    // Outlasts both the rest of the opening delay and the closing delay of 0.2, so anything left
    // scheduled would have run.
    run(0.6s);
    EXPECT_TRUE(heard().empty()) << "the toggle would have opened the shop";
    EXPECT_FALSE(pause.pauseGameInputPaused);
    EXPECT_FALSE(pause.changeBetweenIngameMenuPaused);
    EXPECT_FALSE(pause.isOpenOrClosePlayerOpenMenuByNamePaused());
    opener.openMenu();
    run(0.6s);
    // The event is a toggle, so running it for a second open would shut the menu. The opener has
    // to ignore the request while the menu is open.
    opener.openMenu();
    run(0.6s);
    EXPECT_EQ(heard(), (List<std::string>{"shop"})) << "a second open leaves it open";
    opener.closeMenu();
    // Waits past the closing delay of 0.2 seconds, after which the event runs once more to close
    // the menu.
    run(0.3s);
    EXPECT_EQ(heard(), (List<std::string>{"shop"}));

    // The same sequence again with a custom action in place of the event list, since the action
    // must not be called for a menu that never opened either.
    countedAction& action = opener.object().addComponent<countedAction>();
    opener.useCustomActionOpenMenuSystem = true;
    opener.mainCustomActionOpenMenuSystem = Ref<customActionOpenMenuSystem>(&action);
    opener.openMenu();
    run(0.1s);
    opener.closeMenu();
    run(0.6s);
    EXPECT_TRUE(action.calls.empty()) << "the action toggles too";
    opener.openMenu();
    run(0.6s);
    opener.openMenu();
    run(0.6s);
    opener.closeMenu();
    run(0.3s);
    // One call for the open and one for the close; the cancelled round and the repeated open add
    // none.
    EXPECT_EQ(action.calls, (List<bool>{true, false}));
}

// Player menus

TEST_F(MenuPauseTest, CyclingSkipsMenusThatMayNotBeUsed) {
    menuPause& pause = openScene(R"(playerMenuInfoList:
            - {Name: Inventory, currentMenuEvent: {Log.note: Inventory}}
            - {Name: Map, menuCanBeUsed: false, currentMenuEvent: {Log.note: Map}}
            - {Name: Skills, currentMenuEvent: {Log.note: Skills}})");
    pause.openNextPlayerOpenMenu();
    EXPECT_TRUE(heard().empty()) << "no menu is open";

    // The events only write notes and do not report an open menu, so the tests of cycling set this
    // state themselves.
    pause.playerMenuActive = true;
    pause.openNextPlayerOpenMenu();
    // A step runs two events: that of the open menu, which closes it, and that of the next usable
    // one. Map is passed over, so entry 0 leads to entry 2.
    EXPECT_EQ(heard(), (List<std::string>{"Inventory", "Skills"}));
    EXPECT_EQ(pause.currentPlayerMenuInfoIndex, 2);
    // Stepping past the last entry wraps to the first, and stepping back from the first wraps to
    // the last.
    pause.openNextPlayerOpenMenu();
    EXPECT_EQ(heard(), (List<std::string>{"Skills", "Inventory"}));
    pause.openPreviousPlayerOpenMenu();
    EXPECT_EQ(heard(), (List<std::string>{"Inventory", "Skills"}));

    // An in-game menu that is open can refuse the step buttons. It is matched by name with the
    // player menu that is current.
    pause.ingameMenuInfoList.add({.Name = "Skills", .canUsePreviousNextMenuButtons = false, .menuOpened = true});
    pause.inputOpenNextPlayerOpenMenu();
    EXPECT_TRUE(heard().empty()) << "the open menu keeps the player";
    // After this call with false, the same input steps again.
    pause.enableCanUsePreviousNextMenuButtonsState(false, "Skills");
    pause.inputOpenNextPlayerOpenMenu();
    EXPECT_EQ(heard(), (List<std::string>{"Skills", "Inventory"}));

    pause.setDisabledMenuCanBeUsedState("Inventory");
    pause.setDisabledMenuCanBeUsedState("Skills");
    // Inventory is the current menu. No entry is usable, so the search for the next must end
    // without opening one.
    pause.openNextPlayerOpenMenu();
    EXPECT_EQ(heard(), (List<std::string>{"Inventory"})) << "with nothing usable the open menu only closes";
}

// The answer has to match what a step would really do, or a button would be offered that does
// nothing.
TEST_F(MenuPauseTest, StepButtonsAreOfferedOnlyWhereCyclingWouldOpenAnotherMenu) {
    menuPause& pause = openScene(R"(playerMenuInfoList:
            - {Name: Journal, currentMenuEvent: {Log.note: Journal}}
            - {Name: Map, currentMenuEvent: {Log.note: Map}})");
    EXPECT_FALSE(pause.canStepToAnotherPlayerMenu()) << "no menu is open";

    pause.playerMenuActive = true;
    EXPECT_TRUE(pause.canStepToAnotherPlayerMenu());
    // The same hold that an opener takes; both the question and the step itself respect it.
    pause.setChangeBetweenIngameMenuPausedState(true);
    EXPECT_FALSE(pause.canStepToAnotherPlayerMenu()) << "a level's opener holds the menu";
    pause.openNextPlayerOpenMenu();
    EXPECT_TRUE(heard().empty());
    pause.setChangeBetweenIngameMenuPausedState(false);

    pause.setDisabledMenuCanBeUsedState("Map");
    EXPECT_FALSE(pause.canStepToAnotherPlayerMenu()) << "the open menu is the only one that may be used";
    // Makes Map usable again, so that only the flag on Journal can explain the refusal below.
    pause.setEnabledMenuCanBeUsedState("Map");

    pause.ingameMenuInfoList.add({.Name = "Journal", .canUsePreviousNextMenuButtons = false, .menuOpened = true});
    EXPECT_FALSE(pause.canStepToAnotherPlayerMenu()) << "the open menu keeps the player";
}

TEST_F(MenuPauseTest, TheMenuInputAndNamesOpenAndCloseMenus) {
    menuPause& pause = openScene(R"(playerMenuInfoList:
            - {Name: Inventory, menuCanBeUsed: false, currentMenuEvent: {Log.note: Inventory}}
            - {Name: Map, currentMenuEvent: {Log.note: Map}}
            - {Name: Skills, currentMenuEvent: {Log.note: Skills}})");
    pause.inputOpenOrClosePlayerMenu();
    // Entry 0 may not be used, so the search moves on to entry 1.
    EXPECT_EQ(heard(), (List<std::string>{"Map"})) << "the first usable menu";
    // With a default name set, that menu is opened instead of the first usable one.
    pause.useDefaultPlayerMenuNameToOpen = true;
    pause.defaultPlayerMenuNameToOpen = "Skills";
    pause.openOrClosePlayerMenu();
    EXPECT_EQ(heard(), (List<std::string>{"Skills"}));

    pause.playerMenuActive = true;
    pause.openPlayerOpenMenuByName("Skills");
    EXPECT_EQ(heard(), (List<std::string>{"Skills"})) << "the open menu of that name closes";
    // Another name closes the current menu first and then opens the wanted one, so two events run.
    pause.openPlayerOpenMenuByName("Map");
    EXPECT_EQ(heard(), (List<std::string>{"Skills", "Map"}));
    pause.closePlayerMenuByName("Map");
    EXPECT_EQ(heard(), (List<std::string>{"Map"}));

    // This hold covers both opening and closing by name.
    pause.setOpenOrClosePlayerOpenMenuByNamePausedState(true);
    pause.openPlayerOpenMenuByName("Skills");
    pause.closePlayerMenuByName("Map");
    EXPECT_TRUE(heard().empty()) << "the names are refused while paused";

    // While a level's opener holds a menu open, the menu input closes it, and opens none while none is open.
    pause.setChangeBetweenIngameMenuPausedState(true);
    // Selects Map as the current menu, which is the one the input should close.
    pause.currentPlayerMenuInfoIndex = 1;
    pause.inputOpenOrClosePlayerMenu();
    EXPECT_EQ(heard(), (List<std::string>{"Map"})) << "the menu held open closes";
    pause.playerMenuActive = false;
    pause.inputOpenOrClosePlayerMenu();
    EXPECT_TRUE(heard().empty()) << "no menu opens while an opener holds the menus";
}

// The state claims an open menu while the list is empty, and the index stays at 0. Each of these
// calls has to check the list before it reads an entry, since even entry 0 does not exist.
TEST_F(MenuPauseTest, WithoutPlayerMenusTheMenuInputsDoNothing) {
    menuPause& pause = openScene();
    pause.playerMenuActive = true;
    pause.inputOpenOrClosePlayerMenu();
    pause.openNextPlayerOpenMenu();
    pause.openPreviousPlayerOpenMenu();
    pause.openPlayerOpenMenuByName("Map");
    pause.closePlayerMenuByName("Map");
    pause.activatePlayerMenuInfoEvent(0);
    EXPECT_EQ(pause.currentPlayerMenuInfoIndex, 0);
}

}  // namespace
}  // namespace Velmora
