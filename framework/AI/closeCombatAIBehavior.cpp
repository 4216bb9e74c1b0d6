/*
 * Passes the decision loop's calls on to one close combat brain, as method calls or as direct
 * writes to its flags. The per-update calls, the reset and the activation are dropped while
 * behaviorEnabled is off; pausing, the attack wait, random walking and the attack query go through
 * regardless. The brain reference must be set before a call gets through, since it is dereferenced
 * untested.
 */
#include "framework/AI/closeCombatAIBehavior.h"

#include "engine/Scene/Scene.h"
#include "framework/AI/AICloseCombatSystemBrain.h"

namespace Velmora {

using namespace engine;

AICloseCombatSystemBrain& closeCombatAIBehavior::brain() const {
    return *mainAICloseCombatSystemBrain;
}

void closeCombatAIBehavior::updateAI() {
    if (behaviorEnabled) brain().updateAI();
}

void closeCombatAIBehavior::updateAIAttackState(bool state) {
    if (behaviorEnabled) brain().canUseAttackActive = state;
}

void closeCombatAIBehavior::updateInsideRangeDistance(bool state) {
    if (behaviorEnabled) brain().insideMinDistanceToAttack = state;
}

void closeCombatAIBehavior::updateAIBehaviorState() {
    if (behaviorEnabled) brain().updateMainCloseCombatBehavior();
}

void closeCombatAIBehavior::resetBehaviorStates() {
    if (behaviorEnabled) brain().resetBehaviorStates();
}

void closeCombatAIBehavior::setBehaviorStatesPausedState(bool state) {
    // Not tied to behaviorEnabled, so a pause can be set or lifted while the behaviour is switched
    // off.
    brain().behaviorStatesPaused = state;
}

void closeCombatAIBehavior::setSystemActiveState(bool state) {
    if (behaviorEnabled) brain().setCloseCombatSystemActiveState(state);
}

void closeCombatAIBehavior::setWaitToActivateAttackActiveState(bool state) {
    brain().setWaitToActivateAttackActiveState(state);
}

void closeCombatAIBehavior::setUseRandomWalkEnabledState(bool state) {
    brain().randomWalkEnabled = state;
}

void closeCombatAIBehavior::setOriginalUseRandomWalkEnabledState() {
    brain().setOriginalUseRandomWalkEnabledState();
}

bool closeCombatAIBehavior::isAIBehaviorAttackInProcess() {
    // Answers from the brain even when the behaviour is disabled, so an attack still running is
    // reported.
    return brain().isAIBehaviorAttackInProcess();
}

}  // namespace Velmora
