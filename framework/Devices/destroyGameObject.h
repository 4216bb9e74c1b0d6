#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Takes its object (and a list of others) out of the world after a timer: destroyed, deactivated, or handed back to
/// the pool. Impact effects, decals and footprints carry it.
class destroyGameObject : public engine::Component {
public:
    bool destroyObjectEnabled = true;  ///< While off, `destroy` does nothing.
    bool destroyObjectOnEnable = false;  ///< The timer starts each time the component is enabled.
    float timer = 0.6f;  ///< Seconds between starting the timer and the removal.
    bool destroyObjectAtStart = true;  ///< The timer starts when the component first runs.
    bool disableInsteadOfDestroyActive = false;  ///< Deactivate instead of destroying.
    bool sendObjectToPoolSystemToDisable = false;  ///< When deactivating, give the objects back to the pool instead.
    bool destroyJustAllChildObjects = false;  ///< Destroy the descendants and keep the object itself.
    Ref<SceneObject> objectToDestroy;  ///< Its own object when empty at the removal.
    bool useGameObjectList = false;
    List<Ref<SceneObject>> gameObjectList;  ///< Removed together with `objectToDestroy`.
    bool showDebugPrint = false;

    /// Starts the timer unless one is pending; from the start only with `destroyObjectAtStart`.
    void checkToDestroyObjectInTime(bool callingFromStart);
    /// Starts the timer afresh.
    void destroyObjectInTime();
    /// Removes now.
    void destroy();
    void setTimer(float seconds);
    void setDestroyObjectEnabledState(bool state);
    void changeDestroyForSetActiveFunction(bool state);
    /// True also deactivates instead of destroying.
    void setSendObjectToPoolSystemToDisableState(bool state);
    void cancelDestroy();
    void stopDestroyObjectCoroutine();

protected:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

private:
    Routine destroyAfterTimer();
    void putAway(Ref<SceneObject> target) const;

    bool timerPending = false;
    RoutineHandle timerRoutine;
    bool destroyObjectFunctionCalled = false;  ///< `destroy` has passed its switch at least once.
};

}  // namespace Velmora
