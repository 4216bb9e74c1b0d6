#pragma once

#include "engine/Input/Input.h"
#include "framework/Framework.h"

namespace Velmora {

class inputManager;

/// Two fingers moving apart or together, outside the touch buttons and joysticks. On a desktop the right mouse button
/// puts a second, still finger where the mouse is, and the left button then moves the first.
class touchScreenPinchSystem : public engine::Component {
public:
    bool pinchEnabled = true;
    float minDistanceToUpdatePinch = 5;  ///< Pixels of change that make one pinch.
    bool firstMouseTouchActive = false;
    bool secondaryMouseTouchActive = false;
    int currentNumberOfTouchButtonsPressed = 0;
    float initialDistance = 0;
    float currentDistance = 0;
    CallbackList<> eventOnPinchIn;
    CallbackList<> eventOnPinchOut;
    Ref<inputManager> input;
    Ref<playerInputManager> playerInput;
    engine::Touch secondaryMouseTouch;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    bool touchPlatform = false;
    engine::Touch firstTouch;
    engine::Touch secondTouch;
    float distanceDifference = 0;
    bool inputLocated = false;
};

}  // namespace Velmora
