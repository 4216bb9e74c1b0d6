/*
 * Removes an object by destroying, deactivating or pooling it. onEnable, onStart and
 * checkToDestroyObjectInTime start the timer routine unless timerPending is set, and the routine
 * ends by calling destroy, which picks the way of removal. A direct call to destroy takes the same
 * path without the wait. Once past its switch, destroy sets destroyObjectFunctionCalled, which
 * onDisable reads to decide whether to try again.
 */
#include "framework/Devices/destroyGameObject.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "framework/PoolingSystem/VLM_PoolingSystem.h"

namespace Velmora {

using namespace engine;

void destroyGameObject::onEnable() {
    if (destroyObjectOnEnable && !timerPending) destroyObjectInTime();
}

// With both start flags set, the pending check keeps this from restarting the timer that onEnable
// began.
void destroyGameObject::onStart() {
    if (!timerPending && destroyObjectAtStart) destroyObjectInTime();
}

void destroyGameObject::checkToDestroyObjectInTime(bool callingFromStart) {
    if (timerPending) return;
    if (callingFromStart && !destroyObjectAtStart) return;
    destroyObjectInTime();
}

// Stopping the old routine first leaves one timer at most, and a repeated call restarts the full
// wait: with timer 0.6, a call 0.4 s into the wait moves the removal to 1.0 s.
void destroyGameObject::destroyObjectInTime() {
    timerPending = false;
    timerRoutine.stop();
    timerRoutine = start(destroyAfterTimer());
}

Routine destroyGameObject::destroyAfterTimer() {
    timerPending = true;
    co_await seconds(timer);
    timerPending = false;
    destroy();
}

void destroyGameObject::putAway(Ref<SceneObject> target) const {
    if (sendObjectToPoolSystemToDisable)
        VLM_PoolingSystem::Despawn(target);
    else if (target->active())
        target->setActive(false);
}

void destroyGameObject::destroy() {
    if (!destroyObjectEnabled) return;
    if (!objectToDestroy) objectToDestroy = Ref(object());
    // Set ahead of the pause check below, so a removal refused at delta 0 is remembered and
    // onDisable can try it again.
    destroyObjectFunctionCalled = true;

    // Returns before the pause check, so deactivating and pooling also work while the game is
    // paused.
    if (disableInsteadOfDestroyActive) {
        putAway(objectToDestroy);
        if (useGameObjectList)
            for (const Ref<SceneObject>& other : gameObjectList)
                if (other) putAway(other);
        return;
    }

    // Never while the game is paused at time scale 0.
    if (Time::delta() <= 0) return;
    if (destroyJustAllChildObjects) {
        // The search includes the object's own transform, which has to be skipped for the object
        // to survive. gameObjectList is left alone in this mode.
        const Ref<Transform> own = Ref(objectToDestroy->transform());
        for (const Ref<Transform>& descendant : objectToDestroy->getComponentsInChildren<Transform>())
            if (descendant != own) engine::destroy(Ref(descendant->object()));
        return;
    }
    engine::destroy(objectToDestroy);
    if (useGameObjectList)
        for (const Ref<SceneObject>& other : gameObjectList)
            if (other) engine::destroy(other);
}

void destroyGameObject::onDisable() {
    // Deactivation has ended a pending timer.
    timerPending = false;
    // Without an earlier call to destroy, a plain deactivation removes nothing.
    if (timer <= 0 || !destroyObjectFunctionCalled || disableInsteadOfDestroyActive) return;
    const bool running = Time::scale() > 0 || Time::delta() > 0;
    if (showDebugPrint) {
        Log::info("disabling objects {} time {} {}", Application::isPlaying() ? "True" : "False", Time::scale(),
                  Time::delta());
        Log::info("{}", running ? "DESTROYING OBJECT" : "TRYING TO DESTROY OBJECT OUT OF PLAY TIME");
    }
    if (running) destroy();
}

void destroyGameObject::setTimer(float seconds) {
    timer = seconds;
}

void destroyGameObject::setDestroyObjectEnabledState(bool state) {
    destroyObjectEnabled = state;
}

void destroyGameObject::changeDestroyForSetActiveFunction(bool state) {
    disableInsteadOfDestroyActive = state;
}

void destroyGameObject::setSendObjectToPoolSystemToDisableState(bool state) {
    sendObjectToPoolSystemToDisable = state;
    // Passing false leaves disableInsteadOfDestroyActive as it is, so the object is then
    // deactivated, not destroyed, until changeDestroyForSetActiveFunction(false).
    if (state) disableInsteadOfDestroyActive = true;
}

void destroyGameObject::cancelDestroy() {
    timerPending = false;
    timerRoutine.stop();
}

void destroyGameObject::stopDestroyObjectCoroutine() {
    cancelDestroy();
}

}  // namespace Velmora
