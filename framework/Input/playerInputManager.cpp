#include "framework/Input/playerInputManager.h"

#include "engine/Core/Options.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/CursorLock.h"
#include "engine/Ui/Pointers.h"
#include "framework/Menu/menuPause.h"
#include "framework/Mobile/touchJoystick.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {

/// Game seconds before input comes back on after `setPlayerInputEnabledStateWithDelay(true)`.
constexpr float inputReenableDelay = 0.3f;
/// The square of 1e-5 in single precision: below it an axis counts as still.
constexpr float stillAxisSquared = 9.99999944e-11f;
constexpr int digitKeyCount = 10;
/// A pad's look stick gives a rate, where the mouse gives a distance: its deflection is the turn of one frame at this
/// frame rate, and it is scaled by each frame's time, so that a stick held for a second turns as far at any rate.
constexpr float stickLookFrameRate = 60;
/// Real seconds for which the mouse rests before a look that held the cursor lets it go.
constexpr float cursorRestBeforeLettingGo = 0.4f;
/// How near the middle of the picture, as a share of its height, a free cursor that comes back from a menu's buttons
/// has to be before its motion turns the view again.
constexpr float cursorBackInTheMiddleWithin = 0.02f;
/// Real seconds for which that cursor rests, once it has come some way back, before its motion turns the view again.
constexpr float cursorRestAfterComingBack = 0.15f;

float signOrZero(float value) {
    return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f;
}

Vec2 signs(Vec2 value) {
    return {signOrZero(value.x), signOrZero(value.y)};
}

Vec2 axisPair(const std::string& x, const std::string& y) {
    return {Input::axis(x), Input::axis(y)};
}

Vec2 rawAxisPair(const std::string& x, const std::string& y) {
    return {Input::rawAxis(x), Input::rawAxis(y)};
}

/// A pad's axes; zero for a number that is no pad's, such as a keyboard-only player's 0.
Vec2 padAxisPair(int pad, const std::string& x, const std::string& y) {
    if (pad < 1 || pad > Input::maxPads) return {};
    return axisPair(x, y);
}

Vec2 padRawAxisPair(int pad, const std::string& x, const std::string& y) {
    if (pad < 1 || pad > Input::maxPads) return {};
    return rawAxisPair(x, y);
}

void setActive(const Ref<SceneObject>& object, bool state) {
    if (object && object->active() != state) object->setActive(state);
}

}  // namespace

void playerInputManager::onCreate() {
    if (!input) input = findComponent<inputManager>();
}

void playerInputManager::onStart() {
    if (useOnlyKeyboard && playerControllerManager) playerControllerManager->playerID = 0;
    playerID = playerControllerManager ? playerControllerManager->playerID : (useOnlyKeyboard ? 0 : playerID);
    buildNumberedAxisNames();
    originalUsingTouchMovementJoystickValue = usingTouchMovementJoystick;
    if (input) usingTouchControls = input->usingTouchControls;
    currentMultiAxesCount = multiAxesList.count();
    pauseManagerHoldsCursor = findComponent<menuPause>() != nullptr;
}

void playerInputManager::switchPlayerID(int newID) {
    playerID = newID;
    buildNumberedAxisNames();
}

void playerInputManager::buildNumberedAxisNames() {
    mouseXPlayerIDString = mouseXString + std::to_string(playerID);
    mouseYPlayerIDString = mouseYString + std::to_string(playerID);
    horizontalXPlayerIDString = horizontalXString + std::to_string(playerID);
    vertircalYPlayerIDString = verticalYString + std::to_string(playerID);
}

bool playerInputManager::findInputManager() {
    if (!input) input = findComponent<inputManager>();
    return bool(input);
}

// The frame.

void playerInputManager::onUpdate() {
    playerIsDead = playerControllerManager && playerControllerManager->isDead;
    noticeLookGivenBack();
    if (inputEnabled && !ignorePlayerActionsInput && input) {
        gameManagerPaused = input->gameManagerPaused;
        if (!inputPaused && !ignoreAllActionsInput) dispatchActions();

        usingTouchControls = input->usingTouchControls;
        usingKeyBoard = input->usingKeyBoard;
        allowKeyboardAndGamepad = input->allowKeyboardAndGamepad;
        allowGamepadInTouchDevice = input->allowGamepadInTouchDevice;
        usingGamepad = input->usingGamepad;

        holdCursorForLook();
        readKeyboardOrTouchAxes();
        skipCursorWayBack();
        skipCursorOnPanel();
        readGamepadAxes();
        applyInversion();
    } else {
        letGoOfCursor();
    }
    if (!ignoreOverrideInput) applyOverrides();
}

void playerInputManager::onDisable() {
    letGoOfCursor();
}

void playerInputManager::dispatchActions() {
    // A callback may change anything, this list too: walk by index and check again at every step.
    for (int groupIndex = 0; groupIndex < currentMultiAxesCount && groupIndex < multiAxesList.count(); ++groupIndex) {
        if (!multiAxesList[groupIndex].currentlyActive) continue;
        if (avoidInputActive && !multiAxesList[groupIndex].canUseInputOnPlayerPaused) continue;
        for (int actionIndex = 0;
             groupIndex < multiAxesList.count() && actionIndex < multiAxesList[groupIndex].axesCount &&
             actionIndex < multiAxesList[groupIndex].axes.count();
             ++actionIndex) {
            const multiAxes& group = multiAxesList[groupIndex];
            const Axes& action = group.axes[actionIndex];
            if (!action.actionEnabled || !(inputCurrentlyActive || action.canBeUsedOnPausedGame)) continue;
            if (!input || !input->checkPlayerInputButtonFromMultiAxesList(
                              group.multiAxesStringIndex, action.axesStringIndex, action.buttonPressType, playerID,
                              action.canBeUsedOnPausedGame, useOnlyKeyboard))
                continue;
            if (showDebugActions) Log::debug("{}", action.Name);
            action.buttonEvent();
        }
    }
}

/// The mouse looks by its motion, and a free cursor stops at the edge of the window, and the view with it: where the
/// cursor happened to stand would decide how far the same move turns. So with keys and the mouse, where no pause
/// manager hides and locks the cursor, the look takes hold of the cursor in the first frame in which the mouse moves,
/// and that frame's whole motion turns the view; once the mouse has rested a moment the cursor is free again, in the
/// middle, for the buttons of the scene's screens. Alt held lets it go at once. A free cursor that is over a widget or
/// has a mouse button down is pointing or dragging, and one that a menu's buttons sent off is still on its way back.
void playerInputManager::holdCursorForLook() {
    if (pauseManagerHoldsCursor || !usingKeyBoard || usingTouchControls || Input::isTouchDevice()) return;
    // A player menu, such as the weapon wheel, points with the free cursor; and a look whose axes are silenced or held
    // at zero, as while the keys or a strip of photos are open, turns nothing and has nothing to hold the cursor for,
    // even in the middle of a turn.
    if (usingPlayerMenu || !lookReadsMouse()) return letGoOfCursor();

    if (cursorHeld) {
        restingFor = Input::mouseDelta() == Vec2::zero ? restingFor + Time::realDelta() : 0;
        if (restingFor < cursorRestBeforeLettingGo && !Input::isHeld(Key::LeftAlt)) return;
        letGoOfCursor();
        return;
    }
    if (Input::cursorMode() != CursorMode::Free || Input::isHeld(Key::LeftAlt) || !startsToLook()) return;
    cursorHeld = true;
    restingFor = 0;
    Input::setCursorMode(CursorMode::Locked);
}

/// A look that no longer reads the mouse, its input switched off or its character no longer played, frees the cursor
/// that it held: in a scene without a pause manager nothing else would, and the screens' buttons would be out of reach.
void playerInputManager::letGoOfCursor() {
    if (!std::exchange(cursorHeld, false)) return;
    if (Input::cursorMode() == CursorMode::Locked) Input::setCursorMode(CursorMode::Free);
}

/// A menu that silenced the axes, or a panel that freed the cursor, was worked with a free cursor, and once it closes
/// the hand brings the cursor back from its buttons to the middle, however long after: that way back is no look. The
/// mouse turns the view again once the cursor is back in the middle, once it rests after coming some way, or as soon as
/// it moves away from the middle.
void playerInputManager::noticeLookGivenBack() {
    const bool silenced = axesAreSilenced() || FreeCursor::anyFreeing();
    if (lookWasSilenced && !silenced && !Input::isCursorLocked()) {
        cursorComingBack = true;
        cursorCameSomeWay = false;
        cursorStillFor = 0;
    }
    lookWasSilenced = silenced;
}

void playerInputManager::skipCursorWayBack() {
    if (!cursorComingBack) return;
    if (Input::isCursorLocked() || usingTouchControls || Input::isTouchDevice()) {
        cursorComingBack = false;
        return;
    }
    const Vec2 middle(static_cast<float>(options().width) / 2, static_cast<float>(options().height) / 2);
    const Vec2 now = Input::mousePosition();
    const Vec2 before = now - Input::mouseDelta();
    const float nearEnough = static_cast<float>(options().height) * cursorBackInTheMiddleWithin;
    const bool moved = now != before;
    cursorStillFor = moved ? 0 : cursorStillFor + Time::realDelta();
    cursorCameSomeWay = cursorCameSomeWay || moved;
    const bool rested = cursorCameSomeWay && cursorStillFor >= cursorRestAfterComingBack;
    if (rested || distance(before, middle) <= nearEnough || distance(now, middle) > distance(before, middle)) {
        cursorComingBack = false;
        return;
    }
    mouseAxis = {};
}

bool playerInputManager::lookReadsMouse() const {
    return !axesAreSilenced() && !FreeCursor::anyFreeing() && (!axisInputPaused || ignoreOverrideInput);
}

/// A panel shown over the game, such as the attachment editor's, frees the cursor to point at its buttons, and even
/// where nothing pauses the camera for it, the cursor's way there is no turn of the view, now or when the panel closes.
void playerInputManager::skipCursorOnPanel() {
    if (usingTouchControls || Input::isTouchDevice() || !FreeCursor::anyFreeing()) return;
    mouseAxis = {};
}

bool playerInputManager::startsToLook() const {
    if (Input::mouseDelta() == Vec2::zero || cursorComingBack) return false;
    if (Input::isHeld(Key::MouseLeft) || Input::isHeld(Key::MouseRight) || Input::isHeld(Key::MouseMiddle))
        return false;
    return !Pointers::isPointerOverWidget();
}

void playerInputManager::readKeyboardOrTouchAxes() {
    if (!usingKeyBoard && !allowKeyboardAndGamepad && !useOnlyKeyboard) {
        keyboardActive = false;
        return;
    }
    if (!usingTouchControls || (usingGamepad && allowGamepadInTouchDevice)) {
        movementAxis = axisPair(horizontalString, verticalString);
        mouseAxis = axisPair(mouseXString, mouseYString) * mouseSensitivity;
        rawMovementAxis = rawAxisPair(horizontalString, verticalString);
        keyboardActive = true;
        if (!lastKeyPressedOnKeyboard && rawMovementAxis.lengthSquared() >= stillAxisSquared) {
            VLM_Utils::eventOnPressingKeyboardInput(playerID);
            lastKeyPressedOnKeyboard = true;
            lastButtonPressedOnGamepad = false;
            input->checkButtonPressedOnGamepadOrKeyboard(true);
        }
        return;
    }

    if (usingTouchMovementJoystick) {
        movementAxis = touchMovementControl ? touchMovementControl->GetAxis() * leftTouchSensitivity : Vec2();
        rawMovementAxis = touchMovementControl ? touchMovementControl->getRawAxis() : Vec2();
    } else {
        const float horizontal = pressingTouchHorizontalRightInput == pressingTouchHorizontalLeftInput ? 0.0f
                                 : pressingTouchHorizontalRightInput                                   ? 1.0f
                                                                                                       : -1.0f;
        const float vertical = pressingTouchVerticalUpInput == pressingTouchVerticalDownInput ? 0.0f
                               : pressingTouchVerticalUpInput                                 ? 1.0f
                                                                                              : -1.0f;
        const Vec2 target = Vec2(horizontal, vertical) * leftTouchSensitivity;
        movementAxis = moveTowards(movementAxis, target, inputLerpSpeedTouchMovementButtons * Time::delta());
        rawMovementAxis = signs(movementAxis);
    }
    mouseAxis = touchCameraControl ? touchCameraControl->GetAxis() * rightTouchSensitivity : Vec2();
    keyboardActive = false;
}

void playerInputManager::readGamepadAxes() {
    if (!usingGamepad || useOnlyKeyboard || (usingKeyBoard && !allowKeyboardAndGamepad)) return;
    if (!keyboardActive) movementAxis = mouseAxis = rawMovementAxis = {};

    movementAxis = (movementAxis + padAxisPair(playerID, horizontalXPlayerIDString, vertircalYPlayerIDString)) *
                   leftGamepadJoystickSensitivity;
    const Vec2 stickLook =
        padAxisPair(playerID, mouseXPlayerIDString, mouseYPlayerIDString) * (Time::realDelta() * stickLookFrameRate);
    mouseAxis = (mouseAxis + stickLook) * rightGamepadJoystickSensitivity;
    const bool keepKeyboardRaw = allowKeyboardAndGamepad && usingKeyBoard;
    const Vec2 keyboardRaw = rawMovementAxis;
    rawMovementAxis = padRawAxisPair(playerID, horizontalXPlayerIDString, vertircalYPlayerIDString);
    if (!lastButtonPressedOnGamepad && rawMovementAxis.lengthSquared() >= stillAxisSquared) {
        VLM_Utils::eventOnPressingGamepadInput(playerID);
        lastButtonPressedOnGamepad = true;
        lastKeyPressedOnKeyboard = false;
        input->checkButtonPressedOnGamepadOrKeyboard(false);
    }
    if (keepKeyboardRaw && keyboardRaw.lengthSquared() >= stillAxisSquared) rawMovementAxis = keyboardRaw;
}

void playerInputManager::applyInversion() {
    if (isAnyMenuActive()) return;
    if (useMovementOrientation) {
        if (horizontalMovementOrientation == -1)
            movementAxis.x = -movementAxis.x, rawMovementAxis.x = -rawMovementAxis.x;
        if (verticalMovementOrientation == -1) movementAxis.y = -movementAxis.y, rawMovementAxis.y = -rawMovementAxis.y;
    }
    if (useCameraOrientation) {
        if (horizontalCameraOrientation == -1) mouseAxis.x = -mouseAxis.x;
        if (verticalCameraOrientation == -1) mouseAxis.y = -mouseAxis.y;
    }
}

void playerInputManager::applyOverrides() {
    if (overrideInputValuesActive) {
        auxMovementAxis = movementAxis;
        auxRawMovementAxis = rawMovementAxis;
        movementAxis = overrideInputAxisValue;
        rawMovementAxis = signs(overrideInputAxisValue);
    }
    if (manualControlActive) {
        auxMovementAxis = movementAxis;
        auxRawMovementAxis = rawMovementAxis;
        movementAxis = {manualMovementHorizontalInput, manualMovementVerticalInput};
        rawMovementAxis = signs(movementAxis);
        mouseAxis = {manualMouseHorizontalInput, manualMouseVerticalInput};
    }
    if (axisInputPaused) movementAxis = mouseAxis = rawMovementAxis = {};
}

// Axes.

bool playerInputManager::axesAreSilenced() const {
    return !inputEnabled || inputPaused || ignoreAllAxisInput;
}

Vec2 playerInputManager::getPlayerMovementAxis() const {
    return axesAreSilenced() || playerIsDead ? Vec2() : movementAxis;
}

Vec2 playerInputManager::getPlayerMouseAxis() const {
    return axesAreSilenced() || (playerIsDead && !ignorePlayerIsDeadOnCameraAxis) ? Vec2() : mouseAxis;
}

Vec2 playerInputManager::getPlayerRawMovementAxis() const {
    return axesAreSilenced() || playerIsDead ? Vec2() : rawMovementAxis;
}

Vec2 playerInputManager::getPlayerRawMovementAxisWithoutCheckingEnabled() const {
    return inputPaused || ignoreAllAxisInput || playerIsDead ? Vec2() : rawMovementAxis;
}

Vec2 playerInputManager::getPlayerMovementAxisWithoutCheckingEnabled() const {
    return inputPaused || playerIsDead ? Vec2() : movementAxis;
}

Vec2 playerInputManager::getRealMovementAxisInput() const {
    return axisPair(horizontalString, verticalString);
}

Vec2 playerInputManager::getRealMouseAxisInput() const {
    return axisPair(mouseXString, mouseYString);
}

Vec2 playerInputManager::getRealMouseRawAxisInput() const {
    return rawAxisPair(mouseXString, mouseYString);
}

Vec2 playerInputManager::getRealMovementGamepadAxisInput() const {
    return padAxisPair(playerID, horizontalXPlayerIDString, vertircalYPlayerIDString);
}

Vec2 playerInputManager::getRealMouseGamepadAxisInput() const {
    return padAxisPair(playerID, mouseXPlayerIDString, mouseYPlayerIDString);
}

Vec2 playerInputManager::getRealMovementAxisInputAnyType() const {
    if (usingTouchControls) return touchMovementControl ? touchMovementControl->GetAxis() : Vec2();
    if (usingGamepad) {
        const Vec2 pad = getRealMovementGamepadAxisInput();
        return allowKeyboardAndGamepad ? pad + getRealMovementAxisInput() : pad;
    }
    return getRealMovementAxisInput();
}

// Actions.

bool playerInputManager::checkPlayerInputButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type,
                                                                 bool canBeUsedOnPausedGame) {
    if (!inputEnabled || inputPaused || ignoreAllActionsInput || playerIsDead || !findInputManager()) return false;
    return input->checkPlayerInputButtonFromMultiAxesList(multiAxesIndex, axesIndex, type, playerID,
                                                          canBeUsedOnPausedGame, useOnlyKeyboard);
}

bool playerInputManager::checkPlayerInputButtonWithoutEvents(int multiAxesStringIndex, int axesStringIndex,
                                                             buttonType buttonPressType) {
    return checkPlayerInputButtonFromMultiAxesList(multiAxesStringIndex, axesStringIndex, buttonPressType, false);
}

bool playerInputManager::isKeyboardButtonPressed(const std::string& multiAxesName, const std::string& axesName) {
    return findInputManager() && input->isKeyboardButtonPressed(playerID, multiAxesName, axesName);
}

int playerInputManager::checkNumberInput(int numberAmount) const {
    if (numberAmount <= 0 || !Input::wasAnythingPressed()) return -1;
    for (int digit = 0; digit < std::min(numberAmount, digitKeyCount); ++digit)
        if (const auto key = inputManager::keyFromName("Digit" + keyNumberListString[digit]);
            key && Input::wasPressed(*key))
            return digit;
    return -1;
}

std::string playerInputManager::getButtonKey(const std::string& buttonName) {
    return findInputManager() ? input->getButtonKey(buttonName) : std::string();
}

std::string playerInputManager::getTouchButtonCaption(const std::string& buttonName) {
    return findInputManager() ? input->getTouchButtonCaption(buttonName) : std::string();
}

// Groups and actions.

void playerInputManager::setPlayerInputMultiAxesState(bool playerInputMultiAxesState,
                                                      const std::string& multiAxesInputName) {
    if (multiAxes* group = multiAxesList.find([&](const multiAxes& g) { return g.axesName == multiAxesInputName; }))
        group->currentlyActive = playerInputMultiAxesState;
}

void playerInputManager::enablePlayerInputMultiAxes(const std::string& multiAxesInputName) {
    setPlayerInputMultiAxesState(true, multiAxesInputName);
}

void playerInputManager::disablePlayerInputMultiAxes(const std::string& multiAxesInputName) {
    setPlayerInputMultiAxesState(false, multiAxesInputName);
}

bool playerInputManager::setPlayerInputMultiAxesStateAndGetPreviousState(bool state,
                                                                         const std::string& multiAxesInputName) {
    multiAxes* group = multiAxesList.find([&](const multiAxes& g) { return g.axesName == multiAxesInputName; });
    if (!group) return false;
    const bool previous = group->currentlyActive;
    group->currentlyActive = state;
    return previous;
}

bool playerInputManager::getPlayerInputMultiAxesState(const std::string& multiAxesInputName) const {
    const multiAxes* group = multiAxesList.find([&](const multiAxes& g) { return g.axesName == multiAxesInputName; });
    return group && group->currentlyActive;
}

void playerInputManager::setPlayerInputActionState(bool playerInputActionState, const std::string& multiAxesInputName,
                                                   const std::string& axesInputName) {
    for (multiAxes& group : multiAxesList) {
        if (group.axesName != multiAxesInputName) continue;
        for (Axes& action : group.axes)
            if (action.Name == axesInputName) action.actionEnabled = playerInputActionState;
    }
}

void playerInputManager::updateCurrentActiveInputList() {
    if (playerControllerManager && playerControllerManager->checkIfPlayerDeadFromHealthComponent()) return;
    if (inputCurrentlyActiveInfoList.empty())
        for (const multiAxes& group : multiAxesList) inputCurrentlyActiveInfoList.add({.inputName = group.axesName});
    for (int index = 0; index < multiAxesList.count() && index < inputCurrentlyActiveInfoList.count(); ++index)
        inputCurrentlyActiveInfoList[index].currentState = multiAxesList[index].currentlyActive;
}

void playerInputManager::setCurrentActiveInputList() {
    for (int index = 0; index < multiAxesList.count() && index < inputCurrentlyActiveInfoList.count(); ++index)
        multiAxesList[index].currentlyActive = inputCurrentlyActiveInfoList[index].currentState;
}

void playerInputManager::setPlayerInputEnabledStateWithDelay(bool state) {
    if (!state) {
        inputEnabled = false;
        return;
    }
    restart(enableInputRoutine, enableInputLater());
}

Routine playerInputManager::enableInputLater() {
    co_await seconds(inputReenableDelay);
    inputEnabled = true;
}

void playerInputManager::overrideInputValues(Vec2 newInputValues, bool overrideState) {
    overrideInputAxisValue = newInputValues;
    overrideInputValuesActive = overrideState;
}

void playerInputManager::setManuaInputValues(Vec2 newMovementInputValues, Vec2 newMouseInputValues) {
    manualMovementHorizontalInput = newMovementInputValues.x;
    manualMovementVerticalInput = newMovementInputValues.y;
    manualMouseHorizontalInput = newMouseInputValues.x;
    manualMouseVerticalInput = newMouseInputValues.y;
    manualControlActive = true;
}

// Touch controls and panels.

void playerInputManager::changeControlsType(bool state) {
    enableOrDisableTouchControls(state);
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->enableOrDisableScreenActionParent(!state);
}

void playerInputManager::enableOrDisableTouchControls(bool state) {
    setTouchPanelActiveState(state);
    enableOrDisableTouchCameraControl(state);
    enableOrDisableTouchMovementJoystickForButtons(state);
}

void playerInputManager::enableOrDisableTouchMovementJoystickForButtons(bool state) {
    if (usingTouchMovementJoystick) {
        enableOrDisableTouchMovementControl(state);
        setActive(horizontalTouchMovementButtons, false);
        setActive(verticalTouchMovementButtons, false);
        return;
    }
    enableOrDisableTouchMovementControl(false);
    setActive(horizontalTouchMovementButtons, useHorizontaTouchMovementButtons && state);
    setActive(verticalTouchMovementButtons, useVerticalTouchMovementButtons && state);
}

void playerInputManager::setTouchPanelActiveState(bool state) {
    setActive(touchPanel, state);
}

void playerInputManager::enableOrDisableTouchCameraControl(bool state) {
    if (touchCameraControl) setActive(Ref<SceneObject>(&touchCameraControl->object()), state);
}

void playerInputManager::enableOrDisableTouchMovementControl(bool state) {
    if (touchMovementControl) setActive(Ref<SceneObject>(&touchMovementControl->object()), state);
}

void playerInputManager::setOriginalTouchMovementInputState() {
    usingTouchMovementJoystick = originalUsingTouchMovementJoystickValue;
    enableOrDisableTouchMovementJoystickForButtons(true);
}

void playerInputManager::setJoystickColorVisibleState(bool state) {
    if (touchMovementControl) touchMovementControl->setJoystickColorVisibleState(state);
    if (touchCameraControl) touchCameraControl->setJoystickColorVisibleState(state);
}

bool playerInputManager::areTouchJoysticksPressed() const {
    return (touchMovementControl && touchMovementControl->touchJoystickIsPressed()) ||
           (touchCameraControl && touchCameraControl->touchJoystickIsPressed());
}

void playerInputManager::enableOrDisableScreenActionParent(bool state) {
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->enableOrDisableScreenActionParent(state);
}

List<playerInputPanelSystem::touchPanelsInfo> playerInputManager::getTouchPanelsList() const {
    return mainPlayerInputPanelSystem ? mainPlayerInputPanelSystem->getTouchPanelsList()
                                      : List<playerInputPanelSystem::touchPanelsInfo>();
}

void playerInputManager::enableTouchPanelByName(const std::string& panelName) {
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->enableTouchPanelByName(panelName);
}

void playerInputManager::disableTouchPanelByName(const std::string& panelName) {
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->disableTouchPanelByName(panelName);
}

void playerInputManager::enableOrDisableTouchPanelByName(const std::string& panelName, bool state) {
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->enableOrDisableTouchPanelByName(panelName, state);
}

void playerInputManager::enableTouchPanelSchemeByName(const std::string& panelName) {
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->enableTouchPanelSchemeByName(panelName);
}

void playerInputManager::enablePreviousTouchPanelScheme() {
    if (mainPlayerInputPanelSystem && mainPlayerInputPanelSystem->hasPreviousTouchPanelScheme())
        mainPlayerInputPanelSystem->enablePreviousTouchPanelScheme();
}

void playerInputManager::enableOrDisableActionScreen(const std::string& actionScreenName) {
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->enableOrDisableActionScreen(actionScreenName);
}

void playerInputManager::enableOrDisableActionScreen(const std::string& actionScreenName, bool state) {
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->enableOrDisableActionScreen(actionScreenName, state);
}

void playerInputManager::enableActionScreen(const std::string& actionScreenName) {
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->enableActionScreen(actionScreenName);
}

void playerInputManager::disableActionScreen(const std::string& actionScreenName) {
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->disableActionScreen(actionScreenName);
}

void playerInputManager::enablePreviousActionScreen() {
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->enablePreviousActionScreen();
}

void playerInputManager::enableSingleActionScreen(const std::string& actionScreenName) {
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->enableSingleActionScreen(actionScreenName);
}

void playerInputManager::checkPanelsActiveOnGamepadOrKeyboard(bool checkKeyboard) {
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->checkPanelsActiveOnGamepadOrKeyboard(checkKeyboard);
    checkButtonPressedOnGamepadOrKeyboard(checkKeyboard);
}

void playerInputManager::checkButtonPressedOnGamepadOrKeyboard(bool checkKeyboard) {
    lastKeyPressedOnKeyboard = checkKeyboard;
    lastButtonPressedOnGamepad = !checkKeyboard;
}

bool playerInputManager::isUsingTouchControls() const {
    return input && input->usingTouchControls;
}

bool playerInputManager::isUsingTouchControlsOnGameManager() const {
    return input && input->isUsingTouchControlsOnGameManager();
}

bool playerInputManager::isUsingGamepad() const {
    return input && input->usingGamepad;
}

bool playerInputManager::isGameManagerPaused() const {
    return input && input->gameManagerPaused;
}

bool playerInputManager::isAnyMenuActive() const {
    if (gameManagerPaused) return true;
    return playerControllerManager &&
           (playerControllerManager->playerMenuActive || playerControllerManager->usingSubMenu);
}

}  // namespace Velmora
