/*
 * Runs two routines side by side: one shows an idle variation, waits out its duration and starts
 * the next, the other checks the player's input after each physics step. Both work through
 * playIdle and stopIdle, which keep the routine, the flags and the events in step. `idleActive`
 * stays true while input pauses the cycle, which is how the watcher knows it may resume.
 */
#include "framework/Player/playerIdleSystem.h"

#include "engine/Core/Random.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

void playerIdleSystem::onStart() {
    if (idleEnabledAtStart) playIdle();
    restart(inputWatcher, watchInput());
}

void playerIdleSystem::activateIdle() {
    playIdle();
}

void playerIdleSystem::deactivateIdle() {
    stopIdle();
}

void playerIdleSystem::setIdleIndex(int index) {
    currentIdleInfoIndex = index >= idleInfoList.count() ? 0 : index;
}

void playerIdleSystem::playIdle() {
    stopIdle();
    eventOnStartIdle();
    if (currentIdleInfoIndex < 0 || currentIdleInfoIndex >= idleInfoList.count()) return;

    currentIdleInfoPlaying = currentIdleInfoIndex;
    idleActive = true;
    restart(idleRoutine, playCurrentIdle());
}

void playerIdleSystem::stopIdle() {
    idleRoutine.stop();
    idleActive = false;
    if (currentIdleInfoPlaying >= 0 && currentIdleInfoPlaying < idleInfoList.count())
        idleInfoList[currentIdleInfoPlaying].currentState = false;
    eventOnStopIdle();
}

// A random draw with one entry could never differ from it, so that entry plays again.
int playerIdleSystem::nextIdleIndex() const {
    const int count = idleInfoList.count();
    // In order, three entries give 0, 1, 2 and then 0 again, since 2 + 1 reaches the count.
    if (!playRandomIdle) return currentIdleInfoIndex + 1 >= count ? 0 : currentIdleInfoIndex + 1;
    if (count < 2) return 0;

    int next = currentIdleInfoIndex;
    while (next == currentIdleInfoIndex) next = Random::range(0, count);
    return next;
}

Routine playerIdleSystem::playCurrentIdle() {
    // Kept for the whole wait, since setIdleIndex may change the member meanwhile and the flag to
    // clear is this entry's.
    const int index = currentIdleInfoIndex;
    idleInfoList[index].currentState = true;
    idleInfoList[index].eventToSetIdle();
    co_await seconds(idleInfoList[index].duration);

    currentIdleInfoIndex = nextIdleIndex();
    idleInfoList[index].currentState = false;
    currentIdleInfoPlaying = currentIdleInfoIndex;
    idleInfoList[currentIdleInfoIndex].currentState = true;
    playIdle();
}

Routine playerIdleSystem::watchInput() {
    while (true) {
        co_await afterPhysicsStep();
        if (!idleActive) continue;

        const bool usingInput = mainPlayerController->isPlayerUsingInput();
        if (usingInput && !idleStoppedAutomatically) {
            stopIdle();
            // stopIdle has just cleared this; unless it is set again, the check above would skip
            // each step and the idle would never resume.
            idleActive = true;
            idleStoppedAutomatically = true;
        } else if (!usingInput && idleStoppedAutomatically) {
            currentIdleInfoIndex = 0;
            playIdle();
            idleStoppedAutomatically = false;
        }
    }
}

}  // namespace Velmora
