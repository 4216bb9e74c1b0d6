#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Fires after a number of clicks: each within a gap of the one before, or all within one window of time.
class inputDoubleClickEventSystem : public engine::Component {
public:
    bool checkDoubleClickEnabled = true;
    float maxTimeBetweenClicks = 0.4f;  ///< Seconds.
    bool useMaxTimeDuringAllClicks = false;  ///< Count within one window instead of gaps.
    float maxTimeForAllClicks = 0;  ///< Seconds.
    int numberOfClicksToActivateInput = 0;
    int currentNumberOfClicks = 0;
    CallbackList<> eventOnActivateInput;
    float lastTimeClickUsed = 0;  ///< Game time; 0 while no window is open.
    bool pressedInTime = false;

    void checkClickInput();
};

/// Fires after an action has been held for a while, or when it is released after (or before) that while.
class actionInputDelaySystem : public engine::Component {
public:
    enum class pressType { hold = 0, up = 1 };

    bool checkInputEnabled = true;
    float actionDelay = 0;  ///< Seconds.
    bool useLowerDelay = false;  ///< With `up`, a release before the delay fires instead.
    pressType pressTypeCheck = pressType::hold;
    bool pressedDown = false;
    bool previousPressedDown = false;
    bool eventTriggered = false;
    CallbackList<> actionEvent;
    float lastTimePressedDown = 0;

    /// Call in every frame of the press, or on the press.
    void inputSetPressedDownState();
    void inpuSetPressedUpState();
};

/// Fires when several keys are held together, or pressed in order.
class pressMultipleKeysActionInputSystem : public engine::Component {
public:
    bool checkPressKeysEnabled = true;
    int numberOfKeysToPress = 0;
    bool resetNumberOfKeysPressedAtEnd = false;
    bool pressKeysInOrder = false;  ///< Which operation the keys' lists call.
    bool resetNumberOfKeysPressedIfNotCorrectOrder = false;
    bool resetNumberOfKeysAfterDelay = false;
    float maxDelayToPressKeys = 0;  ///< Seconds.
    bool cancelActionIfMaxDelayReached = false;
    int currentNumberOfKeysPressed = 0;
    bool showDebugPrint = false;
    CallbackList<> eventToUseOnKeysPressed;
    float lastTimeKeyPressed = 0;  ///< Game time; 0 for none.

    /// True on a key's press, false on its release.
    void setPressedKeyState(bool state);
    /// The key's place in the sequence, from 0.
    void setPressedKeyStateInOrder(int pressedKeyID);
    void setCheckPressKeysEnabledState(bool state) { checkPressKeysEnabled = state; }
    /// Whether the keys took too long, which starts the count again.
    bool checkIfDelayComplete();

private:
    bool keyDroppedForDelay();
    void checkKeysPressed();
};

/// Switches named sets of a player's action groups off and back on.
class playerInputPauseSystem : public engine::Component {
public:
    struct inputInfo {
        std::string inputName;  ///< A group of the player's actions.
        bool previousActiveState = false;
    };

    struct inputCategoryInfo {
        std::string Name;
        List<inputInfo> inputInfoList;
    };

    List<inputCategoryInfo> inputCategoryInfoList;
    Ref<playerInputManager> mainPlayerInputManager;
    bool pauseInputListDuringActionActiveAlways = true;  ///< Authored, and read by nothing.

    void pauseInputByCategory(const std::string& categoryName);
    void resumeInputByCategory(const std::string& categoryName);

private:
    List<std::string> pausedCategories;
};

}  // namespace Velmora
