/*
 * Hands each physics step straight to `notBuilt()`, with no other work.
 */
#include "framework/Others/followObjectPositionSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void followObjectPositionSystem::onPhysicsStep() {
    notBuilt();
}

}  // namespace Velmora
