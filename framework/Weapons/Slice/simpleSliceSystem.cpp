#include "framework/Weapons/Slice/simpleSliceSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void simpleSliceSystem::initializeValuesOnHackableComponent() {
    notBuilt();
}

}  // namespace Velmora
