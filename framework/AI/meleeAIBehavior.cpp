/*
 * Forwards each behavior call to one `AIMeleeCombatSystemBrain` and keeps no melee state of its
 * own. Calls that drive the fight, such as updates, weapon drops and resets, pass only while
 * `behaviorEnabled` is true and otherwise do nothing. The pause, attack-wait and random-walk
 * setters, the attack query and the weapon check reach the brain regardless of that flag.
 */
#include "framework/AI/meleeAIBehavior.h"

#include "engine/Scene/Scene.h"
#include "framework/AI/AIMeleeCombatSystemBrain.h"

namespace Velmora {

using namespace engine;

// Dereferences without a test, so the reference must be set before an ungated call, even on a
// disabled behavior.
AIMeleeCombatSystemBrain& meleeAIBehavior::brain() const {
    return *mainAIMeleeCombatSystemBrain;
}

void meleeAIBehavior::updateAI() {
    if (behaviorEnabled) brain().updateAI();
}

void meleeAIBehavior::updateAIAttackState(bool state) {
    if (behaviorEnabled) brain().canUseAttackActive = state;
}

void meleeAIBehavior::updateInsideRangeDistance(bool state) {
    if (behaviorEnabled) brain().updateInsideMinDistance(state);
}

void meleeAIBehavior::updateAIBehaviorState() {
    if (behaviorEnabled) brain().updateMainMeleeBehavior();
}

void meleeAIBehavior::dropWeapon() {
    if (behaviorEnabled) brain().dropWeapon();
}

void meleeAIBehavior::resetBehaviorStates() {
    if (behaviorEnabled) brain().resetBehaviorStates();
}

void meleeAIBehavior::setBehaviorStatesPausedState(bool state) {
    brain().behaviorStatesPaused = state;
}

void meleeAIBehavior::setSystemActiveState(bool state) {
    if (behaviorEnabled) brain().setCombatSystemActiveState(state);
}

// A disabled behavior answers false without touching the brain, even if a weapon is equipped.
bool meleeAIBehavior::carryingWeapon() {
    return behaviorEnabled && brain().weaponEquiped;
}

void meleeAIBehavior::setWaitToActivateAttackActiveState(bool state) {
    brain().setWaitToActivateAttackActiveState(state);
}

void meleeAIBehavior::setUseRandomWalkEnabledState(bool state) {
    brain().randomWalkEnabled = state;
}

void meleeAIBehavior::setOriginalUseRandomWalkEnabledState() {
    brain().setOriginalUseRandomWalkEnabledState();
}

bool meleeAIBehavior::isAIBehaviorAttackInProcess() {
    return brain().isAIBehaviorAttackInProcess();
}

void meleeAIBehavior::checkNoWeaponsAvailableState() {
    brain().checkNoMeleeWeaponsAvailableState();
}

}  // namespace Velmora
