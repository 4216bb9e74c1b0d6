#include "framework/AI/AIPowersSystemBrain.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void AIPowersSystemBrain::updateAI() {
    notBuilt();
}

void AIPowersSystemBrain::updateInsideMinDistance(bool) {
    notBuilt();
}

void AIPowersSystemBrain::updateBehavior() {
    notBuilt();
}

void AIPowersSystemBrain::resetBehaviorStates() {
    notBuilt();
}

void AIPowersSystemBrain::setAimState(bool) {
    notBuilt();
}

void AIPowersSystemBrain::checkEventsOnCombatStateChange(bool) {
    notBuilt();
}

void AIPowersSystemBrain::setWaitToActivateAttackActiveState(bool) {
    notBuilt();
}

}  // namespace Velmora
