/*
 * Runs the ranged attacks of a held melee weapon by matching two lists through an id: the weapon's
 * own list gives the attack's projectile position and event, and the manager's list gives the
 * component that shoots. Switching the manager on reads the held weapon and selects its first
 * attack; after that, attacks are fired as a single tap or held from a start to a stop. A held
 * attack also switches strafe, crouch, aiming and head tracking, and the stop puts them back. The
 * aim state is a separate flag that raises events.
 */
#include "framework/CombatSystem/meleeWeaponRangeAttacksManager.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/meleeWeaponRangeAttacksSystem.h"
#include "framework/Player/AnimatorIK/headTrack.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/simpleWeaponSystem.h"

namespace Velmora {

using namespace engine;

namespace {

// The first entry of the weapon's list with that id, or -1.
int indexOfRangeWeapon(const meleeWeaponRangeAttacksSystem& weapon, int id) {
    for (int index = 0; index < int(weapon.rangeWeaponInfoList.size()); index++) {
        if (weapon.rangeWeaponInfoList[index].rangeWeaponID == id) return index;
    }
    return -1;
}

}  // namespace

// Repeated calls with the same state do nothing, so the held weapon is read only on a change from
// off to on. mainGrabbedObjectMeleeAttackSystem must be assigned before that.
void meleeWeaponRangeAttacksManager::setMeleeWeaponRangeAttackManagerActiveState(bool state) {
    if (rangeAttacksActive == state) return;
    rangeAttacksActive = state;

    if (state) {
        const Ref<Transform> weaponTransform = mainGrabbedObjectMeleeAttackSystem->currentGrabbedObjectTransform;
        if (!weaponTransform) return;
        currentMeleeWeaponRangeAttacksSystem = weaponTransform->object().getComponent<meleeWeaponRangeAttacksSystem>();
        // A held weapon that lists no ranged attack leaves the manager on but without a firing component.
        if (!currentMeleeWeaponRangeAttacksSystem || currentMeleeWeaponRangeAttacksSystem->rangeWeaponInfoList.empty())
            return;
        const auto& first = currentMeleeWeaponRangeAttacksSystem->rangeWeaponInfoList[0];
        // This is an index into the weapon's list, while currentRangeWeaponID holds the id found
        // there. With a first entry of id 7, the index is 0 and the id is 7.
        currentRangeWeaponInfo = 0;
        currentRangeWeaponID = first.rangeWeaponID;
        setCurrentRangeWeaponSystemByID(currentRangeWeaponID);
        // Must follow the selection above, which decides the component that receives the position.
        if (currentSimpleWeaponSystem) currentSimpleWeaponSystem->setCustomprojectilePosition(first.projectilePosition);
        return;
    }

    // The forced stop is needed because rangeAttacksActive is already false here, and the ordinary
    // stop would return at once. It also runs before the component is disabled, so the release
    // input arrives while it is still enabled.
    if (aimingActive || firingCurrentSimpleWeaponSystem) forceStopFireCurrentRangeWeapon();
    if (currentSimpleWeaponSystem) currentSimpleWeaponSystem->setEnabled(false);
    aimingActive = false;
    // The aim flag was cleared directly, so the stop event depends on this option, and on
    // useEventsOnAim as well.
    if (callEventsOnDisableRangeAttacksState) checkEventsOnStateChange(false);
}

// Walks the whole list without leaving early, because the entry to switch off may stand after the
// one to switch on. With ids 1, 2, 3 and 1 current, asking for 3 disables the component of 1,
// passes over 2 and enables that of 3.
void meleeWeaponRangeAttacksManager::setCurrentRangeWeaponSystemByID(int id) {
    for (int index = 0; index < int(rangeWeaponSystemInfoList.size()); index++) {
        const Shared<rangeWeaponSystemInfo>& entry = rangeWeaponSystemInfoList[index];
        if (entry->rangeWeaponID == id) {
            currentRangeWeaponSystemInfo = entry;
            entry->isCurrentWeapon = true;
            currentSimpleWeaponSystem = entry->mainSimpleWeaponSystem;
            if (currentSimpleWeaponSystem) currentSimpleWeaponSystem->setEnabled(true);
            currentSimpleWeaponSystemAssigned = true;
        } else if (entry->isCurrentWeapon) {
            if (entry->mainSimpleWeaponSystem) entry->mainSimpleWeaponSystem->setEnabled(false);
            entry->isCurrentWeapon = false;
        }
    }
}

void meleeWeaponRangeAttacksManager::raiseWeaponEntryEvent() {
    if (!currentMeleeWeaponRangeAttacksSystem) return;
    auto& list = currentMeleeWeaponRangeAttacksSystem->rangeWeaponInfoList;
    // The index outlives a single attack, so it is checked against the list of the weapon now
    // referenced.
    if (currentRangeWeaponInfo < 0 || currentRangeWeaponInfo >= int(list.size())) return;
    auto& entry = list[currentRangeWeaponInfo];
    if (entry.useEventOnRangeWeapon) entry.eventOnRangeWeapon();
}

void meleeWeaponRangeAttacksManager::fireCurrentRangeWeapon() {
    // A held weapon that lists no ranged attack shoots nothing.
    if (!rangeAttacksActive || !currentMeleeWeaponRangeAttacksSystem) return;
    // Raised before the component test, so an attack with no shooting component still raises its
    // event.
    raiseWeaponEntryEvent();
    if (!currentSimpleWeaponSystem) return;
    // Press and release in the same call make one tap; startFireCurrentRangeWeapon holds the input
    // instead.
    currentSimpleWeaponSystem->inputShootWeaponOnPressDown();
    currentSimpleWeaponSystem->inputShootWeaponOnPressUp();
}

void meleeWeaponRangeAttacksManager::fireCurrentRangeWeaponByAttackRangeID(int id) {
    if (!rangeAttacksActive) return;
    // Select the component first, since the next call gives the attack's projectile position to
    // whichever component is current.
    setCurrentRangeWeaponSystemByID(id);
    if (!takeRangeAttackOfCurrentWeapon(id)) return;
    fireCurrentRangeWeapon();
}

// Makes the weapon's entry with this id the current one. With ids 4 and 7, asking for 7 stores
// index 1 and returns true; asking for 9 returns false and keeps the earlier index.
bool meleeWeaponRangeAttacksManager::takeRangeAttackOfCurrentWeapon(int id) {
    if (!currentMeleeWeaponRangeAttacksSystem) return false;
    const int index = indexOfRangeWeapon(*currentMeleeWeaponRangeAttacksSystem, id);
    if (index < 0) return false;
    currentRangeWeaponInfo = index;
    if (currentSimpleWeaponSystem)
        currentSimpleWeaponSystem->setCustomprojectilePosition(
            currentMeleeWeaponRangeAttacksSystem->rangeWeaponInfoList[index].projectilePosition);
    return true;
}

void meleeWeaponRangeAttacksManager::startFireCurrentRangeWeapon() {
    if (!rangeAttacksActive || !currentMeleeWeaponRangeAttacksSystem) return;
    raiseWeaponEntryEvent();
    if (currentSimpleWeaponSystem) currentSimpleWeaponSystem->inputHoldOrReleaseShootWeapon(true);
    firingCurrentSimpleWeaponSystem = true;
    if (showDebugPrint) Log::debug("Star fire current range weapon");

    if (currentRangeWeaponSystemInfo) {
        rangeWeaponSystemInfo& entry = *currentRangeWeaponSystemInfo;
        grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;
        // -1 means nothing is saved yet. If the character has strafe ID 2 and the entry uses 5,
        // the first start saves 2 and sets 5; a second start without a stop skips this block, so
        // the saved 2 is not overwritten by 5.
        if (entry.useStrafeMode && entry.previousStrafeID == -1) {
            entry.previousStrafeMode = melee.isStrafeModeActive();
            entry.previousStrafeID = melee.getCurrentStrafeID();
            melee.setStrafeModeState(true, entry.strafeIDUsed);
        }
        if (entry.setNewCrouchID && entry.previousCrouchID == -1) {
            // Read the old crouch ID before setting the new one, or the stop would have nothing to
            // go back to.
            entry.previousCrouchID = melee.getCurrentCrouchID();
            melee.setCurrentCrouchIDValue(entry.crouchIDUsed);
        }
    }

    mainPlayerController->enableOrDisableAiminig(true);
    if (mainHeadTrack) {
        mainHeadTrack->headTrackActiveWhileAiming = true;
        // A weight of 0 means the body weight is left alone, and the stop makes the same test
        // before restoring it.
        if (aimingActiveBodyWeight != 0) mainHeadTrack->cameraBodyWeightTarget = aimingActiveBodyWeight;
    }
}

void meleeWeaponRangeAttacksManager::startFireCurrentRangeWeaponByAttackRangeID(int id) {
    if (!rangeAttacksActive) return;
    setCurrentRangeWeaponSystemByID(id);
    if (showDebugPrint) Log::debug("Start Fire Current Range Weapon By Attack Range ID {}", id);
    if (!takeRangeAttackOfCurrentWeapon(id)) return;
    if (showDebugPrint) Log::debug("Range ID detected {}", id);
    startFireCurrentRangeWeapon();
}

// Ignored while the manager is off; the forced version leaves out that test so that switching off
// can use it.
void meleeWeaponRangeAttacksManager::stopFireCurrentRangeWeapon() {
    if (rangeAttacksActive) forceStopFireCurrentRangeWeapon();
}

void meleeWeaponRangeAttacksManager::forceStopFireCurrentRangeWeapon() {
    // A stop without a matching start ends here, so it cannot touch strafe, crouch or aiming that
    // no held attack changed.
    if (!currentSimpleWeaponSystemAssigned || !firingCurrentSimpleWeaponSystem) return;
    if (currentSimpleWeaponSystem) currentSimpleWeaponSystem->inputHoldOrReleaseShootWeapon(false);
    firingCurrentSimpleWeaponSystem = false;
    if (showDebugPrint) Log::debug("Stop fire current range weapon");

    if (currentRangeWeaponSystemInfo) {
        rangeWeaponSystemInfo& entry = *currentRangeWeaponSystemInfo;
        grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;
        if (entry.useStrafeMode) {
            // With nothing saved, strafe is switched off with ID 0; otherwise the saved mode and
            // ID return together.
            if (entry.previousStrafeID == -1)
                melee.setStrafeModeState(false, 0);
            else
                melee.setStrafeModeState(entry.previousStrafeMode, entry.previousStrafeID);
            entry.previousStrafeMode = false;
            // Back to -1 so that the next start saves the character's values afresh.
            entry.previousStrafeID = -1;
        }
        if (entry.setNewCrouchID) {
            // Crouch falls back to ID 0 when no earlier ID was saved.
            melee.setCurrentCrouchIDValue(entry.previousCrouchID == -1 ? 0 : entry.previousCrouchID);
            entry.previousCrouchID = -1;
        }
    }

    mainPlayerController->enableOrDisableAiminig(false);
    if (mainHeadTrack) {
        mainHeadTrack->headTrackActiveWhileAiming = false;
        if (aimingActiveBodyWeight != 0) mainHeadTrack->setOriginalCameraBodyWeightValue();
    }
}

void meleeWeaponRangeAttacksManager::inputSetAimState(bool state) {
    // An unchanged state is dropped, so holding the aim input does not raise the start event
    // again.
    if (!rangeAttacksActive || aimingActive == state) return;
    aimingActive = state;
    checkEventsOnStateChange(state);
}

// Unlike inputSetAimState, this works while the manager is off. Both change only the flag and
// raise events; the controller's aiming is switched by starting and stopping a held attack.
void meleeWeaponRangeAttacksManager::setAimState(bool state) {
    if (aimingActive == state) return;
    aimingActive = state;
    checkEventsOnStateChange(state);
}

void meleeWeaponRangeAttacksManager::inputToggleAimState() {
    if (!rangeAttacksActive) return;
    // A toggle is a change by definition, so no test for an equal state is needed.
    aimingActive = !aimingActive;
    checkEventsOnStateChange(aimingActive);
}

void meleeWeaponRangeAttacksManager::checkEventsOnStateChange(bool state) {
    if (!useEventsOnAim) return;
    if (state)
        eventOnStartAiming();
    else
        eventOnStopAiming();
}

// The reticle calls do not depend on the manager being on, and do nothing when no camera is
// assigned.
void meleeWeaponRangeAttacksManager::enableCustomReticle(const std::string& reticleName) {
    if (mainPlayerCamera) mainPlayerCamera->enableOrDisableCustomReticle(true, reticleName);
}

void meleeWeaponRangeAttacksManager::disableCustomReticle(const std::string& reticleName) {
    if (mainPlayerCamera) mainPlayerCamera->enableOrDisableCustomReticle(false, reticleName);
}

void meleeWeaponRangeAttacksManager::disableAllCustomReticle() {
    if (mainPlayerCamera) mainPlayerCamera->disableAllCustomReticle();
}

}  // namespace Velmora
