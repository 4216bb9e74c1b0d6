/*
 * Calls two callback lists, one plain and one that passes an object, each with its own flag, so
 * using up one leaves the other ready.
 */
#include "framework/EventSystem/eventObjectFoundOnCaptureSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void eventObjectFoundOnCaptureSystem::callEventOnCapture() {
    if (!eventEnabled || eventTriggered) return;
    eventToCallOnCapture();
    if (showDebugPrint) Log::debug("Event Called on Capture");
    if (!callEventMultipleTimes) eventTriggered = true;
}

void eventObjectFoundOnCaptureSystem::callEventOnCaptureWithGameObject(Ref<SceneObject> newObject) {
    // A null object returns before the flag is set, so the single call remains for a later object.
    if (!eventEnabled || !useEventToSendObject || !newObject || eventTriggeredWithGameObject) return;
    if (showDebugPrint) Log::debug("Event Called on Capture With GameObject");
    eventToSendObject(newObject);
    if (!callEventMultipleTimes) eventTriggeredWithGameObject = true;
}

}  // namespace Velmora
