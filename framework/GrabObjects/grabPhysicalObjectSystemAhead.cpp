/*
 * Defines activateReturnProjectilesOnContact with a body that consists of a call to notBuilt.
 */
#include "engine/Scene/Scene.h"
#include "framework/GrabObjects/grabPhysicalObjectSystem.h"

namespace Velmora {

using namespace engine;

void grabPhysicalObjectSystem::activateReturnProjectilesOnContact() {
    notBuilt();
}

}  // namespace Velmora
