/*
 * Keeps the running timelines in one shared list, which the tween phase of each frame walks to
 * advance those not paused and then clears of the ended. The builder calls place steps by two
 * marks, the end of the sequence and the start of the last addition, so the order of those calls
 * matters. Ending is only a flag, so a step may stop its own tween or another during the walk.
 */
#include "engine/Scene/Tween.h"

#include <algorithm>
#include <deque>

#include "engine/Core/Guard.h"
#include "engine/Core/StateReset.h"
#include "engine/Core/Time.h"
#include "engine/Scene/FrameStage.h"

namespace engine {

struct Tween::Timeline {
    struct Step {
        float start = 0;
        Motion motion;
        Motion::Apply apply;
        bool done = false;
    };

    Ref<Object> owner;
    std::deque<Step> steps;  ///< A deque, since a call may append while its own step runs.
    std::function<void()> onComplete;
    float length = 0;
    float lastStart = 0;
    float time = 0;
    int loopsLeft = 1;
    bool realTime = false;
    bool paused = false;
    bool ended = false;

    // Tells an owner that has gone from one that was null from the start, whose serial is 0 and
    // whose tween plays on.
    static bool wasDestroyed(Ref<Object> object) { return object.id().serial != 0 && !object; }
    bool isRunning() const { return !ended && !wasDestroyed(owner); }

    void add(float start, Motion motion) {
        lastStart = start;
        length = std::max(length, start + motion.duration);
        steps.push_back({start, std::move(motion)});
    }

    void advance(float seconds) {
        time += seconds;
        playSteps();
        if (ended || !hasReached(length)) return;

        if (loopsLeft != forever && --loopsLeft <= 0) {
            ended = true;
            if (onComplete) guarded(owner.get(), "The end of a tween", onComplete);
            return;
        }
        // The overshoot carries into the next loop: with a length of 1, a time of 1.3 becomes 0.3.
        // A length of 0 is kept from `fmod`, which would give NaN.
        time = length > 0 ? std::fmod(std::max(time - length, 0.0f), length) : 0;
        for (Step& step : steps) step.done = false;
    }

private:
    bool hasReached(float moment) const { return time >= moment - 1e-5f; }

    void playSteps() {
        for (std::size_t index = 0; index < steps.size() && !ended; ++index) {
            Step& step = steps[index];
            if (step.done || !hasReached(step.start)) continue;
            if (wasDestroyed(step.motion.target) || !guarded(owner.get(), "A tween", [&] { play(step); })) ended = true;
        }
    }

    void play(Step& step) const {
        // Set before the step runs, so that a call which completes its own tween is not run again
        // by it. A duration of 0 is done at once, which avoids dividing by it below.
        step.done = hasReached(step.start + step.motion.duration);
        // Begun when first reached, not when appended, and kept for later loops.
        if (!step.apply) step.apply = step.motion.begin();
        step.apply(step.done ? 1 : eased(step.motion.ease, (time - step.start) / step.motion.duration));
    }
};

namespace {

List<Shared<Tween::Timeline>> timelines;

void advanceAll() {
    // Counted beforehand, so that a tween begun by a step waits for the next frame.
    for (int index = 0, count = timelines.count(); index < count; ++index) {
        Tween::Timeline& timeline = *timelines[index];
        if (timeline.isRunning() && !timeline.paused)
            timeline.advance(timeline.realTime ? Time::realDelta() : Time::delta());
    }
    timelines.removeWhere([](const auto& timeline) { return !timeline->isRunning(); });
}

const FrameStage stage(FramePhase::Tweens, advanceAll);
const StateReset reset([] {
    Tween::killAll();
    timelines.clear();
});

}  // namespace

Tween::Tween(Ref<Object> owner) : timeline(makeShared<Timeline>()) {
    timeline->owner = owner;
    timelines.add(timeline);
}

Tween& Tween::then(Motion motion) {
    timeline->add(timeline->length, std::move(motion));
    return *this;
}

Tween& Tween::with(Motion motion) {
    timeline->add(timeline->lastStart, std::move(motion));
    return *this;
}

Tween& Tween::wait(float duration) {
    // A motion added by `with` after this starts together with the wait: when 0.1 seconds are
    // followed by `wait(1)`, `with` starts at 0.1 and `then` at 1.1.
    timeline->lastStart = timeline->length;
    timeline->length += duration;
    return *this;
}

Tween& Tween::call(std::function<void()> action) {
    return then({.begin = [action]() -> Motion::Apply { return [action](float) { action(); }; }});
}

Tween& Tween::realTime(bool real) {
    timeline->realTime = real;
    return *this;
}

Tween& Tween::loops(int count) {
    timeline->loopsLeft = count;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> action) {
    timeline->onComplete = std::move(action);
    return *this;
}

bool Tween::isRunning() const {
    return timeline && timeline->isRunning();
}

void Tween::kill() const {
    if (timeline) timeline->ended = true;
}

void Tween::complete() const {
    if (!isRunning()) return;
    timeline->loopsLeft = 1;
    // A whole length more reaches the end from wherever the time stands, so the steps not yet done
    // run in order.
    timeline->advance(timeline->length);
}

void Tween::killAllOf(Ref<Object> owner) {
    for (const auto& running : timelines) running->ended |= owner && running->owner == owner;
}

void Tween::killAll() {
    for (const auto& running : timelines) running->ended = true;
}

void Tween::pauseAll() {
    for (const auto& running : timelines) running->paused = true;
}

void Tween::resumeAll() {
    for (const auto& running : timelines) running->paused = false;
}

Routine finished(Tween tween) {
    while (tween.isRunning()) co_await nextFrame();
}

}  // namespace engine
