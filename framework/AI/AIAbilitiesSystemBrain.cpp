#include "framework/AI/AIAbilitiesSystemBrain.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void AIAbilitiesSystemBrain::updateBehavior() {
    notBuilt();
}

void AIAbilitiesSystemBrain::setSystemActiveState(bool) {
    notBuilt();
}

}  // namespace Velmora
