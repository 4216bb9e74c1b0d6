/*
 * Passes an animation event on to the attack system, which must be set while attackResetEnabled is
 * on.
 */
#include "framework/CombatSystem/meleeCombatAttackStartState.h"

#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"

namespace Velmora {

using namespace engine;

void meleeCombatAttackStartState::resetActivateDamageTriggerCoroutine() {
    if (attackResetEnabled) mainGrabbedObjectMeleeAttackSystem->resetActivateDamageTriggerCoroutine();
}

}  // namespace Velmora
