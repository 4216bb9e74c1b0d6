/*
 * Passes the calls that reach this behaviour on to one brain, mostly as plain writes to its flags.
 * Most calls do nothing while behaviorEnabled is off. The brain reference is dereferenced without
 * a test, so it must be set before a call gets that far.
 */
#include "framework/AI/abilitiesAIBehavior.h"

#include "engine/Scene/Scene.h"
#include "framework/AI/AIAbilitiesSystemBrain.h"
#include "framework/AI/findObjectivesSystem.h"

namespace Velmora {

using namespace engine;

AIAbilitiesSystemBrain& abilitiesAIBehavior::brain() const {
    return *mainAIAbilitiesSystemBrain;
}

void abilitiesAIBehavior::updateAI() {
    // The pause flag is copied from the objectives system on each update, so a value written to
    // the brain elsewhere lasts only until the next one.
    if (behaviorEnabled && brain().systemActive) brain().AIPaused = brain().mainFindObjectivesSystem->AIPaused;
}

void abilitiesAIBehavior::updateAIAttackState(bool state) {
    if (behaviorEnabled) brain().canUseAttackActive = state;
}

void abilitiesAIBehavior::updateAIBehaviorState() {
    if (behaviorEnabled) brain().updateBehavior();
}

void abilitiesAIBehavior::setSystemActiveState(bool state) {
    if (behaviorEnabled) brain().setSystemActiveState(state);
}

void abilitiesAIBehavior::setWaitToActivateAttackActiveState(bool state) {
    // The brain's own switch decides here, not behaviorEnabled, so the brain is needed even while
    // this behaviour is off.
    if (brain().changeWaitToActivateAttackEnabled) brain().waitToActivateAttackActive = state;
}

}  // namespace Velmora
