/*
 * Drives the system cursor from a pad's axes and shares it with the real mouse. Showing picks the
 * player and pad and, unless the cursor was hidden only a moment ago, starts from the cursor's
 * real place; from then on onUpdate polls the click button, decides whether mouse or pad leads,
 * and advances the cursor. cursorPosition is the target in pixels, newX and newY the smoothed
 * place sent to the system, and cursorPos the last place read back. Where the system stops the
 * cursor short of the place sent, that gap teaches getScreenClampValues the screen's edge.
 */
#include "framework/Input/mouseCursorController.h"

#include "engine/Input/Input.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Control.h"
#include "framework/Input/MouseOperations.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Menu/menuPause.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

namespace {

/// A real mouse still for this long, in unscaled seconds, hands the cursor to the pad.
constexpr float mouseRestBeforePad = 1;
/// Squared length of the mouse axes above which the real mouse counts as moving.
constexpr float mouseMotionSquared = 0.01f;
/// Seconds after showing before the screen's edges are learned while the game runs.
constexpr float limitLearningDelay = 0.4f;
/// The cursor has to lie this many pixels beyond the real one to show that the real one stopped at an edge.
constexpr float edgeOvershoot = 50;
/// Only a stop beyond two thirds of the resolution counts as an edge.
constexpr float edgeShareOfResolution = 1.5f;

float sideOf(float value) {
    return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f;
}

}  // namespace

Vec2 mouseCursorController::axisPair(const std::string& x, const std::string& y) {
    return {Input::axis(x), Input::axis(y)};
}

bool mouseCursorController::SetCursorPos(int X, int Y) {
    return MouseOperations::SetCursorPosition(X, Y);
}

// On a touch device this returns false and leaves the point as it was, so readRealCursor, which
// ignores the result, keeps its last reading.
bool mouseCursorController::GetCursorPos(Point& point) {
    if (Input::isTouchDevice()) return false;
    const MouseOperations::MousePoint position = MouseOperations::GetCursorPosition();
    point = {position.X, position.Y};
    return true;
}

void mouseCursorController::onStart() {
    updateJoystickString();
    playerInputLocated = bool(playerInput);
    inputLocated = bool(input);
    if (!activateCursorOnStart) return;
    menuPause::setCursorVisibleState(true);
    menuPause::setCursorLockState(false);
    // This passes the same checks as any other request: for a keyboard-only player the system
    // cursor is visible and unlocked by now, but the pad's control of it stays off.
    showOrHideMouseController(playerInput, true, joystickNumber, false);
}

// The names are cached, so this has to run again after a change of the pad number, the button or a
// base name. With the defaults they become "joystick 1 button 0" and "Mouse X1".
void mouseCursorController::updateJoystickString() {
    joystickString = fmt::format("joystick {} button {}", joystickNumber, buttonIndex);
    const std::string number = std::to_string(joystickNumber);
    mouseXPlayerIDString = mouseXString + number;
    mouseYPlayerIDString = mouseYString + number;
    horizontalXPlayerIDString = horizontalXString + number;
    vertircalYPlayerIDString = verticalYString + number;
}

void mouseCursorController::showOrHideMouseController(Ref<playerInputManager> newInput, bool state,
                                                      int newJoystickNumber, bool pausingGame) {
    // Leaving before the assignments keeps the previous player and pad number in place.
    if (newInput && newInput->useOnlyKeyboard) return;
    playerInput = newInput;
    playerInputLocated = bool(playerInput);
    joystickNumber = newJoystickNumber;
    updateJoystickString();
    showOrHideMouseController(state, pausingGame);
}

void mouseCursorController::showOrHideMouseController(bool state, bool pausingGame) {
    if (!useMouseCursorEnabled) return;
    if (input && !input->usingGamepad) return;

    if (pausingGame) {
        cursorPreviouslyActive = false;
        if (state) resetCursorPosition();
    } else if (state) {
        // With the default of one second, a cursor hidden at 10 s and shown at 10.6 s goes on from
        // its old target; shown at 11.5 s it starts from the real cursor.
        if (Time::now() > lastTimeCursorDisabled + timeToResetCursorAfterDisable) cursorPreviouslyActive = false;
        if (!cursorPreviouslyActive) resetCursorPosition();
    } else if (cursorCurrentlyActive) {
        cursorPreviouslyActive = true;
    }

    cursorCurrentlyActive = state;
    if (showDebugPrint) Log::debug("Setting cursor active state as {}", state ? "True" : "False");
    if (state && !ignoreSetSelectedGameObjectOnUIByGamepad) start(selectFirstElementNextFrame());
    // The request to skip the selection holds for one call that gets this far, even if that call
    // hides the cursor.
    ignoreSetSelectedGameObjectOnUIByGamepad = false;
    (state ? lastTimeCursorEnabled : lastTimeCursorDisabled) = Time::now();
}

Routine mouseCursorController::selectFirstElementNextFrame() {
    co_await nextFrame();
    // The controls are what a pad can select: the first of the scene that is shown.
    const Ref<Control> first = findComponent<Control>();
    VLM_Utils::setSelectedGameObjectOnUI(false, true, first ? Ref<SceneObject>(&first->object()) : nullptr,
                                         showDebugPrint);
}

void mouseCursorController::setMouseCursorControllerSpeedOnGameValue(float newValue) {
    // Only the first change stores the original: going from 400 to 200 and then to 100 still
    // restores 400.
    if (originalCursorSpeedOnGame == -1) originalCursorSpeedOnGame = cursorSpeedOnGame;
    cursorSpeedOnGame = newValue;
}

void mouseCursorController::setOriginalMouseCursorControllerSpeedOnGameValue() {
    if (originalCursorSpeedOnGame == -1) return;
    cursorSpeedOnGame = originalCursorSpeedOnGame;
    originalCursorSpeedOnGame = -1;
}

void mouseCursorController::readRealCursor() {
    GetCursorPos(cursorPos);
}

void mouseCursorController::resetCursorPosition() {
    readRealCursor();
    cursorPosition = {static_cast<float>(cursorPos.X), static_cast<float>(cursorPos.Y)};
    // Until an edge is learned the whole resolution is the limit. It is taken once, so later
    // resets keep what getScreenClampValues has learned.
    if (!mouseLimitsAssigned) {
        mouseLimitsAssigned = true;
        currentResolution = VLM_Utils::getScreenResolution();
        mouseLimits = currentResolution;
    }
    // The smoothed place starts on the target, or the cursor would glide in from wherever it was
    // last left.
    newX = cursorPosition.x;
    newY = cursorPosition.y;
    SetCursorPos(static_cast<int>(newX), static_cast<int>(newY));
    readRealCursor();
}

bool mouseCursorController::clickWithPad() {
    bool pressed = false;
    bool released = false;
    if (input) {
        if (input->usingTouchControls || !input->usingGamepad) return false;
        pressed = input->checkJoystickButton(joystickString, buttonType::getKeyDown);
        released = input->checkJoystickButton(joystickString, buttonType::getKeyUp);
    } else {
        pressed = Input::wasPressed(std::string_view(joystickString));
        released = Input::wasReleased(std::string_view(joystickString));
    }
    // Press and release are sent separately, so holding the pad button while moving the stick
    // drags.
    if (pressed) MouseOperations::MouseEvent(MouseOperations::MouseEventFlags::LeftDown);
    if (released) MouseOperations::MouseEvent(MouseOperations::MouseEventFlags::LeftUp);
    canUseGamepad = true;
    return true;
}

Vec2 mouseCursorController::gamepadAxisInput() const {
    const auto choose = [&](Vec2 mouse, Vec2 movement) {
        return useBothJoysticks ? mouse + movement : useRightJoystickAxis ? mouse : movement;
    };
    if (playerInput) {
        // The player's own getters give zero while its input is paused, so the pad is read
        // directly to keep the cursor moving in menus.
        if (playerInput->isInputPaused() || playerInput->isPlayerDead())
            return choose(playerInput->getRealMouseGamepadAxisInput(), playerInput->getRealMovementGamepadAxisInput());
        const bool movementSilenced = !playerInput->inputEnabled || playerInput->ignoreAllAxisInput;
        return choose(playerInput->getPlayerMouseAxis(),
                      movementSilenced ? Vec2() : playerInput->getPlayerMovementAxis());
    }
    return choose(axisPair(mouseXPlayerIDString, mouseYPlayerIDString),
                  axisPair(horizontalXPlayerIDString, vertircalYPlayerIDString));
}

void mouseCursorController::onUpdate() {
    if (!cursorCurrentlyActive) return;
    if (!clickWithPad()) return;
    screenFocused = !Application::isPaused();

    realMouseAxisInput = playerInput ? playerInput->getRealMouseAxisInput() : axisPair(mouseXString, mouseYString);
    if (realMouseAxisInput.lengthSquared() > mouseMotionSquared) {
        lastTimeRealMouseUsed = Time::real();
        axisInput = realMouseAxisInput;
    }

    // Real time lets the pad take over even at a time scale of zero. Without focus the mouse
    // counts as leading, so nothing is sent to the system.
    const bool padDrives = Time::real() > lastTimeRealMouseUsed + mouseRestBeforePad && screenFocused;
    if (padDrives) {
        // On taking over from the mouse, the pad continues from the cursor's place as read in the
        // previous frame; the old target would make it jump.
        if (usingActualMouse) {
            cursorPosition = {static_cast<float>(cursorPos.X), static_cast<float>(cursorPos.Y)};
            newX = cursorPosition.x;
            newY = cursorPosition.y;
        }
        usingActualMouse = false;
        axisInput = gamepadAxisInput();
    } else {
        usingActualMouse = true;
    }

    readRealCursor();

    const bool running = Time::delta() > 0;
    if (running)
        currentMouseSpeed = useSmoothCursorSpeedOnGame ? cursorSpeedOnGame * Time::realDelta() : cursorSpeedOnPauseMenu;
    else {
        currentMouseSpeed = cursorSpeedOnPauseMenu;
        // The click was handled above, so the pad button still works in a pause where the stick
        // may not move the cursor.
        if (!enableGamepadCursorOnPause) return;
    }

    if (!usingActualMouse) {
        // Only the sign of the axis counts, so a slight tilt moves as fast as a full one. At 400
        // pixels per second a frame of 1/60 s adds about 6.7 pixels.
        cursorPosition.x += sideOf(axisInput.x) * currentMouseSpeed;
        // Subtracted because pixels count downwards from the top, while a positive axis means up.
        cursorPosition.y -= sideOf(axisInput.y) * currentMouseSpeed;
    }
    if (useMouseLimits) {
        cursorPosition.x = std::clamp(cursorPosition.x, 0.0f, mouseLimits.x);
        cursorPosition.y = std::clamp(cursorPosition.y, 0.0f, mouseLimits.y);
    }
    if (running && !usingActualMouse) {
        // With a lerp speed of 10, a frame of 1/60 s closes about a sixth of the gap. The clamp
        // makes a frame of 0.1 s or longer land on the target instead of passing it.
        const float share = clamp01(Time::realDelta() * cursorLerpSpeed);
        newX = lerp(newX, cursorPosition.x, share);
        newY = lerp(newY, cursorPosition.y, share);
    } else {
        newX = cursorPosition.x;
        newY = cursorPosition.y;
    }
    // While the mouse leads nothing is written, or the cursor would be pulled back from the hand.
    if (!usingActualMouse) SetCursorPos(static_cast<int>(newX), static_cast<int>(newY));
    getScreenClampValues();
}

// Compares the place just sent with the real one read before sending. At a width of 1920 the real
// cursor has to be beyond 1280: if it stays at 1599 while newX passes 1649, 1599 becomes the
// limit. Each axis is learned on its own and then kept.
void mouseCursorController::getScreenClampValues() {
    if (!useMouseLimits || (horizontalLimitConfigured && verticalLimitConfigured)) return;
    if (Time::delta() > 0 && Time::now() < lastTimeCursorEnabled + limitLearningDelay) return;
    const auto learn = [&](bool& configured, int real, float smoothed, float resolution, float& limit) {
        if (configured || real <= 0) return;
        if (smoothed > static_cast<float>(real) + edgeOvershoot &&
            static_cast<float>(real) > resolution / edgeShareOfResolution) {
            limit = static_cast<float>(real);
            configured = true;
        }
    };
    learn(horizontalLimitConfigured, cursorPos.X, newX, currentResolution.x, mouseLimits.x);
    learn(verticalLimitConfigured, cursorPos.Y, newY, currentResolution.y, mouseLimits.y);
}

// With a player, the pad alone is read while the cursor is active and the mouse alone otherwise,
// in both cases past the player's pause and death checks. Without one, the two are added.
Vec2 mouseCursorController::getMouseAxis() const {
    if (playerInput)
        return cursorCurrentlyActive ? playerInput->getRealMouseGamepadAxisInput()
                                     : playerInput->getRealMouseAxisInput();
    return axisPair(mouseXPlayerIDString, mouseYPlayerIDString) + axisPair(mouseXString, mouseYString);
}

Vec2 mouseCursorController::getMovementAxis() const {
    if (playerInput)
        return cursorCurrentlyActive ? playerInput->getRealMovementGamepadAxisInput()
                                     : playerInput->getRealMovementAxisInput();
    return axisPair(horizontalXPlayerIDString, vertircalYPlayerIDString) + axisPair("Horizontal", "Vertical");
}

}  // namespace Velmora
