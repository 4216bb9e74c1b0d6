/*
 * Links nested coroutines into one running routine. The nested frames share a `RoutineState` whose
 * `innermost` is moved to the callee by `Call` and back to the caller by `Finish`, while `Pause`
 * hands a wait to the scheduler. The ready-made routines below poll once a frame.
 */
#include "engine/Scene/Routine.h"

#include <future>

#include "engine/Core/Options.h"
#include "engine/Core/Workers.h"
#include "engine/Scene/Private/Scheduler.h"

namespace engine {

bool RoutineHandle::isRunning() const {
    return state && state->isRunning();
}

void RoutineHandle::stop() const {
    // The local copy keeps the state alive even if stopping destroys this handle.
    if (const auto held = state) held->stop();
}

std::coroutine_handle<> Routine::promise_type::Finish::await_suspend(Frame frame) noexcept {
    const promise_type& promise = frame.promise();
    // The outermost routine has no caller, so control returns to whoever resumed it.
    if (!promise.caller) return std::noop_coroutine();
    return promise.state->innermost = promise.caller;
}

void Routine::promise_type::Pause::await_suspend(Frame frame) const {
    Scheduler::instance().notePause(*frame.promise().state, wait);
}

std::coroutine_handle<> Routine::promise_type::Call::await_suspend(Frame frame) const {
    if (!callee || callee.promise().state) throw Error("a routine can be run only once");
    RoutineState* const running = frame.promise().state;
    callee.promise().state = running;
    callee.promise().caller = frame;
    return running->innermost = callee;
}

void Routine::promise_type::Call::await_resume() const {
    // Rethrows in the awaiting routine, so a failure climbs one caller at a time.
    if (callee.promise().failure) std::rethrow_exception(callee.promise().failure);
}

Routine until(std::function<bool()> condition) {
    while (!condition()) co_await nextFrame();
}

Routine finished(RoutineHandle other) {
    while (other.isRunning()) co_await nextFrame();
}

Routine raised(EventBase& event) {
    bool happened = false;
    // Connected only once the routine first runs; earlier events go unnoticed.
    const Connection connection = event.connectErased([&happened](const void* const*) { happened = true; });
    while (!happened) co_await nextFrame();
}

Routine onWorker(std::function<void()> work) {
    // Shared because a `packaged_task` cannot be copied, whereas the lambda holding this pointer
    // can.
    const auto task = std::make_shared<std::packaged_task<void()>>(std::move(work));
    std::future<void> result = task->get_future();
    Workers::submit([task] { (*task)(); });

    do {
        co_await nextFrame();
    } while (!options().headless && result.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    // In headless mode this blocks until the work is done, after exactly one frame.
    result.get();
}

RoutineHandle startTask(Routine routine) {
    RoutineHandle handle;
    Scheduler::instance().start(handle, std::move(routine), nullptr, RoutineState::Lifetime::Free);
    return handle;
}

void ScopedTask::start(Routine routine) {
    stop();
    Scheduler::instance().start(handle, std::move(routine), nullptr, RoutineState::Lifetime::Free);
}

}  // namespace engine
