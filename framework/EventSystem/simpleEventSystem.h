#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A device that switches between an activate and a disable list, or calls one list, at once or after a delay.
/// Characters use it with "activateDevice".
class simpleEventSystem : public engine::Component {
public:
    bool useEventsOnActivateAndDisabled = true;
    bool useDelayToEvent = false;
    float delayToEvent = 0;  ///< Game seconds.
    bool activated = false;
    bool callOnStart = false;
    CallbackList<> eventToCallOnActivate;
    CallbackList<> eventToCallOnDisable;
    CallbackList<> regularEventToCall;
    RoutineHandle eventCoroutine;

    void activateDevice();
    void callEvent();
    void setActivatedStateAndCallEvents(bool state);
    void setActivatedState(bool state);
    void callEventsForCurrentActivatedState();

protected:
    void onStart() override;

private:
    Routine callEventAfterDelay();
};

}  // namespace Velmora
