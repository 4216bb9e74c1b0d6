#include "engine/Scene/Private/Scheduler.h"

#include <algorithm>
#include <limits>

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

void RoutineState::stop() {
    if (!std::exchange(stopped, true)) Scheduler::instance().noteStop(*this);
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
    state->place = routines.size();
    routines.push_back({.state = state, .lifetime = lifetime, .epoch = state->epoch, .owner = owner});
    state->resume();
}

Scheduler::Entry* Scheduler::entryOf(const RoutineState& routine) {
    if (routine.place >= routines.size() || routines[routine.place].state.get() != &routine) return nullptr;
    return &routines[routine.place];
}

void Scheduler::notePause(RoutineState& routine, Wait wait) {
    if (wait.kind == Wait::Kind::PhysicsStep) mayAwaitPhysicsStep = true;
    if (wait.kind == Wait::Kind::EndOfFrame) mayAwaitEndOfFrame = true;
    Entry* const entry = entryOf(routine);
    if (!entry) return;
    entry->waitsFor = wait.kind;
    entry->wakeTime = (wait.kind == Wait::Kind::RealTime ? Time::preciseReal() : Time::preciseNow()) +
                      (wait.duration > 0 ? wait.duration : 0);
    entry->pausedInFrame = Time::frame();
    entry->pausedInRound = round;
}

void Scheduler::noteStop(RoutineState& routine) {
    if (Entry* const entry = entryOf(routine)) entry->stopped = true;
}

template <class Test>
void Scheduler::resumeWhere(Test isDue) {
    ++round;
    // By index, and without keeping the entry, since a routine may start others.
    for (std::size_t index = 0; index < routines.size(); ++index) {
        const Entry& entry = routines[index];
        if (entry.pausedInRound >= round || !isDue(entry) || !entry.isRunning()) continue;
        entry.state->resume();
    }
}

void Scheduler::resumeAwaiting(Wait::Kind kind, bool& mayAwait) {
    if (!std::exchange(mayAwait, false)) {
        ++round;
        return;
    }
    resumeWhere([kind, &mayAwait](const Entry& routine) {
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
    for (std::size_t index = 0; index < routines.size(); ++index) {
        if (const Entry& entry = routines[index]; !entry.state || entry.isRunning()) continue;
        // Its locals may start routines, and move the list.
        routines[index].state->stop();
        Entry& entry = routines[index];
        if (entry.state->outermost) continue;
        entry.state = nullptr;
        entry.pausedInRound = std::numeric_limits<std::uint64_t>::max();
        ++endedEntries;
    }
    if (endedEntries * 2 > routines.size()) compact();
}

void Scheduler::compact() {
    std::erase_if(routines, [](const Entry& entry) { return !entry.state; });
    for (std::size_t index = 0; index < routines.size(); ++index) routines[index].state->place = index;
    endedEntries = 0;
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
    while (!routines.empty()) {
        endedEntries = 0;
        for (const Entry& entry : std::exchange(routines, {}))
            if (entry.state) entry.state->stop();
    }
    calls.clear();
}

}  // namespace engine
