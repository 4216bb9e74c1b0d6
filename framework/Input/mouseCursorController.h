#pragma once

#include "framework/Framework.h"

namespace Velmora {

class inputManager;

/// On a desktop played with a pad, moves the system's cursor with a stick while a menu is open and clicks with a pad
/// button. The real mouse takes over as soon as it moves, and the pad again after a second without it.
class mouseCursorController : public engine::Component {
public:
    /// A cursor place in whole pixels from the upper left.
    struct Point {
        int X = 0;
        int Y = 0;
    };

    bool useMouseCursorEnabled = true;
    bool useSmoothCursorSpeedOnGame = true;
    float cursorSpeedOnGame = 400;  ///< Pixels per second.
    float cursorSpeedOnPauseMenu = 7;  ///< Pixels per frame.
    float cursorLerpSpeed = 10;
    bool enableGamepadCursorOnPause = true;  ///< Moves while the game is paused by the time scale.
    float timeToResetCursorAfterDisable = 1;  ///< Seconds within which a hidden cursor keeps its place.
    bool useMouseLimits = true;
    bool activateCursorOnStart = false;
    std::string horizontalXString = "Horizontal X";
    std::string verticalYString = "Vertical Y";
    std::string mouseXString = "Mouse X";
    std::string mouseYString = "Mouse Y";
    int buttonIndex = 0;  ///< The pad button that clicks.
    int joystickNumber = 1;
    bool useRightJoystickAxis = true;
    bool useBothJoysticks = false;
    bool showDebugPrint = false;

    Ref<playerInputManager> playerInput;
    Ref<inputManager> input;

    void showOrHideMouseController(Ref<playerInputManager> newInput, bool state, int newJoystickNumber,
                                   bool pausingGame);
    void showOrHideMouseController(bool state, bool pausingGame);
    void setMouseCursorControllerSpeedOnGameValue(float newValue);
    void setOriginalMouseCursorControllerSpeedOnGameValue();
    Vec2 getMouseAxis() const;
    Vec2 getMovementAxis() const;
    void setIgnoreSetSelectedGameObjectOnUIByGamepadState(bool state) {
        ignoreSetSelectedGameObjectOnUIByGamepad = state;
    }
    void resetCursorPosition();
    Point getCursorPos() const { return cursorPos; }
    void setUseRightOrLeftJoysticsAxis(bool state) { useRightJoystickAxis = state; }
    int getCurrentJoystickNumber() const { return joystickNumber; }
    void updateJoystickString();
    void getScreenClampValues();
    bool isCursorCurrentlyActive() const { return cursorCurrentlyActive; }
    Vec2 getCursorTarget() const { return cursorPosition; }

    static bool SetCursorPos(int X, int Y);
    static bool GetCursorPos(Point& point);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Routine selectFirstElementNextFrame();
    /// False when the frame ends here: the game uses touch controls or no pad.
    bool clickWithPad();
    Vec2 gamepadAxisInput() const;
    void readRealCursor();
    static Vec2 axisPair(const std::string& x, const std::string& y);

    Vec2 cursorPosition;
    float newX = 0;
    float newY = 0;
    Point cursorPos;
    bool usingActualMouse = false;
    bool screenFocused = false;
    bool cursorCurrentlyActive = false;
    bool cursorPreviouslyActive = false;
    Vec2 mouseLimits;
    bool horizontalLimitConfigured = false;
    bool verticalLimitConfigured = false;
    Vec2 realMouseAxisInput;
    Vec2 axisInput;
    bool ignoreSetSelectedGameObjectOnUIByGamepad = false;
    bool playerInputLocated = false;
    bool inputLocated = false;
    float currentMouseSpeed = 0;
    float lastTimeCursorEnabled = 0;
    float lastTimeCursorDisabled = 0;
    bool mouseLimitsAssigned = false;
    float lastTimeRealMouseUsed = 0;
    float inputDifference = 0;
    std::string joystickString;
    bool canUseGamepad = false;
    std::string mouseXPlayerIDString;
    std::string mouseYPlayerIDString;
    std::string horizontalXPlayerIDString;
    std::string vertircalYPlayerIDString;
    Vec2 currentResolution;
    float originalCursorSpeedOnGame = -1;  ///< -1 while nothing is remembered.
};

}  // namespace Velmora
