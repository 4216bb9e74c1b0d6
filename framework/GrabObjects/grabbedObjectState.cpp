/*
 * Keeps the held flag of a marked object, raises its grab and drop events and passes it back to
 * its zero-gravity room.
 */
#include "framework/GrabObjects/grabbedObjectState.h"

#include "engine/Scene/Scene.h"
#include "framework/Gravity/zeroGravityRoomSystem.h"

namespace Velmora {

using namespace engine;

void grabbedObjectState::checkGravityRoomState() {
    if (insideZeroGravityRoom && currentZeroGravityRoom) currentZeroGravityRoom->setObjectInsideState(Ref(object()));
}

void grabbedObjectState::setGrabbedState(bool state) {
    // Set before the events, so listeners that ask isGrabbed get the new state.
    grabbed = state;
    if (!useEventsOnGrabbedState) return;
    if (state)
        eventOnGrabObject();
    else
        eventOnDropObject();
}

void grabbedObjectState::removeGrabbedObjectComponent() {
    if (removeComponentOnDropObject) destroy(Ref(*this));
}

}  // namespace Velmora
