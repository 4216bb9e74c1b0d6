#pragma once

#include "framework/Framework.h"

namespace Velmora {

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

}  // namespace Velmora
