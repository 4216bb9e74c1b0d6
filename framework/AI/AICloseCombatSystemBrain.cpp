#include "framework/AI/AICloseCombatSystemBrain.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void AICloseCombatSystemBrain::setOriginalMinRandomTimeBetweenAttacks() {
    notBuilt();
}

void AICloseCombatSystemBrain::setOriginalMaxRandomTimeBetweenAttacks() {
    notBuilt();
}

void AICloseCombatSystemBrain::setBlockEnabledState(bool) {
    notBuilt();
}

}  // namespace Velmora
