#include "framework/Input/inputDoubleClickEventSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Input/playerInputManager.h"

namespace Velmora {

using namespace engine;

void inputDoubleClickEventSystem::checkClickInput() {
    if (!checkDoubleClickEnabled) return;
    const float now = Time::now();
    if (!useMaxTimeDuringAllClicks) {
        pressedInTime = now < lastTimeClickUsed + maxTimeBetweenClicks;
        currentNumberOfClicks = pressedInTime ? currentNumberOfClicks + 1 : 1;
        if (currentNumberOfClicks >= numberOfClicksToActivateInput) {
            eventOnActivateInput();
            currentNumberOfClicks = 0;
        }
        lastTimeClickUsed = now;
        return;
    }

    if (lastTimeClickUsed == 0) lastTimeClickUsed = now;
    ++currentNumberOfClicks;
    const float elapsed = now - lastTimeClickUsed;
    pressedInTime = elapsed < maxTimeForAllClicks;
    if (currentNumberOfClicks < numberOfClicksToActivateInput) {
        if (elapsed > maxTimeForAllClicks) {
            lastTimeClickUsed = 0;
            currentNumberOfClicks = 0;
            Log::info("too much wait");
        }
        return;
    }
    if (pressedInTime) {
        eventOnActivateInput();
        Log::info("pressed in time");
    } else {
        Log::info("amount pressed, but too much wait");
    }
    lastTimeClickUsed = 0;
    currentNumberOfClicks = 0;
}

void actionInputDelaySystem::inputSetPressedDownState() {
    if (!checkInputEnabled) return;
    pressedDown = true;
    if (!previousPressedDown) {
        previousPressedDown = true;
        lastTimePressedDown = Time::now();
        eventTriggered = false;
    } else if (eventTriggered) {
        return;
    }
    if (pressTypeCheck == pressType::hold && Time::now() > lastTimePressedDown + actionDelay) {
        actionEvent();
        eventTriggered = true;
    }
}

void actionInputDelaySystem::inpuSetPressedUpState() {
    if (!checkInputEnabled) return;
    pressedDown = false;
    if (previousPressedDown) {
        previousPressedDown = false;
        eventTriggered = false;
    } else if (eventTriggered) {
        return;
    }
    if (pressTypeCheck != pressType::up) return;
    const float now = Time::now();
    const float due = lastTimePressedDown + actionDelay;
    if (now > due || (useLowerDelay && now < due)) {
        actionEvent();
        eventTriggered = true;
    }
}

bool pressMultipleKeysActionInputSystem::checkIfDelayComplete() {
    if (!resetNumberOfKeysAfterDelay || lastTimeKeyPressed == 0) return false;
    if (Time::now() <= lastTimeKeyPressed + maxDelayToPressKeys) return false;
    currentNumberOfKeysPressed = 0;
    lastTimeKeyPressed = 0;
    if (showDebugPrint) Log::info("Pressed out of time, cancelling action");
    return true;
}

bool pressMultipleKeysActionInputSystem::keyDroppedForDelay() {
    if (!checkIfDelayComplete() || !cancelActionIfMaxDelayReached) return false;
    if (showDebugPrint) Log::info("cancelling action");
    return true;
}

void pressMultipleKeysActionInputSystem::setPressedKeyState(bool state) {
    if (!checkPressKeysEnabled || keyDroppedForDelay()) return;
    // A release that comes without its press (the system was off, or the delay reset the count) takes nothing.
    currentNumberOfKeysPressed = std::max(0, currentNumberOfKeysPressed + (state ? 1 : -1));
    if (showDebugPrint) Log::info("{}", state ? "increasing counter" : "decreasing counter");
    checkKeysPressed();
}

void pressMultipleKeysActionInputSystem::setPressedKeyStateInOrder(int pressedKeyID) {
    if (!checkPressKeysEnabled || keyDroppedForDelay()) return;
    if (pressedKeyID == currentNumberOfKeysPressed) {
        currentNumberOfKeysPressed = pressedKeyID + 1;
        if (showDebugPrint) Log::info("increasing counter");
    } else if (resetNumberOfKeysPressedIfNotCorrectOrder) {
        currentNumberOfKeysPressed = 0;
    }
    checkKeysPressed();
}

void pressMultipleKeysActionInputSystem::checkKeysPressed() {
    if (currentNumberOfKeysPressed >= numberOfKeysToPress) {
        eventToUseOnKeysPressed();
        if (resetNumberOfKeysPressedAtEnd) currentNumberOfKeysPressed = 0;
        if (showDebugPrint) Log::info("Action activated, reseting");
    }
    lastTimeKeyPressed = Time::now();
}

void playerInputPauseSystem::pauseInputByCategory(const std::string& categoryName) {
    // A second pause must not overwrite what the first remembered, or the resume would restore nothing.
    if (pausedCategories.contains(categoryName)) return;
    bool found = false;
    for (inputCategoryInfo& category : inputCategoryInfoList) {
        if (category.Name != categoryName) continue;
        found = true;
        for (inputInfo& entry : category.inputInfoList)
            entry.previousActiveState =
                mainPlayerInputManager->setPlayerInputMultiAxesStateAndGetPreviousState(false, entry.inputName);
    }
    if (found) pausedCategories.add(categoryName);
}

void playerInputPauseSystem::resumeInputByCategory(const std::string& categoryName) {
    pausedCategories.remove(categoryName);
    for (inputCategoryInfo& category : inputCategoryInfoList) {
        if (category.Name != categoryName) continue;
        for (inputInfo& entry : category.inputInfoList) {
            if (entry.previousActiveState) mainPlayerInputManager->setPlayerInputMultiAxesState(true, entry.inputName);
            entry.previousActiveState = false;
        }
    }
}

}  // namespace Velmora
