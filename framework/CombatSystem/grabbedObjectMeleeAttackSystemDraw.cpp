/*
 * Plays a melee weapon's draw and sheathe in steps that swap two meshes, the one in the hand and
 * the one worn on the body. The end of a draw records the weapon, its parent, its local pose and
 * its sheathe action; the sheathe steps work from that record because releasing the weapon clears
 * the current one. A sheathe runs in the order start, place on hand, end, and the end forgets the
 * record. Other methods snap the grabbed weapon to reference poses, raise keep and draw events,
 * and pass requests to the carried-weapons manager.
 */
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/dualWieldMeleeWeaponObjectSystem.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/GrabObjects/grabPhysicalObjectSystem.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

// The draw and sheathe steps. Each step first swallows a pending skip.

bool grabbedObjectMeleeAttackSystem::isWeaponAnimated(const grabPhysicalObjectMeleeAttackSystem& weapon) const {
    // The weapon opts in to the animation, but the flag on this system wins: while it is on, a
    // weapon with the option set still counts as not animated.
    return weapon.useDrawKeepWeaponAnimation && !ignoreUseDrawKeepWeaponAnimation;
}

void grabbedObjectMeleeAttackSystem::activateStartDrawAnimation() {
    // The flag works once. It is cleared here, so the next step runs as usual, and it is used up
    // even when no weapon is held.
    if (checkDrawKeepWeaponAnimationPauseState) {
        checkDrawKeepWeaponAnimationPauseState = false;
        return;
    }
    if (!currentGrabbedWeaponInfo || !currentMeleeWeapon || !isWeaponAnimated(*currentMeleeWeapon)) return;
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    mainPlayerController->activateCustomAction(weapon.drawWeaponActionName);
    // While the hand reaches for the weapon, the held mesh is hidden and the body mesh shown, so
    // that only one copy is seen. activateEndDrawAnimation swaps the two.
    weapon.enableOrDisableWeaponMeshActiveState(false);
    if (mainMeleeWeaponsGrabbedManager)
        mainMeleeWeaponsGrabbedManager->enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(true, weapon.weaponName);
}

void grabbedObjectMeleeAttackSystem::activateEndDrawAnimation() {
    if (checkDrawKeepWeaponAnimationPauseState) {
        checkDrawKeepWeaponAnimationPauseState = false;
        return;
    }
    if (!currentGrabbedWeaponInfo || !currentMeleeWeapon || !isWeaponAnimated(*currentMeleeWeapon)) return;
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    weapon.enableOrDisableWeaponMeshActiveState(true);
    if (mainMeleeWeaponsGrabbedManager)
        mainMeleeWeaponsGrabbedManager->enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(false, weapon.weaponName);
    // Recorded while the weapon is still current and in the hand. By the time it is sheathed,
    // removeGrabPhysicalObjectMeleeAttackSystem may have set currentMeleeWeapon to null, and the
    // sheathe steps would have nothing to work on.
    lastMeleeWeaponSystemUsed = currentMeleeWeapon;
    lastKeepWeaponActionName = weapon.keepWeaponActionName;
    const Transform& weaponTransform = weapon.transform();
    lastWeaponParent = weaponTransform.parent();
    lastWeaponLocalPosition = weaponTransform.localPosition();
    lastWeaponLocalEuler = weaponTransform.localEulerAngles();
}

void grabbedObjectMeleeAttackSystem::activateStartKeepAnimation() {
    // The record is tested before the flag here, so without a record a pending skip stays set for
    // a later step.
    if (!lastMeleeWeaponSystemUsed) return;
    if (checkDrawKeepWeaponAnimationPauseState) {
        checkDrawKeepWeaponAnimationPauseState = false;
        // Dropping the record cancels the whole sheathe: the two later steps return at their own
        // test for it.
        removeDrawKeepWeaponAnimationInfo();
        return;
    }
    // A weapon that has left the manager's list must not be pulled back into the hand, so its
    // record is dropped below instead. With no manager at all, this is false as well.
    const bool stillCarried =
        mainMeleeWeaponsGrabbedManager &&
        mainMeleeWeaponsGrabbedManager->isWeaponInGrabbedInfoList(lastMeleeWeaponSystemUsed->weaponName);
    if (isWeaponAnimated(*lastMeleeWeaponSystemUsed) && stillCarried) {
        mainPlayerController->activateCustomAction(lastKeepWeaponActionName);
        return;
    }
    removeDrawKeepWeaponAnimationInfo();
}

// The later steps test only the weapon pointer, so the recorded pose and action name can stay; the
// next completed draw overwrites them.
void grabbedObjectMeleeAttackSystem::removeDrawKeepWeaponAnimationInfo() {
    lastMeleeWeaponSystemUsed = nullptr;
    lastWeaponParent = nullptr;
}

void grabbedObjectMeleeAttackSystem::placeLastWeaponOnCharacterHand() {
    if (checkDrawKeepWeaponAnimationPauseState) {
        checkDrawKeepWeaponAnimationPauseState = false;
        return;
    }
    if (!lastMeleeWeaponSystemUsed) return;
    grabPhysicalObjectMeleeAttackSystem& weapon = *lastMeleeWeaponSystemUsed;
    Transform& weaponTransform = weapon.transform();
    // The parent goes first, because the recorded position and angles are relative to it.
    weaponTransform.setParent(lastWeaponParent);
    weaponTransform.setLocalPosition(lastWeaponLocalPosition);
    weaponTransform.setLocalEulerAngles(lastWeaponLocalEuler);
    // Release made the weapon solid again, so its collider and grab trigger are turned off while
    // it moves with the hand. activateEndKeepAnimation turns both back on.
    weapon.setMainObjectColliderEnabledState(false);
    if (weapon.mainGrabPhysicalObjectSystem) weapon.mainGrabPhysicalObjectSystem->setGrabObjectTriggerState(false);
    weapon.object().setActive(true);
    if (mainMeleeWeaponsGrabbedManager)
        mainMeleeWeaponsGrabbedManager->enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(false, weapon.weaponName);
    // The body of the weapon held last rides with the hand while the sheathe plays.
    if (const Ref<Rigidbody> body = weapon.object().getComponent<Rigidbody>()) body->setKinematic(true);
}

void grabbedObjectMeleeAttackSystem::activateEndKeepAnimation() {
    if (checkDrawKeepWeaponAnimationPauseState) {
        checkDrawKeepWeaponAnimationPauseState = false;
        return;
    }
    if (!lastMeleeWeaponSystemUsed) return;
    grabPhysicalObjectMeleeAttackSystem& weapon = *lastMeleeWeaponSystemUsed;
    // Detached so that the stored weapon no longer hangs from the hand. From here on the body
    // mesh, shown below, stands in for it.
    weapon.transform().setParent(nullptr);
    weapon.object().setActive(false);
    weapon.setMainObjectColliderEnabledState(true);
    if (weapon.mainGrabPhysicalObjectSystem) weapon.mainGrabPhysicalObjectSystem->setGrabObjectTriggerState(true);
    if (mainMeleeWeaponsGrabbedManager)
        mainMeleeWeaponsGrabbedManager->enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(true, weapon.weaponName);
    // With the record gone, a repeated call returns early and does not put away the same weapon
    // twice.
    removeDrawKeepWeaponAnimationInfo();
}

void grabbedObjectMeleeAttackSystem::setCheckDrawKeepWeaponAnimationPauseState(bool state) {
    checkDrawKeepWeaponAnimationPauseState = state;
}

void grabbedObjectMeleeAttackSystem::enableOrDisableWeaponMeshActiveState(bool state) {
    if (currentGrabbedWeaponInfo && currentMeleeWeapon) currentMeleeWeapon->enableOrDisableWeaponMeshActiveState(state);
}

void grabbedObjectMeleeAttackSystem::enableOrDisableDualWieldMeleeWeaponObject(bool state) {
    if (isDualWieldWeapon && mainDualWieldMeleeWeaponObjectSystem)
        mainDualWieldMeleeWeaponObjectSystem->enableOrDisableDualWieldMeleeWeaponObject(state);
}

// Poses.

void grabbedObjectMeleeAttackSystem::checkGrabbedMeleeWeaponLocalPositionRotationValues() {
    if (!currentGrabbedWeaponInfo || !currentGrabbedWeaponInfo->useCustomGrabbedWeaponReferencePosition ||
        !currentGrabbedWeaponInfo->customGrabbedWeaponReferencePosition || !currentGrabbedObjectTransform)
        return;
    // The local values are copied unchanged, so the weapon lands exactly on the reference only
    // when both hang from the same parent.
    const Transform& reference = *currentGrabbedWeaponInfo->customGrabbedWeaponReferencePosition;
    currentGrabbedObjectTransform->setLocalRotation(reference.localRotation());
    currentGrabbedObjectTransform->setLocalPosition(reference.localPosition());
}

void grabbedObjectMeleeAttackSystem::checkKeepMeleeWeaponLocalPositionRotationValues() {
    if (!currentGrabbedWeaponInfo || !currentGrabbedWeaponInfo->useCustomReferencePositionToKeepObject ||
        !currentGrabbedWeaponInfo->customReferencePositionToKeepObject || !currentGrabbedObjectTransform)
        return;
    const Transform& reference = *currentGrabbedWeaponInfo->customReferencePositionToKeepObject;
    currentGrabbedObjectTransform->setLocalRotation(reference.localRotation());
    currentGrabbedObjectTransform->setLocalPosition(reference.localPosition());
}

Ref<Transform> grabbedObjectMeleeAttackSystem::getCustomGrabbedWeaponReferencePosition() {
    // Null means no custom pose. It can also come back with the option on, when no reference has
    // been assigned, so callers have to test the result.
    if (!currentGrabbedWeaponInfo || !currentGrabbedWeaponInfo->useCustomGrabbedWeaponReferencePosition) return nullptr;
    return currentGrabbedWeaponInfo->customGrabbedWeaponReferencePosition;
}

Ref<Transform> grabbedObjectMeleeAttackSystem::getCustomReferencePositionToKeepObject() {
    if (!currentGrabbedWeaponInfo || !currentGrabbedWeaponInfo->useCustomReferencePositionToKeepObject) return nullptr;
    return currentGrabbedWeaponInfo->customReferencePositionToKeepObject;
}

void grabbedObjectMeleeAttackSystem::checkEventWhenKeepingOrDrawingMeleeWeapon(bool keeping) {
    // Draw events need a carried weapon, while keep events go through without that test. Both need
    // currentMeleeWeapon, so a keep has to be reported before release clears it. The weapon's own
    // events come before those of its type.
    if (!keeping && !carryingObject) return;
    if (!currentMeleeWeapon) return;
    currentMeleeWeapon->checkEventWhenKeepingOrDrawingMeleeWeapon(keeping);
    if (!currentGrabbedWeaponInfo || !currentGrabbedWeaponInfo->useEventsOnKeepOrDrawMeleeWeapon) return;
    if (keeping)
        currentGrabbedWeaponInfo->eventsOnKeepMeleeWeapon();
    else
        currentGrabbedWeaponInfo->eventsOnDrawMeleeWeapon();
}

// Passed on to the carried-weapons manager.

void grabbedObjectMeleeAttackSystem::drawOrKeepMeleeWeapon() {
    // The draw requests are passed on only while the manager is active. The checkToKeep pair below
    // asks only that the manager exists.
    if (mainMeleeWeaponsGrabbedManager && mainMeleeWeaponsGrabbedManager->meleeWeaponsGrabbedManagerActive)
        mainMeleeWeaponsGrabbedManager->inputDrawOrKeepMeleeWeapon();
}

void grabbedObjectMeleeAttackSystem::drawOrKeepMeleeWeaponWithoutCheckingInputActive() {
    if (mainMeleeWeaponsGrabbedManager && mainMeleeWeaponsGrabbedManager->meleeWeaponsGrabbedManagerActive)
        mainMeleeWeaponsGrabbedManager->drawOrKeepMeleeWeaponWithoutCheckingInputActive();
}

void grabbedObjectMeleeAttackSystem::drawMeleeWeaponGrabbedCheckingAnimationDelay() {
    if (mainMeleeWeaponsGrabbedManager && mainMeleeWeaponsGrabbedManager->meleeWeaponsGrabbedManagerActive)
        mainMeleeWeaponsGrabbedManager->drawMeleeWeaponGrabbedCheckingAnimationDelay();
}

void grabbedObjectMeleeAttackSystem::checkToKeepWeapon() {
    if (mainMeleeWeaponsGrabbedManager) mainMeleeWeaponsGrabbedManager->checkToKeepWeapon();
}

void grabbedObjectMeleeAttackSystem::checkToKeepWeaponWithoutCheckingInputActive() {
    if (mainMeleeWeaponsGrabbedManager) mainMeleeWeaponsGrabbedManager->checkToKeepWeaponWithoutCheckingInputActive();
}

}  // namespace Velmora
