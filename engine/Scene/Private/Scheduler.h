#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/Scene/Component.h"

namespace engine {

/// A started routine, with the chain of routines that it is awaiting.
struct RoutineState {
    enum class Lifetime : std::uint8_t { Free, UntilDestroyed, WhileActive };

    RoutineState(Routine routine, Ref<Component> owner, Lifetime lifetime);

    bool isRunning() const { return isRunning(stopped, lifetime, owner, epoch); }
    /// The same test on copies of the fields, which the scheduler keeps beside its list.
    static bool isRunning(bool stopped, Lifetime lifetime, const Ref<Component>& owner, int epoch) {
        if (stopped) return false;
        if (lifetime == Lifetime::Free) return true;
        return owner && (lifetime == Lifetime::UntilDestroyed || owner->routineEpoch == epoch);
    }
    void stop();
    /// Runs it up to its next wait.
    void resume();

    std::optional<Routine> outermost;  ///< Empty once it has ended.
    Routine::Frame innermost;
    const Ref<Component> owner;
    const Lifetime lifetime;
    const int epoch = 0;
    std::size_t place = 0;  ///< In the scheduler's lists, while it is there.
    bool executing = false;
    bool stopped = false;
};

/// Resumes routines and makes delayed calls when their time has come, in the order in which they were started.
class Scheduler {
public:
    static Scheduler& instance();
    /// Allows for the rounding in a sum of frame times.
    static bool hasCome(double time, double now) { return time <= now + 1e-6; }

    /// Fills in `handle` before the routine's first step, which may want to stop it.
    void start(RoutineHandle& handle, Routine routine, Ref<Component> owner, RoutineState::Lifetime lifetime);
    void notePause(RoutineState& routine, Wait wait);
    void noteStop(RoutineState& routine);
    /// Called when a component under which routines were started is destroyed or ends its routines.
    void noteOwnerChange() { ownersChanged = true; }
    void resumeAfterPhysicsStep();
    void resumeAfterUpdate();
    void resumeAtEndOfFrame();
    void dropEnded();

    /// An `interval` of 0 calls once.
    void scheduleCall(Component& target, std::string_view operation, float delay, float interval);
    bool isCallPending(const Component& target, std::string_view operation) const;
    /// Without a name, all of them.
    void cancelCalls(const Component& target, std::optional<std::string_view> operation);

    void clear();

private:
    struct DelayedCall {
        Ref<Component> target;
        std::string operation;
        double time = 0;
        float interval = 0;
    };

    // The routines lie in two lists side by side, each with what one kind of walk reads of them: the walks would
    // otherwise visit each routine's state in memory every frame, and a battle keeps a thousand or two waiting.

    /// What the walks for routines that are due read.
    struct Wake {
        double time = 0;
        std::uint64_t pausedInRound = 0;  ///< The largest there is once it has ended, so that no walk takes it.
        int pausedInFrame = 0;
        Wait::Kind waitsFor = Wait::Kind::NextFrame;
    };
    /// What the walk for routines that have ended reads: copies of the state's, for `RoutineState::isRunning`. Two
    /// fit in a line of memory.
    struct Life {
        std::shared_ptr<RoutineState> state;  ///< Null once it has ended, until the lists are compacted.
        Ref<Component> owner;
        int epoch = 0;
        RoutineState::Lifetime lifetime = RoutineState::Lifetime::Free;
        bool stopped = false;

        bool isRunning() const { return RoutineState::isRunning(stopped, lifetime, owner, epoch); }
    };

    /// What the walks for routines that are due know of a group of routines that lie side by side in the lists, so that
    /// they pass by a group in which none can be due without reading its routines. It may promise too much, never too
    /// little: each pause adds to it, and a walk through the group starts it again.
    struct GroupWakes {
        double earliestGameTime = std::numeric_limits<double>::infinity();
        double earliestRealTime = std::numeric_limits<double>::infinity();
        bool nextFrame = false;

        void add(const Wake& wake);
    };

    /// `mayBeDue` answers for a group as `isDue` for its routines.
    template <class Test, class GroupTest>
    void resumeWhere(Test isDue, GroupTest mayBeDue);
    /// Adds the routine's wake to what its group knows.
    void noteWake(std::size_t place);
    /// Skips the walk while no routine can be waiting for that kind of point.
    void resumeAwaiting(Wait::Kind kind, bool& mayAwait);
    void makeDueCalls();
    /// Its place in the lists, or `nowhere`.
    std::size_t placeOf(const RoutineState& routine) const;
    /// Drops the ended routines, once they are as many as the others, so that each routine moves only now and then.
    void compact();

    static constexpr std::size_t nowhere = -1;
    static constexpr std::size_t groupSize = 16;  ///< Routines; a group's wakes fill six lines of memory.
    std::vector<Wake> wakes;  ///< In the order in which the routines were started.
    std::vector<Life> lives;  ///< Of the same routines.
    std::vector<GroupWakes> groupWakes;  ///< Of each `groupSize` routines in the lists.
    /// Of each group: whether one of its routines has been stopped since the walk for those that have ended. Without a
    /// change of owner, that is the only way in which one can end.
    std::vector<bool> groupMayHaveEnded;
    /// That a component under which routines were started has been destroyed or has ended its routines since the walk
    /// for those that have ended, which must then look at every routine.
    bool ownersChanged = false;
    std::size_t endedRoutines = 0;
    std::vector<DelayedCall> calls;
    std::uint64_t round = 0;  ///< Counts the walks over the routines.
    // Set by a pause for the point, and cleared by a walk for it that meets no routine waiting there. Few routines wait
    // for these, and a battle keeps a thousand others that would be walked over for nothing after each step.
    bool mayAwaitPhysicsStep = false;
    bool mayAwaitEndOfFrame = false;
};

}  // namespace engine
