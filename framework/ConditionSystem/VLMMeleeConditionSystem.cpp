/*
 * Tests the character's melee component, on request or on each step, against up to three
 * independent checks. The component is found at the first test that needs it and kept until the
 * character leaves, when the report flags are cleared too.
 */
#include "framework/ConditionSystem/VLMMeleeConditionSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

bool VLMMeleeConditionSystem::checkConditionResult() {
    if (!mainGrabbedObjectMeleeAttackSystemLocated) {
        const Ref<playerComponentsManager> hub = currentHub();
        mainGrabbedObjectMeleeAttackSystem = hub ? hub->mainGrabbedObjectMeleeAttackSystem : nullptr;
        mainGrabbedObjectMeleeAttackSystemLocated = static_cast<bool>(mainGrabbedObjectMeleeAttackSystem);
    }
    // A character without the melee component fails even when no check is switched on; with the
    // component and no checks, the result is true.
    if (!mainGrabbedObjectMeleeAttackSystem) return false;
    grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;
    // The checks add up: with the name and the hand check both on, the right weapon that is not in
    // the hands still fails.
    if (checkIfCarryinWeapon && melee.getCurrentMeleeWeaponName() != weaponCarriedName) return false;
    if (checkIfWeaponOnHand && !melee.carryingObject) return false;
    if (checkIfWeaponSecondaryAbilityActive && !melee.isSecondaryAbilityActiveOnCurrentWeapon()) return false;
    return true;
}

void VLMMeleeConditionSystem::checkIfConditionComplete() {
    if (checkIfPlayerAssigned()) setConditionResult(checkConditionResult());
}

void VLMMeleeConditionSystem::checkConditionOnUpdateState() {
    reportOnStep(checkConditionResult(), checkBothConditionsOnCoroutineUpdate, currentConditionCompleteChecked,
                 currentConditionNotCompleteChecked);
}

void VLMMeleeConditionSystem::checkFunctionOnTriggerExit() {
    // The base stops the per-step routine first; then the cached component and flags are cleared
    // for the next visitor.
    VLMConditionInfo::checkFunctionOnTriggerExit();
    mainGrabbedObjectMeleeAttackSystem = nullptr;
    mainGrabbedObjectMeleeAttackSystemLocated = false;
    currentConditionCompleteChecked = false;
    currentConditionNotCompleteChecked = false;
}

}  // namespace Velmora
