#include "game/shooter/Inventory/TimeClick.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

void TimeClick::onPointerDown(PointerEvent&) {
    _time = 0;
    if (!coroutine.isRunning()) restart(coroutine, countTime());
}

Routine TimeClick::countTime() {
    OnStartTimeClickButtonEvent(_time);
    do {
        co_await nextFrame();
        _time += Time::delta();
    } while (_time < timeMax);
    StopTime();
}

void TimeClick::StopTime() {
    if (coroutine.isEmpty()) return;

    std::exchange(coroutine, {}).stop();
    _time = std::max(_time, timeMin);
    OnEndTimeClickButtonEvent(_time);
}

}  // namespace Brackwater
