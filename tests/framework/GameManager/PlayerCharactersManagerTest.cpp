/*
 * Checks the registry that finds the player characters of a scene, numbers them and switches
 * control between them, and that sets up cameras and canvases for shared play. Scenes are written
 * as text by character and opened by openScene, after which the tests compare the registry's
 * playerList with the objects it should point at. SwitchingTest uses bare characters and a
 * Recorder to observe the hand-over events and their order. Settings such as
 * currentNumberOfPlayers and cameraStateNameToUse are plain fields, which take effect when the
 * matching set method is called after them.
 */
#include "framework/GameManager/playerCharactersManager.h"

#include "engine/Audio/AudioListener.h"
#include "engine/Content/Content.h"
#include "engine/Rendering/Camera.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Widget.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Menu/menuPause.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

/// A character as a scene places it: a top object holding the pause manager, and below it the character, whose hub
/// points at its controller, camera rig, input and pause manager.
std::string character(const std::string& name, bool usedByAI = false, bool keyboardOnly = false) {
    // Doubled braces come out of the formatting as single ones, as the scene text needs them. The
    // two-space indent puts the character directly under "objects:" in openScene. The canvas
    // camera starts inactive, so finding it takes Inactive::Include until a split screen turns it
    // on.
    return fmt::format(R"(
  {0}Top:
    children:
      {0}Menu:
        menuPause: {{mainCanvas: {0}Canvas, mainCanvasCamera: {0}CanvasCamera, playerCameraManager: {0}Rig}}
        children: {{{0}Canvas: {{Canvas: }}, {0}CanvasCamera: {{active: false, Camera: }}}}
      {0}:
        playerController: {{usedByAI: {1}, playerCameraGameObject: {0}Rig}}
        playerInputManager: {{useOnlyKeyboard: {2}}}
        playerComponentsManager: {{mainPlayerController: ., mainPlayerCamera: {0}Rig, mainPlayerInputManager: .,
                                  mainPauseManager: {0}Menu}}
      {0}Rig:
        playerCamera: {{mainCamera: {0}Lens, cameraList: [{0}Lens]}}
        children: {{{0}Lens: {{Camera: , AudioListener: }}}}
)",
                       name, usedByAI ? "true" : "false", keyboardOnly ? "true" : "false");
}

class PlayerCharactersManagerTest : public EngineTest {
protected:
    // The characters must be indented by two spaces and end with a line break, since the Registry
    // line is appended directly. The result is whichever registry findComponent meets, so one from
    // an earlier call has to be gone before a scene is opened again.
    playerCharactersManager& openScene(const std::string& characters, const std::string& registry = "{}") {
        spawnFromText("objects:\n  Log: {Recorder: }\n" + characters +
                      "  Registry: {playerCharactersManager: " + registry + "}\n");
        return *findComponent<playerCharactersManager>();
    }

    // Reads the numbers from the controllers, in the order of the list, so it shows what has
    // reached the characters themselves.
    static List<int> ids(const playerCharactersManager& registry) {
        List<int> found;
        for (const auto& info : registry.playerList) found.add(info.playerControllerManager->playerID);
        return found;
    }
};

TEST_F(PlayerCharactersManagerTest, RegistersThePlayersOfTheSceneWithTheFirstAsMain) {
    // Guard stands between the two players, so the registry has to skip it without leaving a gap:
    // Bo gets index 1 and number 2.
    playerCharactersManager& registry = openScene(character("Ann") + character("Guard", true) + character("Bo"));
    ASSERT_EQ(registry.getPlayerListCount(), 2);
    EXPECT_EQ(registry.getMainPlayerGameObject(), findObject("Ann"));
    EXPECT_EQ(registry.playerList[1].playerControllerGameObject, findObject("Bo"));
    EXPECT_EQ(registry.getMainPlayerCamera(), findObject("AnnRig")->getComponent<playerCamera>());
    EXPECT_EQ(registry.getMainPlayerCameraTransform(), Ref(findObject("AnnLens")->transform()));
    EXPECT_EQ(registry.playerList[1].playerCameraGameObject, findObject("BoRig"));
    // A search names the top objects after their entries.
    EXPECT_EQ(registry.playerList[0].playerParentGameObject->name(), "Player 1");
    EXPECT_EQ(registry.playerList[1].playerParentGameObject->name(), "Player 2");
    EXPECT_EQ(ids(registry), (List<int>{1, 2}));
    EXPECT_EQ(registry.currentPlayeraInfoActive, 0);
    EXPECT_EQ(playerCharactersManager::playerListCount(), 2);

    EXPECT_TRUE(registry.isCharacterInList(findObject("Bo")));
    EXPECT_FALSE(registry.isCharacterInList(findObject("Guard")));
    EXPECT_FALSE(registry.anyCharacterDead());
    // One dead character among the living is enough for the answer to be true.
    registry.playerList[1].playerControllerManager->isDead = true;
    EXPECT_TRUE(registry.anyCharacterDead());
    EXPECT_EQ(registry.getPauseManagerFromPlayerByIndex(1), findObject("BoMenu")->getComponent<menuPause>());
    // With two entries, index 2 is the first one past the end and gives an empty reference.
    EXPECT_FALSE(registry.getPauseManagerFromPlayerByIndex(2));
}

// Without entries the active index is -1 and each getter called here gives an empty reference.
// Switching must return early too, as there is no next index to move or wrap to.
TEST_F(PlayerCharactersManagerTest, AnEmptyRegistryAnswersNothing) {
    playerCharactersManager& registry = openScene("");
    EXPECT_FALSE(registry.getMainPlayerController());
    EXPECT_FALSE(registry.getMainPlayerCameraComponent());
    EXPECT_FALSE(registry.getMainPlayerTransform());
    EXPECT_EQ(registry.currentPlayeraInfoActive, -1);
    registry.setNextCharacterToControl();
    registry.setAsCurrentCharacterToControlByName("Player 1");
    EXPECT_FALSE(registry.getCameraStateByName("1 Player"));
}

// A pad player gets the next number, while a keyboard player gets the number of pad players before
// it and does not raise the count. Pad, keyboard, pad gives 1, 1, 2; keyboard, pad gives 0, 1.
TEST_F(PlayerCharactersManagerTest, NumbersPadPlayersAndLeavesKeyboardPlayersOut) {
    const std::pair<List<bool>, List<int>> cases[] = {
        {{false, true, false}, {1, 1, 2}},
        {{true, false}, {0, 1}},
    };
    int configured = 0;
    for (const auto& [keyboardOnly, expected] : cases) {
        std::string characters;
        for (int index = 0; index < keyboardOnly.count(); ++index)
            characters += character(fmt::format("P{}", index), false, keyboardOnly[index]);
        playerCharactersManager& registry = openScene(characters);
        registry.setPlayerID(false);
        EXPECT_EQ(ids(registry), expected);
        // The input manager holds its own copy of the number, which must agree with the
        // controller's.
        for (const auto& info : registry.playerList)
            EXPECT_EQ(info.playerInput->getPlayerID(), info.playerControllerManager->playerID);
        // The count of messages runs on over both rounds, so the expected value rises with it: 1,
        // then 2.
        EXPECT_EQ(timesLogged("Player IDs configured"), ++configured);
        // The old registry has to go before the next round, or openScene could return it instead
        // of the new one.
        destroyNow(findObject("Registry"));
        for (int index = 0; index < keyboardOnly.count(); ++index) destroyNow(findObject(fmt::format("P{}Top", index)));
        runFrames(1);
        restart();
    }
}

/// Characters without input or camera, so that switching reaches only the registry's own work.
class SwitchingTest : public PlayerCharactersManagerTest {
protected:
    // Must be declared before log: members are initialised in order of declaration, and openScene
    // creates the Recorder that log refers to.
    playerCharactersManager& registry = openScene(R"(
  Ann: {playerController: , playerComponentsManager: {mainPlayerController: .}}
  Bo: {playerController: , playerComponentsManager: {mainPlayerController: .}}
  Cy: {playerController: , playerComponentsManager: {mainPlayerController: .}}
)");
    Recorder& log = *findComponent<Recorder>();

    // Both events of each entry write to one log, so the order across characters can be checked.
    // The name is copied into each callback, which then does not depend on the entry.
    SwitchingTest() {
        for (int index = 0; index < registry.playerList.count(); ++index) {
            auto& info = registry.playerList[index];
            info.eventToSetCharacterAsPlayer.subscribe(&log, [this, name = info.Name] { log.note(name + " plays"); });
            info.eventToSetCharacterAsAI.subscribe(&log, [this, name = info.Name] { log.note(name + " to AI"); });
        }
    }

    // Gives the state of each entry in list order, true for a character that the AI controls.
    List<bool> handedToAI() const {
        List<bool> states;
        for (const auto& info : registry.playerList) states.add(info.useByAI);
        return states;
    }
};

// Each switch goes through the whole list and tells each character its role once, in list order.
// Player 3 hears that it goes to the AI although it was not the one being controlled. The active
// index runs 0, 1, 2 and then back to 0.
TEST_F(SwitchingTest, HandsEveryOtherCharacterToTheAIAndWrapsAround) {
    registry.setNextCharacterToControl();
    EXPECT_EQ(registry.currentPlayeraInfoActive, 1);
    EXPECT_EQ(registry.previousCharacterInfoActive, 0);
    EXPECT_EQ(handedToAI(), (List<bool>{true, false, true}));
    EXPECT_EQ(log.heard, (List<std::string>{"Player 1 to AI", "Player 2 plays", "Player 3 to AI"}));

    registry.setNextCharacterToControl();
    registry.setNextCharacterToControl();
    EXPECT_EQ(registry.currentCharacterToControlIndex, 0);
    EXPECT_EQ(handedToAI(), (List<bool>{false, true, true}));

    registry.setAsCurrentCharacterToControlByPlayerTransform(findObject("Cy")->transform());
    EXPECT_EQ(registry.currentPlayeraInfoActive, 2);
    // A null transform matches no entry and leaves Cy in control.
    registry.setAsCurrentCharacterToControlByPlayerTransform(nullptr);
    EXPECT_EQ(registry.currentPlayeraInfoActive, 2);
}

// The name has to be found before anyone is handed over. Otherwise all three characters would go
// to the AI and nobody would be left for the player.
TEST_F(SwitchingTest, AnUnknownNameChangesNothing) {
    registry.setAsCurrentCharacterToControlByName("Player 9");
    EXPECT_EQ(handedToAI(), (List<bool>{false, false, false}));
    EXPECT_TRUE(log.heard.empty());
    EXPECT_EQ(registry.currentPlayeraInfoActive, 0);
}

TEST_F(SwitchingTest, IgnoresASecondSwitchByInputWithinTheDelay) {
    run(1.1s);
    registry.inputSetNextCharacterToControl();
    EXPECT_EQ(registry.currentPlayeraInfoActive, 1);
    // Half a second after the switch, input is still refused. At 1.1 seconds it is accepted again,
    // so the delay lies between the two.
    run(0.5s);
    registry.inputSetNextCharacterToControl();
    EXPECT_EQ(registry.currentPlayeraInfoActive, 1);
    run(0.6s);
    // The delay has passed by now, so it is the device in use that blocks the switch. The refused
    // attempt does not start a new delay: the next one, in the same moment, succeeds.
    registry.playerList[1].playerControllerManager->usingDevice = true;
    registry.inputSetNextCharacterToControl();
    EXPECT_EQ(registry.currentPlayeraInfoActive, 1);
    registry.playerList[1].playerControllerManager->usingDevice = false;
    registry.inputSetNextCharacterToControl();
    EXPECT_EQ(registry.currentPlayeraInfoActive, 2);
}

TEST_F(SwitchingTest, ChoosesTheCharacterOfTheStartAfterAMoment) {
    restart();
    // The choice of the start is a setting that must be there when the registry starts, so this
    // test opens a registry of its own and leaves the fixture's aside.
    playerCharactersManager& chooser = openScene(R"(
  Ann: {playerController: }
  Bo: {playerController: }
)",
                                                 "{setCurrentCharacterToControlAndAIAtStart: true, "
                                                 "currentCharacterToControlName: Player 2}");
    // After two frames the first character is still in control. The chosen one takes over within
    // the next 0.15 seconds, so code that runs at the start still sees the first.
    runFrames(2);
    EXPECT_EQ(chooser.currentPlayeraInfoActive, 0);
    run(0.15s);
    EXPECT_EQ(chooser.currentPlayeraInfoActive, 1);
    EXPECT_TRUE(chooser.characterToControlAtStartConfigured);
}

TEST_F(PlayerCharactersManagerTest, LaysOutCamerasAndCanvasesForTheNumberOfPlayers) {
    const std::string layouts =
        "{cameraStatesList: [{Name: 1 Player, cameraInfoList: [{newX: 0, newY: 0, newW: 1, newH: 1}]},"
        " {Name: 2 Players, cameraInfoList: [{newX: 0, newY: 0, newW: 0.5, newH: 1}, {newX: 0.5, newY: 0, newW: "
        "0.5, newH: 1}]}]}";
    playerCharactersManager& registry = openScene(character("Ann") + character("Bo"), layouts);
    // Looks the camera up and copies its viewport at each call, so each check sees the current
    // values.
    const auto viewport = [](const char* lens) { return findObject(lens)->getComponent<Camera>()->viewport; };
    const auto canvas = [](const char* name) { return findObject(name)->getComponent<Canvas>(); };

    // One player's layout has one rectangle: the second entry lies past it and is left as it is.
    findObject("BoLens")->getComponent<Camera>()->viewport = {0.2f, 0.2f, 0.3f, 0.3f};
    registry.setCameraConfiguration(false);
    EXPECT_EQ(viewport("AnnLens").width, 1);
    EXPECT_EQ(viewport("BoLens").width, 0.3f);
    // With one player the canvas keeps 1280 by 720 and lies over the whole screen, so its own
    // camera stays off.
    EXPECT_EQ(canvas("AnnCanvas")->referenceSize, Vec2(1280, 720));
    EXPECT_EQ(canvas("AnnCanvas")->mode, CanvasMode::Overlay);
    EXPECT_FALSE(findObject("AnnCanvasCamera", Inactive::Include)->active());
    // Only the main player hears.
    EXPECT_TRUE(findObject("AnnLens")->getComponent<AudioListener>()->enabled());
    EXPECT_FALSE(findObject("BoLens")->getComponent<AudioListener>()->enabled());

    // The two settings are separate: the name picks the list of rectangles, and the number decides
    // how the canvases are drawn. Both have to change together for a layout that fits.
    registry.currentNumberOfPlayers = 2;
    registry.cameraStateNameToUse = "2 Players";
    registry.setCameraConfiguration(false);
    EXPECT_EQ(viewport("BoLens").x, 0.5f);
    EXPECT_EQ(viewport("BoLens").width, 0.5f);
    // In a split screen the reference size doubles each way, from 1280 by 720 to 2560 by 1440. The
    // canvas is drawn through its player's own canvas camera, which has to be active for that.
    EXPECT_EQ(canvas("BoCanvas")->referenceSize, Vec2(2560, 1440));
    EXPECT_EQ(canvas("BoCanvas")->mode, CanvasMode::Camera);
    EXPECT_EQ(canvas("BoCanvas")->camera, findObject("BoCanvasCamera")->getComponent<Camera>());
    EXPECT_TRUE(findObject("BoCanvasCamera")->active());

    // A name without a layout is reported and not replaced by another layout. This one call logs
    // the warning twice, with two players in the list.
    registry.cameraStateNameToUse = "4 Players";
    registry.setCameraConfiguration(false);
    EXPECT_EQ(timesLogged("WARNING: Camera state called 4 Players is not assigned"), 2);
}

TEST_F(PlayerCharactersManagerTest, TellsEachCameraTheSizeOfItsPlayersHudAndHidesMarkersForTheSharedSplit) {
    playerCharactersManager& registry = openScene(character("Ann") + character("Bo"));
    // The scene text gives the canvas no Widget, and the size handed to the camera is that of the
    // canvas's widget, so it is added before the update.
    findObject("BoCanvas")->addComponent<Widget>();
    registry.updateHUD(false);
    EXPECT_EQ(findObject("BoRig")->getComponent<playerCamera>()->getMainCanvasSizeDelta(), Vec2(1280, 720))
        << "the canvas fills the screen";

    const Ref<SceneObject> markers = SceneObject::create("Markers");
    // The markers belong to the first player's pause manager. Turning the shared split on hides
    // their parent object, and turning it off shows it again.
    registry.getPauseManagerFromPlayerByIndex(0)->dynamicUIElementsParent = markers;
    registry.enableOrDisableDynamicSplitCameraState(true, false);
    EXPECT_FALSE(markers->active());
    registry.enableOrDisableDynamicSplitCameraState(false, false);
    EXPECT_TRUE(markers->active());
}

TEST_F(PlayerCharactersManagerTest, FitsAPanelsCanvasToThePlayerNamedByEitherObject) {
    playerCharactersManager& registry = openScene(character("Ann") + character("Bo"), "{currentNumberOfPlayers: 2}");
    Canvas& panel = SceneObject::create("Panel").addComponent<Canvas>();
    SceneObject& stray = SceneObject::create("Stray");
    // Returns a copy of the records, so it has to be called again after each update to see what
    // was added.
    const auto records = [](const char* menu) { return findObject(menu)->getComponent<menuPause>()->canvasInfoList; };

    // With neither a player nor a pause manager named, no entry matches and neither record list
    // grows.
    registry.updateCanvasValuesByPlayer(nullptr, nullptr, panel.object());
    EXPECT_EQ(records("AnnMenu").count() + records("BoMenu").count(), 0);

    // A pause manager that no entry has does not hide the character that names one.
    registry.updateCanvasValuesByPlayer(findObject("Bo"), stray, panel.object());
    ASSERT_EQ(records("BoMenu").count(), 1);
    // The panel is recorded with the one player it was fitted to, and Ann's pause manager must not
    // list it as well.
    EXPECT_EQ(records("AnnMenu").count(), 0);
    // The registry was opened for two players, so the panel gets the split-screen values: Bo's
    // canvas camera, the doubled reference size and the camera mode.
    EXPECT_EQ(panel.camera, findObject("BoCanvasCamera", Inactive::Include)->getComponent<Camera>());
    EXPECT_EQ(panel.referenceSize, Vec2(2560, 1440));
    EXPECT_EQ(panel.mode, CanvasMode::Camera);
}

TEST_F(PlayerCharactersManagerTest, PlacesPlayersAtTheGivenPoints) {
    playerCharactersManager& registry = openScene(character("Ann") + character("Bo"));
    SceneObject& first = SceneObject::create("First");
    first.transform().setPosition({1, 0, 0});
    // One point is given for two players. Points go to players in list order, and Bo, who has
    // none, stays at the origin.
    registry.setNewPositionToPlayersOnScene({first.transform()});
    EXPECT_TRUE(isNear(findObject("Ann")->transform().position(), {1, 0, 0}));
    EXPECT_TRUE(isNear(findObject("Bo")->transform().position(), Vec3::zero));

    // The switch to the keyboard also renumbers the players. Ann no longer counts as a pad player
    // and gets 0, so Bo moves from 2 to 1.
    registry.toogleUseOnlyKeyboardGamepad("Player 1");
    EXPECT_TRUE(registry.playerList[0].playerInput->useOnlyKeyboard);
    EXPECT_EQ(ids(registry), (List<int>{0, 1}));
}

// The scene's own character counts as the first player, so three players need two copies. The
// copies become children of the registry and are kept in extraCharacterList, which is how they can
// be told from the original when they are removed.
TEST_F(PlayerCharactersManagerTest, CopiesTheMainCharacterForLocalPlayersAndRemovesTheCopiesAgain) {
    playerCharactersManager& registry =
        openScene(character("Ann"), "{mainCharacter: AnnTop, newPlayerPositionOffset: [2, 0, 0]}");
    registry.currentNumberOfPlayers = 3;
    registry.setNumberOfPlayers(false);
    ASSERT_EQ(registry.getPlayerListCount(), 3);
    ASSERT_EQ(registry.extraCharacterList.count(), 2);
    EXPECT_EQ(registry.extraCharacterList[0]->transform().parent(), Ref(registry.transform()));
    for (int index = 0; index < 3; ++index) {
        const auto& info = registry.playerList[index];
        EXPECT_EQ(info.playerParentGameObject->name(), fmt::format("Player {}", index + 1));
        // Each copy stands one more offset of (2, 0, 0) away, giving x = 0, 2 and 4. The camera
        // rig is shifted with its character, or it would start at the original.
        EXPECT_TRUE(isNear(info.playerControllerGameObject->transform().position(), {2.0f * index, 0, 0})) << index;
        EXPECT_TRUE(isNear(info.playerCameraGameObject->transform().position(), {2.0f * index, 0, 0})) << index;
    }
    EXPECT_EQ(timesLogged("Players configured: 3"), 1);

    // Going back to one player destroys the copies and drops their entries. The original has to
    // stay and remain the main player.
    registry.currentNumberOfPlayers = 1;
    registry.setNumberOfPlayers(false);
    EXPECT_EQ(registry.getPlayerListCount(), 1);
    EXPECT_TRUE(registry.extraCharacterList.empty());
    EXPECT_EQ(registry.getMainPlayerGameObject(), findObject("Ann"));
}

}  // namespace
}  // namespace Velmora
