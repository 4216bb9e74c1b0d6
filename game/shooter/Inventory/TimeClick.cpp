/*
 * Times a press with a routine that adds up frame times, and raises one event at its start and one
 * at its end.
 */
#include "game/shooter/Inventory/TimeClick.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

void TimeClick::onPointerDown(PointerEvent&) {
    _time = 0;
    _released = false;
    // Pressed again while a quick tap still runs out, it restarts the count without a second start
    // event.
    if (!coroutine.isRunning()) restart(coroutine, countTime());
}

void TimeClick::onPointerUp(PointerEvent&) {
    if (coroutine.isRunning() && _time < timeMin)
        _released = true;
    else
        StopTime();
}

Routine TimeClick::countTime() {
    OnStartTimeClickButtonEvent(_time);
    do {
        co_await nextFrame();
        _time += Time::delta();
    } while (_time < timeMax && !(_released && _time >= timeMin));
    StopTime();
}

void TimeClick::StopTime() {
    // Disabling comes here too, without a press.
    if (coroutine.isEmpty()) return;

    std::exchange(coroutine, {}).stop();
    _released = false;
    _time = std::max(_time, timeMin);
    OnEndTimeClickButtonEvent(_time);
}

}  // namespace Brackwater
