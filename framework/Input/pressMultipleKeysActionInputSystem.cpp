/*
 * Counts key presses and calls an event once the count reaches the wanted number, for keys held
 * together or pressed in sequence. Both entry points give up when checking is off or a late key is
 * cancelled; otherwise they change the count and end in the same check, which stamps the time that
 * the next delay is measured from.
 */
#include "framework/Input/pressMultipleKeysActionInputSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

bool pressMultipleKeysActionInputSystem::checkIfDelayComplete() {
    if (!resetNumberOfKeysAfterDelay || lastTimeKeyPressed == 0) return false;
    // With a delay of 2 and the last key at 10, a key at 12 is in time and one at 12.1 is late.
    if (Time::now() <= lastTimeKeyPressed + maxDelayToPressKeys) return false;
    currentNumberOfKeysPressed = 0;
    lastTimeKeyPressed = 0;
    if (showDebugPrint) Log::debug("Pressed out of time, cancelling action");
    return true;
}

bool pressMultipleKeysActionInputSystem::keyDroppedForDelay() {
    // The delay check comes first because it also resets the count: without the cancel flag a late
    // key goes on and counts from 0.
    if (!checkIfDelayComplete() || !cancelActionIfMaxDelayReached) return false;
    if (showDebugPrint) Log::debug("cancelling action");
    return true;
}

void pressMultipleKeysActionInputSystem::setPressedKeyState(bool state) {
    if (!checkPressKeysEnabled || keyDroppedForDelay()) return;
    // A release that comes without its press (the system was off, or the delay reset the count) takes nothing.
    currentNumberOfKeysPressed = std::max(0, currentNumberOfKeysPressed + (state ? 1 : -1));
    if (showDebugPrint) Log::debug("{}", state ? "increasing counter" : "decreasing counter");
    checkKeysPressed();
}

void pressMultipleKeysActionInputSystem::setPressedKeyStateInOrder(int pressedKeyID) {
    if (!checkPressKeysEnabled || keyDroppedForDelay()) return;
    // At a count of 2 only key 2 advances it, to 3.
    if (pressedKeyID == currentNumberOfKeysPressed) {
        currentNumberOfKeysPressed = pressedKeyID + 1;
        if (showDebugPrint) Log::debug("increasing counter");
    } else if (resetNumberOfKeysPressedIfNotCorrectOrder) {
        currentNumberOfKeysPressed = 0;
    }
    checkKeysPressed();
}

void pressMultipleKeysActionInputSystem::checkKeysPressed() {
    if (currentNumberOfKeysPressed >= numberOfKeysToPress) {
        eventToUseOnKeysPressed();
        if (resetNumberOfKeysPressedAtEnd) currentNumberOfKeysPressed = 0;
        if (showDebugPrint) Log::debug("Action activated, reseting");
    }
    lastTimeKeyPressed = Time::now();
}

}  // namespace Velmora
