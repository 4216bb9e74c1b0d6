/*
 * Moves the second blade of a pair between its resting parent and the wielder's left hand, and
 * ties its damage trigger to whoever wields it. Taking it up passes the wielder's layer and tag
 * filters to the trigger and records the center and size of the trigger's box. The size and offset
 * setters then work on that same box, and the two "original" setters write the recorded values
 * back. Putting it away turns the trigger off before the blade changes parent.
 */
#include "framework/CombatSystem/dualWieldMeleeWeaponObjectSystem.h"

#include "engine/Physics/BoxCollider.h"
#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/hitCombat.h"

namespace Velmora {

using namespace engine;

void dualWieldMeleeWeaponObjectSystem::enableDualWieldMeleeweapobObject(
    Ref<grabbedObjectMeleeAttackSystem> newGrabbedObjectMeleeAttackSystem, bool useEventsOnDamageDetected) {
    currentGrabbedObjectMeleeAttackSystem = newGrabbedObjectMeleeAttackSystem;
    grabbedObjectMeleeAttackSystem& wielder = *currentGrabbedObjectMeleeAttackSystem;
    // Without a custom layer the trigger keeps the mask it already has.
    if (wielder.useCustomLayerToDetectSurfaces) mainHitCombat->layerMask = wielder.customLayerToDetectSurfaces;

    if (wielder.useCustomIgnoreTags)
        mainHitCombat->setCustomTagsToIgnore(wielder.customTagsToIgnoreList);
    else
        mainHitCombat->setCustomTagsToIgnore();
    mainHitCombat->setCustomDamageCanBeBlockedState(true);

    currentHitCombatBoxCollider = mainHitCombat->getMainCollider().as<BoxCollider>();
    // A trigger whose main collider is not a box leaves this reference unset, and the four size
    // and offset setters then do nothing.
    if (currentHitCombatBoxCollider) {
        originalHitCombatColliderCenter = currentHitCombatBoxCollider->center();
        originalHitCombatColliderSize = currentHitCombatBoxCollider->size();
    }

    mainHitCombat->getOwner(Ref(wielder.object()));
    mainHitCombat->setMainColliderEnabledState(true);
    mainHitCombat->setSendMessageOnDamageDetectedState(useEventsOnDamageDetected);
    if (useEventsOnDamageDetected) mainHitCombat->setCustomObjectToSendMessage(Ref(wielder.object()));

    leftHandMountPoint = wielder.leftHandMountPoint;
    // The parent has to change first: the pose below is local, so the same numbers set under the
    // old parent would be measured from the wrong place.
    meleeWeaponObject->setParent(leftHandMountPoint);
    meleeWeaponObject->setLocalPose(meleeWeaponHandTransformReference->localPosition(),
                                    meleeWeaponHandTransformReference->localRotation());
    enableOrDisableDualWieldMeleeWeaponObject(true);
}

void dualWieldMeleeWeaponObjectSystem::enableOrDisableDualWieldMeleeWeaponObject(bool state) {
    if (meleeWeaponObject->object().active() != state) meleeWeaponObject->object().setActive(state);
}

void dualWieldMeleeWeaponObjectSystem::disableDualWieldMeleeweapobObject() {
    mainHitCombat->setMainColliderEnabledState(false);
    enableOrDisableDualWieldMeleeWeaponObject(true);
    meleeWeaponObject->setParent(meleeWeaponParent);
    meleeWeaponObject->setLocalPose(meleeWeaponTransformReference->localPosition(),
                                    meleeWeaponTransformReference->localRotation());
}

void dualWieldMeleeWeaponObjectSystem::setHitCombatScale(Vec3 newScale) {
    // The reference is kept after the blade is put away, so a resize still reaches the box then.
    if (currentHitCombatBoxCollider) currentHitCombatBoxCollider->setSize(newScale);
}

void dualWieldMeleeWeaponObjectSystem::setHitCombatOffset(Vec3 newOffset) {
    if (currentHitCombatBoxCollider) currentHitCombatBoxCollider->setCenter(newOffset);
}

void dualWieldMeleeWeaponObjectSystem::setOriginalHitCombatScale() {
    setHitCombatScale(originalHitCombatColliderSize);
}

void dualWieldMeleeWeaponObjectSystem::setOriginalHitCombatOffset() {
    setHitCombatOffset(originalHitCombatColliderCenter);
}

}  // namespace Velmora
