/*
 * Moves the weapon, its mesh and the supporting hand between the carrying pose and the attachment
 * editing pose, and passes attachment calls on to an optional attachment system. The gradual way
 * runs two routines side by side, one for weapon and mesh and one for the hand, each under its own
 * handle so that both can be cut short; the quick way sets the poses at once. First and third
 * person keep separate records, so a method first picks the record it works on. The flag
 * editingAttachments ties the parts together: it gives the hand its direction and holds back
 * changes of the hand's place while editing lasts.
 */
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponAttachmentSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// A pose is reached this close (metres, degrees), or a second after its time.
constexpr float poseDistanceReached = 0.01f;
constexpr float poseAngleReached = 0.2f;
constexpr float poseExtraTime = 1;

}  // namespace

// Attachment editing

void IKWeaponSystem::enableOrDisableEditAttachment(bool state) {
    stopWeaponMovement();
    // The weapon motion is started before the hand. It writes editingAttachments ahead of its
    // first wait, and moveHandForAttachment passes that flag on as the direction of the hand's
    // move.
    restart(weaponMovement, editAttachmentMotion(state));
    // In third person the hand is left alone while the hands-free mode is active, since it is not
    // holding the weapon then; first person has no such exception.
    if (checkIfIKHandsIsActive() && (isFirstPersonActive() || !isDeactivateIKIfNotAimingActive()))
        moveHandForAttachment();
    lastTimeMoved = Time::now();
}

// Opening the editor leads to the editing pose, closing it leads back to the carrying pose. Both
// the gradual and the quick way ask here, so they end at the same place.
Ref<Transform> IKWeaponSystem::editAttachmentTarget(bool state, bool firstPerson) {
    IKWeaponInfo& record = firstPerson ? *firstPersonWeaponInfo : *thirdPersonWeaponInfo;
    if (state) return poseOf(record, &IKWeaponInfo::editAttachmentPosition, &dualWeaponInfo::editAttachmentPosition);
    // Crouching changes the return pose in first person only; in third person the walk pose serves
    // for both.
    if (firstPerson && crouchingActive)
        return poseOf(record, &IKWeaponInfo::crouchPosition, &dualWeaponInfo::crouchPosition);
    return poseOf(record, &IKWeaponInfo::walkPosition, &dualWeaponInfo::walkPosition);
}

Routine IKWeaponSystem::editAttachmentMotion(bool state) {
    const bool firstPerson = isFirstPersonActive();
    IKWeaponInfo& record = firstPerson ? *firstPersonWeaponInfo : *thirdPersonWeaponInfo;
    disableOtherWeaponsStates();
    editingAttachments = state;

    // Read once, before the first wait. The closing steps at the end must undo what was done for
    // the mode that was active at the start, even if the mode changes meanwhile.
    const bool handsFreeUntilAimed = !firstPerson && checkIfDeactivateIKIfNotAimingActive();
    if (state && handsFreeUntilAimed) {
        // The drawing hand takes hold of the weapon again, so that the weapon can be posed and the hand follows it.
        const auto grip = [&](const Shared<IKWeaponsPosition>& hand) {
            // setHandDeactivateIKStateToDisable takes no hand as argument, so the current hand is
            // put in this field before each call.
            currentIKWeaponsPosition = hand;
            setHandDeactivateIKStateToDisable();
        };
        if (isUsingDualWeapon())
            grip(dualRecordOf(record).handsInfo[0]);
        else
            for (const Shared<IKWeaponsPosition>& hand : drawingHands(record)) grip(hand);
        // The weapon leaves the hand before the move. The loop below works with local poses, so
        // the parent has to be settled before the start pose is read.
        weaponTransform->setParent(Ref(transform()));
    }

    if (checkIfIKHandsIsActive()) {
        moving = true;
        const float speed = record.editAttachmentMovementSpeed;
        currentEditAttachmentPositionTransform = editAttachmentTarget(state, firstPerson);
        const Transform& target = *currentEditAttachmentPositionTransform;
        Transform& weapon = *weaponTransform;
        const Vec3 targetPosition = target.localPosition();
        const Quat targetRotation = target.localRotation();

        // The duration comes from the world distance: 0.6 m at speed 2 gives 0.3 s, and the loop
        // gives up after 1.3 s at the latest. A distance of zero gives a duration of zero, for
        // which t jumps to 1 instead of dividing by it.
        float duration = distance(weapon.position(), target.position()) / speed;
        const Vec3 startPosition = weapon.localPosition();
        const Quat startRotation = weapon.localRotation();
        float t = 0;
        float timer = 0;
        while (true) {
            const float frameTime = Time::delta();
            t += duration > 0 ? frameTime / duration : 1;
            weapon.setLocalPose(startPosition + (targetPosition - startPosition) * clamp01(t),
                                lerp(startRotation, targetRotation, t));
            timer += frameTime;
            const bool arrived = angle(weapon.localRotation(), targetRotation) < poseAngleReached &&
                                 distance(weapon.localPosition(), targetPosition) < poseDistanceReached;
            co_await nextFrame();
            if (arrived || timer > duration + poseExtraTime) break;
        }

        // The mesh comes back to rest inside the weapon.
        Transform& mesh = *mainWeaponMeshTransform;
        duration = distance(mesh.position(), target.position()) / speed;
        // Both counters start again for the mesh. The weapon's move leaves t near or past 1, which
        // would throw the mesh to its end in the first frame.
        t = 0;
        timer = 0;
        while (true) {
            const float frameTime = Time::delta();
            t += duration > 0 ? frameTime / duration : 1;
            // The step starts from the current pose, not from a fixed start, so t is the share of
            // the remaining way. With a duration of 0.4 s and frames of 0.1 s, t runs 0.25, 0.5,
            // 0.75, 1 and leaves 75%, 37.5%, about 9% and then nothing.
            mesh.setLocalPose(slerp(mesh.localPosition(), Vec3::zero, t),
                              slerp(mesh.localRotation(), Quat::identity, t));
            timer += frameTime;
            // The mesh is what comes to rest: the weapon itself stays at the editing pose, away from its origin, so
            // testing it would hold every opening and closing of the editor for the whole extra second.
            const bool arrived = angle(mesh.localRotation(), Quat::identity) < poseAngleReached &&
                                 mesh.localPosition().length() < poseDistanceReached;
            co_await nextFrame();
            if (arrived || timer > duration + poseExtraTime) break;
        }
        moving = false;
    }

    // On closing in the hands-free mode the weapon goes back into the drawing hand, and the
    // weights drop to zero so that the arms follow the animation again.
    if (!state && handsFreeUntilAimed) {
        hangWeaponInDrawingHand(true);
        setHandsIKTargetValue(0, 0);
        setElbowsIKTargetValue(0, 0);
    }
}

// Gives the end result of the two routines in a single call, without waiting for frames.
void IKWeaponSystem::quickEnableOrDisableEditAttachment(bool state) {
    const bool firstPerson = isFirstPersonActive();
    IKWeaponInfo& record = firstPerson ? *firstPersonWeaponInfo : *thirdPersonWeaponInfo;
    editingAttachments = state;
    takeLocalPose(*editAttachmentTarget(state, firstPerson));
    mainWeaponMeshTransform->setLocalPose(Vec3::zero, Quat::identity);

    if (!record.leftHandMesh) return;
    Transform& hand = record.leftHandMesh->transform();
    // The flag alone is not enough: a second position may be switched on while no transform has
    // been given for it.
    const bool secondPlace = record.usingSecondPositionForHand && record.secondPositionForHand;
    // In first person the hand keeps its parent and just shifts within it. In third person it
    // changes parent below, so a local pose of zero puts it exactly on the new parent.
    if (firstPerson) {
        if (state)
            hand.setLocalPosition(record.leftHandEditPosition->localPosition());
        else
            hand.setLocalPosition(secondPlace ? record.secondPositionForHand->localPosition() : Vec3::zero);
        return;
    }
    // The elbow weights go to zero while the hand is on the editing place and back to one
    // afterwards, here and in the IK manager alike, so that the two do not disagree.
    const float elbowWeight = state ? 0.0f : 1.0f;
    setElbowsIKTargetValue(elbowWeight, elbowWeight);
    weaponsManager->IKManager->setElbowsIKTargetValue(elbowWeight, elbowWeight);
    hand.setParent(state ? record.leftHandEditPosition : record.leftHandParent);
    hand.setLocalPose(!state && secondPlace ? record.secondPositionForHand->localPosition() : Vec3::zero,
                      Quat::identity);
}

void IKWeaponSystem::stopEditAttachment() {
    if (!editingAttachments) return;
    // A stopped routine never reaches its last lines, so moving is cleared here by hand. Without
    // that the weapon would count as moving for good.
    weaponMovement.stop();
    handAttachmentCoroutine.stop();
    moving = false;
    editingAttachments = false;
    lastTimeMoved = Time::now();
    // Both records are reset, not just the one in view, so that the other view does not show a
    // hand left at the editing place.
    for (const IKWeaponInfo* record : {&*thirdPersonWeaponInfo, &*firstPersonWeaponInfo})
        if (record->leftHandMesh) record->leftHandMesh->transform().setLocalPosition(Vec3::zero);
}

void IKWeaponSystem::moveHandForAttachment() {
    const IKWeaponInfo& record = viewRecord();
    // handAttachmentMotion uses the hand mesh without testing it, so a record without one has to
    // be turned away here.
    if (!record.leftHandMesh) return;
    restart(handAttachmentCoroutine, handAttachmentMotion(editingAttachments));
}

Routine IKWeaponSystem::handAttachmentMotion(bool state) {
    const bool firstPerson = isFirstPersonActive();
    IKWeaponInfo& record = firstPerson ? *firstPersonWeaponInfo : *thirdPersonWeaponInfo;
    Transform& hand = record.leftHandMesh->transform();
    const float speed = record.editAttachmentHandSpeed;
    Vec3 targetPosition;
    Vec3 worldTarget;
    // Two targets are worked out below: worldTarget serves only to measure the length of the trip,
    // while targetPosition is the local place that the loop moves the hand to.
    const bool secondPlace = record.usingSecondPositionForHand && record.secondPositionForHand;

    if (state) {
        worldTarget = record.leftHandEditPosition->position();
        if (firstPerson) {
            targetPosition = record.leftHandEditPosition->localPosition();
            // The extra mesh is hung under the hand so that it travels along. It goes back to its
            // own parent after the closing motion has run to its end.
            if (record.extraLeftHandMesh) record.extraLeftHandMesh->transform().setParent(Ref(hand));
        } else {
            setElbowsIKTargetValue(0, 0);
            weaponsManager->IKManager->setElbowsIKTargetValue(0, 0);
            hand.setParent(record.leftHandEditPosition);
        }
    } else if (secondPlace) {
        targetPosition = record.secondPositionForHand->localPosition();
        worldTarget = record.secondPositionForHand->position();
    } else if (firstPerson) {
        const Ref<Transform> editParent = record.leftHandEditPosition->parent();
        worldTarget = editParent ? editParent->position() : Vec3::zero;
    } else {
        worldTarget = record.leftHandParent->position();
    }
    // The hand returns to its own parent before the loop starts, because the loop steps through
    // local coordinates and these must already belong to the final parent.
    if (!state && !firstPerson) {
        setElbowsIKTargetValue(1, 1);
        weaponsManager->IKManager->setElbowsIKTargetValue(1, 1);
        hand.setParent(record.leftHandParent);
    }

    const float duration = distance(hand.position(), worldTarget) / speed;
    float t = 0;
    float timer = 0;
    Transform& weapon = *weaponTransform;
    while (true) {
        const float frameTime = Time::delta();
        t += duration > 0 ? frameTime / duration : 1;
        hand.setLocalPosition(slerp(hand.localPosition(), targetPosition, t));
        if (!firstPerson) hand.setLocalRotation(slerp(hand.localRotation(), Quat::identity, t));
        timer += frameTime;
        // As authored, the weapon transform (not the hand) is tested for arrival.
        const bool arrived = firstPerson ? distance(weapon.localPosition(), targetPosition) < poseDistanceReached
                                         : angle(weapon.localRotation(), Quat::identity) < poseAngleReached &&
                                               distance(weapon.localPosition(), targetPosition) < poseDistanceReached;
        co_await nextFrame();
        if (arrived || timer > duration + poseExtraTime) break;
    }
    if (firstPerson && !state && record.extraLeftHandMesh)
        record.extraLeftHandMesh->transform().setParent(record.extraLeftHandMeshParent);
}

Ref<Transform> IKWeaponSystem::getThirdPersonAttachmentCameraPosition() {
    IKWeaponInfo& record = *thirdPersonWeaponInfo;
    return poseOf(record, &IKWeaponInfo::attachmentCameraPosition, &dualWeaponInfo::attachmentCameraPosition);
}

// The supporting hand

void IKWeaponSystem::setUsingSecondPositionHandState(bool state) {
    // Both records get the setting, so it still holds after a change between first and third
    // person.
    thirdPersonWeaponInfo->usingSecondPositionForHand = state;
    firstPersonWeaponInfo->usingSecondPositionForHand = state;
}

void IKWeaponSystem::setNewSecondPositionHandTransformFirstPerson(Ref<Transform> newTransform) {
    firstPersonWeaponInfo->secondPositionForHand = newTransform;
    // While the editor is open the hand stays at the editing place. The new transform is just
    // stored then, and the closing motion reads it from the record.
    if (!editingAttachments) checkHandsPosition();
}

void IKWeaponSystem::setNewSecondPositionHandTransformThirdPerson(Ref<Transform> newTransform) {
    thirdPersonWeaponInfo->secondPositionForHand = newTransform;
    if (!editingAttachments) checkHandsPosition();
}

void IKWeaponSystem::checkHandsPosition() {
    // Both records need a hand mesh, although only the one in view is moved.
    if (!thirdPersonWeaponInfo->leftHandMesh || !firstPersonWeaponInfo->leftHandMesh) return;
    const bool firstPerson = isFirstPersonActive();
    const IKWeaponInfo& record = viewRecord();
    Transform& hand = record.leftHandMesh->transform();
    const bool secondPlace = record.usingSecondPositionForHand && record.secondPositionForHand;
    hand.setLocalPosition(secondPlace ? record.secondPositionForHand->localPosition() : Vec3::zero);
    if (!firstPerson) hand.setLocalRotation(Quat::identity);
}

void IKWeaponSystem::setHandTransform(Ref<Transform> rightHand, Ref<Transform> leftHand,
                                      Ref<Transform> newRightHandMountPoint, Ref<Transform> newLeftHandMountPoint) {
    IKWeaponInfo& record = *thirdPersonWeaponInfo;
    // Hands are matched by limb in the shared list, whereas the dual records keep their hand at
    // index 0 and may be empty, hence the tests before the access.
    for (const Shared<IKWeaponsPosition>& hand : record.handsInfo) {
        if (hand->limb == IkGoal::RightHand) hand->handTransform = rightHand;
        if (hand->limb == IkGoal::LeftHand) hand->handTransform = leftHand;
    }
    if (!record.rightHandDualWeaopnInfo.handsInfo.empty())
        record.rightHandDualWeaopnInfo.handsInfo[0]->handTransform = rightHand;
    if (!record.leftHandDualWeaponInfo.handsInfo.empty())
        record.leftHandDualWeaponInfo.handsInfo[0]->handTransform = leftHand;
    // These may be null: hangWeaponInHand then falls back to the hand's own transform.
    rightHandMountPoint = newRightHandMountPoint;
    leftHandMountPoint = newLeftHandMountPoint;
}

void IKWeaponSystem::setWeaponTransformParent(Ref<Transform> newParent) {
    weaponTransform->setParent(newParent);
}

// First-person arms

void IKWeaponSystem::enableOrDisableFirstPersonArmsFromEditor(bool state) {
    enableOrDisableFirstPersonArms(state);
}

void IKWeaponSystem::setNewFirstPersonArms(Ref<SceneObject> arms) {
    firstPersonArms = arms;
}

// The mesh at a reference pose

void IKWeaponSystem::setWeaponMeshPositionRotation(Ref<Transform> referenceTransform) {
    swayValueCoroutine.stop();
    // The motion shares the handle swayValueCoroutine, so it replaces what was running there, and
    // stopSetWeaponMeshPositionRotation ends whatever the handle holds at that time.
    restart(swayValueCoroutine, weaponMeshPoseMotion(referenceTransform));
}

void IKWeaponSystem::stopSetWeaponMeshPositionRotation() {
    swayValueCoroutine.stop();
}

Routine IKWeaponSystem::weaponMeshPoseMotion(Ref<Transform> referenceTransform) {
    Transform& mesh = *mainWeaponMeshTransform;
    const Vec3 targetPosition = referenceTransform->localPosition();
    const Quat targetRotation = referenceTransform->localRotation();
    float gap = distance(mesh.position(), weaponTransform->position());
    // A mesh less than 1 cm from the weapon is timed as if it were 1 m away: at speed 5 the glide
    // takes 0.2 s. This also keeps the duration from being zero, since the loop divides by it.
    if (gap < poseDistanceReached) gap = 1;
    const float duration = gap / viewRecord().aimMovementSpeed;
    const Vec3 startPosition = mesh.localPosition();
    const Quat startRotation = mesh.localRotation();
    float t = 0;
    float timer = 0;
    while (true) {
        const float frameTime = Time::delta();
        t += frameTime / duration;
        mesh.setLocalPose(startPosition + (targetPosition - startPosition) * clamp01(t),
                          lerp(startRotation, targetRotation, t));
        timer += frameTime;
        // As authored, the weapon transform (not the mesh) is tested for arrival.
        const bool arrived = angle(weaponTransform->localRotation(), targetRotation) < poseAngleReached &&
                             distance(weaponTransform->localPosition(), targetPosition) < poseDistanceReached;
        co_await nextFrame();
        if (arrived || timer > duration + poseExtraTime) break;
    }
}

// The weapon's attachments

bool IKWeaponSystem::pickupAttachment(const std::string& attachmentName) {
    if (!mainWeaponAttachmentSystem) return false;
    // An attachment that is already active is refused here, so false can mean no attachment
    // system, a duplicate, or a refusal by the system itself.
    if (isAttachmentAlreadyActiveOnWeapon(attachmentName)) return false;
    return mainWeaponAttachmentSystem->pickupAttachment(attachmentName);
}

bool IKWeaponSystem::isAttachmentAlreadyActiveOnWeapon(const std::string& attachmentName) {
    if (!mainWeaponAttachmentSystem) return false;
    return mainWeaponAttachmentSystem->isAttachmentAlreadyActiveOnWeapon(attachmentName);
}

// The result tells whether there is an attachment system to ask, not what the HUD check found.
bool IKWeaponSystem::checkAttachmentsHUD() {
    if (!mainWeaponAttachmentSystem) return false;
    mainWeaponAttachmentSystem->checkAttachmentsHUD();
    return true;
}

void IKWeaponSystem::enableAllAttachments() {
    if (mainWeaponAttachmentSystem) mainWeaponAttachmentSystem->enableAllAttachments();
}

void IKWeaponSystem::setWeaponAttachmentSystem(Ref<weaponAttachmentSystem> attachmentSystem) {
    mainWeaponAttachmentSystem = attachmentSystem;
    // The flag is set together with the reference so that the two always agree here. An empty
    // reference is valid and clears both, which is how removeAttachmentSystem works.
    weaponUsesAttachment = bool(attachmentSystem);
    if (attachmentSystem) attachmentSystem->assignWeaponToAttachment(Ref(*this));
}

void IKWeaponSystem::removeAttachmentSystem() {
    setWeaponAttachmentSystem({});
}

void IKWeaponSystem::checkSniperSightUsedOnWeapon(bool state) {
    weaponsManager->checkSniperSightUsedOnWeapon(state);
}

void IKWeaponSystem::checkIfWeaponAttachmentAssigned() {
    // An assigned system is kept; the search runs only when there is none. Inactive children are
    // included, so a system on a disabled object is found too.
    if (!mainWeaponAttachmentSystem && weaponGameObject)
        mainWeaponAttachmentSystem =
            weaponGameObject->getComponentInChildren<weaponAttachmentSystem>(Inactive::Include);
    weaponUsesAttachment = bool(mainWeaponAttachmentSystem);
    if (mainWeaponAttachmentSystem) {
        mainWeaponAttachmentSystem->assignWeaponToAttachment(Ref(*this));
        Log::info("Weapon Attachment found on the weapon {}", object().name());
    } else {
        Log::info("No Weapon Attachment found on the weapon {}", object().name());
    }
}

Ref<SceneObject> IKWeaponSystem::selectAttachmentSystemOnEditor() {
    if (!mainWeaponAttachmentSystem) return {};
    return Ref(mainWeaponAttachmentSystem->object());
}

}  // namespace Velmora
