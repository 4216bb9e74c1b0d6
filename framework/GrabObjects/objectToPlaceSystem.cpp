/*
 * Passes grabs on to the socket: taking a placed object in hand clears its placed flag, then has
 * the socket remove it at once or watch its distance.
 */
#include "framework/GrabObjects/objectToPlaceSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/GrabObjects/putObjectSystem.h"

namespace Velmora {

using namespace engine;

void objectToPlaceSystem::setObjectInGrabbedState(bool state) {
    if (!objectToPlacedEnabled) return;
    objectInGrabbedState = state;
    if (!state || !objectPlaced) return;
    objectPlaced = false;
    if (currentPutObjectSystem) {
        if (currentPutObjectSystem->useLimitToCheckIfObjectRemoved)
            currentPutObjectSystem->removePlacedObject();
        else
            currentPutObjectSystem->removeObject();
    }
    // Placing the object again, even after a short lift, assigns the socket anew.
    currentPutObjectSystem = nullptr;
}

}  // namespace Velmora
