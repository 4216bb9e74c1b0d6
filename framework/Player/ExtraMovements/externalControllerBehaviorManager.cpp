/*
 * Looks up a behaviour's entry by name and applies its start or end in a fixed order: input
 * groups, then events, then weapons. A start records which input groups were on and whether a
 * weapon was carried, and the matching end reads those records to decide what to restore. Starts
 * and ends therefore have to come in pairs, as one set of weapon flags serves every entry in the
 * list.
 */
#include "framework/Player/ExtraMovements/externalControllerBehaviorManager.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

// An empty name or one without an entry changes nothing, so behaviours with no special needs can
// go unlisted.
void externalControllerBehaviorManager::setExternalControllerState(const std::string& behaviorName, bool state) {
    if (behaviorName.empty()) return;
    if (showDebugPrint) Log::debug("External Controller state  {} {}", behaviorName, state ? "True" : "False");
    externalControllerInfo* info = findByName(externalControllerInfoList, behaviorName);
    if (!info) return;
    if (showDebugPrint) Log::debug("{} state found", behaviorName);

    checkInputListToPauseDuringAction(info->customInputToPauseOnActionInfoList, state);
    // Callbacks run when the inputs have already been switched but the weapons have not yet been
    // touched.
    if (info->useEventsOnStateChange) {
        if (state)
            info->eventOnStateActive();
        else
            info->eventOnStatDeactive();
    }
    if (state)
        checkWeaponsOnStart(*info);
    else
        checkWeaponsOnEnd(*info);
}

// The earlier state is kept in the list entry itself, so the end must get the same list as the
// start. A group that was already off at the start stays off at the end. A second start in a row
// would record the groups as off, and the end would then not switch them back on.
void externalControllerBehaviorManager::checkInputListToPauseDuringAction(List<inputToPauseOnActionIfo>& inputList,
                                                                          bool state) {
    if (!mainPlayerInputManager) return;
    for (inputToPauseOnActionIfo& entry : inputList) {
        if (state)
            entry.previousActiveState =
                mainPlayerInputManager->setPlayerInputMultiAxesStateAndGetPreviousState(false, entry.inputName);
        else if (entry.previousActiveState)
            mainPlayerInputManager->setPlayerInputMultiAxesState(true, entry.inputName);
    }
}

void externalControllerBehaviorManager::checkWeaponsOnStart(const externalControllerInfo& info) {
    if (mainPlayerWeaponsManager) {
        // Both flags are read before shooting and aiming are stopped below, since those calls may
        // change the answers.
        carryingWeaponsPreviously = mainPlayerWeaponsManager->isPlayerCarringWeapon();
        aimingWeaponsPrevously = mainPlayerWeaponsManager->isAimingWeapons();
        if (carryingWeaponsPreviously) {
            if (mainPlayerWeaponsManager->isCharacterShooting()) {
                mainPlayerWeaponsManager->resetWeaponFiringAndAimingIfPlayerDisabled();
                mainPlayerWeaponsManager->setHoldShootWeaponState(false);
            }
            if (aimingWeaponsPrevously) mainPlayerWeaponsManager->setAimWeaponState(false);
            // Keeping the weapons takes precedence: with both options at their default of true,
            // the IK branch is not reached here.
            if (info.keepWeaponsDuringAction) {
                mainPlayerWeaponsManager->checkIfDisableCurrentWeapon();
                mainPlayerWeaponsManager->resetWeaponHandIKWeight();
            } else if (info.disableIKWeaponsDuringAction) {
                mainPlayerWeaponsManager->enableOrDisableIKOnWeaponsDuringAction(false);
            }
        }
    }
    if (info.keepMeleeWeaponGrabbed && playerTransform)
        VLM_Utils::keepMeleeWeaponGrabbed(Ref<SceneObject>(playerTransform->object()));
}

// Weapons are handled only if the start found one carried; the melee weapon step at the bottom
// depends on its own option alone.
void externalControllerBehaviorManager::checkWeaponsOnEnd(const externalControllerInfo& info) {
    if (carryingWeaponsPreviously && mainPlayerWeaponsManager) {
        if (info.drawWeaponsAfterAction)
            mainPlayerWeaponsManager->checkIfDrawSingleOrDualWeapon();
        else if (info.disableIKWeaponsDuringAction)
            mainPlayerWeaponsManager->enableOrDisableIKOnWeaponsDuringAction(true);
    }
    // Cleared so that another end without a start does not draw the weapons again.
    carryingWeaponsPreviously = false;
    if (info.drawMeleeWeaponGrabbedOnActionEnd && playerTransform)
        VLM_Utils::drawMeleeWeaponGrabbed(Ref<SceneObject>(playerTransform->object()));
}

}  // namespace Velmora
