#include "fundamentals/Core/Fundamentals/Extensions/Object/ObjectTimerController.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Fundamentals {

void ObjectTimerController::onCreate() {
    // A copy of a running timer starts idle: its countdown stays with the original.
    timer = 0;
    currentSection = 0;
    if (PlayOnAwake) StartTimer();
}

float ObjectTimerController::NormalizedTime() const {
    if (!Sequence.hasIndex(currentSection) || Sequence[currentSection].Time <= 0) return 0;
    return timer / Sequence[currentSection].Time;
}

void ObjectTimerController::StartTimer() {
    if (timer != 0 || currentSection != 0 || countdown.isRunning()) return;
    restart(countdown, countDown(runs));
}

void ObjectTimerController::ResetTimer() {
    ++runs;
    countdown.stop();
    timer = 0;
    currentSection = 0;
    OnReset();
}

Routine ObjectTimerController::countDown(int run) {
    int next = 0;
    while (next < Sequence.count()) {
        currentSection = next;
        timer = Sequence[next].Time;
        if (timer > 0) {
            do {
                co_await nextFrame();
                timer = clamp(timer - Time::delta(), 0.0f, Sequence[currentSection].Time);
            } while (timer > 0);
        }
        Sequence[currentSection].OnTimeElapsed();
        if (run != runs) co_return;  // A listener reset the timer.
        next = currentSection + 1;  // Read after the event, which may have moved it.
    }
    ResetTimer();
}

}  // namespace Fundamentals
