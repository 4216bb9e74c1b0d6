/*
 * Runs routines step by step and makes calls by name at a later time. `start` enters a routine in
 * two parallel lists and runs its first step; each pause records there what it waits for, and the
 * walks after physics, after update and at the end of the frame resume those that are due. A
 * stopped routine keeps its entry until `dropEnded` empties it, and `compact` closes the gaps once
 * they prevail. Summaries of each group let the walk after update pass by routines that cannot be
 * due.
 */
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
    if (owner) owner->ranRoutines = true;
}

void RoutineState::stop() {
    if (!std::exchange(stopped, true)) Scheduler::instance().noteStop(*this);
    // A routine cannot be destroyed in the middle of its own step, so one that stops itself is
    // only marked. `resume` calls this again after the step, and the frame goes then.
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
    state->place = lives.size();
    wakes.emplace_back();
    lives.push_back({.state = state, .owner = owner, .epoch = state->epoch, .lifetime = lifetime});
    noteWake(state->place);
    state->resume();
}

std::size_t Scheduler::placeOf(const RoutineState& routine) const {
    // The place alone proves nothing: a routine that is no longer listed keeps its old number,
    // which another may hold by now, so the state's address is compared too.
    return routine.place < lives.size() && lives[routine.place].state.get() == &routine ? routine.place : nowhere;
}

void Scheduler::notePause(RoutineState& routine, Wait wait) {
    if (wait.kind == Wait::Kind::PhysicsStep) mayAwaitPhysicsStep = true;
    if (wait.kind == Wait::Kind::EndOfFrame) mayAwaitEndOfFrame = true;
    const std::size_t place = placeOf(routine);
    if (place == nowhere) return;
    Wake& wake = wakes[place];
    wake.waitsFor = wait.kind;
    wake.time = (wait.kind == Wait::Kind::RealTime ? Time::preciseReal() : Time::preciseNow()) +
                (wait.duration > 0 ? wait.duration : 0);
    wake.pausedInFrame = Time::frame();
    wake.pausedInRound = round;
    noteWake(place);
}

void Scheduler::noteStop(RoutineState& routine) {
    const std::size_t place = placeOf(routine);
    if (place == nowhere) return;
    lives[place].stopped = true;
    groupMayHaveEnded[place / groupSize] = true;
}

void Scheduler::GroupWakes::add(const Wake& wake) {
    if (wake.pausedInRound == std::numeric_limits<std::uint64_t>::max()) return;  // Ended.
    if (wake.waitsFor == Wait::Kind::GameTime) earliestGameTime = std::min(earliestGameTime, wake.time);
    if (wake.waitsFor == Wait::Kind::RealTime) earliestRealTime = std::min(earliestRealTime, wake.time);
    if (wake.waitsFor == Wait::Kind::NextFrame) nextFrame = true;
}

void Scheduler::noteWake(std::size_t place) {
    const std::size_t group = place / groupSize;
    if (group == groupWakes.size()) {
        groupWakes.emplace_back();
        groupMayHaveEnded.push_back(false);
    }
    groupWakes[group].add(wakes[place]);
}

template <class Test, class GroupTest>
void Scheduler::resumeWhere(Test isDue, GroupTest mayBeDue) {
    ++round;
    // By index, and without keeping a reference, since a routine may start others.
    for (std::size_t first = 0; first < wakes.size(); first += groupSize) {
        const std::size_t group = first / groupSize;
        if (!mayBeDue(groupWakes[group])) continue;
        // The summary starts afresh and the routines passed add their wakes again, resumed or not.
        // Otherwise a time that has gone by would keep the group due for ever.
        groupWakes[group] = {};
        for (std::size_t index = first; index < first + groupSize && index < wakes.size(); ++index) {
            const Wake& wake = wakes[index];
            // A routine that pauses during this walk bears its round, so one that is started and
            // appended meanwhile is not resumed by the same walk.
            if (wake.pausedInRound < round && isDue(wake) && lives[index].isRunning()) lives[index].state->resume();
            if (index < wakes.size()) noteWake(index);
        }
    }
}

void Scheduler::resumeAwaiting(Wait::Kind kind, bool& mayAwait) {
    // Lowered before the walk, and raised again by a routine that waits here. Even the last one to
    // move on raises it, so one further walk finds nobody and leaves it down.
    if (!std::exchange(mayAwait, false)) {
        ++round;
        return;
    }
    resumeWhere(
        [kind, &mayAwait](const Wake& routine) {
            if (routine.waitsFor != kind) return false;
            mayAwait = true;  // It may still wait after this walk, if it is not running or pauses here again.
            return true;
        },
        [](const GroupWakes&) { return true; });
}

void Scheduler::resumeAfterPhysicsStep() {
    resumeAwaiting(Wait::Kind::PhysicsStep, mayAwaitPhysicsStep);
}

void Scheduler::resumeAfterUpdate() {
    makeDueCalls();
    const double game = Time::preciseNow(), real = Time::preciseReal();
    resumeWhere(
        [frame = Time::frame(), game, real](const Wake& routine) {
            // Even a wait of 0 seconds takes a frame: paused in frame 10, it is resumed in frame
            // 11 at the earliest.
            if (routine.pausedInFrame == frame) return false;
            if (routine.waitsFor == Wait::Kind::GameTime) return hasCome(routine.time, game);
            if (routine.waitsFor == Wait::Kind::RealTime) return hasCome(routine.time, real);
            return routine.waitsFor == Wait::Kind::NextFrame;
        },
        [game, real](const GroupWakes& group) {
            return group.nextFrame || hasCome(group.earliestGameTime, game) || hasCome(group.earliestRealTime, real);
        });
}

void Scheduler::resumeAtEndOfFrame() {
    resumeAwaiting(Wait::Kind::EndOfFrame, mayAwaitEndOfFrame);
}

void Scheduler::dropEnded() {
    // A change of owner during the walk is looked for in the rest of it now, and in all of it the next time.
    bool lookAtAll = std::exchange(ownersChanged, false);
    for (std::size_t first = 0; first < lives.size(); first += groupSize) {
        const std::size_t group = first / groupSize;
        lookAtAll = lookAtAll || ownersChanged;
        if (!lookAtAll && !groupMayHaveEnded[group]) continue;
        groupMayHaveEnded[group] = false;
        for (std::size_t index = first; index < first + groupSize && index < lives.size(); ++index) {
            if (const Life& life = lives[index]; !life.state || life.isRunning()) continue;
            // Its locals may start routines, and move the lists.
            lives[index].state->stop();
            Life& life = lives[index];
            if (life.state->outermost) {
                groupMayHaveEnded[group] = true;  // Still running its last step; dropped the next time.
                continue;
            }
            life.state = nullptr;
            wakes[index].pausedInRound = std::numeric_limits<std::uint64_t>::max();
            ++endedRoutines;
        }
    }
    // Gaps must outnumber the other entries: of 10, 5 are left as they are and 6 are closed up.
    if (endedRoutines * 2 > lives.size()) compact();
}

void Scheduler::compact() {
    std::size_t kept = 0;
    for (std::size_t index = 0; index < lives.size(); ++index) {
        if (!lives[index].state) continue;
        // Without its new place, `placeOf` would not find the routine and its next pause would go
        // unrecorded. In A, gap, C, the last goes from place 2 to 1.
        lives[index].state->place = kept;
        if (kept != index) {
            wakes[kept] = wakes[index];
            lives[kept] = std::move(lives[index]);
        }
        ++kept;
    }
    wakes.resize(kept);
    lives.resize(kept);
    endedRoutines = 0;

    groupWakes.clear();
    groupMayHaveEnded.clear();
    for (std::size_t index = 0; index < kept; ++index) {
        noteWake(index);
        // A routine still in its last step is stopped but keeps its entry, so the mark must follow
        // it to its new group.
        if (lives[index].stopped) groupMayHaveEnded[index / groupSize] = true;
    }
}

void Scheduler::scheduleCall(Component& target, std::string_view operation, float delay, float interval) {
    calls.push_back({target, std::string(operation), Time::preciseNow() + (delay > 0 ? delay : 0), interval});
}

bool Scheduler::isCallPending(const Component& target, std::string_view operation) const {
    return std::ranges::any_of(
        calls, [&](const DelayedCall& call) { return call.target == target && call.operation == operation; });
}

void Scheduler::cancelCalls(const Component& target, std::optional<std::string_view> operation) {
    // Marked rather than erased, since an operation that `makeDueCalls` is calling may cancel
    // others, and the indices of that loop must hold.
    for (DelayedCall& call : calls)
        if (call.target == target && (!operation || call.operation == *operation)) call.target = nullptr;
}

void Scheduler::makeDueCalls() {
    const double now = Time::preciseNow();
    for (std::size_t index = 0, count = calls.size(); index < count; ++index) {
        DelayedCall& call = calls[index];
        if (!call.target || !hasCome(call.time, now)) continue;

        Component& target = *call.target;
        // The name is copied, and the entry updated before the call, because the operation may
        // schedule more calls and so move the list from under `call`.
        const std::string operation = call.operation;
        // Missed calls are not made up for. Due at 1.0 with an interval of 0.5, it is next due at
        // 1.5 if it is now 1.1, but at 3.2 if it is now 3.2.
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
    // Repeated because the destructors of a routine's locals may start new ones. The lists are
    // emptied before anything is stopped, so that the new ones begin at place 0 with matching
    // summaries.
    while (!lives.empty()) {
        wakes.clear();
        groupWakes.clear();
        groupMayHaveEnded.clear();
        endedRoutines = 0;
        for (const Life& life : std::exchange(lives, {}))
            if (life.state) life.state->stop();
    }
    calls.clear();
}

}  // namespace engine
