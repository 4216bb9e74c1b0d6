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

void AICloseCombatSystemBrain::updateAI() {
    notBuilt();
}

void AICloseCombatSystemBrain::updateMainCloseCombatBehavior() {
    notBuilt();
}

void AICloseCombatSystemBrain::resetBehaviorStates() {
    notBuilt();
}

void AICloseCombatSystemBrain::setCloseCombatSystemActiveState(bool) {
    notBuilt();
}

void AICloseCombatSystemBrain::setWaitToActivateAttackActiveState(bool) {
    notBuilt();
}

void AICloseCombatSystemBrain::setOriginalUseRandomWalkEnabledState() {
    notBuilt();
}

bool AICloseCombatSystemBrain::isAIBehaviorAttackInProcess() {
    notBuilt();
    return false;
}

}  // namespace Velmora
