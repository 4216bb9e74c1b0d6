/*
 * Passes each call to one brain object, either by calling a method on it or by writing its flags
 * directly. Most calls are dropped while behaviorEnabled is off. The pause and wait-to-attack
 * setters skip that test, so they need mainAIPowersSystemBrain set even on a disabled behaviour.
 */
#include "framework/AI/powersAIBehavior.h"

#include "engine/Scene/Scene.h"
#include "framework/AI/AIPowersSystemBrain.h"

namespace Velmora {

using namespace engine;

AIPowersSystemBrain& powersAIBehavior::brain() const {
    return *mainAIPowersSystemBrain;
}

void powersAIBehavior::updateAI() {
    if (behaviorEnabled) brain().updateAI();
}

void powersAIBehavior::updateAIAttackState(bool state) {
    if (behaviorEnabled) brain().canUseAttackActive = state;
}

void powersAIBehavior::updateInsideRangeDistance(bool state) {
    if (behaviorEnabled) brain().updateInsideMinDistance(state);
}

void powersAIBehavior::updateAIBehaviorState() {
    if (behaviorEnabled) brain().updateBehavior();
}

void powersAIBehavior::resetBehaviorStates() {
    if (behaviorEnabled) brain().resetBehaviorStates();
}

void powersAIBehavior::resetAttackState() {
    // Clears the flag alone; stopAim is the path that goes through setAimState.
    if (behaviorEnabled) brain().aimingPower = false;
}

void powersAIBehavior::stopAim() {
    if (behaviorEnabled && brain().aimingPower) brain().setAimState(false);
}

void powersAIBehavior::setBehaviorStatesPausedState(bool state) {
    brain().behaviorStatesPaused = state;
    if (state) brain().aimingPower = false;
}

void powersAIBehavior::setSystemActiveState(bool state) {
    if (!behaviorEnabled || !brain().systemEnabled) return;
    // Stored before the combat events are checked, so whatever they run already sees the new
    // state.
    brain().systemActive = state;
    brain().checkEventsOnCombatStateChange(state);
}

void powersAIBehavior::setWaitToActivateAttackActiveState(bool state) {
    brain().setWaitToActivateAttackActiveState(state);
}

}  // namespace Velmora
