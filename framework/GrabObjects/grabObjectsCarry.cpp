/*
 * Hangs a grabbed object from the player, keeps it in place while it is carried and lets it go
 * again. A carry and a release each run as a routine, and they can overlap: a release waits before
 * it gives collisions back, and a new carry may start within that wait. They share the carried
 * object, the carrying flag and the list of ignored colliders. The follow step lets the carry
 * settle, which a drop depends on, and the position check reparents the object for a given view
 * and keep state. Further routines glide the object into place and switch on the cloned collider.
 */
#include "engine/Animation/Animator.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/Devices/outlineObjectSystem.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/GrabObjects/grabPhysicalObjectSystem.h"
#include "framework/Gravity/gravitySystem.h"
#include "framework/Gravity/zeroGravityRoomSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Powers/otherPowers.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float carrySettleTime = 0.2f;  ///< Seconds until a carry in the hands settles; drops wait for it.
constexpr float releaseWait = 0.5f;  ///< Seconds after a release until collisions and fire weapons come back.
constexpr float clonedColliderDelay = 0.6f;  ///< Seconds after a carry starts until the cloned collider is on.

// Copies the local pose of the reference, so the object must already hang from its new parent.
// Without a reference it sits exactly on that parent, unrotated.
void takeLocalPose(Transform& carried, const Ref<Transform>& reference) {
    if (reference)
        carried.setLocalPose(reference->localPosition(), reference->localRotation());
    else
        carried.setLocalPose(Vec3::zero, Quat::identity);
}

}  // namespace

// Replaces a carry that is still running but leaves a release in its wait alone. That release
// notices the new carry when it wakes up.
void grabObjects::grabPhysicalObject(Shared<grabPhysicalObjectInfo> info) {
    carryRoutine.stop();
    carryRoutine = start(carryObject(std::move(info)));
}

// Stopping an earlier release during its wait loses no colliders: its entries are still in
// grabeObjectColliderList, and the new release copies them from there.
void grabObjects::dropPhysicalObject() {
    carryRoutine.stop();
    releaseRoutine.stop();
    releaseRoutine = start(releaseObject());
}

// The info is taken by value so that the routine shares ownership of it. The order of steps
// matters: collisions are ignored and the place is chosen before the object is parented, and the
// local pose comes after that.
Routine grabObjects::carryObject(Shared<grabPhysicalObjectInfo> info) {
    carryingPhysicalObject = true;
    carryTimer = 0;
    if (weaponsManager) {
        weaponsManager->setCarryingPhysicalObjectState(true);
        // Read before checkIfDisableCurrentWeapon, since the release uses this value to decide
        // whether a weapon is drawn again.
        carryingWeaponsPreviously = weaponsManager->isUsingWeapons();
        weaponsManager->checkIfDisableCurrentWeapon();
    }

    currentPhysicalObjectGrabbed = info->objectToGrab;
    checkIfSetOriginalShaderToPreviousObjectToGrabFound();
    removeCurrentPhysicalObjectToGrabFound(currentPhysicalObjectGrabbed);

    const bool firstPerson = isFirstPersonActive();
    if (!firstPerson) {
        if (powersManager && powersManager->isAimingPower()) powersManager->useAimMode();
        setGrabbedCursor(false);
    }

    SceneObject& carried = *currentPhysicalObjectGrabbed;
    for (const Ref<Collider>& collider : carried.getComponentsInChildren<Collider>()) {
        // An object taken back during a release wait is listed twice. With collider A the list
        // goes from [A] to [A, A]; the waking release removes one entry, and the other stays for
        // the release of the new carry.
        grabeObjectColliderList.add(collider);
        if (mainCollider) Physics::ignoreCollision(*collider, *mainCollider);
        if (grabbedObjectClonnedCollider) Physics::ignoreCollision(*collider, *grabbedObjectClonnedCollider);
    }
    if (!firstPerson) firstGrabbedObjectChecked = true;

    const Ref<grabPhysicalObjectSystem> settings =
        carried.getComponentInChildren<grabPhysicalObjectSystem>(Inactive::Include);
    if (grabbedObjectClonnedCollider && settings) {
        grabbedObjectClonnedCollider->object().setActive(true);
        // The size must be set before the delayed enabling runs, because that step leaves a
        // collider of zero size disabled.
        grabbedObjectClonnedCollider->setSize(settings->colliderScale);
        grabbedObjectClonnedCollider->setCenter(settings->colliderOffset);
        setGrabbedObjectClonnedColliderEnabledState(true);
    }

    // The reference pose and the place to hang from, for the view.
    Ref<Transform> place =
        firstPerson ? placeToCarryPhysicalObjectsFirstPerson : placeToCarryPhysicalObjectsThirdPerson;
    currentReferencePosition = settings ? settings->referencePosition : nullptr;
    // The per-view references replace the general one completely: if the one for this view is
    // empty, currentReferencePosition ends up empty too.
    if (settings && settings->useReferencePositionForEveryView)
        currentReferencePosition =
            firstPerson ? settings->referencePositionFirstPerson : settings->referencePositionThirdPerson;
    if (!place) place = placeToCarryPhysicalObjectsFirstPerson;

    carryObjectOutOfPlayerBody = settings && settings->carryObjectOutOfPlayerBody && !firstPerson;
    if (carryObjectOutOfPlayerBody) place = outOfBodyPlace(place);

    IKSystemEnabledOnCurrentGrabbedObject = info->IKSystemEnabled;
    if (info->IKSystemEnabled) {
        // The shared hand entries are filled in place, before the list goes to IKManager below.
        // Any goal other than RightHand takes the left-hand values.
        for (const Shared<handInfo>& hand : handInfoList) {
            const bool right = hand->IKGoal == IkGoal::RightHand;
            hand->handTransform = right ? info->rightHandPosition : info->lefHandPosition;
            hand->useHand = right ? info->useRightHand : info->useLeftHand;
            hand->elbowTransform = right ? info->rightElbowPosition : info->lefElbowPosition;
            hand->useElbow = right ? info->useRightElbow : info->useLeftElbow;
            hand->grabbingHandID = right ? info->rightGrabbingHandID : info->leftGrabbingHandID;
            hand->useAnimationGrabbingHand = info->useAnimationGrabbingHand;
        }
    } else if (!firstPerson && settings) {
        place = handPlace(*settings, place);
    }

    if (IKManager) IKManager->setGrabedObjectState(true, info->IKSystemEnabled, handInfoList);

    // From here on the local pose is relative to place. In third person the object snaps to its
    // reference pose at once; in first person it glides there, started further down.
    carried.transform().setParent(place);
    if (!firstPerson) takeLocalPose(carried.transform(), currentReferencePosition);
    if (settings) {
        settings->assignObjectParent(place);
        settings->checkParentAssignedState();
        if (settings->useMeleeAttackSystem && mainGrabbedObjectMeleeAttackSystem)
            mainGrabbedObjectMeleeAttackSystem->checkGrabbedMeleeWeaponLocalPositionRotationValues();
    }

    applyMovementLimits(*info);

    // A kinematic body is not moved by gravity or forces, so it follows the parent transform. The
    // release undoes this.
    if (const Ref<Rigidbody> body = carried.getComponent<Rigidbody>()) body->setKinematic(true);
    if (firstPerson && place) translatePhysicalObject(place->position());

    // The object leaves the zero gravity room while it is carried. If the player is in a room when
    // it is dropped, restoreHeldObject marks it as inside that room.
    if (gravityManager && gravityManager->playerInsideGravityRoom && gravityManager->currentZeroGravityRoom)
        gravityManager->currentZeroGravityRoom->removeObjectFromRoom(currentPhysicalObjectGrabbed);

    co_await nextFrame();
}

// Creates the stand-alone parent on first use and keeps it for later carries. It is no child of
// the player, so followCarriedObject has to move it to the third person place.
Ref<Transform> grabObjects::outOfBodyPlace(Ref<Transform> place) {
    if (!transformParentToCarryObjectOutOfPlayerBody)
        transformParentToCarryObjectOutOfPlayerBody =
            Ref(SceneObject::create("Transform Parent To Carry Object Out Of Player Body").transform());
    if (place) transformParentToCarryObjectOutOfPlayerBody->setPose(place->position(), place->rotation());
    return transformParentToCarryObjectOutOfPlayerBody;
}

// Picks the hand the object hangs from, with the given place as the fallback. A right-handed
// object without a rightHandPosition keeps that fallback, while a left-handed one needs no
// position.
Ref<Transform> grabObjects::handPlace(const grabPhysicalObjectSystem& carried, Ref<Transform> place) {
    const Ref<Animator> animator = playerControllerManager ? playerControllerManager->animator : nullptr;
    const bool melee = carried.useMeleeAttackSystem && mainGrabbedObjectMeleeAttackSystem;
    if (carried.useRightHandForObjectParent && carried.rightHandPosition) {
        if (melee)
            place = mainGrabbedObjectMeleeAttackSystem->rightHandMountPoint;
        else if (animator)
            place = animator->bone(HumanBone::RightHand);
    } else if (!carried.useRightHandForObjectParent) {
        if (melee)
            place = mainGrabbedObjectMeleeAttackSystem->leftHandMountPoint;
        else if (animator)
            place = animator->bone(HumanBone::LeftHand);
    }
    // A named mount point wins over the hand, but only for objects not flagged for melee. The flag
    // itself is tested here, so a melee object keeps its hand even when there is no melee system.
    if (!carried.useMeleeAttackSystem && carried.useMountPointToKeepObject)
        if (const Ref<Transform> mount =
                VLM_Utils::getMountPointTransformByName(carried.mountPointTokeepObjectName, Ref(transform())))
            place = mount;
    return place;
}

// Applies only the limits the info asks for; releaseObject lifts them by the matching flags of the
// carried component. The speed is clamped to 0..1, so 1.4 becomes 1 and -0.2 becomes 0.
void grabObjects::applyMovementLimits(const grabPhysicalObjectInfo& info) {
    if (!playerControllerManager) return;
    playerController& controller = *playerControllerManager;
    if (info.changeAnimationSpeed) controller.setWalkSpeedValue(std::clamp(info.animationSpeed, 0.f, 1.f));
    if (info.setNewMovementTreeID) controller.playerStatusID = info.newMovementTreeID;
    if (info.applyAnimatorVelocityWithoutMoving) controller.setApplyAnimatorVelocityWithoutMovingState(true);
    if (info.disableJumpOnGrabbedObject) controller.setJumpInputPausedState(true);
    if (info.disableRunOnGrabbedObject) controller.setRunInputPausedState(true);
    if (info.disableCrouchOnGrabbedObjet) controller.setCrouchInputPausedState(true);
}

// Lifts the limits without looking at which were set, for when the carried component can no longer
// be asked. With withCrouch false the crouch pause stays as it is.
void grabObjects::undoMovementLimits(bool withCrouch) {
    if (!playerControllerManager) return;
    playerController& controller = *playerControllerManager;
    controller.setWalkSpeedValue(originalWalkSpeed);
    controller.playerStatusID = 0;
    controller.setApplyAnimatorVelocityWithoutMovingState(false);
    controller.setJumpInputPausedState(false);
    controller.setRunInputPausedState(false);
    if (withCrouch) controller.setCrouchInputPausedState(false);
}

// Runs in two halves around a wait. The first frees the object and clears the carry state at once;
// the second deals with weapons and collisions. The carrying flag without an object means that the
// object was destroyed, and that case still needs the cleanup.
Routine grabObjects::releaseObject() {
    if (!currentPhysicalObjectGrabbed && !carryingPhysicalObject) co_return;
    // Only the colliders listed by now get their collisions back later: a new carry may begin meanwhile.
    const List<Ref<Collider>> released = grabeObjectColliderList;
    if (currentPhysicalObjectGrabbed) {
        SceneObject& carried = *currentPhysicalObjectGrabbed;
        const Ref<grabPhysicalObjectSystem> settings =
            carried.getComponentInChildren<grabPhysicalObjectSystem>(Inactive::Include);
        if (playerControllerManager && settings) {
            playerController& controller = *playerControllerManager;
            if (settings->changeAnimationSpeed) controller.setWalkSpeedValue(originalWalkSpeed);
            if (settings->setNewMovementTreeID) controller.playerStatusID = 0;
            if (settings->applyAnimatorVelocityWithoutMoving)
                controller.setApplyAnimatorVelocityWithoutMovingState(false);
            if (settings->disableJumpOnGrabbedObject) controller.setJumpInputPausedState(false);
            if (settings->disableRunOnGrabbedObject) controller.setRunInputPausedState(false);
            if (settings->disableCrouchOnGrabbedObjet) controller.setCrouchInputPausedState(false);
        }
        // The glide writes local positions. Left running after the object loses its parent, it
        // would pull the object towards the world origin.
        stopTranslatePhysicalObject();
        if (const Ref<Rigidbody> body = carried.getComponent<Rigidbody>()) body->setKinematic(false);
        carried.transform().setParent(nullptr);
    } else {
        // The carried object was destroyed: every limit goes, the crouch pause too.
        undoMovementLimits(true);
    }
    // Cleared before the wait, so that a flag found set afterwards can only come from a new carry.
    carryingPhysicalObject = false;
    if (weaponsManager) weaponsManager->setCarryingPhysicalObjectState(false);
    if (IKManager) IKManager->setGrabedObjectState(false, false, {});
    IKSystemEnabledOnCurrentGrabbedObject = false;
    currentPhysicalObjectGrabbed = nullptr;
    currentReferencePosition = nullptr;
    if (grabbedObjectClonnedCollider) {
        grabbedObjectClonnedCollider->object().setActive(false);
        grabbedObjectClonnedCollider->setEnabled(false);
    }
    // Kept in a local because a new carry may overwrite the member during the wait.
    const bool drawWeaponAgain = carryingWeaponsPreviously;
    carryingWeaponsPreviously = false;

    // Until this ends the released object still passes through mainCollider, which gives it time
    // to get clear of the player.
    co_await seconds(releaseWait);

    if (drawWeaponAgain && weaponsManager && !carryingPhysicalObject) weaponsManager->checkIfDrawSingleOrDualWeapon();
    // An object taken back meanwhile is listed again by its new carry, which gives its collisions back itself.
    const auto carriedAgain = [&](const Collider& collider) {
        return carryingPhysicalObject && currentPhysicalObjectGrabbed &&
               collider.transform().isWithin(Ref(currentPhysicalObjectGrabbed->transform()));
    };
    for (const Ref<Collider>& collider : released) {
        // Removes one entry per released collider, so a second entry made by a new carry survives.
        // The removal comes before the null test because a collider destroyed during the wait must
        // leave the list as well.
        const int entry = grabeObjectColliderList.indexOf(collider);
        if (entry >= 0) grabeObjectColliderList.removeAt(entry);
        if (collider && mainCollider && !carriedAgain(*collider))
            Physics::ignoreCollision(*collider, *mainCollider, false);
    }
    grabeObjectColliderList.removeWhere([](const Ref<Collider>& collider) { return !collider; });
}

// Advances by one frame. Until the carry has settled, grabbed stays false and dropObject refuses
// to act. With frames of 0.06 s the timer reads 0.06, 0.12, 0.18 and 0.24, so the fourth frame
// passes 0.2 and sets grabbed.
void grabObjects::followCarriedObject() {
    if (!grabbed) {
        carryTimer += Time::delta();
        if (carryTimer > carrySettleTime) {
            grabbed = true;
            carryTimer = 0;
        }
    }
    // The cloned collider is not parented to the object here, so its pose is copied while it is
    // active.
    if (grabbedObjectClonnedCollider && grabbedObjectClonnedCollider->object().active() && currentPhysicalObjectGrabbed)
        grabbedObjectClonnedCollider->transform().setPose(currentPhysicalObjectGrabbed->transform().position(),
                                                          currentPhysicalObjectGrabbed->transform().rotation());
    if (carryObjectOutOfPlayerBody && transformParentToCarryObjectOutOfPlayerBody &&
        placeToCarryPhysicalObjectsThirdPerson)
        transformParentToCarryObjectOutOfPlayerBody->setPose(placeToCarryPhysicalObjectsThirdPerson->position(),
                                                             placeToCarryPhysicalObjectsThirdPerson->rotation());
}

// Recomputes parent and local pose from scratch for the given view, so it can be called again at
// any time during a carry. An object without a grabPhysicalObjectSystem is left where it is.
void grabObjects::checkPhysicalObjectGrabbedPosition(bool firstPersonActive) {
    if (!carryingPhysicalObject || !currentPhysicalObjectGrabbed) return;
    SceneObject& carried = *currentPhysicalObjectGrabbed;
    const Ref<grabPhysicalObjectSystem> settings =
        carried.getComponentInChildren<grabPhysicalObjectSystem>(Inactive::Include);
    if (!settings) return;

    Ref<Transform> place;
    if (firstPersonActive)
        place = placeToCarryPhysicalObjectsFirstPerson;
    else if (IKSystemEnabledOnCurrentGrabbedObject)
        place = placeToCarryPhysicalObjectsThirdPerson;
    else
        place = handPlace(*settings, placeToCarryPhysicalObjectsFirstPerson);
    carryObjectOutOfPlayerBody = settings->carryObjectOutOfPlayerBody && !firstPersonActive;
    if (carryObjectOutOfPlayerBody) place = outOfBodyPlace(place);

    const bool sheathed = settings->keepGrabbedObjectState;
    const bool melee = settings->useMeleeAttackSystem && mainGrabbedObjectMeleeAttackSystem;
    Ref<Transform> parent = place;
    // A kept object hangs from the named mount point if there is one, else from the character bone
    // for melee objects, else from positionToKeepObject. Without positionToKeepObject it stays at
    // the carrying place.
    if (sheathed && positionToKeepObject) {
        parent = positionToKeepObject;
        if (settings->useBoneToKeepObject) {
            Ref<Transform> bodyPoint;
            if (settings->useMountPointToKeepObject)
                bodyPoint =
                    VLM_Utils::getMountPointTransformByName(settings->mountPointTokeepObjectName, Ref(transform()));
            if (!bodyPoint && melee)
                bodyPoint = mainGrabbedObjectMeleeAttackSystem->getCharacterHumanBone(
                    static_cast<int>(settings->boneToKeepObject));
            if (bodyPoint) parent = bodyPoint;
        }
    }
    carried.transform().setParent(parent);
    settings->checkNewParentAssignedState(place);
    settings->assignObjectParent(place);

    Ref<Transform> reference = currentReferencePosition;
    bool missing = !reference;
    // Later choices override earlier ones: the view's reference, then the keep reference, then the
    // melee system's own. If currentReferencePosition is empty none of them is looked at, and the
    // object takes the zero pose.
    if (reference) {
        if (settings->useReferencePositionForEveryView)
            reference =
                firstPersonActive ? settings->referencePositionFirstPerson : settings->referencePositionThirdPerson;
        if (sheathed && settings->referencePositionToKeepObject) reference = settings->referencePositionToKeepObject;
        if (melee) {
            const Ref<Transform> own =
                sheathed ? mainGrabbedObjectMeleeAttackSystem->getCustomReferencePositionToKeepObject()
                         : mainGrabbedObjectMeleeAttackSystem->getCustomGrabbedWeaponReferencePosition();
            if (own) reference = own;
            mainGrabbedObjectMeleeAttackSystem->checkEventWhenKeepingOrDrawingMeleeWeapon(sheathed);
        }
        missing = !reference;
    }
    takeLocalPose(carried.transform(), missing ? nullptr : reference);
}

// The state is changed before the position check, which reads the keep state to choose the parent
// and the reference pose.
void grabObjects::keepOrCarryGrabbebObject(bool keepGrabbedObject) {
    if (!objectHeld || !carryingPhysicalObject || !currentGrabPhysicalObjectSystem) return;
    currentGrabPhysicalObjectSystem->setKeepOrCarryGrabbebObjectState(keepGrabbedObject);
    checkPhysicalObjectGrabbedPosition(isFirstPersonActive());
}

void grabObjects::translatePhysicalObject(Vec3 worldPosition) {
    glideRoutine.stop();
    glideRoutine = start(glideIntoPlace(worldPosition));
}

void grabObjects::stopTranslatePhysicalObject() {
    glideRoutine.stop();
}

// Moves the object towards its local reference pose; worldPosition only sets the duration. A
// distance of 2 at speed 4 takes 0.5 s. Each step blends from the current position, so with frames
// of 0.1 s t runs 0.2, 0.4, 0.6 and the remaining distance falls to 0.8, 0.48, 0.192 of the start,
// reaching the target when t is 1.
Routine grabObjects::glideIntoPlace(Vec3 worldPosition) {
    // Holds on to the object this glide began with, even if the member changes. The reference
    // turns empty when the object is destroyed, which ends the loop.
    const Ref<SceneObject> carried = currentPhysicalObjectGrabbed;
    if (!carried) co_return;
    const Vec3 targetPosition = currentReferencePosition ? currentReferencePosition->localPosition() : Vec3::zero;
    const Quat targetRotation = currentReferencePosition ? currentReferencePosition->localRotation() : Quat::identity;
    const float duration = distance(carried->transform().position(), worldPosition) / translatePhysicalObjectSpeed;
    float t = 0;
    while (carried) {
        Transform& moved = carried->transform();
        // Compares the squared length, so the position counts as reached within 0.00001 units.
        const bool placed = (moved.localPosition() - targetPosition).lengthSquared() < 1e-10f &&
                            dot(moved.localRotation(), targetRotation) > 0.999999f;
        if (placed) co_return;
        t += Time::delta() / duration;
        moved.setLocalPosition(lerp(moved.localPosition(), targetPosition, std::clamp(t, 0.f, 1.f)));
        moved.setLocalRotation(slerp(moved.localRotation(), targetRotation, t));
        co_await nextFrame();
        if (t >= 1) co_return;
    }
}

// Both directions cancel a pending enabling first, so a disable cannot be undone by an older
// request. Enabling is delayed, disabling is immediate.
void grabObjects::setGrabbedObjectClonnedColliderEnabledState(bool state) {
    clonedColliderRoutine.stop();
    if (state) {
        clonedColliderRoutine = start(enableClonedColliderLater());
        return;
    }
    if (grabbedObjectClonnedCollider && grabbedObjectClonnedCollider->enabled())
        grabbedObjectClonnedCollider->setEnabled(false);
}

// Cancels a pending enabling and leaves the collider in its present state.
void grabObjects::stopSetGrabbedObjectClonnedColliderEnabledState() {
    clonedColliderRoutine.stop();
}

Routine grabObjects::enableClonedColliderLater() {
    if (!grabbedObjectClonnedCollider) co_return;
    co_await seconds(clonedColliderDelay);
    // Tested again because the collider may have been destroyed during the wait.
    if (grabbedObjectClonnedCollider)
        grabbedObjectClonnedCollider->setEnabled(grabbedObjectClonnedCollider->size() != Vec3::zero);
}

}  // namespace Velmora
