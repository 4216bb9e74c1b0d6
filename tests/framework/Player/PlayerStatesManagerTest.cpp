/*
 * Tests the switching of a character's modes, control modes and player states, and what those
 * switches do to components, cameras, menus and input. spawnCharacter builds the character and
 * makes its mode events write to a shared recorder; a test adjusts fields, runs frames so that the
 * start-up choice is made, empties the log and then checks the notes of one action. The last test
 * leaves that helper aside and covers the hand-over of movement between external behaviours.
 */
#include "engine/Content/Content.h"
#include "framework/Health/health.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Menu/menuPause.h"
#include "framework/Player/AnimatorIK/upperBodyRotationSystem.h"
#include "framework/Player/ExtraMovements/externalControllerBehavior.h"
#include "framework/Player/ExtraMovements/externalControllerBehaviorManager.h"
#include "framework/Player/cameraControllerManager.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/playerStatesManager.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

// The order in a test matters: settings that decide the starting mode go in after spawnCharacter
// and before runFrames, and the start-up notes are dropped by calling heard() before the action
// under test.
class PlayerStatesManagerTest : public EngineTest {
protected:
    /// A character with three modes and three control modes, all noting their events.
    playerStatesManager& spawnCharacter(const std::string& extra = "") {
        // The extra text is appended directly after playerStatesManager. Lines indented by two
        // spaces therefore continue that component, while lines starting at the margin add further
        // components to the same object.
        const Ref<SceneObject> character = spawnFromText(R"(
playerController: {}
playerStatesManager:
  playersMode: [{nameMode: Weapons}, {nameMode: Powers}, {nameMode: Melee}]
  playerControlList: [{Name: Regular Mode}, {Name: Driving Mode}, {Name: Stealth}]
)" + extra);
        playerStatesManager& states = *character->getComponent<playerStatesManager>();
        // The text does not link the manager to its controller, so the link is made here; tests
        // also reach the controller through it.
        states.playerManager = character->getComponent<playerController>();
        // The loop takes references so that the subscriptions land on the manager's own entries.
        // The name is copied into the lambda, which therefore does not depend on the entry later.
        for (playerStatesManager::playerMode& mode : states.playersMode) {
            mode.activatePlayerModeEvent.subscribe(&log, [this, name = mode.nameMode] { log.note("on " + name); });
            mode.deactivatePlayerModeEvent.subscribe(&log, [this, name = mode.nameMode] { log.note("off " + name); });
        }
        for (playerStatesManager::playerControl& control : states.playerControlList) {
            control.activateControlModeEvent.subscribe(&log, [this, name = control.Name] { log.note("on " + name); });
            control.deactivateControlModeEvent.subscribe(&log,
                                                         [this, name = control.Name] { log.note("off " + name); });
        }
        return states;
    }

    // Hands over the notes and leaves the log empty, so a check covers just what happened since
    // the previous call. A call whose result is ignored serves to discard notes.
    List<std::string> heard() { return std::exchange(log.heard, {}); }

    // Spawned as an object of its own while the fixture is built, so it exists before
    // spawnCharacter subscribes to it and serves all the characters a test spawns.
    Recorder& log = *spawnFromText("Recorder: ")->getComponent<Recorder>();
};

TEST_F(PlayerStatesManagerTest, OfTwoModesMarkedCurrentTheLaterStartsAndTheDefaultNameWinsWhenAsked) {
    playerStatesManager& states = spawnCharacter();
    // Both marks are set before the first frame, where the manager picks its starting mode; index
    // 2 wins over index 0.
    states.playersMode[0].isCurrentState = states.playersMode[2].isCurrentState = true;
    runFrames();
    EXPECT_EQ(states.getCurrentPlayersModeName(), "Melee");

    playerStatesManager& byDefault = spawnCharacter();
    byDefault.useDefaultPlayersMode = true;
    // Melee is marked just as before, but with the default asked for the mark is overruled and
    // Weapons starts.
    byDefault.playersMode[2].isCurrentState = true;
    runFrames();
    EXPECT_EQ(byDefault.getCurrentPlayersModeName(), "Weapons");
    EXPECT_EQ(byDefault.currentControlStateName, "Regular Mode");
}

TEST_F(PlayerStatesManagerTest, TheNextModeSkipsDisabledOnesAndWrapsAndAnUnknownNameChangesNothing) {
    playerStatesManager& states = spawnCharacter();
    states.playersMode[1].modeEnabled = false;
    runFrames();
    heard();
    // From Weapons at index 0 the step passes the disabled Powers at 1 and lands on Melee at 2.
    // The next call runs off the end and returns to index 0.
    states.setModeIndex();
    EXPECT_EQ(states.getCurrentPlayersModeName(), "Melee");
    EXPECT_EQ(heard(), (List<std::string>{"off Weapons", "on Melee"}));
    states.setModeIndex();
    EXPECT_EQ(states.getCurrentPlayersModeName(), "Weapons");
    heard();
    // A disabled mode is refused when asked for by name, just as it is skipped when stepping.
    states.setPlayerModeByName("Powers");  // disabled
    states.setPlayerModeByName("Nothing");
    EXPECT_EQ(states.getCurrentPlayersModeName(), "Weapons");
    EXPECT_TRUE(heard().empty());
}

// An unknown control mode used to switch every control mode off.
TEST_F(PlayerStatesManagerTest, ControlModesSwitchWithEveryOtherOffAndAnUnknownOrTheCurrentNameDoesNothing) {
    playerStatesManager& states = spawnCharacter();
    runFrames();
    heard();
    states.setCurrentControlMode("Stealth");
    // Driving Mode notes an off although it was not active: all the other control modes are
    // switched off, in list order, before the new one goes on.
    EXPECT_EQ(heard(), (List<std::string>{"off Regular Mode", "off Driving Mode", "on Stealth"}));
    // The check above emptied the log, so any note from this repeat or from the unknown name would
    // show up below.
    states.setCurrentControlMode("Stealth");
    states.setCurrentControlMode("Flying");
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(states.currentControlStateName, "Stealth");
    EXPECT_TRUE(states.playerControlList[2].isCurrentState);
    // Toggling the control mode that is already active leads back to Regular Mode.
    states.toogleCurrentControlMode("Stealth");
    EXPECT_EQ(states.currentControlStateName, "Regular Mode");
}

TEST_F(PlayerStatesManagerTest, TheNeutralResetReturnsToRegularModeUnlessTheControlModeAvoidsIt) {
    for (const bool avoid : {false, true}) {
        SCOPED_TRACE(avoid);
        // Each pass spawns a character of its own, so the control mode left by the first pass does
        // not affect the second.
        playerStatesManager& states = spawnCharacter();
        states.playerControlList[2].avoidToSetRegularModeWhenActive = avoid;
        runFrames();
        states.setCurrentControlMode("Stealth");
        states.checkPlayerStates(true, true, true, true, false, true, true, true);  // no animator here
        EXPECT_EQ(states.currentControlStateName, avoid ? "Stealth" : "Regular Mode");
    }
}

TEST_F(PlayerStatesManagerTest, ModesDoNotChangeByInputWhileTheCharacterPlaysAnAction) {
    playerStatesManager& states = spawnCharacter();
    runFrames();
    // An action in progress makes the input do nothing. Once it ends, the same call moves on from
    // Weapons to Powers.
    states.playerManager->setActionActiveState(true);
    states.inputChangeMode();
    EXPECT_EQ(states.getCurrentPlayersModeName(), "Weapons");
    states.playerManager->setActionActiveState(false);
    states.inputChangeMode();
    EXPECT_EQ(states.getCurrentPlayersModeName(), "Powers");
}

TEST_F(PlayerStatesManagerTest, APlayerStateByNameFiresOnlyItsEventAndAnUnknownNameKeepsTheActiveOne) {
    // The two-space indent makes this list part of playerStatesManager, the last component in the
    // helper's text.
    playerStatesManager& states = spawnCharacter(R"(
  playerStateInfoList: [{Name: Calm}, {Name: Alert}]
)");
    states.playerStateInfoList[1].eventOnState.subscribe(&log, [this] { log.note("alert"); });
    runFrames();
    states.setPlayerStateByName("Alert");
    // The unknown name must neither clear Alert nor fire its event again, hence the count of one
    // below.
    states.setPlayerStateByName("Panic");
    EXPECT_TRUE(states.playerStateInfoList[1].stateActive);
    EXPECT_FALSE(states.playerStateInfoList[0].stateActive);
    EXPECT_EQ(log.count("alert"), 1);
}

// Everything goes off, the upper-body bending found on the character too, but health keeps its own say: one that
// takes damage even when dead stays on.
TEST_F(PlayerStatesManagerTest, SwitchingAllComponentsOffReachesTheUpperBodyAndLeavesAHealthThatTakesDamageWhenDead) {
    for (const bool evenDead : {false, true}) {
        SCOPED_TRACE(evenDead);
        // Only this extra part goes through fmt::format, so its braces are doubled while the
        // helper's own text keeps single ones.
        playerStatesManager& states = spawnCharacter(fmt::format(R"(
health: {{healthAmount: 100, receiveDamageEvenDead: {}}}
upperBodyRotationSystem: {{spineTransform: Spine}}
children: {{Spine: {{}}}}
playerComponentsManager: {{mainPlayerController: ., mainHealth: .}}
)",
                                                                 evenDead));
        runFrames();
        states.setAllControllerComponentsState(false);
        EXPECT_FALSE(states.playerManager->enabled());
        EXPECT_FALSE(states.getComponent<upperBodyRotationSystem>()->enabled());  // found on the character
        EXPECT_EQ(states.getComponent<health>()->enabled(), evenDead);
        states.setAllControllerComponentsState(true);
        // Switching on reaches health in both passes: in the first it comes back on, in the second
        // it had stayed on.
        EXPECT_TRUE(states.getComponent<health>()->enabled());
    }
}

// In a vehicle the control-mode menu holds the vehicle's camera still while it is open.
TEST_F(PlayerStatesManagerTest, TheControlModeMenuHoldsTheCameraOfTheVehicleDrivenWhileItIsOpen) {
    // Starts at the margin, so the camera manager becomes a further component of the character
    // itself.
    playerStatesManager& states = spawnCharacter("cameraControllerManager: {}\n");
    playerController& controller = *states.playerManager;
    controller.playerCameraManager = states.getComponent<cameraControllerManager>();
    // The vehicle is one object holding both components; the dot makes its HUD manager refer to
    // the camera controller beside it, the one whose pause is checked below.
    const Ref<SceneObject> vehicle =
        spawnFromText("{vehicleHUDManager: {vehicleCameraManager: .}, vehicleCameraController: {}}");
    const Ref<vehicleCameraController> vehicleCamera = vehicle->getComponent<vehicleCameraController>();
    runFrames();
    // The menu finds the camera to hold through the controller, so the driving flag and the
    // vehicle both have to be set before it is opened.
    controller.driving = true;
    controller.currentVehicle = vehicle;
    states.canSetRegularModeActive = false;  // a control mode that may be chosen while driving
    states.openOrCloseControlMode(true);
    EXPECT_TRUE(states.menuOpened);
    EXPECT_TRUE(vehicleCamera->cameraPaused);
    states.openOrCloseControlMode(false);
    EXPECT_FALSE(vehicleCamera->cameraPaused);
}

// While the control-mode menu is open the player is in menu mode: the cursor is out and the character stands.
TEST_F(PlayerStatesManagerTest, TheControlModeMenuPutsThePlayerInMenuModeWhileItIsOpen) {
    playerStatesManager& states = spawnCharacter("cameraControllerManager: {}\n");
    playerController& controller = *states.playerManager;
    controller.playerCameraManager = states.getComponent<cameraControllerManager>();
    menuPause& pause = make<menuPause>();
    pause.playerControllerManager = controller;
    // Opening the control-mode menu marks the entry of this name as opened, so the entry has to be
    // in the list beforehand.
    pause.ingameMenuInfoList.add({.Name = "Player States Manager"});
    states.pauseManager = pause;
    runFrames();
    states.openOrCloseControlMode(true);
    EXPECT_TRUE(pause.playerMenuActive);
    EXPECT_TRUE(pause.usingSubMenu);
    EXPECT_TRUE(pause.ingameMenuInfoList[0].menuOpened);
    // The cursor state is static, not tied to this pause menu, so the check after closing also
    // shows that it has been put back.
    EXPECT_TRUE(menuPause::isCursorVisible());
    EXPECT_TRUE(controller.playerIsBusy());
    EXPECT_FALSE(controller.canPlayerMove());
    // Closing has to undo all of it: menu mode, the entry's mark, the cursor and the block on
    // movement.
    states.openOrCloseControlMode(false);
    EXPECT_FALSE(pause.playerMenuActive);
    EXPECT_FALSE(pause.ingameMenuInfoList[0].menuOpened);
    EXPECT_FALSE(menuPause::isCursorVisible());
    EXPECT_TRUE(controller.canPlayerMove());
}

// The hand-over of a character's movement to a behaviour, and what the manager does on its start and end.

TEST_F(PlayerStatesManagerTest, ABehaviourReplacesAnotherOnlyByItsRuleAndItsEndGivesBackOnlyTheInputItTook) {
    // Weapons input starts active and Powers input inactive, while the Swim entry pauses both.
    // That difference is what lets the end of the swim show whether earlier states are remembered.
    const Ref<SceneObject> character = spawnFromText(R"(
playerController: {}
playerInputManager: {multiAxesList: [{axesName: Weapons}, {axesName: Powers, currentlyActive: false}]}
externalControllerBehaviorManager:
  externalControllerInfoList:
    - {Name: Swim, useEventsOnStateChange: true, customInputToPauseOnActionInfoList: [{inputName: Weapons}, {inputName: Powers}]}
)");
    playerController& controller = *character->getComponent<playerController>();
    auto& manager = *character->getComponent<externalControllerBehaviorManager>();
    playerInputManager& input = *character->getComponent<playerInputManager>();
    manager.mainPlayerInputManager = input;
    // The links run both ways: the manager needs the input component it pauses, and the controller
    // needs the manager it reports behaviour changes to.
    controller.mainExternalControllerBehaviorManager = manager;
    manager.externalControllerInfoList[0].eventOnStateActive.subscribe(&log, [this] { log.note("swimming"); });
    manager.externalControllerInfoList[0].eventOnStatDeactive.subscribe(&log, [this] { log.note("dry"); });
    // The return type is spelled out because a lambda would otherwise deduce a plain value, not a
    // reference to the component on the character.
    auto behavior = [&](const char* name) -> externalControllerBehavior& {
        return character->addComponent<externalControllerBehavior>(
            [&](externalControllerBehavior& made) { made.behaviorName = name; });
    };
    externalControllerBehavior& swim = behavior("Swim");
    externalControllerBehavior& fly = behavior("Fly");

    // The argument is the name of the behaviour now active; an empty one means there is none, so
    // nothing stands in the way.
    EXPECT_TRUE(fly.checkIfCanEnableBehavior(""));
    EXPECT_FALSE(fly.checkIfCanEnableBehavior("Swim"));
    // The permission lies with the newcomer: Fly may replace Swim once Fly's own list names it,
    // and Swim itself has no say.
    fly.listOfBehaviorToDisableOnActive.add("Swim");
    EXPECT_TRUE(fly.checkIfCanEnableBehavior("Swim"));

    controller.setExternalControllerBehavior(swim);
    EXPECT_EQ(controller.getCurrentExternalControllerBehaviorName(), "Swim");
    EXPECT_FALSE(input.getPlayerInputMultiAxesState("Weapons"));
    // Passing null ends the current behaviour, which fires Swim's end event and gives back the
    // input it paused.
    controller.setExternalControllerBehavior(nullptr);
    EXPECT_FALSE(controller.isExternalControllBehaviorActive());
    EXPECT_EQ(controller.getCurrentExternalControllerBehaviorName(), "");
    EXPECT_EQ(log.heard, (List<std::string>{"swimming", "dry"}));
    EXPECT_TRUE(input.getPlayerInputMultiAxesState("Weapons"));
    EXPECT_FALSE(input.getPlayerInputMultiAxesState("Powers"));  // it was off before the swim

    controller.setExternalControllerBehavior(fly);  // no entry of its name: nothing changes
    manager.setExternalControllerState("", true);
    // Still just the two notes from the swim: neither the behaviour without an entry nor the empty
    // name fired an event.
    EXPECT_EQ(log.heard.count(), 2);
    EXPECT_TRUE(input.getPlayerInputMultiAxesState("Weapons"));
}

}  // namespace
}  // namespace Velmora
