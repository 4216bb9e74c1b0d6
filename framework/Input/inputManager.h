#pragma once

#include <optional>

#include "engine/Input/Key.h"
#include "framework/Framework.h"

namespace engine {
class Label;
}

namespace Velmora {

class editButtonInput;
class gameManager;
class menuPause;
class playerCharactersManager;
class touchButtonListener;

/// How an action's input is checked. Saved with the players' actions, so the numbers stay.
enum class buttonType {
    getKey = 0,  ///< Held in this frame.
    getKeyDown = 1,  ///< Went down in this frame.
    getKeyUp = 2,  ///< Came up in this frame.
    negMouseWheel = 3,  ///< The wheel turned towards the player; keyboard path only.
    posMouseWheel = 4,  ///< The wheel turned away from the player; keyboard path only.
};

/// The scene's binding table: named actions in groups, each bound to a key or mouse button, a pad button or a pad axis
/// used as a button, and an on-screen button. It knows which device is in use and answers whether an action fired in
/// this frame for a controller. The table comes from the scene, and on a desktop from the bindings file, which every
/// saved rebind writes again.
class inputManager : public engine::Component {
public:
    /// The pad binding of an action. The bindings file holds these numbers.
    enum class joystickButtons {
        A = 0,
        B = 1,
        X = 2,
        Y = 3,
        LeftBumper = 4,
        RightBumper = 5,
        Back = 6,
        Start = 7,
        LeftStickClick = 8,
        RightStickClick = 9,
        LeftDPadX = 10,  ///< The pad's "DPad X" below 0.
        RightDPadX = 11,
        TopDPadY = 12,  ///< The pad's "DPad Y" below 0.
        BottomDPadY = 13,
        LeftTrigger = 14,
        RightTrigger = 15,
        None = -1,
    };

    /// Where the table comes from at the start.
    enum class loadType { loadFile = 0, loadEditorConfig = 1 };

    /// One action. The fields and their order are the record of the bindings file.
    struct Axes {
        std::string Name;  ///< Exact and case-sensitive.
        bool actionEnabled = true;
        bool showActionInRebindPanel = true;
        std::string keyButton;  ///< Shown for the key; the key's name once loaded or shown in the rebind menu.
        joystickButtons joystickButton = joystickButtons::A;
        int touchButtonPanelIndex = 0;  ///< From 1 in the touch-panel table; 0 for none.
        int touchButtonIndex = 0;  ///< Inside that panel.
        std::optional<std::string> touchButtonName;  ///< To find the button again when the panels change.
        std::optional<std::string> touchButtonPanel;
        int currentTouchButtonIndex = 0;  ///< In the flat table of touch buttons, worked out at load.
        engine::Key key = engine::Key::A;
    };

    /// A group of actions. The fields and their order are the record of the bindings file.
    struct multiAxes {
        std::string axesName;
        bool currentlyActive = true;  ///< An inactive group fires nothing.
        List<Axes> axes;
        bool multiAxesEditPanelActive = true;  ///< The group has a page in the rebind menu.
    };

    /// The edge state of one action on one pad, for each axis that is used as a button: held, and down reported.
    struct gamepadAxisInfo {
        std::string Name;
        bool usingRightTrigger = false;
        bool usingLeftTrigger = false;
        bool rightTriggerDown = false;
        bool leftTriggerDown = false;
        bool usingDPadXPositive = false;
        bool DPadXPositiveDown = false;
        bool usingDPadXNegative = false;
        bool DPadXNegativeDown = false;
        bool usingDPadYPositive = false;
        bool DPadYPositiveDown = false;
        bool usingDPadYNegative = false;
        bool DPadYNegativeDown = false;
    };

    struct multiGamepadAxisInfo {
        std::string Name;
        List<gamepadAxisInfo> gamepadAxisInfoList;
    };

    /// A connected pad.
    struct gamepadInfo {
        int gamepadNumber = 0;  ///< From 1.
        std::string gamepadName;
        List<multiGamepadAxisInfo> multiGamepadAxisInfoList;
        List<std::string> joystickButtonStringList;  ///< "joystick N button K" for K from 0 to 19.
        List<std::string> axisButtonStringList;  ///< The two triggers, then the two axes of the pad's D-pad.
    };

    /// The buttons of one touch panel.
    struct touchButtonsInfo {
        std::string Name;
        List<Ref<touchButtonListener>> touchButtonList;
    };

    /// The names that the touch bindings pick from while authoring.
    struct touchButtonsStringInfo {
        std::string Name;
        List<std::string> touchButtonListString;
    };

    /// A page of the rebind menu.
    struct multiAxesEditButtonInput {
        List<Ref<editButtonInput>> buttonsList;
        Ref<SceneObject> multiAxesEditPanel;
        bool multiAxesEditPanelActive = true;
    };

    // The table and the devices.
    List<multiAxes> multiAxesList;
    bool ignoreGamepad = false;  ///< Never use pads.
    bool allowKeyboardAndGamepad = false;  ///< Keys keep working while a pad is in use.
    bool allowGamepadInTouchDevice = false;  ///< Pads and keys keep working while touch controls are in use.
    float checkConnectedGamepadRate = 0;  ///< Seconds between looks for connected pads.
    bool useMultipleGamepadDictionary = false;  ///< Pad buttons go through the register of pad names.
    bool showMissingInputWarningMessagesEnabled = true;
    bool showKeyboardPressed = false;
    bool showKeyboardPressedAction = false;
    bool showGamepadPressed = false;
    bool showGamepadPressedAction = false;
    bool showDebugKeyPressed = false;
    List<Ref<SceneObject>> buttonsDisabledAtStart;  ///< Touch buttons switched off at load.
    List<Ref<SceneObject>> buttonsToIgnoreSetVisibleStateList;  ///< Touch buttons whose visibility never changes.
    List<Ref<playerInputManager>> playerInputManagerList;  ///< Rebuilt from the registry at the start.

    // The bindings file.
    loadType loadOption = loadType::loadFile;
    std::string saveFileFolderName = "Input";
    std::string saveFileName = "Input File";  ///< Replaced at the start from the game manager.
    std::string defaultSaveFileName = "Default Input File";
    bool useRelativePath = false;

    // The rebind menu.
    bool showActionKeysOnMenu = true;  ///< Builds and fills the menu at the start.
    Ref<SceneObject> editInputPanelPrefab;  ///< The page template, taken from player 0's dispatcher.
    Ref<SceneObject> editInputMenu;
    Ref<engine::Label> currentInputPanelListText;  ///< Shows the page's name.
    bool createRebindInputMenuWithCurrentAxes = false;  ///< A page for each group, a row for each action.
    int rebindInputMenuPanelsAmount = 0;
    int rebindInputMenuActionsPerPanelAmount = 0;
    List<multiAxesEditButtonInput> multiAxesEditButtonInputList;
    int currentInputPanelListIndex = 0;
    bool editInputMenuOpened = false;  ///< Set by the pause menu.
    bool editingInput = false;  ///< A key is being captured.
    bool newKeyAssigned = false;  ///< A capture finished and is not saved yet.
    Ref<editButtonInput> currentEditButtonInputToRebind;
    std::string currentEditButtonInputPreviouseValue;
    /// Refuses a key that another action already has. An action's own authored key is always taken back.
    bool checkInputKeyDuplicatedOnRebindAction = false;
    /// Looks for that other action only in the group of the action being rebound.
    bool checkInputKeyDuplicatedOnlyOnSameInputCategory = false;
    bool showPressedKeyWhenEditingInput = false;
    /// Says in the menu why a key pressed during a capture was not taken; hidden when no capture was refused.
    Ref<engine::Label> rebindNoteText;

    // Touch tables, built from player 0's touch panels.
    List<Ref<touchButtonListener>> touchButtonList;  ///< Panel after panel, button after button.
    List<touchButtonsInfo> touchButtonsInfoList;
    List<std::string> touchButtonListString;  ///< "None", then the panels' names.
    List<touchButtonsStringInfo> touchButtonsStringInfoList;

    // The report.
    List<std::string> currentInputActionList;
    engine::Key actionKeyToFilter = engine::Key::None;
    joystickButtons joystickButtonToFilter = joystickButtons::None;
    bool keyFilterActive = false;
    bool joystickFilterActive = false;

    Ref<gameManager> mainGameManager;
    Ref<playerCharactersManager> charactersManager;
    Ref<menuPause> pauseManager;  ///< Player 0's.

    // What other components read.
    bool touchPlatform = false;
    bool usingTouchControls = false;  ///< From the game manager, every frame.
    bool usingKeyBoard = false;
    bool usingGamepad = false;
    int numberOfGamepads = -1;  ///< -1 until the first look.
    bool gameManagerPaused = false;  ///< From the game manager, every frame.
    bool gameCurrentlyPaused = false;  ///< Written by the pause menu.
    bool useTouchControls = false;  ///< The choice last made through `setKeyboardControls`.
    bool lastButtonPressedOnGamepad = false;
    bool lastKeyPressedOnKeyboard = false;
    int currentNumberOfTouchButtonsPressed = 0;
    bool touchButtonsCurrentlyVisible = true;
    List<engine::Key> validKeyCodes;
    List<gamepadInfo> gamepadList;

    // The counts that checks hold indices against, taken when the bindings are loaded.
    int numberOfMultiAxes = 0;
    List<int> multiAxesIndexList;
    int numberOfTouchControls = 0;

    // Checks. Each answers false when the input did not fire.
    bool checkPlayerInputButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type,
                                                 int controllerNumber, bool canBeUsedOnPausedGame,
                                                 bool useOnlyKeyboard);
    bool getTouchButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type);
    bool getJoystickButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type, int controllerNumber,
                                            bool canBeUsedOnPausedGame);
    bool getKeyboardButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type,
                                            bool canBeUsedOnPausedGame);
    /// A pad axis used as a button.
    bool getAxisValue(int numberPlayer, int keyPressed, int multiAxesIndex, int axesIndex, buttonType type);
    /// "joystick N button K" through the register of pad names; "" when there is no such pad or button.
    std::string getKeyString(int joystickNumber, int keyIndex);
    /// The named action is held now; names are compared ignoring case.
    bool isKeyboardButtonPressed(int controllerNumber, const std::string& multiAxesName, const std::string& axesName);
    /// A pad button given by its name went down or up in this frame, while pads are in use.
    bool checkJoystickButton(const std::string& joystickString, buttonType type);
    /// The first key, in the order of the key codes, that is held, went down or came up; "" when none.
    std::string getKeyPressed(buttonType type, bool canBeUsedOnGamePaused);
    /// Every key that went down or came up in this frame, in the order in which it did, for typing: keys come faster
    /// than frames.
    List<std::string> getKeysPressedInOrder(buttonType type, bool canBeUsedOnGamePaused);
    /// What to show for the action's input: the key, or the pad button.
    std::string getButtonKey(const std::string& actionName);
    /// The caption of the touch button bound to the action ("Use"), or its name where it has none; empty for an
    /// action that no touch button fires.
    std::string getTouchButtonCaption(const std::string& actionName) const;

    bool isUsingGamepad() const { return usingGamepad; }
    bool isUsingKeyBoard() const { return usingKeyBoard; }
    bool isUsingTouchControls() const { return usingTouchControls; }
    bool isUsingTouchControlsOnGameManager() const;
    bool isGameManagerPaused() const { return gameManagerPaused; }
    bool isAllowKeyboardAndGamepad() const { return allowKeyboardAndGamepad; }
    bool isAllowGamepadInTouchDevice() const { return allowGamepadInTouchDevice; }
    bool isTouchPlatform() const { return touchPlatform; }
    int getCurrentNumberOfTouchButtonsPressed() const { return currentNumberOfTouchButtonsPressed; }

    // Control mode and touch buttons.
    /// True for keys and pads, false for touch.
    void setKeyboardControls(bool state);
    void setKeyboardControlsFromEditor(bool state);
    void setUseTouchControlsState(bool state) { useTouchControls = state; }
    void setPauseState(bool state) { gameCurrentlyPaused = state; }
    void enableTouchButtonByName(const std::string& touchButtonName);
    void disableTouchButtonByName(const std::string& touchButtonName);
    void enableOrDisableTouchButtonByName(bool state, const std::string& touchButtonName);
    void setTouchButtonVisibleState(bool state);
    void toggleTouchButtonsVisibleState();
    void increaseCurrentNumberOfTouchButtonsPressed();
    void decreaseCurrentNumberOfTouchButtonsPressed();
    void enableMultiAxesInputByName(const std::string& multiAxesName);
    void disableMultiAxesInputByName(const std::string& multiAxesName);
    void enableOrDisableMultiAxesInputByName(bool state, const std::string& multiAxesName);
    void checkButtonPressedOnGamepadOrKeyboard(bool checkKeyboard);

    // The bindings file.
    void getGameManagerSettings();
    void loadButtonsInput();
    void saveButtonsInput();
    void saveButtonsInputFromInspector(const std::string& fileNameToUse);
    void loadButtonsInputFromInspector(const std::string& fileNameToUse);
    std::string getDataPath(const std::string& fileNameToUse);
    void setCurrentInputToDefault();
    void loadButtonsInspectorFromSaveFile();
    void saveCurrentInputAsDefault();
    void saveButtonsInputToSaveFile();
    void changeKeyValue(const std::string& keyButton, int multiAxesIndex, int axesIndex);
    void changeGamepadKeyValue(const std::string& keyButton, int multiAxesIndex, int axesIndex);

    // The rebind menu.
    void getCurrentAxesListFromInspector();
    void instantiateRebindMenusAndActionsPanels(bool updateComponentActive);
    void destroyRebindMenusAndActionsPanels();
    void openInputMenu();
    void setNextInputPanel();
    void setPreviousInputPanel();
    void updateCurrentInputPanel(int index);
    void setKeyNamesInActionsList();
    void reloadInputMenu();
    void setEditInputMenuOpenedState(bool state) { editInputMenuOpened = state; }
    void startEditingInput(Ref<SceneObject> button);
    void cancelEditingInput();
    bool isEditingInput() const { return editingInput; }
    void checkIfSaveInputAfterRebind();
    /// Puts every key and pad button of the scene's table back as the scene authored them, shows them in the menu and
    /// writes the bindings file; a capture in progress ends without a result.
    void restoreDefaultKeys();

    // Editing the table while authoring.
    void addNewAxesList();
    void addNewAxe(int axeListIndex);
    void removeAxesList(int multiAxesIndex);
    void removeAxesElement(int multiAxesIndex, int axesIndex);
    int getAxesListIndexByName(const std::string& axesName) const;

    // The touch tables.
    void getTouchButtonListString();
    void getTouchButtonList();
    void updateTouchButtonListString();
    void updateTouchButtonList();
    void removeTouchPanel(int touchPanelIndex);
    void removeTouchButton(int touchPanelIndex, int touchButtonIndex);
    int getTouchPanelIndexByName(const std::string& touchPanelName) const;
    int getTouchButtonIndexByName(const std::string& touchPanelName, const std::string& touchButtonName) const;
    bool isInTouchButtonToDisableList(Ref<SceneObject> object) const;
    void selectMainTouchButtonPanelOnEditor();

    // The report.
    void showCurrentInputActionList(bool showOnlyKeys, bool showOnlyJoystick);
    void showCurrentInputActionListByKeyFilter();
    void showCurrentInputActionListByJoystickFilter();
    void clearInputActionListText();

    void updateComponent();
    void updateInputInspector();

    /// The key code's name, as the table and the file write it.
    static std::string keyName(engine::Key key);
    static std::optional<engine::Key> keyFromName(std::string_view name);
    static std::string joystickButtonName(joystickButtons button);
    static std::optional<joystickButtons> joystickButtonFromName(std::string_view name);

protected:
    /// Before the players, so that they read this frame's devices and pads.
    int executionOrder() const override { return -20; }
    void onStart() override;
    void onUpdate() override;

private:
    bool indicesAreValid(int multiAxesIndex, int axesIndex);
    bool actionCanFire(int multiAxesIndex, int axesIndex) const;
    void reportDeviceSwitch(bool toKeyboard, int controllerNumber);
    void checkPlayerList();
    void setGamepadList(const List<std::string>& names);
    void pollGamepads();
    gamepadAxisInfo* edgeState(int numberPlayer, int multiAxesIndex, int axesIndex);
    bool keyFires(engine::Key key, buttonType type) const;
    bool padButtonFires(const std::string& name, buttonType type) const;
    std::string bindingsPath(const std::string& fileName);
    /// Reads a bindings file into groups; false when it is missing or refused.
    bool readBindings(const std::string& fileName, List<multiAxes>& groups);
    bool writeBindings(const std::string& fileName);
    /// Writes the table into the player's bindings file, keeping the groups and actions of other scenes stored in it.
    bool storeBindings();
    void replaceTable(List<multiAxes> groups);
    /// Takes the stored key and pad button of every action of the table found by group and action name.
    void applyStoredBindings(const List<multiAxes>& stored);
    void resolveTouchBindings();
    void cacheCounts();
    void showLoadedKeysInMenu();
    Routine beginCaptureNextFrame(Ref<SceneObject> button);
    void captureKey();
    void captureGamepadButton();
    void captureKeyboardKey();
    void showRebindNote(const std::string& text);
    /// The authored key of the action of that row, found by group and action name; none when the scene has no such
    /// action.
    std::optional<engine::Key> authoredKey(const editButtonInput& row) const;
    void showActionReport(bool showOnlyKeys, bool showOnlyJoystick, bool filterKeys, bool filterJoystick);

    /// The table as the scene authored it, before the player's bindings file was applied: the defaults.
    List<multiAxes> authoredBindings;
    float lastGamepadUpdateCheckTime = 0;
    bool previouslyUsingGamepad = false;
    bool gamepadRegisterTaken = false;
    List<std::string> registerPadNames;
};

}  // namespace Velmora
