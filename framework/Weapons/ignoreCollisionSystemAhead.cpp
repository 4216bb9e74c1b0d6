/*
 * Ignores the collider it is given and goes straight to `notBuilt`.
 */
#include "engine/Scene/Scene.h"
#include "framework/Devices/ignoreCollisionSystem.h"

namespace Velmora {

using namespace engine;

void ignoreCollisionSystem::activateIgnoreCollision(Ref<engine::Collider>) {
    notBuilt();
}

}  // namespace Velmora
