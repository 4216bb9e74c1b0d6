/*
 * Counts clicks, one per call of checkClickInput, and fires its event when enough of them came in
 * time. useMaxTimeDuringAllClicks chooses between timing the gaps and timing one window.
 */
#include "framework/Input/inputDoubleClickEventSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void inputDoubleClickEventSystem::checkClickInput() {
    if (!checkDoubleClickEnabled) return;
    const float now = Time::now();
    if (!useMaxTimeDuringAllClicks) {
        // With two clicks and a gap of 0.4, clicks at 1.0 and 1.3 fire, as 1.3 < 1.4; a second
        // click at 1.5 counts as a first.
        pressedInTime = now < lastTimeClickUsed + maxTimeBetweenClicks;
        currentNumberOfClicks = pressedInTime ? currentNumberOfClicks + 1 : 1;
        if (currentNumberOfClicks >= numberOfClicksToActivateInput) {
            eventOnActivateInput();
            currentNumberOfClicks = 0;
        }
        lastTimeClickUsed = now;
        return;
    }

    // The first click opens the window.
    if (lastTimeClickUsed == 0) lastTimeClickUsed = now;
    ++currentNumberOfClicks;
    const float elapsed = now - lastTimeClickUsed;
    pressedInTime = elapsed < maxTimeForAllClicks;
    if (currentNumberOfClicks < numberOfClicksToActivateInput) {
        if (elapsed > maxTimeForAllClicks) {
            lastTimeClickUsed = 0;
            currentNumberOfClicks = 0;
            Log::debug("too much wait");
        }
        return;
    }
    if (pressedInTime) {
        eventOnActivateInput();
        Log::debug("pressed in time");
    } else {
        Log::debug("amount pressed, but too much wait");
    }
    lastTimeClickUsed = 0;
    currentNumberOfClicks = 0;
}

}  // namespace Velmora
