/*
 * Tests what the character carries through its weapons manager, either on request or on each step.
 * The manager is looked up once per visit and kept until the character leaves.
 */
#include "framework/ConditionSystem/VLMFireWeaponsConditionSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

bool VLMFireWeaponsConditionSystem::checkConditionResult() {
    // Only a successful lookup is remembered; a failed one is repeated at the next test.
    if (!mainPlayerWeaponsManagerLocated) {
        const Ref<playerComponentsManager> hub = currentHub();
        mainPlayerWeaponsManager = hub ? hub->mainPlayerWeaponsManager : nullptr;
        mainPlayerWeaponsManagerLocated = static_cast<bool>(mainPlayerWeaponsManager);
    }
    if (!mainPlayerWeaponsManager) return false;
    // The checks are nested: with this one off, having a weapons manager is enough and the name is
    // not looked at.
    if (!checkIfCarryinWeapon) return true;
    if (!mainPlayerWeaponsManager->isPlayerCarringWeapon()) return false;
    if (!checkIfCarryingWeaponByName) return true;
    const std::string& carried = mainPlayerWeaponsManager->currentWeaponName;
    return !carried.empty() && carried == weaponCarriedName;
}

void VLMFireWeaponsConditionSystem::checkIfConditionComplete() {
    if (checkIfPlayerAssigned()) setConditionResult(checkConditionResult());
}

void VLMFireWeaponsConditionSystem::checkConditionOnUpdateState() {
    reportOnStep(checkConditionResult(), checkBothConditionsOnCoroutineUpdate, currentConditionCompleteChecked,
                 currentConditionNotCompleteChecked);
}

void VLMFireWeaponsConditionSystem::checkFunctionOnTriggerExit() {
    VLMConditionInfo::checkFunctionOnTriggerExit();
    // Dropped so that the next visitor's own manager is looked up and its first result is reported
    // afresh.
    mainPlayerWeaponsManager = nullptr;
    mainPlayerWeaponsManagerLocated = false;
    currentConditionCompleteChecked = false;
    currentConditionNotCompleteChecked = false;
}

}  // namespace Velmora
