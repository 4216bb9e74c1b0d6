#include "engine/Scene/Private/Scheduler.h"

#include <algorithm>

#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Messages.h"

namespace engine {

RoutineState::RoutineState(Routine routine, Ref<Component> owner, Lifetime lifetime)
    : outermost(std::move(routine)),
      innermost(outermost->frame),
      owner(owner),
      lifetime(lifetime),
      epoch(owner ? owner->routineEpoch : 0) {
    innermost.promise().state = this;
}

bool RoutineState::isRunning() const {
    if (stopped) return false;
    if (lifetime == Lifetime::Free) return true;
    return owner && (lifetime == Lifetime::UntilDestroyed || owner->routineEpoch == epoch);
}

void RoutineState::stop() {
    stopped = true;
    if (executing || !outermost) return;
    // Moved out first, since the destructors of its locals may stop it again.
    const Routine ending = std::move(*outermost);
    outermost.reset();
}

void RoutineState::resume() {
    const Component* where = owner.get();
    executing = true;
    innermost.resume();
    executing = false;

    const Routine::Frame frame = outermost->frame;
    if (const std::exception_ptr failure = frame.promise().failure)
        guarded(where, "A routine", [&] { std::rethrow_exception(failure); });
    if (frame.done() || !isRunning()) stop();
}

Scheduler& Scheduler::instance() {
    static Scheduler* const scheduler = new Scheduler;  // Never destroyed, like the world.
    return *scheduler;
}

void Scheduler::start(RoutineHandle& handle, Routine routine, Ref<Component> owner, RoutineState::Lifetime lifetime) {
    const auto state = std::make_shared<RoutineState>(std::move(routine), owner, lifetime);
    handle = RoutineHandle(state);
    routines.push_back(state);
    state->resume();
}

void Scheduler::notePause(RoutineState& routine, Wait wait) {
    if (wait.kind == Wait::Kind::PhysicsStep) mayAwaitPhysicsStep = true;
    if (wait.kind == Wait::Kind::EndOfFrame) mayAwaitEndOfFrame = true;
    routine.waitsFor = wait.kind;
    routine.wakeTime = (wait.kind == Wait::Kind::RealTime ? Time::preciseReal() : Time::preciseNow()) +
                       (wait.duration > 0 ? wait.duration : 0);
    routine.pausedInFrame = Time::frame();
    routine.pausedInRound = round;
}

template <class Test>
void Scheduler::resumeWhere(Test isDue) {
    ++round;
    for (std::size_t index = 0; index < routines.size(); ++index) {
        RoutineState& routine = *routines[index];
        if (routine.pausedInRound < round && isDue(routine) && routine.isRunning()) routine.resume();
    }
}

void Scheduler::resumeAwaiting(Wait::Kind kind, bool& mayAwait) {
    if (!std::exchange(mayAwait, false)) {
        ++round;
        return;
    }
    resumeWhere([kind, &mayAwait](const RoutineState& routine) {
        if (routine.waitsFor != kind) return false;
        mayAwait = true;  // It may still wait after this walk, if it is not running or pauses here again.
        return true;
    });
}

void Scheduler::resumeAfterPhysicsStep() {
    resumeAwaiting(Wait::Kind::PhysicsStep, mayAwaitPhysicsStep);
}

void Scheduler::resumeAfterUpdate() {
    makeDueCalls();
    resumeWhere([frame = Time::frame(), game = Time::preciseNow(), real = Time::preciseReal()](const auto& routine) {
        if (routine.pausedInFrame == frame) return false;
        if (routine.waitsFor == Wait::Kind::GameTime) return hasCome(routine.wakeTime, game);
        if (routine.waitsFor == Wait::Kind::RealTime) return hasCome(routine.wakeTime, real);
        return routine.waitsFor == Wait::Kind::NextFrame;
    });
}

void Scheduler::resumeAtEndOfFrame() {
    resumeAwaiting(Wait::Kind::EndOfFrame, mayAwaitEndOfFrame);
}

void Scheduler::dropEnded() {
    for (std::size_t index = 0; index < routines.size(); ++index)
        if (!routines[index]->isRunning()) routines[index]->stop();
    std::erase_if(routines, [](const auto& routine) { return !routine->outermost; });
}

void Scheduler::scheduleCall(Component& target, std::string_view operation, float delay, float interval) {
    calls.push_back({target, std::string(operation), Time::preciseNow() + (delay > 0 ? delay : 0), interval});
}

bool Scheduler::isCallPending(const Component& target, std::string_view operation) const {
    return std::ranges::any_of(
        calls, [&](const DelayedCall& call) { return call.target == target && call.operation == operation; });
}

void Scheduler::cancelCalls(const Component& target, std::optional<std::string_view> operation) {
    for (DelayedCall& call : calls)
        if (call.target == target && (!operation || call.operation == *operation)) call.target = nullptr;
}

void Scheduler::makeDueCalls() {
    const double now = Time::preciseNow();
    for (std::size_t index = 0, count = calls.size(); index < count; ++index) {
        DelayedCall& call = calls[index];
        if (!call.target || !hasCome(call.time, now)) continue;

        Component& target = *call.target;
        const std::string operation = call.operation;
        if (call.interval > 0)
            call.time = std::max(call.time + call.interval, now);
        else
            call.target = nullptr;
        if (!callByName(target, operation))
            Log::error("{} has no operation {} to call later", target.describe(), operation);
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.target; });
}

void Scheduler::clear() {
    while (!routines.empty())
        for (const auto& routine : std::exchange(routines, {})) routine->stop();
    calls.clear();
}

}  // namespace engine
