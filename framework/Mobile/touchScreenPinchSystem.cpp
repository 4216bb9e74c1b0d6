/*
 * Watches the distance between two touches and calls one list when it shrinks and another when it
 * grows. Each frame counts the touches, fills `firstTouch` and `secondTouch` from the device or
 * the mouse, and then measures. `initialDistance` is the reference, and each reported pinch moves
 * it to the current distance, so one long gesture can report several times. Pressed touch buttons
 * or joysticks hold the report back.
 */
#include "framework/Mobile/touchScreenPinchSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Mobile/touchJoystick.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

namespace {

bool hasMoved(const Touch& touch) {
    return touch.phase == TouchPhase::Moved;
}

}  // namespace

void touchScreenPinchSystem::onStart() {
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (!input) input = findComponent<inputManager>();
    inputLocated = bool(input);
}

void touchScreenPinchSystem::onUpdate() {
    if (!pinchEnabled || !inputLocated || !input || !input->usingTouchControls) return;
    currentNumberOfTouchButtonsPressed = input->currentNumberOfTouchButtonsPressed;

    int touchCount = 0;
    if (!touchPlatform) {
        if (Input::wasPressed(Key::MouseRight)) {
            secondaryMouseTouchActive = !secondaryMouseTouchActive;
            if (secondaryMouseTouchActive)
                secondTouch = touchJoystick::convertMouseIntoFinger();
            else
                firstMouseTouchActive = false;
            return;
        }
        // The mouse counts as one finger even with no button held.
        touchCount = Input::touches().count() + 1 + (secondaryMouseTouchActive ? 1 : 0);
    } else {
        touchCount = Input::touches().count();
    }

    if (touchCount <= 1) {
        // Zero marks that no gesture is open, which lets the next one take a fresh reference.
        initialDistance = 0;
        return;
    }
    if (touchPlatform) {
        firstTouch = Input::touches()[0];
        secondTouch = Input::touches()[1];
    } else {
        if (Input::wasPressed(Key::MouseLeft)) firstMouseTouchActive = true;
        if (Input::wasReleased(Key::MouseLeft)) firstMouseTouchActive = false;
        if (firstMouseTouchActive) firstTouch = touchJoystick::convertMouseIntoFinger();
    }

    if (firstTouch.phase == TouchPhase::Began && initialDistance == 0) {
        initialDistance = VLM_Utils::distance(Vec3(firstTouch.position, 0), Vec3(secondTouch.position, 0));
        distanceDifference = 0;
    }

    if (currentNumberOfTouchButtonsPressed > 0) return;
    if (playerInput && playerInput->areTouchJoysticksPressed()) return;
    if (!touchPlatform && !(firstMouseTouchActive && secondaryMouseTouchActive)) return;
    if (!hasMoved(firstTouch) && !hasMoved(secondTouch)) return;

    currentDistance = VLM_Utils::distance(Vec3(firstTouch.position, 0), Vec3(secondTouch.position, 0));
    distanceDifference = currentDistance - initialDistance;
    // With a reference of 100 and a minimum of 5, a distance of 104 does nothing, while 106
    // reports a pinch out and becomes the new reference.
    if (std::abs(distanceDifference) <= minDistanceToUpdatePinch) return;
    initialDistance = currentDistance;
    if (distanceDifference < 0)
        eventOnPinchIn();
    else
        eventOnPinchOut();
}

}  // namespace Velmora
