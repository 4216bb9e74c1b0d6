/*
 * Passes objects that enter or leave a trigger collider to the AI's findObjectivesSystem: both
 * engine hooks lead into checkTrigger, which runs the scene's callbacks first and then starts or
 * cancels the suspect check.
 */
#include "framework/AI/AIViewTriggerSystem.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/findObjectivesSystem.h"

namespace Velmora {

using namespace engine;

void AIViewTriggerSystem::onTriggerEnter(Collider& other) {
    if (checkTriggerEnabled) checkTrigger(Ref(other), true);
}

void AIViewTriggerSystem::onTriggerExit(Collider& other) {
    if (checkTriggerEnabled) checkTrigger(Ref(other), false);
}

void AIViewTriggerSystem::checkTrigger(Ref<Collider> col, bool isEnter) {
    if (!col) return;
    const Ref<SceneObject> seen = Ref(col->object());
    if (isEnter) {
        if (!reactsOnTriggerEnter) return;
        // The event that carries the object also depends on useEvents; its own switch alone does
        // nothing.
        if (useEvents) {
            callEvent(onTriggerEnterEvent);
            if (useOnTriggerEnterEventWithObject) callEventWithObject(onTriggerEnterEventWithObject, seen);
        }
        // Runs whether or not useEvents is set, so mainFindObjectivesSystem must be assigned
        // before an entry is handled.
        mainFindObjectivesSystem->checkSuspect(seen);
        return;
    }
    if (!reactsOnTriggerExit) return;
    if (useEvents) {
        callEvent(onTriggerExitEvent);
        if (useOnTriggerExitEventWithObject) callEventWithObject(onTriggerExitEventWithObject, seen);
    }
    mainFindObjectivesSystem->cancelCheckSuspect(seen);
}

// Gates the two engine hooks only; a direct call to checkTrigger still goes through.
void AIViewTriggerSystem::setCheckTriggerEnabledState(bool state) {
    checkTriggerEnabled = state;
}

void AIViewTriggerSystem::callEvent(CallbackList<>& eventToCall) {
    eventToCall();
}

void AIViewTriggerSystem::callEventWithObject(eventParameters::eventToCallWithGameObject& eventToCall,
                                              Ref<SceneObject> objectToSend) {
    eventToCall(objectToSend);
}

}  // namespace Velmora
