/*
 * Answers whether an action of the binding table fires on the keyboard, a pad or the touch
 * buttons. onStart finds the managers and players, loads the bindings and picks the control mode;
 * onUpdate then refreshes the pause and touch flags, polls the pads and captures a key while one
 * is being rebound. Callers pass a group index and an action index to
 * checkPlayerInputButtonFromMultiAxesList, which routes them to the device checks; these share the
 * index test and the enabled test. Each pad's record also keeps the press state of its triggers
 * and D-pad. The remaining methods name keys and switch controls.
 */
#include "framework/Input/inputManager.h"

#include "engine/Input/Input.h"
#include "engine/Reflection/Type.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "framework/GameManager/gameManager.h"
#include "framework/GameManager/playerCharactersManager.h"
#include "framework/Input/JoystickData.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Menu/menuPause.h"
#include "framework/Mobile/touchButtonListener.h"
#include "framework/Mobile/touchJoystick.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;
using engine::reflection::Enumerator;
using engine::reflection::Type;

namespace {

// Each pad gets names for buttons 0 to 19. The pad checks index that list with a button's enum
// value, so a value that is read as a plain button must stay below this count.
constexpr int padButtonNameCount = 20;

const std::string_view removedActionWarning =
    "WARNING: The input manager is trying to access to an action which has changed or has been removed.  \n Please, "
    "check the Player Input Manager to configure properly this group of actions according to the settings in the "
    "main custom Input Manager of VLM.\n Use the Update Input List button on Player Input Manager and make sure to "
    "remove any removed action from it where the Axe field appears as empty.\n\n";
const std::string_view removedGroupWarning =
    "WARNING: The input manager is trying to access to a multi axes which has changed or has been removed.  \n Please, "
    "check the Player Input Manager to configure properly this group of actions according to the settings in the "
    "main custom Input Manager of VLM\n Use the Update Input List button on Player Input Manager and make sure to "
    "remove any removed action from it where the Axe field appears as empty.\n\n";
// Follows the name of the group, which indicesAreValid puts in front.
const std::string_view removedActionInGroupTail =
    " \n Please, check the Player Input Manager to configure properly this group of actions according to the settings "
    "in the main custom Input Manager of VLM\n Use the Update Input List button on Player Input Manager and make sure "
    "to remove any removed action from it where the Axe field appears as empty.\n\n";

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters of b as a has. The
    // casts matter too: std::tolower is undefined for a negative char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Names of keys and pad buttons.

std::string inputManager::keyName(Key key) {
    static const Type* const keys = Type::find(typeid(Key));
    // A key without an enumerator is named by its number, for example "500". keyFromName does not
    // turn such a text back into a key.
    const Enumerator* found = keys ? keys->findEnumerator(static_cast<std::int64_t>(key)) : nullptr;
    return found ? std::string(found->name) : std::to_string(static_cast<int>(key));
}

std::optional<Key> inputManager::keyFromName(std::string_view name) {
    static const Type* const keys = Type::find(typeid(Key));
    const Enumerator* found = keys ? keys->findEnumerator(name) : nullptr;
    // An unknown name gives no value, so the caller has to decide what an unreadable binding
    // becomes.
    if (!found) return std::nullopt;
    return static_cast<Key>(found->value);
}

std::string inputManager::joystickButtonName(joystickButtons button) {
    static const Type* const buttons = Type::find(typeid(joystickButtons));
    const Enumerator* found = buttons ? buttons->findEnumerator(static_cast<std::int64_t>(button)) : nullptr;
    // Unlike a key, an unnamed button gives an empty text and not its number.
    return found ? std::string(found->name) : std::string();
}

std::optional<inputManager::joystickButtons> inputManager::joystickButtonFromName(std::string_view name) {
    static const Type* const buttons = Type::find(typeid(joystickButtons));
    const Enumerator* found = buttons ? buttons->findEnumerator(name) : nullptr;
    if (!found) return std::nullopt;
    return static_cast<joystickButtons>(found->value);
}

// Start and frame.

void inputManager::onStart() {
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (!mainGameManager) mainGameManager = findComponent<gameManager>();
    if (!charactersManager) charactersManager = findComponent<playerCharactersManager>();
    // Comes before the touch switch below, which needs the player list and the pause manager that
    // this call sets.
    checkPlayerList();
    getGameManagerSettings();

    usingTouchControls = mainGameManager && mainGameManager->useTouchControls;
    // On a touch platform the touch controls come on even if the game manager has them off. The
    // flags are set before reloadStart and before the players are told, so both run with the new
    // mode in place.
    if (touchPlatform && !usingTouchControls) {
        if (pauseManager) pauseManager->useTouchControls = true;
        if (mainGameManager) mainGameManager->useTouchControls = true;
        if (pauseManager) pauseManager->reloadStart();
        usingKeyBoard = usingTouchControls = true;
        // The players' touch panels come up and their key hints go, as when the player switches by hand.
        for (const auto& player : playerInputManagerList.snapshot())
            if (player) player->changeControlsType(true);
    }

    if (mainGameManager) useRelativePath = mainGameManager->useRelativePath;
    // The scene does not list the touch buttons again: they are found under player 0's touch panels.
    if (touchButtonsInfoList.empty()) getTouchButtonList();
    loadButtonsInput();

    // getKeyPressed and getKeysPressedInOrder know no keys until this is filled.
    validKeyCodes = List<Key>(allKeys().begin(), allKeys().end());

    // The pad records copy the groups and actions of the table index by index, so they are built
    // after loadButtonsInput. An empty list also switches to keyboard mode.
    if (usingTouchControls) {
        ignoreGamepad = true;
        setGamepadList({});
    } else {
        setGamepadList(ignoreGamepad ? List<std::string>() : Input::padNames());
    }
}

void inputManager::checkPlayerList() {
    // One unset entry is enough to have the whole list built again from the characters manager.
    // Without that manager the list stays as it is.
    const bool complete = !playerInputManagerList.empty() &&
                          playerInputManagerList.indexWhere([](const auto& player) { return !player; }) < 0;
    if (!complete && charactersManager) {
        charactersManager->checkPlayerElementsOnScene();
        playerInputManagerList.clear();
        for (const auto& player : charactersManager->playerList) playerInputManagerList.add(player.playerInput);
    }
    // The pause menu and the rebind panels are those of player 0, whatever the number of players.
    if (charactersManager) pauseManager = charactersManager->getPauseManagerFromPlayerByIndex(0);
    if (playerInputManagerList.empty() || !playerInputManagerList[0]) return;
    const playerInputManager& first = *playerInputManagerList[0];
    currentInputPanelListText = first.currentInputPanelListText;
    editInputPanelPrefab = first.editInputPanelPrefab;
    editInputMenu = first.editInputMenu;
}

void inputManager::setGamepadList(const List<std::string>& names) {
    // Everything is built anew, so the press state of each trigger and D-pad starts cleared.
    gamepadList.clear();
    for (int index = 0; index < names.count(); ++index) {
        // Pad numbers count from 1 and list positions from 0: the first pad is number 1, and its
        // first button is "joystick 1 button 0".
        const int number = index + 1;
        gamepadInfo pad{.gamepadNumber = number, .gamepadName = names[index]};
        // One press record for each action, at the same indices as in multiAxesList, since
        // edgeState looks them up by those.
        for (const multiAxes& group : multiAxesList) {
            multiGamepadAxisInfo groupState{.Name = group.axesName};
            for (const Axes& action : group.axes) groupState.gamepadAxisInfoList.add({.Name = action.Name});
            pad.multiGamepadAxisInfoList.add(std::move(groupState));
        }
        for (int button = 0; button < padButtonNameCount; ++button)
            pad.joystickButtonStringList.add(fmt::format("joystick {} button {}", number, button));
        // The order is fixed: getAxisValue takes 0 and 1 for the triggers, 2 for DPad X and 3 for
        // DPad Y.
        pad.axisButtonStringList = {fmt::format("Left Trigger {}", number), fmt::format("Right Trigger {}", number),
                                    fmt::format("DPad X{}", number), fmt::format("DPad Y{}", number)};
        gamepadList.add(std::move(pad));
    }
    numberOfGamepads = gamepadList.count();
    // A pad turns keyboard mode off here; pollGamepads turns it on again where both are allowed.
    usingKeyBoard = numberOfGamepads == 0;
    usingGamepad = numberOfGamepads > 0;
}

void inputManager::onUpdate() {
    // The device checks work from these copies, so a change in the game manager reaches them with
    // the next update.
    usingTouchControls = mainGameManager && mainGameManager->useTouchControls;
    gameManagerPaused = mainGameManager && mainGameManager->gamePaused;
    if (gameManagerPaused) currentNumberOfTouchButtonsPressed = 0;

    if (!ignoreGamepad) pollGamepads();
    // Emptying the list is what brings keyboard mode back once pads are ignored.
    if (usingGamepad && ignoreGamepad) setGamepadList({});
    // Only sets the flags: the pad list itself is emptied by the test above in the next frame.
    if (usingTouchControls && usingGamepad) {
        ignoreGamepad = true;
        usingKeyBoard = true;
    }

    if (editingInput) captureKey();

    if (showDebugKeyPressed)
        for (const Key key : allKeys())
            if (Input::wasPressed(key)) Log::debug("KeyCode Pressed: {}", keyName(key));
}

void inputManager::pollGamepads() {
    // Measured in real time, so that the rate does not depend on the game's clock. During a pause
    // the pads are polled every frame.
    if (Time::real() - lastGamepadUpdateCheckTime > checkConnectedGamepadRate || gameManagerPaused) {
        List<std::string> names = Input::padNames();
        // Entries without a name do not count as pads.
        names.removeWhere([](const std::string& name) { return name.empty(); });
        lastGamepadUpdateCheckTime = Time::real();
        // The list is rebuilt only when the number of pads changes. Rebuilding on each poll would
        // clear the press records, and a trigger that is held down would report a new press.
        if (names.count() != numberOfGamepads) setGamepadList(names);
        // setGamepadList has just cleared this flag if there is a pad.
        if (allowKeyboardAndGamepad) usingKeyBoard = true;
        // Compared with the previous poll, so an open rebind menu reloads once when pads come or
        // go and not on every poll.
        if (usingGamepad != previouslyUsingGamepad && editInputMenuOpened) reloadInputMenu();
    }
    previouslyUsingGamepad = usingGamepad;
}

// The dispatching check and the three device checks.

bool inputManager::checkPlayerInputButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type,
                                                           int controllerNumber, bool canBeUsedOnPausedGame,
                                                           bool useOnlyKeyboard) {
    // Touch mode is exclusive here: neither keys nor pads are asked after it.
    if (usingTouchControls) return getTouchButtonFromMultiAxesList(multiAxesIndex, axesIndex, type);
    // This path leaves the last-device flags alone and reports no switch.
    if (useOnlyKeyboard || (usingKeyBoard && !allowKeyboardAndGamepad))
        return getKeyboardButtonFromMultiAxesList(multiAxesIndex, axesIndex, type, canBeUsedOnPausedGame);

    // The pad is asked first, and if it fires the keyboard is not asked at all. When both devices
    // hold the same action, the pad therefore counts as the last one used.
    if (usingGamepad &&
        getJoystickButtonFromMultiAxesList(multiAxesIndex, axesIndex, type, controllerNumber, canBeUsedOnPausedGame)) {
        // The two flags flip together, so a switch is reported once: a stick of pad presses gives
        // one report, and the next key press gives one for the keyboard.
        if (!lastButtonPressedOnGamepad) reportDeviceSwitch(false, controllerNumber);
        lastButtonPressedOnGamepad = true;
        lastKeyPressedOnKeyboard = false;
        return true;
    }
    // With a pad in use, the keyboard takes part only where allowKeyboardAndGamepad is set.
    if ((usingKeyBoard || allowKeyboardAndGamepad) &&
        getKeyboardButtonFromMultiAxesList(multiAxesIndex, axesIndex, type, canBeUsedOnPausedGame)) {
        if (!lastKeyPressedOnKeyboard) reportDeviceSwitch(true, controllerNumber);
        lastKeyPressedOnKeyboard = true;
        lastButtonPressedOnGamepad = false;
        return true;
    }
    return false;
}

void inputManager::reportDeviceSwitch(bool toKeyboard, int controllerNumber) {
    if (toKeyboard)
        VLM_Utils::eventOnPressingKeyboardInput(controllerNumber);
    else
        VLM_Utils::eventOnPressingGamepadInput(controllerNumber);
}

bool inputManager::indicesAreValid(int multiAxesIndex, int axesIndex) {
    // Answers false itself, so that each failed test can return it directly, with or without the
    // message.
    const auto warn = [&](std::string_view text) {
        if (showMissingInputWarningMessagesEnabled) Log::warning("{}", text);
        return false;
    };
    // Both the recorded counts and the real list sizes are tested, and the smaller one decides.
    // With 5 actions recorded and 7 in the list, index 5 is refused.
    if (multiAxesIndex >= numberOfMultiAxes || multiAxesIndex >= multiAxesList.count())
        return warn(removedActionWarning);
    // A failed match in the authoring leaves -1, which ends here.
    if (multiAxesIndex < 0) return warn(removedGroupWarning);
    const int actionCount = multiAxesIndexList.hasIndex(multiAxesIndex) ? multiAxesIndexList[multiAxesIndex] : 0;
    if (axesIndex < 0 || axesIndex >= actionCount || axesIndex >= multiAxesList[multiAxesIndex].axes.count()) {
        const std::string text = std::string(
                                     "WARNING: The input manager is trying to access to an action which has changed or "
                                     "has been removed in the "
                                     "Group of actions called ") +
                                 multiAxesList[multiAxesIndex].axesName + std::string(removedActionInGroupTail);
        return warn(text);
    }
    return true;
}

bool inputManager::actionCanFire(int multiAxesIndex, int axesIndex) const {
    // Indexes without a test of its own, so callers run indicesAreValid first; the order in their
    // conditions matters.
    const multiAxes& group = multiAxesList[multiAxesIndex];
    return group.currentlyActive && group.axes[axesIndex].actionEnabled;
}

bool inputManager::getTouchButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type) {
    // There is no exception for actions that may be used on a paused game: a pause stops every
    // touch button in this check.
    if (gameManagerPaused || !usingTouchControls) return false;
    if (!indicesAreValid(multiAxesIndex, axesIndex) || !actionCanFire(multiAxesIndex, axesIndex)) return false;
    const Axes& action = multiAxesList[multiAxesIndex].axes[axesIndex];
    // An index left bad by the load never reaches a button: it fires on none, not on the first.
    if (action.touchButtonPanelIndex <= 0 || action.currentTouchButtonIndex < 0 ||
        action.currentTouchButtonIndex >= numberOfTouchControls ||
        action.currentTouchButtonIndex >= touchButtonList.count())
        return false;
    const Ref<touchButtonListener>& button = touchButtonList[action.currentTouchButtonIndex];
    if (!button) return false;

    // An action needs two things at once: the button's own flag for the press type, and a current
    // touch in a matching phase. The flag ties the answer to this button, as the phases are looked
    // for among all touches.
    TouchPhase wanted[2];
    int wantedCount = 1;
    switch (type) {
        // A finger that has just landed is in the Began phase, so on its own it answers getKeyDown
        // in that frame and getKey from the next phase on.
        case buttonType::getKey:
            if (!button->pressed) return false;
            wanted[0] = TouchPhase::Moved;
            wanted[1] = TouchPhase::Stationary;
            wantedCount = 2;
            break;
        case buttonType::getKeyDown:
            if (!button->pressedDown) return false;
            wanted[0] = TouchPhase::Began;
            break;
        case buttonType::getKeyUp:
            if (!button->pressedUp) return false;
            wanted[0] = TouchPhase::Ended;
            break;
        // The mouse wheel types have no touch counterpart.
        default: return false;
    }
    for (const Touch& touch : touchJoystick::currentTouches(touchPlatform))
        for (int index = 0; index < wantedCount; ++index)
            if (touch.phase == wanted[index]) return true;
    return false;
}

bool inputManager::padButtonFires(const std::string& name, buttonType type) const {
    switch (type) {
        case buttonType::getKey: return Input::isHeld(std::string_view(name));
        case buttonType::getKeyDown: return Input::wasPressed(std::string_view(name));
        case buttonType::getKeyUp: return Input::wasReleased(std::string_view(name));
        // Wheel types end here, which also keeps them from the three-entry debug texts of the
        // caller.
        default: return false;
    }
}

bool inputManager::getJoystickButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type,
                                                      int controllerNumber, bool canBeUsedOnPausedGame) {
    // A pause blocks the pad unless the action may be used then; touch mode blocks it unless
    // allowGamepadInTouchDevice is set.
    if (gameManagerPaused && !canBeUsedOnPausedGame) return false;
    if (usingTouchControls && !allowGamepadInTouchDevice) return false;
    // Controller numbers count from 1, so 0 belongs to no pad, and with two pads 3 is refused.
    if (controllerNumber <= 0 || controllerNumber > numberOfGamepads || controllerNumber > gamepadList.count())
        return false;
    if (!indicesAreValid(multiAxesIndex, axesIndex) || !actionCanFire(multiAxesIndex, axesIndex)) return false;

    const Axes& action = multiAxesList[multiAxesIndex].axes[axesIndex];
    const int button = static_cast<int>(action.joystickButton);
    // None has to be caught before the value serves as an index.
    if (action.joystickButton == joystickButtons::None || button < 0) return false;
    // From LeftDPadX upwards the enum values stand for axes and have no button name, so they are
    // read through getAxisValue.
    if (button >= static_cast<int>(joystickButtons::LeftDPadX))
        return getAxisValue(controllerNumber, button, multiAxesIndex, axesIndex, type);

    // The dictionary translates the button for the pad's model; otherwise the enum value is the
    // button number itself.
    const std::string name = useMultipleGamepadDictionary
                                 ? getKeyString(controllerNumber, button)
                                 : gamepadList[controllerNumber - 1].joystickButtonStringList[button];
    if (!padButtonFires(name, type)) return false;
    static constexpr std::string_view buttonTexts[] = {" Get Key: ", " Get Key Down: ", " Get Key Up: "};
    static constexpr std::string_view actionTexts[] = {
        " Action On Key: ", " Action On Key Down: ", " Action On Key Up: "};
    if (showGamepadPressed) Log::debug("{}{}{}", controllerNumber, buttonTexts[static_cast<int>(type)], name);
    if (showGamepadPressedAction)
        Log::debug("{}{}{}", controllerNumber, actionTexts[static_cast<int>(type)], action.Name);
    return true;
}

inputManager::gamepadAxisInfo* inputManager::edgeState(int numberPlayer, int multiAxesIndex, int axesIndex) {
    // The answer points into gamepadList and is valid only until setGamepadList builds the list
    // again, so it must not be kept. Each pad and action has its own record: two actions on one
    // trigger see their presses independently.
    if (!gamepadList.hasIndex(numberPlayer - 1)) return nullptr;
    auto& groups = gamepadList[numberPlayer - 1].multiGamepadAxisInfoList;
    if (!groups.hasIndex(multiAxesIndex)) return nullptr;
    auto& actions = groups[multiAxesIndex].gamepadAxisInfoList;
    return actions.hasIndex(axesIndex) ? &actions[axesIndex] : nullptr;
}

bool inputManager::getAxisValue(int numberPlayer, int keyPressed, int multiAxesIndex, int axesIndex, buttonType type) {
    gamepadAxisInfo* state = edgeState(numberPlayer, multiAxesIndex, axesIndex);
    // A valid record also proves that the pad exists, which the next line relies on.
    if (!state) return false;
    const auto& axisNames = gamepadList[numberPlayer - 1].axisButtonStringList;

    const auto button = static_cast<joystickButtons>(keyPressed);
    int axisIndex = 0;
    bool negative = false;
    bool* held = nullptr;
    bool* downReported = nullptr;
    // Each case picks an axis, a side of it and the two flags that remember the press. The D-pad
    // directions share an axis by sign: at -1 on "DPad X1", LeftDPadX is pressed and RightDPadX is
    // not.
    switch (button) {
        case joystickButtons::LeftTrigger:
            axisIndex = 0, held = &state->usingLeftTrigger, downReported = &state->leftTriggerDown;
            break;
        case joystickButtons::RightTrigger:
            axisIndex = 1, held = &state->usingRightTrigger, downReported = &state->rightTriggerDown;
            break;
        case joystickButtons::LeftDPadX:
            axisIndex = 2, negative = true, held = &state->usingDPadXNegative, downReported = &state->DPadXNegativeDown;
            break;
        case joystickButtons::RightDPadX:
            axisIndex = 2, held = &state->usingDPadXPositive, downReported = &state->DPadXPositiveDown;
            break;
        case joystickButtons::TopDPadY:
            axisIndex = 3, negative = true, held = &state->usingDPadYNegative, downReported = &state->DPadYNegativeDown;
            break;
        case joystickButtons::BottomDPadY:
            axisIndex = 3, held = &state->usingDPadYPositive, downReported = &state->DPadYPositiveDown;
            break;
        default: return false;
    }
    const float value = Input::axis(axisNames[axisIndex]);
    // There is no dead zone: the slightest deflection to the right side counts as pressed.
    const bool pressedNow = negative ? value < 0 : value > 0;

    bool fired = false;
    // An axis has no press events, so they are derived from the flags. For a trigger that reads 0,
    // 0.6, 0.8, 0 over four frames, getKeyDown fires at 0.6 only, and getKeyUp fires at the last
    // 0.
    switch (type) {
        case buttonType::getKey: fired = pressedNow; break;
        case buttonType::getKeyDown:
            // The first query takes the press: asking again for the same action in the same frame
            // answers false. A getKeyDown query that finds the axis released makes it ready for
            // the next press.
            if (pressedNow && !*downReported) {
                *held = *downReported = true;
                fired = true;
            } else if (!pressedNow) {
                *downReported = false;
            }
            break;
        case buttonType::getKeyUp:
            // The held flag is set by the getKeyDown query above, so that query is what arms the
            // release.
            if (value == 0 && *held) {
                *held = false;
                fired = true;
            }
            break;
        default: return false;
    }
    if (!fired) return false;
    static constexpr std::string_view actionTexts[] = {
        " Action On Key: ", " Action On Key Down: ", " Action On Key Up: "};
    if (showGamepadPressed) Log::debug("{}-{}", keyPressed, numberPlayer);
    if (showGamepadPressedAction)
        Log::debug("{}{}{}", numberPlayer, actionTexts[static_cast<int>(type)],
                   multiAxesList[multiAxesIndex].axes[axesIndex].Name);
    return true;
}

bool inputManager::keyFires(Key key, buttonType type) const {
    switch (type) {
        case buttonType::getKey: return Input::isHeld(key);
        case buttonType::getKeyDown: return Input::wasPressed(key);
        case buttonType::getKeyUp: return Input::wasReleased(key);
        // The wheel types read the scroll axis and ignore the key.
        case buttonType::negMouseWheel: return Input::axis("Mouse ScrollWheel") < 0;
        case buttonType::posMouseWheel: return Input::axis("Mouse ScrollWheel") > 0;
    }
    return false;
}

bool inputManager::getKeyboardButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type,
                                                      bool canBeUsedOnPausedGame) {
    if (gameManagerPaused && !canBeUsedOnPausedGame) return false;
    // The touch device flag governs the keyboard as well as the pads.
    if (usingTouchControls && !allowGamepadInTouchDevice) return false;
    if (!indicesAreValid(multiAxesIndex, axesIndex) || !actionCanFire(multiAxesIndex, axesIndex)) return false;
    const Axes& action = multiAxesList[multiAxesIndex].axes[axesIndex];
    if (!keyFires(action.key, type)) return false;
    // Returns before the debug texts, which have three entries and would be read past their end by
    // a wheel type.
    if (type > buttonType::getKeyUp) return true;
    static constexpr std::string_view keyTexts[] = {"Get Key: ", "Get Key Down: ", "Get Key Up: "};
    static constexpr std::string_view actionTexts[] = {
        "Action Name On Key: ", "Action Name On Key Down: ", "Action Name On Key Up: "};
    if (showKeyboardPressed) Log::debug("{}{}", keyTexts[static_cast<int>(type)], action.keyButton);
    if (showKeyboardPressedAction) Log::debug("{}{}", actionTexts[static_cast<int>(type)], action.Name);
    return true;
}

std::string inputManager::getKeyString(int joystickNumber, int keyIndex) {
    // The pad names are read once, on the first call, and kept for the later ones.
    if (!gamepadRegisterTaken) {
        gamepadRegisterTaken = true;
        registerPadNames = Input::padNames();
    }
    if (joystickNumber < 1 || joystickNumber > registerPadNames.count()) return {};
    const auto& padRegister = JoystickData::register_default();
    auto buttons = padRegister.find(registerPadNames[joystickNumber - 1]);
    // A pad model without a table of its own uses the default one.
    if (buttons == padRegister.end()) buttons = padRegister.find("default");
    if (buttons == padRegister.end()) return {};
    const auto mapped = buttons->second.find(static_cast<JoystickData::ButtonTypes>(keyIndex));
    // No pad, no table or no mapping gives an empty name. Otherwise a button that maps to 3 on pad
    // 2 reads "joystick 2 button 3".
    if (mapped == buttons->second.end()) return {};
    return fmt::format("joystick {} button {}", joystickNumber, mapped->second);
}

bool inputManager::isKeyboardButtonPressed(int controllerNumber, const std::string& multiAxesName,
                                           const std::string& axesName) {
    // Answers whether an action is held, by names and without regard to case. It looks at neither
    // the pause nor the enabled flags of group and action. Only the first group of that name is
    // searched.
    const int groupIndex = multiAxesList.indexWhere(
        [&](const multiAxes& group) { return equalsIgnoringCase(group.axesName, multiAxesName); });
    if (groupIndex < 0) return false;
    const int actionIndex = multiAxesList[groupIndex].axes.indexWhere(
        [&](const Axes& action) { return equalsIgnoringCase(action.Name, axesName); });
    if (actionIndex < 0) return false;
    const Axes& action = multiAxesList[groupIndex].axes[actionIndex];

    if (usingTouchControls) {
        if (action.touchButtonPanelIndex <= 0 || action.currentTouchButtonIndex < 0 ||
            action.currentTouchButtonIndex >= numberOfTouchControls ||
            action.currentTouchButtonIndex >= touchButtonList.count())
            return false;
        const Ref<touchButtonListener>& button = touchButtonList[action.currentTouchButtonIndex];
        // The button's flag is enough here; no touch phase is asked for.
        return button && button->pressed;
    }
    // The key counts in keyboard and pad mode alike.
    if (Input::isHeld(action.key)) return true;
    // Same rule as in the dispatching check: keyboard mode shuts the pad out unless both are
    // allowed.
    const bool padMayBeUsed = usingGamepad && !(usingKeyBoard && !allowKeyboardAndGamepad);
    if (!padMayBeUsed || action.joystickButton == joystickButtons::None) return false;
    if (controllerNumber < 1 || controllerNumber > gamepadList.count()) return false;
    const int button = static_cast<int>(action.joystickButton);
    // getKey leaves the press flags untouched, so this question takes no press away from the other
    // checks.
    if (button >= static_cast<int>(joystickButtons::LeftDPadX))
        return getAxisValue(controllerNumber, button, groupIndex, actionIndex, buttonType::getKey);
    return Input::isHeld(std::string_view(gamepadList[controllerNumber - 1].joystickButtonStringList[button]));
}

bool inputManager::checkJoystickButton(const std::string& joystickString, buttonType type) {
    if (!usingGamepad) return false;
    if (usingTouchControls && !allowGamepadInTouchDevice) return false;
    if (type == buttonType::getKeyDown) return Input::wasPressed(std::string_view(joystickString));
    if (type == buttonType::getKeyUp) return Input::wasReleased(std::string_view(joystickString));
    // Only presses and releases are answered; getKey gives false.
    return false;
}

std::string inputManager::getKeyPressed(buttonType type, bool canBeUsedOnGamePaused) {
    if (gameManagerPaused && !canBeUsedOnGamePaused) return {};
    if (usingTouchControls && !allowGamepadInTouchDevice) return {};
    // keyFires ignores the key for wheel types, so without this a turn of the wheel would be
    // reported as the first key in the list.
    if (type > buttonType::getKeyUp) return {};
    // Among several keys the first in the order of validKeyCodes is answered, not the one pressed
    // first.
    for (const Key key : validKeyCodes)
        if (keyFires(key, type)) return keyName(key);
    return {};
}

List<std::string> inputManager::getKeysPressedInOrder(buttonType type, bool canBeUsedOnGamePaused) {
    List<std::string> names;
    if (gameManagerPaused && !canBeUsedOnGamePaused) return names;
    if (usingTouchControls && !allowGamepadInTouchDevice) return names;
    if (type != buttonType::getKeyDown && type != buttonType::getKeyUp) return names;
    // Keeps the order of the key events, so two keys pressed in one frame are both answered. Held
    // keys are no events, which is why getKey was turned away above.
    const List<Key>& keys = type == buttonType::getKeyDown ? Input::keysPressed() : Input::keysReleased();
    for (const Key key : keys)
        if (validKeyCodes.contains(key)) names.add(keyName(key));
    return names;
}

std::string inputManager::getButtonKey(const std::string& actionName) {
    for (const multiAxes& group : multiAxesList) {
        // The case of the name matters here, unlike in isKeyboardButtonPressed, and the first
        // group that holds the action decides.
        const Axes* action = group.axes.find([&](const Axes& candidate) { return candidate.Name == actionName; });
        if (!action) continue;
        // With both devices in use the last one used decides: after a pad button its name is
        // shown, after a key press the key's. With only a pad, its button is shown whenever the
        // action has one.
        const bool showKeyboard = (!usingGamepad || usingKeyBoard) && !lastButtonPressedOnGamepad;
        if (showKeyboard || action->joystickButton == joystickButtons::None) return action->keyButton;
        return joystickButtonName(action->joystickButton);
    }
    Log::warning("WARNING: no input key found for the action called {}", actionName);
    return {};
}

std::string inputManager::getTouchButtonCaption(const std::string& actionName) const {
    for (const multiAxes& group : multiAxesList) {
        const Axes* action = group.axes.find([&](const Axes& candidate) { return candidate.Name == actionName; });
        if (!action) continue;
        // A panel index of 0 means that the action has no touch button, even if the button index
        // looks valid.
        if (action->touchButtonPanelIndex <= 0 || !touchButtonList.hasIndex(action->currentTouchButtonIndex)) return {};
        const Ref<touchButtonListener>& button = touchButtonList[action->currentTouchButtonIndex];
        if (!button) return {};
        // Captions that are switched off are searched too, so a hidden button still has its text.
        // Without a text the object's name stands in.
        const Ref<Label> caption = button->object().getComponentInChildren<Label>(Inactive::Include);
        return caption && !caption->text.empty() ? caption->text : button->object().name();
    }
    return {};
}

bool inputManager::isUsingTouchControlsOnGameManager() const {
    // Asks the game manager directly, while usingTouchControls is a copy from the last update.
    return mainGameManager && mainGameManager->useTouchControls;
}

// Control mode and touch buttons.

void inputManager::setKeyboardControls(bool state) {
    // The state is true for the keyboard, so each touch flag gets its opposite. usingTouchControls
    // is not set here; it follows from the game manager in the next onUpdate.
    if (mainGameManager) mainGameManager->setUseTouchControlsState(!state);
    if (pauseManager) pauseManager->useTouchControls = !state;
    useTouchControls = !state;
    for (const auto& player : playerInputManagerList.snapshot())
        if (player) player->changeControlsType(!state);
}

void inputManager::setKeyboardControlsFromEditor(bool state) {
    if (mainGameManager) mainGameManager->setUseTouchControlsStateFromEditor(!state);
    if (pauseManager) pauseManager->setUseTouchControlsStateFromEditor(!state);
    useTouchControls = !state;
    for (const auto& player : playerInputManagerList.snapshot())
        if (player) player->changeControlsType(!state);
}

void inputManager::enableTouchButtonByName(const std::string& touchButtonName) {
    enableOrDisableTouchButtonByName(true, touchButtonName);
}

void inputManager::disableTouchButtonByName(const std::string& touchButtonName) {
    enableOrDisableTouchButtonByName(false, touchButtonName);
}

void inputManager::enableOrDisableTouchButtonByName(bool state, const std::string& touchButtonName) {
    // Takes the first button whose object has exactly this name. An unknown name changes nothing.
    const Ref<touchButtonListener>* button = touchButtonList.find([&](const Ref<touchButtonListener>& candidate) {
        return candidate && candidate->object().name() == touchButtonName;
    });
    if (button && (*button)->object().active() != state) (*button)->object().setActive(state);
}

void inputManager::setTouchButtonVisibleState(bool state) {
    for (const auto& button : touchButtonList.snapshot()) {
        if (!button) continue;
        // The ignore list holds scene objects and not listeners, hence the conversion.
        if (buttonsToIgnoreSetVisibleStateList.contains(Ref<SceneObject>(&button->object()))) continue;
        button->setButtonColorVisibleState(state);
    }
    for (const auto& player : playerInputManagerList.snapshot())
        if (player) player->setJoystickColorVisibleState(state);
}

void inputManager::toggleTouchButtonsVisibleState() {
    // Only the toggle moves this flag; a direct call of setTouchButtonVisibleState leaves it as it
    // was.
    touchButtonsCurrentlyVisible = !touchButtonsCurrentlyVisible;
    setTouchButtonVisibleState(touchButtonsCurrentlyVisible);
}

void inputManager::increaseCurrentNumberOfTouchButtonsPressed() {
    ++currentNumberOfTouchButtonsPressed;
    Log::debug("increase {}", currentNumberOfTouchButtonsPressed);
}

void inputManager::decreaseCurrentNumberOfTouchButtonsPressed() {
    // A pause sets the count to 0 while fingers may still be down. Their releases afterwards would
    // take it to -1 without the limit.
    currentNumberOfTouchButtonsPressed = std::max(0, currentNumberOfTouchButtonsPressed - 1);
    Log::debug("decrease {}", currentNumberOfTouchButtonsPressed);
}

void inputManager::enableMultiAxesInputByName(const std::string& multiAxesName) {
    enableOrDisableMultiAxesInputByName(true, multiAxesName);
}

void inputManager::disableMultiAxesInputByName(const std::string& multiAxesName) {
    enableOrDisableMultiAxesInputByName(false, multiAxesName);
}

void inputManager::enableOrDisableMultiAxesInputByName(bool state, const std::string& multiAxesName) {
    // Case is ignored and an unknown name does nothing. A group that is off fires no action in the
    // device checks, through actionCanFire.
    if (multiAxes* group = multiAxesList.find(
            [&](const multiAxes& candidate) { return equalsIgnoringCase(candidate.axesName, multiAxesName); }))
        group->currentlyActive = state;
}

void inputManager::checkButtonPressedOnGamepadOrKeyboard(bool checkKeyboard) {
    // Sets the last device without reporting a switch: after a call with true, the next key press
    // is silent and the next pad press is reported.
    lastKeyPressedOnKeyboard = checkKeyboard;
    lastButtonPressedOnGamepad = !checkKeyboard;
}

void inputManager::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

void inputManager::updateInputInspector() {
    Log::debug("Input Manager Inspector updated");
}

}  // namespace Velmora
