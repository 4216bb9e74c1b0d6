#pragma once

#include <string>

#include "engine/Scene/Component.h"

namespace Fundamentals {

/// Runs once through a sequence of timed sections, raising each section's event as its time runs out, and then
/// rewinds itself.
class ObjectTimerController : public engine::Component {
public:
    struct SequenceSection {
        std::string name;
        float Time = 1;  ///< Seconds of game time; 0 or less ends at once.
        CallbackList<> OnTimeElapsed;
    };

    bool PlayOnAwake = false;
    CallbackList<> OnReset;
    List<SequenceSection> Sequence;

    /// Seconds left in the current section.
    float Timer() const { return timer; }
    int CurrentSection() const { return currentSection; }
    /// The part of the current section still to run, from 1 down to 0.
    float NormalizedTime() const;

    /// Starts the sequence when the timer is idle; ignored while it runs.
    void StartTimer();
    /// Stops and rewinds the sequence.
    void ResetTimer();

protected:
    void onCreate() override;

private:
    Routine countDown(int run);

    float timer = 0;
    int currentSection = 0;
    int runs = 0;  ///< Raised by each reset, so that a stopped countdown knows it.
    RoutineHandle countdown;
};

}  // namespace Fundamentals
