#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Reports for how long its widget was pressed. A press that reaches `timeMax` ends by itself, and one released sooner
/// than `timeMin` lasts until then, so that a quick tap counts in full.
class TimeClick : public engine::Component {
public:
    float timeMin = 0.2f;  ///< Game seconds that are reported at least.
    float timeMax = 0.5f;

    Event<float> OnStartTimeClickButtonEvent;
    Event<float> OnEndTimeClickButtonEvent;  ///< With the duration.

    float TimeMin() const { return timeMin; }
    void SetTimeMin(float seconds) { timeMin = seconds; }
    float TimeMax() const { return timeMax; }
    void SetTimeMax(float seconds) { timeMax = seconds; }
    /// Of the present press, or else of the last.
    float TimeButtonClick() const { return _time; }

protected:
    void onPointerDown(engine::PointerEvent& event) override;
    void onPointerUp(engine::PointerEvent&) override;
    void onDisable() override { StopTime(); }

private:
    Routine countTime();
    void StopTime();

    float _time = 0;
    bool _released = false;  ///< Lifted before `timeMin`: the press ends when that is reached.
    RoutineHandle coroutine;  ///< Empty between presses.
};

}  // namespace Brackwater
