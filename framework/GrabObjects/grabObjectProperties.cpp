/*
 * Runs an object's grab, drop and player callbacks, each behind its own flag, so callbacks that
 * are filled in stay silent while the matching flag is off.
 */
#include "framework/GrabObjects/grabObjectProperties.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

void grabObjectProperties::checkEventsOnGrabObject() {
    if (useEventsOnGrabObject) eventOnGrabObject();
}

void grabObjectProperties::checkEventsOnDropObject() {
    if (useEventsOnDropObject) eventOnDropObject();
}

void grabObjectProperties::checkEventToSetPlayer(Ref<SceneObject> player) {
    if (useEventToSetPlayer) eventToSetPlayer(player);
}

void grabObjectEventSystem::callEventOnGrab() {
    if (useEventOnGrab) eventOnGrab();
}

void grabObjectEventSystem::callEventOnDrop() {
    if (useEventOnDrop) eventOnDrop();
}

}  // namespace Velmora
