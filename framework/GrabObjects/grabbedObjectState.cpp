#include "framework/GrabObjects/grabbedObjectState.h"

#include "engine/Core/Log.h"

namespace Velmora {

using namespace engine;

void grabbedObjectState::checkGravityRoomState() {
    notBuilt();
}

void grabbedObjectState::setGrabbedState(bool) {
    notBuilt();
}

}  // namespace Velmora
