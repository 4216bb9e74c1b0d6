#pragma once

#include "engine/Scene/Motion.h"

namespace engine {

/// A handle to a sequence of motions, waits and calls that plays by itself from the next tween phase on:
///
///     Tween(this).then(scaleTo(icon, Vec3::one * 1.3f, 0.1f)).with(shakeRotation(icon, 0.5f, {5})).wait(1).realTime();
///
/// It goes on while its owner is inactive, and ends quietly when the owner or a motion's target is destroyed.
/// Dropping the handle does not stop it.
class Tween {
public:
    static constexpr int forever = -1;

    /// An empty handle.
    Tween() = default;
    /// Begins a new sequence. `owner` may be null.
    explicit Tween(Ref<Object> owner);

    /// After everything so far.
    Tween& then(Motion motion);
    /// Beside what was appended last.
    Tween& with(Motion motion);
    Tween& wait(float duration);
    Tween& call(std::function<void()> action);
    /// Plays on while the time scale is 0.
    Tween& realTime(bool real = true);
    /// Plays `count` times in all, each time from the same start values.
    Tween& loops(int count);
    /// Not called for a tween that is killed.
    Tween& onComplete(std::function<void()> action);

    bool isRunning() const;
    /// Stops where it is. This and `complete` do nothing to an empty or finished handle.
    void kill() const;
    /// Jumps to the end of the present loop, with the calls on the way, and completes.
    void complete() const;

    static void killAllOf(Ref<Object> owner);
    static void killAll();
    /// Holds every tween that is running now, until `resumeAll`.
    static void pauseAll();
    static void resumeAll();

    struct Timeline;

private:
    Shared<Timeline> timeline;
};

/// Ends when the tween has completed or was killed.
Routine finished(Tween tween);

}  // namespace engine
