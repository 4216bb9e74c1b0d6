#include "framework/Player/ragdollActivator.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void ragdollActivator::pushCharacter(Vec3) {
    notBuilt();
}

}  // namespace Velmora
