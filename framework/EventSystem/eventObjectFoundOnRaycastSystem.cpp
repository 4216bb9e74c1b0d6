/*
 * Turns a ray that is cast again and again into single reactions to newly found objects. Each
 * check compares the hit with the object remembered from the check before and goes on to reactTo
 * only when they differ. A reaction can reach the found object's capture component, its remote
 * events and this component's own callbacks, in that order. Checks come from a routine that runs
 * after physics steps or from direct calls, and both share the same memory.
 */
#include "framework/EventSystem/eventObjectFoundOnRaycastSystem.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/EventSystem/eventObjectFoundOnCaptureSystem.h"
#include "framework/EventSystem/remoteEventSystem.h"

namespace Velmora {

using namespace engine;

void eventObjectFoundOnRaycastSystem::onStart() {
    if (checkObjectsOnUpdate) activateRaycastDetectionOnUpdate();
}

void eventObjectFoundOnRaycastSystem::activateRaycastDetectionOnUpdate() {
    startTask(checkAfterEveryPhysicsStep());
}

Routine eventObjectFoundOnRaycastSystem::checkAfterEveryPhysicsStep() {
    while (true) {
        co_await afterPhysicsStep();
        checkObjectWithRaycast();
    }
}

void eventObjectFoundOnRaycastSystem::setRaycastTransform(Ref<Transform> transform) {
    raycastTransform = transform;
}

void eventObjectFoundOnRaycastSystem::setCheckObjectsEnabledState(bool state) {
    // Switching off leaves the routine running and the remembered object in place, so switching on
    // again with the ray still on that object brings no second reaction.
    checkObjectsEnabled = state;
}

void eventObjectFoundOnRaycastSystem::checkObjectWithRaycast() {
    if (!checkObjectsEnabled) return;
    if (showDebugPrint) Log::debug("checkObjectWithRaycast called");
    if (!raycastTransformLocated) {
        if (!raycastTransform) return;
        raycastTransformLocated = true;
    }
    if (!raycastTransform) return;

    const std::optional<RayHit> hit = Physics::castRay(raycastTransform->position(), raycastTransform->forward(),
                                                       rayDistanceToCheckObjectFound, layerToCheckObjectFound);
    if (!hit || !hit->collider) {
        // Forgetting the last object lets it react again when the ray finds it next.
        currentObjectDetected = nullptr;
        previousObjectDetected = nullptr;
        return;
    }
    SceneObject& found = hit->collider->object();
    currentObjectDetected = found;
    if (showDebugPrint) Log::debug("Object Detected On Raycast {}", found.name());
    // A ray resting on one object for 100 steps reacts once, while finding A, then B, then A
    // reacts three times.
    if (previousObjectDetected == Ref(found)) return;
    // Stored before reacting, so a callback that runs the check again on the same object returns
    // above and does not recurse.
    previousObjectDetected = found;
    reactTo(found);
}

void eventObjectFoundOnRaycastSystem::reactTo(SceneObject& found) {
    if (checkEventsOnFoundCaptureSystem) {
        if (showDebugPrint) Log::debug("Checking if event found on capture system");
        if (const Ref<eventObjectFoundOnCaptureSystem> capture =
                found.getComponent<eventObjectFoundOnCaptureSystem>()) {
            if (showDebugPrint) Log::debug("currentEventObjectFoundOnCaptureSystem detected");
            capture->callEventOnCapture();
            // Tested again because the callbacks just called may have removed the component.
            if (sendObjectOnSurfaceDetected && capture)
                capture->callEventOnCaptureWithGameObject(objectToSendOnSurfaceDetected);
        }
    }
    if (checkEventsOnRemoteEventSystem) {
        if (const Ref<remoteEventSystem> events = found.getComponent<remoteEventSystem>()) {
            if (useRemoteEventList) {
                // Walks a snapshot, since a remote event may change the list during the loop.
                for (const std::string& name : removeEventNameList.snapshot())
                    if (events) events->callRemoteEvent(name);
            } else {
                events->callRemoteEvent(remoteEventToCall);
            }
        }
    }
    if (useEventToCallObjecObjectDetected) eventToCallOnObjectDetected();
}

}  // namespace Velmora
