/*
 * Entry and removal of a room's objects both go to notBuilt, leaving their arguments unused.
 */
#include "framework/Gravity/zeroGravityRoomSystem.h"

#include "engine/Core/Log.h"

namespace Velmora {

using namespace engine;

void zeroGravityRoomSystem::setObjectInsideState(Ref<SceneObject>) {
    notBuilt();
}

void zeroGravityRoomSystem::removeObjectFromRoom(Ref<SceneObject>) {
    notBuilt();
}

}  // namespace Velmora
