#include "framework/AI/AIMeleeCombatSystemBrain.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void AIMeleeCombatSystemBrain::updateAI() {
    notBuilt();
}

void AIMeleeCombatSystemBrain::updateInsideMinDistance(bool) {
    notBuilt();
}

void AIMeleeCombatSystemBrain::updateMainMeleeBehavior() {
    notBuilt();
}

void AIMeleeCombatSystemBrain::dropWeapon() {
    notBuilt();
}

void AIMeleeCombatSystemBrain::resetBehaviorStates() {
    notBuilt();
}

void AIMeleeCombatSystemBrain::setCombatSystemActiveState(bool) {
    notBuilt();
}

void AIMeleeCombatSystemBrain::setWaitToActivateAttackActiveState(bool) {
    notBuilt();
}

void AIMeleeCombatSystemBrain::setOriginalUseRandomWalkEnabledState() {
    notBuilt();
}

bool AIMeleeCombatSystemBrain::isAIBehaviorAttackInProcess() {
    notBuilt();
    return false;
}

void AIMeleeCombatSystemBrain::checkNoMeleeWeaponsAvailableState() {
    notBuilt();
}

}  // namespace Velmora
