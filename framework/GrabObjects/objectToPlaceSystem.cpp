#include "framework/GrabObjects/objectToPlaceSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void objectToPlaceSystem::setObjectInGrabbedState(bool state) {
    if (!objectToPlacedEnabled) return;
    objectInGrabbedState = state;
    // Built with the sockets that objects are placed in.
    if (state && objectPlaced) notBuilt();
}

}  // namespace Velmora
