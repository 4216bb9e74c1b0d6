#pragma once

#include "framework/EventSystem/eventParameters.h"
#include "framework/Framework.h"

namespace engine {
class Label;
class ScrollView;
class Widget;
}  // namespace engine

namespace Velmora {

class gameManager;
class inputManager;
class menuPause;
class prefabsManager;

/// One command of the console, as the scene writes it: its name, what it fires and what it answers.
struct commandInfo {
    using eventToCallWithName = CallbackList<std::string>;

    std::string Name;  ///< Matched ignoring case; a command with parameters matches any line that contains it.
    std::string description;  ///< Shown by the command list.
    std::string commandExecutedText;  ///< The reply when the command ran; "" answers nothing.
    std::string incorrectParametersText;  ///< The reply when the line's parameters do not fit.
    CallbackList<> eventToCall;
    bool eventSendValues = false;  ///< Fire the lists below with the parameters instead of `eventToCall`.
    bool containsAmount = false;  ///< The line ends in a whole number.
    bool containsBool = false;  ///< The line holds "true" or "false".
    bool containsName = false;  ///< The rest of the line after the name is a text.
    eventParameters::eventToCallWithAmount eventToCallAmount;
    eventParameters::eventToCallWithBool eventToCallBool;
    eventToCallWithName eventToCallName;
};

/// A player's console: a window in which the player types commands on the keyboard, with line editing, a history on
/// the arrow keys and completion of command names on the tab key. The commands are the scene's `commandInfoList`; the
/// component offers what they usually call: spawning templates of the scene's `prefabsManager` by name near
/// `spawnPosition`, killing characters, destroying vehicles, listing the commands and the templates, and clearing the
/// window. Nothing typed here reaches anything but that table. While the window is open the player stands frozen
/// with its actions off, and the pause manager counts it as the in-game menu "Console Mode". Only the keys of
/// `allowedKeysList` type: the scene lists them, by the engine's key names in lower case.
class consoleMode : public engine::Component {
public:
    // Settings.
    bool consoleModeEnabled = true;
    bool showDebugPrint = false;  ///< Writes what the line editor and the command parser decide to the engine log.
    List<commandInfo> commandInfoList;  ///< Matched in this order: the first that fits runs.

    // The window.
    Ref<SceneObject> consoleWindow;
    Ref<Transform> commandTextParent;  ///< The column of logged lines, with the live line last.
    Ref<engine::Widget> commandTextParentRectTransform;  ///< The column's rectangle, moved up as lines come.
    Ref<engine::Label> currentConsoleCommandText;  ///< The live input line, and the template of every logged line.
    Ref<engine::ScrollView> commandListScrollRect;
    std::string incorrectCommandMessage;  ///< The reply to a line that matches no command.
    float lineSpacingAmount = 0;  ///< Canvas units that the column moves up for each logged line.

    // The player's pieces.
    Ref<inputManager> input;  ///< The scene's when unset.
    Ref<playerInputManager> playerInput;
    Ref<menuPause> pauseManager;
    Ref<playerController> playerControllerManager;
    Ref<gameManager> mainGameManager;

    // Spawning.
    Ref<Transform> spawnPosition;
    float maxRadiusToInstantiate = 0;  ///< Metres around `spawnPosition` within which copies appear.
    int maxAmountToSpawn = 50;  ///< The most copies that one line makes; a larger count makes this many.

    // Line editing.
    float deletingTextRate = 0.3f;  ///< Seconds between characters while a delete key is held.
    float startDeletingTimeAmount = 0.5f;  ///< Seconds that a delete key is held before it repeats.
    List<std::string> allowedKeysList;  ///< Lower-cased key names that type; the others are ignored.
    std::string tabKeyName = "tab";
    std::string deleteKeyName = "delete";
    std::string spaceKeyName = "space";
    std::string backSpaceKeyName = "backspace";
    std::string returnKeyName = "return";
    std::string enterKeyName = "keypadenter";  ///< The engine's name for the keypad's enter key.
    std::string leftShiftKeyName = "leftshift";
    std::string downArrowKeyName = "down";  ///< The engine names the arrow keys by their direction alone.
    std::string upArrowKeyName = "up";
    std::string alphaKeyName = "digit";  ///< The top row's digit keys are "digit0" to "digit9": they type the digit.
    std::string capslockKeyName = "capslock";
    /// Actions of the binding table whose keys close the window while it is open. The player's actions are off then,
    /// so neither the action that opened the console nor the pause would reach it otherwise. A key that types, one of
    /// `allowedKeysList`, types even when one of these actions is bound to it.
    List<std::string> closingActionNames;

    // State.
    bool consoleOpened = false;
    std::string currentTextWritten;  ///< The line being typed.
    std::string previousTextWritten;  ///< The last line executed, lower-cased: what the spawn command reads.
    std::string currentKeyPressed;
    std::string originalKeyPressed;
    bool capsLockActivated = false;
    List<std::string> previousCommandList;  ///< The history, as typed.
    int previousCommandListIndex = 0;
    bool arrowKeyPressed = false;
    bool autocompletingCommand = false;
    int currentAutocompleteCommandIndex = 0;
    std::string currentAutocompleteCommandFound;  ///< The typed prefix that the tabs cycle through.
    bool canStartDeletingText = false;
    bool deletingText = false;
    float lastTimeDeletePressed = 0;  ///< Game seconds.
    float lastTimeDeletingText = 0;  ///< Game seconds.
    List<Ref<SceneObject>> commandTextGameObjectList;
    int numberOfLines = 0;
    Ref<prefabsManager> mainPrefabsManager;
    bool prefabsManagerLocated = false;

    // Opening and closing.
    /// The input action: toggles the console, unless it is off or the pause manager holds its menus shut.
    void inputActivateConsoleMode();
    void openOrCloseConsoleMode(bool state);
    void setConsoleModeEnabledState(bool state) { consoleModeEnabled = state; }

    // Typing.
    /// One key that went down, by its engine name.
    void checkKeyPressed(const std::string& keyName);
    /// Runs a line; true when a command ran.
    bool checkCurrentCommand(const std::string& command);
    void createNewCommandText(const std::string& text);
    void setScrollRectPosition(Vec3 position);
    void resetAutocompleteParameters();
    void stopDeletingText();

    // Templates.
    /// Finds the scene's template registry once.
    void checkPrefabsManager();
    void spawnGameObject(Ref<SceneObject> templateObject, Vec3 position, Quat rotation);

    /// Scene setup: appends a command named "New Command".
    void addCommand();

    // What commands bind.
    /// One line per command: its name and its description.
    void showCommandList();
    /// Empties the window and the history.
    void clearCommandList();
    /// Reads "spawn", a template's name and a count from the last line, and makes that many copies.
    void spawnObject();
    /// Logs the name of every template of the registry, category by category.
    void showSpawnObjectsList();
    /// Every living character but those tagged "Player" or "friend".
    void killAllEnemies() { killCharacters(false); }
    void killAllCharacters() { killCharacters(true); }
    void killCharacters(bool killAllCharacters);
    void destroyAllVehicles();

protected:
    void onStart() override;

private:
    Routine readKeys();
    void readKeyUp(const std::string& released);
    bool closesConsole(const std::string& keyName) const;
    void repeatDeletion();
    /// False when the handling of the tab ends here.
    bool completeCommandName();
    bool commandNameStartsWith(int commandIndex, const std::string& prefix) const;
    void showLiveLine();
    /// A bound operation says that the command did not work: its own reply stands, not the command's.
    void reportCommandFailure(const std::string& reply);
    Routine scrollTo(Vec3 position);

    RoutineHandle keyRoutine;
    RoutineHandle scrollRoutine;
    bool commandFailed = false;
};

}  // namespace Velmora
