/*
 * Translates general behaviour calls into calls and flag writes on one fire-weapons brain. Most do
 * nothing while behaviorEnabled is off, and carryingWeapon then answers false. The pause,
 * wait-to-attack, random-walk and no-weapons calls skip that test, so they reach the brain even on
 * a disabled behaviour and need its reference set.
 */
#include "framework/AI/weaponsAIBehavior.h"

#include "engine/Scene/Scene.h"
#include "framework/AI/AIFireWeaponsSystemBrain.h"

namespace Velmora {

using namespace engine;

AIFireWeaponsSystemBrain& weaponsAIBehavior::brain() const {
    return *mainAIFireWeaponsSystemBrain;
}

void weaponsAIBehavior::updateAI() {
    if (behaviorEnabled) brain().updateAI();
}

void weaponsAIBehavior::updateAIAttackState(bool state) {
    if (behaviorEnabled) brain().canUseAttackActive = state;
}

void weaponsAIBehavior::updateInsideRangeDistance(bool state) {
    if (behaviorEnabled) brain().updateInsideMinDistance(state);
}

void weaponsAIBehavior::updateAIBehaviorState() {
    if (behaviorEnabled) brain().updateMainFireWeaponsBehavior();
}

void weaponsAIBehavior::dropWeapon() {
    if (behaviorEnabled) brain().dropWeapon();
}

void weaponsAIBehavior::checkIfDrawWeaponsWhenResumingAI() {
    // Draws only if the brain asks for it on resuming and does not already count a weapon as
    // equipped.
    if (behaviorEnabled && brain().drawWeaponsWhenResumingAI && !brain().weaponEquiped)
        brain().setDrawOrHolsterWeaponState(true);
}

void weaponsAIBehavior::resetBehaviorStates() {
    if (behaviorEnabled) brain().resetBehaviorStates();
}

void weaponsAIBehavior::resetAttackState() {
    if (!behaviorEnabled) return;
    // Only the brain's record of it: nothing is holstered.
    brain().weaponEquiped = false;
    brain().aimingWeapon = false;
}

void weaponsAIBehavior::stopAim() {
    // The aiming test keeps setAimWeaponState from being called when there is no aim to end.
    if (behaviorEnabled && brain().aimingWeapon) brain().setAimWeaponState(false);
}

void weaponsAIBehavior::updateWeaponsAvailableState() {
    if (behaviorEnabled) brain().updateWeaponsAvailableState();
}

void weaponsAIBehavior::setBehaviorStatesPausedState(bool state) {
    brain().behaviorStatesPaused = state;
    // Resuming lifts the pause only; the two flags cleared by pausing are not restored, so the
    // brain goes on with no weapon recorded as equipped.
    if (!state) return;
    brain().weaponEquiped = false;
    brain().aimingWeapon = false;
}

void weaponsAIBehavior::setSystemActiveState(bool state) {
    if (behaviorEnabled) brain().setWeaponsSystemActiveState(state);
}

bool weaponsAIBehavior::carryingWeapon() {
    return behaviorEnabled && brain().weaponEquiped;
}

void weaponsAIBehavior::updateIfCarryingWeapon() {
    if (behaviorEnabled) brain().updateIfCarryingWeapon();
}

void weaponsAIBehavior::setWaitToActivateAttackActiveState(bool state) {
    brain().setWaitToActivateAttackActiveState(state);
}

void weaponsAIBehavior::setUseRandomWalkEnabledState(bool state) {
    brain().randomWalkEnabled = state;
}

void weaponsAIBehavior::setOriginalUseRandomWalkEnabledState() {
    // Undoes setUseRandomWalkEnabledState by copying back the value the brain keeps separately.
    brain().randomWalkEnabled = brain().originalRandomWalkEnabled;
}

void weaponsAIBehavior::checkNoWeaponsAvailableState() {
    brain().checkNoFireWeaponsAvailableState();
}

}  // namespace Velmora
