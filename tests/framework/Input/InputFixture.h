/*
 * Spawns a complete input scene from a text description and gives tests short access to its input
 * manager, player input and recorder. Events of the player's actions call the recorder by name, so
 * a test feeds input, runs frames and then counts the notes with heard. The scene has to be
 * spawned before an accessor is used, and a test may spawn it again after a restart.
 */
#pragma once

#include "engine/Content/Content.h"
#include "engine/Core/Options.h"
#include "engine/Input/InputFeed.h"
#include "framework/GameManager/gameManager.h"
#include "framework/Input/inputManager.h"
#include "framework/Input/playerInputManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora::testing {

/// A framework scene with one player: a table of two groups, the player's actions that note what fired, a touch
/// panel with two buttons and two joysticks on a 1280 by 720 screen.
class InputFixture : public engine::EngineTest {
protected:
    // The options outlive a single test, so a test that turned touch on must not leave it on for
    // the next.
    ~InputFixture() override { engine::options().touch = false; }

    /// `gameFields` and `inputFields` are added to the game manager's and the input manager's fields; `moreObjects`
    /// to the scene's objects.
    void spawnScene(std::string_view gameFields = "", std::string_view inputFields = "",
                    std::string_view moreObjects = "") {
        // Doubled braces come out as single ones; the three plain pairs take the arguments in
        // order. gameFields lands inside a braced list, so its fields are separated by commas.
        // inputFields starts at a depth of six spaces, and further lines must bring that indent
        // themselves. moreObjects starts at the left edge and must bring its whole indent. Braces
        // inside an argument are written once, as they are not read as format. The player's
        // actions refer to the table by position, so both lists must keep the same order.
        engine::spawnFromText(fmt::format(R"(
objects:
  Log: {{Recorder: }}
  Game: {{gameManager: {{loadEnabled: true, charactersManager: Registry, {}}}}}
  Menu: {{menuPause: }}
  Registry:
    playerCharactersManager:
      playerList: [{{Name: Player 1, playerControllerGameObject: Hero, playerControllerManager: Hero,
                    playerInput: Hero, pauseManager: Menu}}]
  Input:
    inputManager:
      multiAxesList:
        - axesName: Player
          axes:
            - {{Name: Jump, key: Space, joystickButton: A, touchButtonPanelIndex: 1, touchButtonIndex: 0}}
            - {{Name: Fire, key: F, joystickButton: RightTrigger, touchButtonPanelIndex: 1, touchButtonIndex: 1}}
            - {{Name: Aim, key: E, joystickButton: LeftTrigger}}
        - axesName: Vehicle
          axes:
            - {{Name: Horn, key: H, joystickButton: Y}}
      {}
  Hero:
    playerController: {{playerID: 1}}
    playerInputManager:
      multiAxesList:
        - axesName: Player
          axesCount: 3
          axes:
            - {{Name: Jump, buttonPressType: getKeyDown, buttonEvent: {{Log.note: jump}}, axesStringIndex: 0}}
            - {{Name: Fire, buttonPressType: getKey, buttonEvent: {{Log.note: fire}}, axesStringIndex: 1}}
            - {{Name: Aim, buttonPressType: getKeyUp, buttonEvent: {{Log.note: aim up}}, axesStringIndex: 2}}
        - axesName: Vehicle
          axesCount: 1
          multiAxesStringIndex: 1
          axes:
            - {{Name: Horn, buttonPressType: getKeyDown, buttonEvent: {{Log.note: horn}}}}
      playerControllerManager: Hero
      touchPanel: Panel
      editInputPanelPrefab: RebindPage
      touchMovementControl: Stick
      touchCameraControl: LookPad
      mouseSensitivity: 1
      leftTouchSensitivity: 1
      rightTouchSensitivity: 1
      mainPlayerInputPanelSystem: Hero
    playerInputPanelSystem:
      playerInput: Hero
      touchPanelsInfoList: [{{Name: Buttons, touchPanel: Panel}}]
  Canvas:
    Canvas:
    children:
      RebindPage:
        editInputPanelInfo: {{editInputPanel: ., editButtonInputPrefab: Row, buttonsParent: Rows}}
        children:
          Rows:
            children:
              Row:
                editButtonInput: {{actionNameText: Name, actionKeyText: Key}}
                children: {{Name: {{Label: }}, Key: {{Label: }}}}
      Panel:
        active: false
        children:
          JumpButton: {{Widget: {{anchorMin: [0.8, 0], anchorMax: [1, 0.2]}}, Picture: , touchButtonListener: }}
          FireButton: {{Widget: {{anchorMin: [0.8, 0.3], anchorMax: [1, 0.5]}}, Picture: , touchButtonListener: }}
          Stick:
            Widget: {{anchorMin: [0, 0], anchorMax: [0.3, 0.4]}}
            Picture: {{color: clear}}
            PointerCallbacks: {{onDown: {{Stick:touchJoystick.setHoverState: true}}}}
            touchJoystick: {{dragDistance: 100, showJoystick: true, stickBase: Base, stick: Knob,
                           baseRectTransform: Base, stickRectTransform: Knob}}
            children:
              Base: {{Widget: {{size: [200, 200]}}, Picture: {{takesPointer: false}}}}
              Knob: {{Widget: {{size: [80, 80]}}, Picture: {{takesPointer: false}}}}
          LookPad:
            Widget: {{anchorMin: [0.4, 0.6], anchorMax: [0.7, 1]}}
            Picture: {{color: clear}}
            PointerCallbacks: {{onDown: {{LookPad:touchJoystick.setHoverState: true}}}}
            touchJoystick: {{dragDistance: 100, touchPad: true}}
{}
)",
                                          gameFields, inputFields, moreObjects));
        // Tests rely on this frame: right after the spawn they expect the bindings file to be
        // written and the rows to show their keys.
        runFrames();
    }

    // Each accessor searches the scene again on every call, because a restart followed by a new
    // spawn brings new components. Do not keep a reference across a restart.
    inputManager& input() { return *engine::findComponent<inputManager>(); }
    playerInputManager& player() { return *engine::findComponent<playerInputManager>(); }
    Recorder& log() { return *engine::findComponent<Recorder>(); }
    // The recorder belongs to the scene, so counts begin at zero again with each spawn after a
    // restart.
    int heard(const std::string& text) { return log().count(text); }
};

}  // namespace Velmora::testing
