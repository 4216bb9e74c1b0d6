/*
 * Moves a character's weapons between the first-person and third-person views and passes other
 * requests on to whatever weapon is in hand. A view change runs through setCurrentWeaponsParent:
 * it puts held weapons away in the old view, lets setWeaponsParent place the whole weapon list for
 * the new one, and then redraws through one of two helpers. Single and dual wielding meet in
 * currentWeapons, which the forwarding loops and the view change share. The carrying, changing and
 * aiming flags written on the way belong to the manager, so the order of the steps matters.
 */
#include "engine/Core/Time.h"
#include "engine/Scene/Layers.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/headBob.h"
#include "framework/Camera/playerCamera.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/AnimatorIK/upperBodyRotationSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

// Sets the root first and then recurses into its children, so parts nested at any depth end up on
// the same layer.
void setLayerOnTree(Transform& root, int layer) {
    root.object().setLayer(layer);
    for (const Ref<Transform>& child : root.children()) setLayerOnTree(*child, layer);
}

}  // namespace

// In dual mode only the two hand weapons count, right before left, and currentIKWeapon is ignored.
// A missing weapon is left out instead of being added as null, so callers can dereference each
// entry; with nothing held the list is empty and their loops do nothing. The list is built anew
// per call, so a loop over it stays valid even if a call inside it changes the current weapon.
List<Ref<IKWeaponSystem>> playerWeaponsManager::currentWeapons() {
    List<Ref<IKWeaponSystem>> weapons;
    if (usingDualWeapon) {
        if (currentRightIKWeapon) weapons.add(currentRightIKWeapon);
        if (currentLeftIkWeapon) weapons.add(currentLeftIkWeapon);
    } else if (currentIKWeapon) {
        weapons.add(currentIKWeapon);
    }
    return weapons;
}

// Forwarding to the current weapon

void playerWeaponsManager::enableOrDisableIKOnHands(bool state) {
    for (const Ref<IKWeaponSystem>& weapon : currentWeapons()) weapon->enableOrDisableIKOnHands(state);
}

void playerWeaponsManager::enableOrDisableIKOnWeaponsDuringAction(bool state) {
    for (const Ref<IKWeaponSystem>& weapon : currentWeapons()) weapon->enableOrDisableIKOnWeaponsDuringAction(state);
}

void playerWeaponsManager::setActionActiveState(bool state) {
    for (const Ref<IKWeaponSystem>& weapon : currentWeapons()) weapon->setActionActiveState(state);
}

void playerWeaponsManager::enableAllAttachmentsInCurrentWeapon() {
    for (const Ref<IKWeaponSystem>& weapon : currentWeapons()) weapon->enableAllAttachments();
}

void playerWeaponsManager::useMeleeAttack() {
    // Each hand is judged alone: with the right weapon firing and the left one idle, only the left
    // one attacks.
    if (usingDualWeapon) {
        if (currentRightIKWeapon && !shootingRightWeapon) currentRightIKWeapon->walkOrMeleeAttackWeaponPosition();
        if (currentLeftIkWeapon && !shootingLeftWeapon) currentLeftIkWeapon->walkOrMeleeAttackWeaponPosition();
        return;
    }
    if (!currentIKWeapon || shootingSingleWeapon) return;
    // A single weapon in third person attacks only once its hands are in the aiming position;
    // first person and dual weapons skip this test.
    if (isThirdPersonView && !currentIKWeapon->isWeaponHandsOnPositionToAim()) return;
    currentIKWeapon->walkOrMeleeAttackWeaponPosition();
}

// Passes the same gates as useMeleeAttack: a hand that is shooting is skipped, and a single weapon
// in third person must already be in the aiming position.
void playerWeaponsManager::checkMeleeAttackExternally() {
    if (usingDualWeapon) {
        if (currentRightIKWeapon && !shootingRightWeapon) currentRightIKWeapon->checkMeleeAttackExternally();
        if (currentLeftIkWeapon && !shootingLeftWeapon) currentLeftIkWeapon->checkMeleeAttackExternally();
        return;
    }
    if (!currentIKWeapon || shootingSingleWeapon) return;
    if (isThirdPersonView && !currentIKWeapon->isWeaponHandsOnPositionToAim()) return;
    currentIKWeapon->checkMeleeAttackExternally();
}

// Other hooks

void playerWeaponsManager::enableOrDisableGrabObjectsManager(bool state) {
    // Without canGrabObjectsCarryingWeapons the grab manager is not touched at all, so turning the
    // state off does not drop anything either.
    if (!canGrabObjectsCarryingWeapons || !grabObjectsManager) return;
    grabObjectsManager->setAimingState(state);
    if (!state) grabObjectsManager->dropObject();
}

void playerWeaponsManager::setCurrentWeaponID(int newValue) {
    // The number is stored first because updateWeaponID takes no argument and has to work from
    // what playerManager already holds.
    playerManager->currentWeaponID = newValue;
    playerManager->updateWeaponID();
}

void playerWeaponsManager::setCurrentCrouchID(int newValue) {
    // Only stores the number; unlike the weapon ID, no update call follows it.
    playerManager->currentCrouchID = newValue;
}

void playerWeaponsManager::seIgnoreUpperBodyRotationSystem(bool state) {
    ignoreUpperBodyRotationSystem = state;
}

bool playerWeaponsManager::isActionActiveInPlayer() {
    return playerManager->isActionActive();
}

void playerWeaponsManager::activateCustomAction(const std::string& actionName) {
    playerManager->activateCustomAction(actionName);
}

void playerWeaponsManager::setHeadBobShotShakeState(const IKWeaponSystem::weaponShotShakeInfo& newWeaponShotShakeInfo) {
    headBobManager->setShotShakeState(newWeaponShotShakeInfo);
}

void playerWeaponsManager::setPauseCurrentWeaponSwayMovementInputActiveState(bool state) {
    pauseCurrentWeaponSwayMovementInputActive = state;
}

// Following a change of camera view

void playerWeaponsManager::setCurrentWeaponsParent(bool isFirstPerson) {
    checkTypeView();
    // Captured once, so the weapons put away in the old view are exactly the ones redrawn in the
    // new view, whatever the steps between do to the current weapon.
    const List<Ref<IKWeaponSystem>> weapons = currentWeapons();
    // A redraw is only noted here and done after setWeaponsParent. That method puts the weapons
    // back at their kept pose, so anything drawn earlier would be overwritten.
    bool redrawInThirdPerson = false;
    bool redrawInFirstPerson = false;

    if (isFirstPerson) {
        if (carryingWeaponInThirdPerson) {
            carryingWeaponInThirdPerson = false;
            for (const Ref<IKWeaponSystem>& weapon : weapons) {
                playerWeaponSystem& firing = *weapon->weaponSystemManager;
                firing.enableHUD(false);
                IKManager->setIKWeaponState(false, weapon->thirdPersonWeaponInfo, false, weapon->getWeaponSystemName());
                weapon->quickKeepWeaponThirdPerson();
                firing.setPauseDrawKeepWeaponSound();
                firing.setWeaponCarryState(false, true);
            }
            redrawInFirstPerson = true;
        } else {
            // Nothing is carried, but a weapon may still be on the move; it is snapped to its kept
            // place so that the old view's motion does not go on in the new one.
            for (const Ref<IKWeaponSystem>& weapon : weapons)
                if (weapon->isWeaponMoving()) weapon->quickKeepWeaponThirdPerson();
        }
    } else {
        if (carryingWeaponInFirstPerson) {
            carryingWeaponInFirstPerson = false;
            enableOrDisableWeaponsHUD(false);
            // These are the two flags that redrawInFirstPersonByChange raises to start a change,
            // so a change begun in first person is called off here.
            changingWeapon = false;
            keepingWeapon = false;
            for (const Ref<IKWeaponSystem>& weapon : weapons) {
                weapon->quickKeepWeaponFirstPerson();
                weapon->weaponSystemManager->enableHUD(false);
            }
            enableOrDisableWeaponCursor(false);
            for (const Ref<IKWeaponSystem>& weapon : weapons)
                weapon->weaponSystemManager->setWeaponAimState(false, false);
            // The field of view goes back only if the character was aiming in first person; the
            // flag is cleared first so that later code no longer sees an aim.
            if (aimingInFirstPerson) {
                aimingInFirstPerson = false;
                changeCameraFov(false);
            }
            for (const Ref<IKWeaponSystem>& weapon : weapons) {
                weapon->weaponSystemManager->setPauseDrawKeepWeaponSound();
                weapon->weaponSystemManager->setWeaponCarryState(true, false);
            }
            redrawInThirdPerson = true;
        } else {
            for (const Ref<IKWeaponSystem>& weapon : weapons)
                if (weapon->isWeaponMoving()) weapon->quickKeepWeaponFirstPerson();
        }
    }

    playerCameraManager->setOriginalRotationSpeed();
    // Both flags false ask for the full move: parent, layers, kept poses and an end to running IK
    // actions.
    setWeaponsParent(isFirstPerson, false, false);

    if (redrawInThirdPerson) redrawInThirdPersonAtOnce(weapons);
    if (redrawInFirstPerson) redrawInFirstPersonByChange(weapons);

    for (const Ref<IKWeaponSystem>& weapon : weapons) weapon->checkHandsPosition();

    // Only a weapon just redrawn in third person by a standing character keeps its IK pause flag
    // as it is. For a crouching one the flag is cleared, the IK is taken off the hands, and the
    // weapon is then adjusted to hands without IK.
    if (!redrawInThirdPerson) {
        for (const Ref<IKWeaponSystem>& weapon : weapons) weapon->IKPausedOnHandsActive = false;
    } else if (playerManager->isCrouching()) {
        for (const Ref<IKWeaponSystem>& weapon : weapons) weapon->IKPausedOnHandsActive = false;
        enableOrDisableIKOnHands(false);
        for (const Ref<IKWeaponSystem>& weapon : weapons) weapon->adjustWeaponPositionToDeactivateIKOnHands();
    }
}

void playerWeaponsManager::redrawInThirdPersonAtOnce(const List<Ref<IKWeaponSystem>>& weapons) {
    // The caller cleared this flag or found it off while leaving first person; it is raised again
    // before the HUD and ammo are refreshed for the weapon in hand.
    carryingWeaponInThirdPerson = true;
    enableOrDisableWeaponsHUD(true);
    updateWeaponHUDInfo();
    updateAmmo();
    for (const Ref<IKWeaponSystem>& weapon : weapons) weapon->quickDrawWeaponThirdPerson();
    // The IK system learns of dual use before the right weapon is handed to it; the left one
    // follows below. A single weapon skips this block and reaches the IK system through that
    // second call alone.
    if (usingDualWeapon && currentRightIKWeapon) {
        IKManager->setUsingDualWeaponState(true);
        IKManager->quickDrawWeaponState(currentRightIKWeapon->thirdPersonWeaponInfo);
    }
    const Ref<IKWeaponSystem> held = usingDualWeapon ? currentLeftIkWeapon : currentIKWeapon;
    if (held) IKManager->quickDrawWeaponState(held->thirdPersonWeaponInfo);
    enableOrDisableWeaponCursor(false);
}

// The switch step draws the weapon in first person over the next frames.
void playerWeaponsManager::redrawInFirstPersonByChange(const List<Ref<IKWeaponSystem>>& weapons) {
    if (!usingDualWeapon) {
        if (currentWeaponSystem) currentWeaponSystem->setPauseDrawKeepWeaponSound();
        // Nothing is drawn here: the two flags only request the change, so the weapon is not yet
        // carried when this method returns.
        changingWeapon = true;
        keepingWeapon = true;
        return;
    }
    // Both weapons are marked as not carried before the checks below. If one of those checks stops
    // the draw, they simply stay put away in a consistent state.
    for (const Ref<IKWeaponSystem>& weapon : weapons) {
        weapon->weaponSystemManager->setPauseDrawKeepWeaponSound();
        weapon->weaponSystemManager->setWeaponCarryState(false, false);
    }
    if (!canMove || !weaponsModeActive || playerIsBusy() || !anyWeaponAvailable) return;
    for (const Ref<IKWeaponSystem>& weapon : weapons) weapon->weaponSystemManager->setPauseDrawKeepWeaponSound();
    drawRightWeapon();
    drawLeftWeapon();
}

// Works on the whole weapon list, not just the weapons in hand. With settingInEditor the shared
// parent and the kept poses stay untouched, and only layers, meshes and HUD follow the view. With
// addingOnRunTime the shared parent is set, but single weapons are not moved and running IK
// actions go on.
void playerWeaponsManager::setWeaponsParent(bool isFirstPerson, bool settingInEditor, bool addingOnRunTime) {
    // Third person switches the weapons camera off here; first person does not switch it on, so
    // that is left to whoever draws a weapon.
    if (!isFirstPerson && !settingInEditor) enableOrDisableWeaponsCamera(false);
    if (!settingInEditor) {
        if (isFirstPerson) {
            // The parent comes before the local pose, since local values are measured from the
            // parent and would mean another place under the old one.
            weaponsParent->setParent(firstPersonParent);
            weaponsParent->setLocalRotation(originalWeaponsRotationFirstPerson);
            weaponsParent->setLocalPosition(originalWeaponsPositionFirstPerson);
        } else {
            weaponsParent->setParent(thirdPersonParent);
            weaponsParent->setLocalPosition(originalWeaponsPositionThirdPerson);
            weaponsParent->setLocalRotation(originalWeaponsRotationThirdPerson);
        }
    }
    // If no layer carries the configured name, first person falls back to the standard layer
    // instead of failing.
    const int layer = isFirstPerson ? Layers::find(weaponsLayer).value_or(Layers::standard) : Layers::standard;

    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i) {
        IKWeaponSystem& weapon = *weaponsList[i];
        playerWeaponSystem& firing = *weapon.weaponSystemManager;
        // The HUD is shown for the moment, so that the walk reaches it too.
        firing.enableHUDTemporarily(true);
        if (const Ref<SceneObject> mesh = firing.weaponSettings.weaponMesh) setLayerOnTree(mesh->transform(), layer);
        firing.enableHUDTemporarily(false);

        // First person hides the meshes of enabled weapons, as they are kept at this point. Third
        // person shows them, except for weapons set to hide while kept, whose mesh is left in its
        // present state.
        if (weapon.weaponEnabled && (isFirstPerson || !weapon.hideWeaponIfKeptInThirdPerson))
            firing.enableOrDisableWeaponMesh(!isFirstPerson);

        if (!addingOnRunTime && !settingInEditor) {
            const Ref<Transform> weaponTransform =
                weapon.weaponTransform ? weapon.weaponTransform : Ref<Transform>(weapon.weaponGameObject->transform());
            const IKWeaponInfo& view = isFirstPerson ? *weapon.firstPersonWeaponInfo : *weapon.thirdPersonWeaponInfo;
            // The kept pose is local to keepPosition's own parent, so in third person the weapon
            // must hang under that same parent for the copied values to land on it. In first
            // person it hangs under the weapon component's transform.
            weaponTransform->setParent(isFirstPerson ? Ref<Transform>(weapon.transform())
                                                     : view.keepPosition->parent());
            weaponTransform->setLocalPosition(view.keepPosition->localPosition());
            weaponTransform->setLocalRotation(view.keepPosition->localRotation());
        }
        if (!isFirstPerson) {
            weapon.enableOrDisableFirstPersonArms(false);
            firing.resetWeaponMeshTransform();
        }
        firing.changeHUDPosition(!isFirstPerson);
        weapon.setCurrentSwayInfo(true);
    }
    if (!addingOnRunTime) IKManager->stopIKWeaponsActions();
}

// Meshes

void playerWeaponsManager::enableOrDisableWeaponsMesh(bool state) {
    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i) {
        SceneObject& weaponObject = *weaponsList[i]->weaponGameObject;
        // Objects already in the wanted state are skipped, so no needless activation call is made.
        if (weaponObject.active() != state) weaponObject.setActive(state);
    }
}

void playerWeaponsManager::enableOrDisableCurrentWeaponsMesh(bool state) {
    // With no weapon carried in either view the current ones are kept, and their objects must not
    // be switched by this call.
    if (!carryingWeaponInThirdPerson && !carryingWeaponInFirstPerson) return;
    for (const Ref<IKWeaponSystem>& weapon : currentWeapons()) weapon->weaponGameObject->setActive(state);
}

void playerWeaponsManager::enableOrDisableAllWeaponsMeshes(bool state) {
    updateWeaponListCount();
    // Goes through the firing component's mesh switch, so the weapon's object itself is not
    // deactivated here, unlike in the neighbouring methods.
    for (int i = 0; i < weaponListCount; ++i) weaponsList[i]->weaponSystemManager->enableOrDisableWeaponMesh(state);
}

void playerWeaponsManager::enableOrDisableEnabledWeaponsMesh(bool state) {
    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i)
        if (weaponsList[i]->weaponEnabled) weaponsList[i]->weaponGameObject->setActive(state);
}

// The extra yaw of the weapon and the upper body while aiming, blended toward the goal within one second.
Routine playerWeaponsManager::blendExtraRotation(bool state) {
    // Nothing to blend when no rotation is configured and the blend is either asked on or already
    // at zero. A rest left from an earlier target still passes, so that it can return to zero.
    if (targetRotation == 0 && (state || extraRotation == 0)) co_return;
    const float goal = state ? targetRotation : 0;
    float t = 0;
    while (t < 1) {
        t += Time::delta();
        // The fraction applies to the gap that is left, not to the starting gap, so the motion
        // runs ahead of a linear one. With goal 30 and steps of 0.25 seconds the yaw goes 7.5,
        // 18.75, 27.1875 and 30; at t = 1 the whole rest is taken.
        extraRotation += std::clamp(t, 0.0f, 1.0f) * (goal - extraRotation);
        // The weapon turns by the opposite angle to the one given to the upper body. Both
        // references are tested on each step, because the routine spans frames and they can change
        // in between.
        if (currentWeaponGameObject)
            currentWeaponGameObject->transform().setLocalEulerAngles(Vec3(0, -extraRotation, 0));
        if (upperBodyRotationManager) upperBodyRotationManager->setCurrentBodyRotation(extraRotation);
        // Leaves before the wait, so the routine ends in the same frame in which it reaches the
        // goal.
        if (t >= 1) break;
        co_await nextFrame();
    }
}

}  // namespace Velmora
