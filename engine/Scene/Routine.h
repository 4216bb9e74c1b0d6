#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Core/Event.h"

namespace engine {

struct RoutineState;

/// What a routine can `co_await`. Every wait lasts at least until the next point of the frame that serves it.
struct Wait {
    enum class Kind { NextFrame, GameTime, RealTime, PhysicsStep, EndOfFrame };

    Kind kind = Kind::NextFrame;
    float duration = 0;
};

constexpr Wait nextFrame() {
    return {Wait::Kind::NextFrame};
}
/// Game seconds. Zero resumes in the next frame.
constexpr Wait seconds(float duration) {
    return {Wait::Kind::GameTime, duration};
}
/// Seconds that also pass while the time scale is 0.
constexpr Wait realSeconds(float duration) {
    return {Wait::Kind::RealTime, duration};
}
constexpr Wait afterPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
constexpr Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Names a routine that was started. It may be empty, and may outlive the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state(std::move(state)) {}

    /// Started, and neither finished nor stopped.
    bool isRunning() const;
    /// Never given a routine, or forgotten with `= {}`. Finishing and stopping do not empty a handle.
    bool isEmpty() const { return state == nullptr; }
    /// A routine that stops itself runs on to its next wait. Does nothing to an empty or finished handle.
    void stop() const;

private:
    std::shared_ptr<RoutineState> state;
};

/// A procedure that runs over many frames: a coroutine that awaits a `Wait` or another `Routine`.
/// It does nothing until it is started or awaited. Take parameters by value, and never make one of a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;  ///< Shared with the routines that await this one.
        Frame caller;
        std::exception_ptr failure;

        struct Finish : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept;
        };
        struct Pause : std::suspend_always {
            Wait wait;
            void await_suspend(Frame frame) const;
        };
        struct Call : std::suspend_always {
            Frame callee;
            std::coroutine_handle<> await_suspend(Frame frame) const;
            void await_resume() const;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        Pause await_transform(Wait wait) { return {{}, wait}; }
        Call await_transform(const Routine& routine) { return {{}, routine.frame}; }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend struct RoutineState;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Ends at once when `condition` holds, and otherwise asks again in every frame.
Routine until(std::function<bool()> condition);
/// Ends when the other routine has finished or was stopped.
Routine finished(RoutineHandle other);
/// Ends after the next time that `event` is raised. Await it straight away.
Routine raised(EventBase& event);
/// Runs `work` on a worker thread and passes its exception on. `work` must own what it touches.
/// Without a window it always takes exactly one frame, so that runs repeat.
Routine onWorker(std::function<void()> work);

/// Starts a routine that no component owns, for a service: it ends only by itself or through its handle.
RoutineHandle startTask(Routine routine);

/// Owns a task, and stops it on going out of scope.
class ScopedTask {
public:
    ScopedTask() = default;
    ScopedTask(const ScopedTask&) = delete;
    ScopedTask& operator=(const ScopedTask&) = delete;
    ~ScopedTask() { stop(); }

    /// Stops the earlier task first.
    void start(Routine routine);
    void stop() { handle.stop(); }
    bool isRunning() const { return handle.isRunning(); }

private:
    RoutineHandle handle;
};

}  // namespace engine
