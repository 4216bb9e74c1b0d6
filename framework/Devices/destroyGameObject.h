#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Takes its object out of the world after a timer: destroyed, deactivated, or handed back to the pool.
class destroyGameObject : public engine::Component {
public:
    float timer = 0.6f;  ///< Seconds between starting the timer and the removal.
    bool destroyObjectAtStart = true;  ///< The timer starts when the component first runs.
    bool disableInsteadOfDestroyActive = false;  ///< Deactivate instead of destroying.
    bool sendObjectToPoolSystemToDisable = false;  ///< When deactivating, give the object back to the pool instead.

    /// Starts the timer unless one is pending; from the start only with `destroyObjectAtStart`.
    void checkToDestroyObjectInTime(bool callingFromStart);
    void setTimer(float seconds) { timer = seconds; }
    void changeDestroyForSetActiveFunction(bool state) { disableInsteadOfDestroyActive = state; }
    /// True also deactivates instead of destroying.
    void setSendObjectToPoolSystemToDisableState(bool state) {
        sendObjectToPoolSystemToDisable = state;
        if (state) disableInsteadOfDestroyActive = true;
    }
};

}  // namespace Velmora
