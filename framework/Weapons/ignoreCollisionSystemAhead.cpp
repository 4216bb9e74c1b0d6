#include "engine/Scene/Scene.h"
#include "framework/Devices/ignoreCollisionSystem.h"

namespace Velmora {

void ignoreCollisionSystem::activateIgnoreCollision(Ref<engine::Collider>) {
    notBuilt();
}

}  // namespace Velmora
