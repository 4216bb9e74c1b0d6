#pragma once

#include "framework/Input/inputManager.h"
#include "framework/Input/playerInputPanelSystem.h"

namespace engine {
class Label;
}

namespace Velmora {

class touchJoystick;

/// One character's input. Every frame it asks the scene's `inputManager` whether each of its enabled actions fired for
/// this player and invokes that action's list, whose targets are the `input...` operations of the character's other
/// components. It also works out the movement and camera axes from keys and mouse, the player's pad or the touch
/// joysticks, and serves them to the rest of the framework.
class playerInputManager : public engine::Component {
public:
    /// An action of the player: which binding it checks, how, and what it does.
    struct Axes {
        std::string actionName = "New Action";  ///< The label, copied from the binding.
        std::string Name;  ///< The binding action that it uses.
        bool actionEnabled = true;
        bool canBeUsedOnPausedGame = false;  ///< Fires while the game is paused or `inputCurrentlyActive` is off.
        buttonType buttonPressType = buttonType::getKey;
        CallbackList<> buttonEvent;
        int axesStringIndex = 0;  ///< Of the binding action inside its group.
        List<std::string> axesStringList;
        int multiAxesStringIndex = 0;  ///< Of the owning player group.
    };

    struct multiAxes {
        std::string axesName;
        List<Axes> axes;
        int axesCount = 0;  ///< How many actions are walked each frame.
        bool currentlyActive = true;
        bool canUseInputOnPlayerPaused = false;  ///< Still dispatched while `avoidInputActive` is set.
        int multiAxesStringIndex = 0;  ///< Of the binding group in the scene's table.
        List<std::string> multiAxesStringList;
    };

    /// A remembered state of a group.
    struct inputCurrentlyActiveInfo {
        std::string inputName;
        bool currentState = false;
    };

    List<multiAxes> multiAxesList;
    bool inputEnabled = true;  ///< Master switch of actions and axes.
    bool inputCurrentlyActive = true;  ///< Actions without `canBeUsedOnPausedGame` are dispatched.
    bool showDebugActions = false;
    Ref<inputManager> input;
    Ref<playerController> playerControllerManager;
    bool useOnlyKeyboard = false;  ///< Keys and mouse only; the player number becomes 0.

    // Touch controls.
    Ref<touchJoystick> touchMovementControl;
    Ref<touchJoystick> touchCameraControl;
    float leftTouchSensitivity = 0;
    float rightTouchSensitivity = 0;
    float mouseSensitivity = 0;
    float leftGamepadJoystickSensitivity = 1;
    float rightGamepadJoystickSensitivity = 1;
    Ref<SceneObject> touchPanel;
    bool usingTouchMovementJoystick = true;  ///< Else the direction buttons move.
    bool useHorizontaTouchMovementButtons = false;
    bool useVerticalTouchMovementButtons = false;
    Ref<SceneObject> horizontalTouchMovementButtons;
    Ref<SceneObject> verticalTouchMovementButtons;
    float inputLerpSpeedTouchMovementButtons = 5;  ///< Units per second of the button-driven movement axis.

    // Axis names.
    std::string horizontalString = "Horizontal";
    std::string verticalString = "Vertical";
    std::string mouseXString = "Mouse X";
    std::string mouseYString = "Mouse Y";
    std::string horizontalXString = "Horizontal X";
    std::string verticalYString = "Vertical Y";

    // Inversion: -1 inverts that component.
    bool useMovementOrientation = false;
    int horizontalMovementOrientation = 1;
    int verticalMovementOrientation = 1;
    bool useCameraOrientation = false;
    int horizontalCameraOrientation = 1;
    int verticalCameraOrientation = 1;

    Ref<playerInputPanelSystem> mainPlayerInputPanelSystem;

    // The rebind menu, handed to the input manager at the start.
    Ref<SceneObject> editInputPanelPrefab;
    Ref<SceneObject> editInputMenu;
    Ref<engine::Label> currentInputPanelListText;

    // Pauses and overrides.
    bool inputPaused = false;  ///< No actions; the axes are worked out but the getters answer zero.
    bool ignoreAllActionsInput = false;
    bool ignoreAllAxisInput = false;
    bool ignorePlayerActionsInput = false;  ///< Neither actions nor device axes are worked out.
    bool axisInputPaused = false;  ///< All three axes are zero every frame.
    bool avoidInputActive = false;  ///< Only groups with `canUseInputOnPlayerPaused` are dispatched.
    bool inputPausedForExternalComponents = false;
    bool usingPlayerMenu = false;
    bool ignorePlayerIsDeadOnCameraAxis = false;
    bool overrideInputValuesActive = false;
    Vec2 overrideInputAxisValue;
    bool manualControlActive = false;
    float manualMovementHorizontalInput = 0;
    float manualMovementVerticalInput = 0;
    float manualMouseHorizontalInput = 0;
    float manualMouseVerticalInput = 0;
    bool ignoreOverrideInput = false;

    // Axes.
    Vec2 getPlayerMovementAxis() const;
    Vec2 getPlayerMouseAxis() const;
    Vec2 getPlayerRawMovementAxis() const;
    Vec2 getPlayerRawMovementAxisWithoutCheckingEnabled() const;
    Vec2 getPlayerMovementAxisWithoutCheckingEnabled() const;
    Vec2 getAuxMovementAxis() const { return auxMovementAxis; }
    Vec2 getAuxRawMovementAxis() const { return auxRawMovementAxis; }
    Vec2 getRealMovementAxisInput() const;
    Vec2 getRealMouseAxisInput() const;
    Vec2 getRealMouseRawAxisInput() const;
    Vec2 getRealMovementGamepadAxisInput() const;
    Vec2 getRealMouseGamepadAxisInput() const;
    Vec2 getRealMovementAxisInputAnyType() const;

    // Actions.
    bool checkPlayerInputButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type,
                                                 bool canBeUsedOnPausedGame);
    bool checkPlayerInputButtonWithoutEvents(int multiAxesStringIndex, int axesStringIndex, buttonType buttonPressType);
    bool isKeyboardButtonPressed(const std::string& multiAxesName, const std::string& axesName);
    /// Which of the first `numberAmount` digit keys went down in this frame; -1 for none.
    int checkNumberInput(int numberAmount) const;
    std::string getButtonKey(const std::string& buttonName);
    /// The caption of the touch button that fires the action, as the scene's input manager finds it.
    std::string getTouchButtonCaption(const std::string& buttonName);

    // Groups and actions.
    void setPlayerInputMultiAxesState(bool playerInputMultiAxesState, const std::string& multiAxesInputName);
    void enablePlayerInputMultiAxes(const std::string& multiAxesInputName);
    void disablePlayerInputMultiAxes(const std::string& multiAxesInputName);
    /// False when there is no such group.
    bool setPlayerInputMultiAxesStateAndGetPreviousState(bool state, const std::string& multiAxesInputName);
    bool getPlayerInputMultiAxesState(const std::string& multiAxesInputName) const;
    void setPlayerInputActionState(bool playerInputActionState, const std::string& multiAxesInputName,
                                   const std::string& axesInputName);
    void updateCurrentActiveInputList();
    void setCurrentActiveInputList();

    // Flags.
    void setPlayerInputEnabledState(bool state) { inputEnabled = state; }
    /// False at once; true after 0.3 game seconds.
    void setPlayerInputEnabledStateWithDelay(bool state);
    void setIgnorePlayerActionsInputState(bool state) { ignorePlayerActionsInput = state; }
    void setInputCurrentlyActiveState(bool state) { inputCurrentlyActive = state; }
    void toggleInputCurrentlyActiveState() { inputCurrentlyActive = !inputCurrentlyActive; }
    void pauseOrResumeInput(bool state) { inputPaused = state; }
    void setAxisInputPausedState(bool state) { axisInputPaused = state; }
    void toggleAxisInputPausedState() { axisInputPaused = !axisInputPaused; }
    void setIgnorePlayerIsDeadOnCameraAxisState(bool state) { ignorePlayerIsDeadOnCameraAxis = state; }
    void setInputPausedForExternalComponentsState(bool state) { inputPausedForExternalComponents = state; }
    bool isInputPausedForExternalComponents() const { return inputPausedForExternalComponents; }
    void setIgnoreOverrideInputState(bool state) { ignoreOverrideInput = state; }
    void setAvoidInputActiveState(bool state) { avoidInputActive = state; }
    void setUsingPlayerMenuState(bool state) { usingPlayerMenu = state; }
    bool isUsingPlayerMenu() const { return usingPlayerMenu; }
    bool isPlayerDead() const { return playerIsDead; }
    bool isInputPaused() const { return inputPaused; }
    void setPlayerID(int newID) { playerID = newID; }
    int getPlayerID() const { return playerID; }
    /// The registry hands control to another character.
    void switchPlayerID(int newID);

    // Overrides.
    void overrideInputValues(Vec2 newInputValues, bool overrideState);
    void setManuaInputValues(Vec2 newMovementInputValues, Vec2 newMouseInputValues);
    void disableManuaInput() { manualControlActive = false; }

    // Inversion and sensitivity.
    void setHorizontalMovementOrientationValue(int value) { horizontalMovementOrientation = value; }
    void setHorizontalMovementOrientationValue(bool state) { horizontalMovementOrientation = state ? 1 : -1; }
    void setVerticalMovementOrientationValue(int value) { verticalMovementOrientation = value; }
    void setVerticalMovementOrientationValue(bool state) { verticalMovementOrientation = state ? 1 : -1; }
    void setHorizontalCameraOrientationValue(int value) { horizontalCameraOrientation = value; }
    void setHorizontalCameraOrientationValue(bool state) { horizontalCameraOrientation = state ? 1 : -1; }
    void setVerticalCameratOrientationValue(int value) { verticalCameraOrientation = value; }
    void setVerticalCameratOrientationValue(bool state) { verticalCameraOrientation = state ? 1 : -1; }
    void setLeftSensitivityValue(float value) { leftTouchSensitivity = value; }
    void setRightSensitivityValue(float value) { rightTouchSensitivity = value; }
    void setMouseSensitivityValue(float value) { mouseSensitivity = value; }
    void setLeftGamepadJoystickSensitivityValue(float value) { leftGamepadJoystickSensitivity = value; }
    void setRightGamepadJoystickSensitivityValue(float value) { rightGamepadJoystickSensitivity = value; }

    // Touch controls and panels.
    /// True for touch.
    void changeControlsType(bool state);
    void enableOrDisableTouchControls(bool state);
    void enableOrDisableTouchMovementJoystickForButtons(bool state);
    void setTouchPanelActiveState(bool state);
    void enableOrDisableTouchCameraControl(bool state);
    void enableOrDisableTouchMovementControl(bool state);
    void setOriginalTouchMovementInputState();
    void setUsingTouchMovementJoystickState(bool state) { usingTouchMovementJoystick = state; }
    void setPressingTouchHorizontalRightInputState(bool state) { pressingTouchHorizontalRightInput = state; }
    void setPressingTouchHorizontalLeftInputState(bool state) { pressingTouchHorizontalLeftInput = state; }
    void setPressingTouchVerticalUpInputState(bool state) { pressingTouchVerticalUpInput = state; }
    void setPressingTouchVerticalDownInputState(bool state) { pressingTouchVerticalDownInput = state; }
    void setJoystickColorVisibleState(bool state);
    bool areTouchJoysticksPressed() const;

    // Passed on to the panel system.
    void enableOrDisableScreenActionParent(bool state);
    List<playerInputPanelSystem::touchPanelsInfo> getTouchPanelsList() const;
    void enableTouchPanelByName(const std::string& panelName);
    void disableTouchPanelByName(const std::string& panelName);
    void enableOrDisableTouchPanelByName(const std::string& panelName, bool state);
    void enableTouchPanelSchemeByName(const std::string& panelName);
    void enablePreviousTouchPanelScheme();
    void enableOrDisableActionScreen(const std::string& actionScreenName);
    void enableOrDisableActionScreen(const std::string& actionScreenName, bool state);
    void enableActionScreen(const std::string& actionScreenName);
    void disableActionScreen(const std::string& actionScreenName);
    void enablePreviousActionScreen();
    void enableSingleActionScreen(const std::string& actionScreenName);
    void checkPanelsActiveOnGamepadOrKeyboard(bool checkKeyboard);
    void checkButtonPressedOnGamepadOrKeyboard(bool checkKeyboard);

    Ref<inputManager> getInputManager() const { return input; }
    bool isUsingTouchControls() const;
    bool isUsingTouchControlsOnGameManager() const;
    bool isUsingGamepad() const;
    bool isGameManagerPaused() const;
    Ref<SceneObject> getTouchPanel() const { return touchPanel; }
    Ref<SceneObject> getEditInputMenu() const { return editInputMenu; }
    Ref<engine::Label> getCurrentInputPanelListText() const { return currentInputPanelListText; }
    Ref<SceneObject> getEditInputPanelPrefab() const { return editInputPanelPrefab; }
    /// The game is paused, or the character's menu or a sub-menu is open.
    bool isAnyMenuActive() const;

    // Authoring.
    void addNewAxes();
    void addNewAction(int multiAxesIndex);
    void setAxesActionName(int multiAxesIndex, int axesIndex);
    void updateMultiAxesList();
    void updateAxesList(int multiAxesListIndex);
    void setAllAxesList(int multiAxesListIndex);
    void updateCurrentInputValues();
    void setMultiAxesEnabledState(bool state);
    void setAllActionsEnabledState(int multiAxesListIndex, bool state);
    void updateComponent();

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

private:
    void buildNumberedAxisNames();
    void dispatchActions();
    void readKeyboardOrTouchAxes();
    void readGamepadAxes();
    void applyInversion();
    void applyOverrides();
    void holdCursorForLook();
    /// Whether the mouse moves the free cursor to look: off the widgets, with no button down, not on its way back.
    bool startsToLook() const;
    /// Whether the mouse's motion reaches the camera axis: not while the axes are silenced or held at zero.
    bool lookReadsMouse() const;
    void letGoOfCursor();
    void noticeLookGivenBack();
    void skipCursorWayBack();
    void skipCursorOnPanel();
    bool axesAreSilenced() const;
    bool findInputManager();
    Routine enableInputLater();

    int playerID = 0;  ///< The number of the player's pad; 0 for keyboard only.
    std::string mouseXPlayerIDString;
    std::string mouseYPlayerIDString;
    std::string horizontalXPlayerIDString;
    std::string vertircalYPlayerIDString;
    Vec2 movementAxis;
    Vec2 mouseAxis;
    Vec2 rawMovementAxis;
    Vec2 auxMovementAxis;
    Vec2 auxRawMovementAxis;
    bool keyboardActive = false;
    bool usingTouchControls = false;
    bool usingKeyBoard = false;
    /// A pause manager in the scene hides, shows and locks the cursor; without one the look holds it while it turns.
    bool pauseManagerHoldsCursor = false;
    bool cursorHeld = false;  ///< The look locked the cursor as the mouse began to move.
    float restingFor = 0;  ///< Real seconds for which the mouse has not moved while it held the cursor.
    bool lookWasSilenced = false;  ///< The axes were silenced in the last frame, as a menu does.
    bool cursorComingBack = false;  ///< A menu gave the look back and the free cursor is not yet back in the middle.
    bool cursorCameSomeWay = false;  ///< That cursor has moved since.
    float cursorStillFor = 0;  ///< Real seconds for which it has rested since it last moved.
    bool usingGamepad = false;
    bool allowKeyboardAndGamepad = false;
    bool allowGamepadInTouchDevice = false;
    bool gameManagerPaused = false;
    bool playerIsDead = false;
    bool lastButtonPressedOnGamepad = false;
    bool lastKeyPressedOnKeyboard = false;
    int currentMultiAxesCount = 0;
    List<inputCurrentlyActiveInfo> inputCurrentlyActiveInfoList;
    bool originalUsingTouchMovementJoystickValue = true;
    List<std::string> keyNumberListString{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    bool pressingTouchHorizontalRightInput = false;
    bool pressingTouchHorizontalLeftInput = false;
    bool pressingTouchVerticalUpInput = false;
    bool pressingTouchVerticalDownInput = false;
    RoutineHandle enableInputRoutine;
};

}  // namespace Velmora
