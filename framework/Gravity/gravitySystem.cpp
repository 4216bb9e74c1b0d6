#include "framework/Gravity/gravitySystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void gravitySystem::setZeroGravityModeOnState(bool) {
    notBuilt();
}

void gravitySystem::setfreeFloatingModeOnState(bool) {
    notBuilt();
}

}  // namespace Velmora
