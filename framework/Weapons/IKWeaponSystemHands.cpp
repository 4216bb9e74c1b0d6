// The hand and elbow goals that the character's IK follows, the hands-free mode, freeing the hands for an action,
// one- and two-handed use, the dual pair flags, and where the weapon and this component hang.

#include "engine/Scene/Scene.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// Seconds that the one-hand wield keeps the other hand's grip before the weapon moves.
constexpr float oneHandWieldGripTime = 0.2f;

// Zero offset and identity rotation are written after the parent changes, so they are measured in
// the new parent's space and the child lands exactly on it.
void parentAtOrigin(Transform& child, Ref<Transform> parent) {
    child.setParent(parent);
    child.setLocalPose({}, Quat::identity);
}

}  // namespace

// IK goal commands

void IKWeaponSystem::setHandsIKTargetValue(float leftValue, float rightValue) {
    IKWeaponInfo& record = *thirdPersonWeaponInfo;
    const dualWeaponInfo& dual = dualRecordOf(record);
    // The dual record keeps one hand, and usingRightHandDualWeapon decides which argument it
    // takes: (0, 1) gives it 1 for the right hand and 0 for the left. The main record's hands are
    // set as well, whether or not a dual pair is in use.
    if (!dual.handsInfo.empty()) dual.handsInfo[0]->targetValue = usingRightHandDualWeapon ? rightValue : leftValue;
    for (const Shared<IKWeaponsPosition>& hand : record.handsInfo) {
        // The loop leaves this member on the last hand of the list.
        // setHandDeactivateIKStateToDisable works on whichever hand is stored here.
        currentIKWeaponsPosition = hand;
        if (hand->limb == IkGoal::LeftHand) hand->targetValue = leftValue;
        if (hand->limb == IkGoal::RightHand) hand->targetValue = rightValue;
    }
}

void IKWeaponSystem::setElbowsIKTargetValue(float leftValue, float rightValue) {
    IKWeaponInfo& record = *thirdPersonWeaponInfo;
    const dualWeaponInfo& dual = dualRecordOf(record);
    if (!dual.handsInfo.empty())
        dual.handsInfo[0]->elbowInfo.targetValue = usingRightHandDualWeapon ? rightValue : leftValue;
    for (const Shared<IKWeaponsPosition>& hand : record.handsInfo) {
        currentIKWeaponsPosition = hand;
        if (hand->limb == IkGoal::LeftHand) hand->elbowInfo.targetValue = leftValue;
        if (hand->limb == IkGoal::RightHand) hand->elbowInfo.targetValue = rightValue;
    }
}

// Writes the weights themselves and leaves targetValue as it was, unlike setHandsIKTargetValue.
// With a dual weapon one hand is written and the main record's hands stay untouched; the dual
// record must then hold at least one hand.
void IKWeaponSystem::setIKWeight(float leftValue, float rightValue) {
    IKWeaponInfo& record = *thirdPersonWeaponInfo;
    if (isUsingDualWeapon()) {
        dualRecordOf(record).handsInfo[0]->HandIKWeight = usingRightHandDualWeapon ? rightValue : leftValue;
        return;
    }
    for (const Shared<IKWeaponsPosition>& hand : record.handsInfo) {
        if (hand->limb == IkGoal::LeftHand) hand->HandIKWeight = leftValue;
        if (hand->limb == IkGoal::RightHand) hand->HandIKWeight = rightValue;
    }
}

void IKWeaponSystem::resetElbowIKPositions() {
    for (const Shared<IKWeaponsPosition>& hand : thirdPersonWeaponInfo->handsInfo)
        parentAtOrigin(*hand->elbowInfo.position, hand->elbowInfo.elbowOriginalPosition);
}

void IKWeaponSystem::setHandDeactivateIKStateToDisable() {
    // Needs currentIKWeaponsPosition to be set beforehand.
    IKWeaponsPosition& hand = *currentIKWeaponsPosition;
    // The follower is put on the grip point first, then the hand follows that point directly.
    // Weight and target both become 1, so the hand is at full grip at once with nothing left to
    // blend.
    hand.waypointFollower->setPose(hand.position->position(), hand.position->rotation());
    hand.transformFollowByHand = hand.position;
    hand.HandIKWeight = 1;
    hand.targetValue = 1;
}

// Hands free when not aiming

bool IKWeaponSystem::isDeactivateIKIfNotAimingActive() {
    // Any one of the three flags selects the dual record, so a weapon that is just leaving a pair
    // still answers from its dual settings.
    if (usingDualWeapon || disablingDualWeapon || weaponConfiguredAsDualWeaponPreviously)
        return dualRecordOf(*thirdPersonWeaponInfo).deactivateIKIfNotAiming;
    return thirdPersonWeaponInfo->deactivateIKIfNotAiming;
}

bool IKWeaponSystem::checkIfDeactivateIKIfNotAimingActive() {
    // Crouching puts every weapon in the hands-free mode.
    if (weaponsManager->isPlayerCrouching()) return true;
    return isDeactivateIKIfNotAimingActive();
}

void IKWeaponSystem::setDeactivateIKIfNotAimingState(bool state) {
    IKWeaponInfo& record = *thirdPersonWeaponInfo;
    // The main record and both dual records get the same value, so the setting survives a change
    // between two-handed and dual use.
    record.deactivateIKIfNotAiming = state;
    record.rightHandDualWeaopnInfo.deactivateIKIfNotAiming = state;
    record.leftHandDualWeaponInfo.deactivateIKIfNotAiming = state;
}

void IKWeaponSystem::checkDeactivateIKIfNotAiming() {
    if (!checkIfDeactivateIKIfNotAimingActive()) return;
    IKWeaponInfo& record = *thirdPersonWeaponInfo;
    // Weight and target are cleared together for hand and elbow, so no nonzero target remains
    // beside a zero weight.
    const auto letGo = [](IKWeaponsPosition& hand) {
        hand.HandIKWeight = 0;
        hand.targetValue = 0;
        hand.elbowInfo.elbowIKWeight = 0;
        hand.elbowInfo.targetValue = 0;
    };
    if (isUsingDualWeapon()) {
        const dualWeaponInfo& dual = dualRecordOf(record);
        IKWeaponsPosition& hand = *dual.handsInfo[0];
        letGo(hand);
        // A hand that doesn't draw the weapon has let go by now, but the weapon itself stays where
        // it is.
        if (!hand.usedToDrawWeapon) return;
        hangWeaponInHand(hand, mountPointOf(usingRightHandDualWeapon));
        takeLocalPose(*dual.weaponPositionInHandForDeactivateIK);
        return;
    }
    for (const Shared<IKWeaponsPosition>& hand : record.handsInfo) {
        letGo(*hand);
        if (!hand->usedToDrawWeapon) continue;
        // The weapon is hung first and posed second, because the pose is local and has meaning
        // only under its final parent.
        hangWeaponInHand(*hand, mountPointOf(*hand));
        takeLocalPose(*record.weaponPositionInHandForDeactivateIK);
    }
}

// Applies the hands-free pose again without testing the mode, changing the parent or touching the
// weights. It therefore relies on checkDeactivateIKIfNotAiming having hung the weapon in the hand.
void IKWeaponSystem::adjustWeaponPositionToDeactivateIKOnHands() {
    IKWeaponInfo& record = *thirdPersonWeaponInfo;
    if (isUsingDualWeapon()) {
        const dualWeaponInfo& dual = dualRecordOf(record);
        if (dual.handsInfo[0]->usedToDrawWeapon) takeLocalPose(*dual.weaponPositionInHandForDeactivateIK);
        return;
    }
    for (const Shared<IKWeaponsPosition>& hand : record.handsInfo)
        if (hand->usedToDrawWeapon) takeLocalPose(*record.weaponPositionInHandForDeactivateIK);
}

bool IKWeaponSystem::checkIfIKHandsIsActive() {
    if (isFirstPersonActive()) return true;
    // In third person, editing attachments overrides the hands-free mode: a crouching player gets
    // false, but true while editing.
    return !checkIfDeactivateIKIfNotAimingActive() || editingAttachments;
}

// Hand position queries

bool IKWeaponSystem::isWeaponHandsOnPositionToAim() {
    // Exactly two hands must be in position. One-hand wield still passes because
    // setCurrentWeaponAsOneHandWield marks the idle hand as in position too.
    int inPosition = 0;
    for (const Shared<IKWeaponsPosition>& hand : thirdPersonWeaponInfo->handsInfo)
        if (hand->handInPositionToAim) ++inPosition;
    return inPosition == 2;
}

bool IKWeaponSystem::isRightWeaponHandOnPositionToAim() {
    return thirdPersonWeaponInfo->rightHandDualWeaopnInfo.handsInfo[0]->handInPositionToAim;
}

bool IKWeaponSystem::isLeftWeaponHandOnPositionToAim() {
    return thirdPersonWeaponInfo->leftHandDualWeaponInfo.handsInfo[0]->handInPositionToAim;
}

// The hands during a character action

void IKWeaponSystem::enableOrDisableIKOnWeaponsDuringAction(bool state) {
    // A state of false frees the hands for an action and true brings them back. While the pause
    // flag is set both requests are dropped, which is why enableOrDisableIKOnHands clears it
    // before asking for the return.
    if (IKPausedOnHandsActive || !carryingWeapon || (isDeactivateIKIfNotAimingActive() && !aiming)) return;
    actionActive = !state;
    if (surfaceDetected) {
        surfaceDetected = false;
        setWeaponRegularCursorState(isFirstPersonActive());
    }
    IKWeaponInfo& record = *thirdPersonWeaponInfo;
    // The pose to return to is chosen when the action ends, so a change of aim during the action
    // is respected.
    if (state)
        currentDrawPositionTransform = aiming
                                           ? poseOf(record, &IKWeaponInfo::aimPosition, &dualWeaponInfo::aimPosition)
                                           : poseOf(record, &IKWeaponInfo::walkPosition, &dualWeaponInfo::walkPosition);
    if (aiming) weaponsManager->enableOrDisableIKUpperBodyExternally(!actionActive);
    // A weapon drawn along a path has no draw pose yet; its targets then stay as they are.
    if (currentDrawPositionTransform) targetPoseOf(*currentDrawPositionTransform);
    // Running movement is stopped before the action routine starts, since the return path writes
    // the weapon's local pose every frame and a second writer would fight it.
    stopWeaponMovement();
    stopEnableOrDisableIKOnWeaponsDuringActionCoroutine();
    restart(actionCoroutine, actionRoutine(state));
    requestReset();
    if (record.useSwayInfo) {
        setCurrentSwayInfo(true);
        if (aiming) resetSwayValue();
    }
}

void IKWeaponSystem::stopEnableOrDisableIKOnWeaponsDuringActionCoroutine() {
    actionCoroutine.stop();
}

Routine IKWeaponSystem::actionRoutine(bool state) {
    IKWeaponInfo& record = *thirdPersonWeaponInfo;
    if (!state) {
        // The parent is saved before the weapon is hung in the hand, because the return path needs
        // it to put the weapon back.
        previousParentBeforeActivateAction = weaponTransform->parent();
        hangWeaponInDrawingHand(true);
        co_await endOfFrame();
        setHandsAndElbowsTargets(0, 0);
        co_await nextFrame();
        co_return;
    }

    bool rightGrips = false;
    for (const Shared<IKWeaponsPosition>& hand :
         isUsingDualWeapon() ? List<Shared<IKWeaponsPosition>>{dualRecordOf(record).handsInfo[0]}
                             : drawingHands(record)) {
        // Each gripping hand starts from its grip point at full weight, so it holds the weapon
        // throughout the move back.
        hand->waypointFollower->setPose(hand->position->position(), hand->position->rotation());
        hand->transformFollowByHand = hand->position;
        hand->HandIKWeight = 1;
        if (hand->limb == IkGoal::RightHand) rightGrips = true;
    }
    Ref<Transform> newParent = Ref(transform());
    // If the weapon still hangs under the saved parent, the component's own transform is used and
    // saved instead. Otherwise the saved parent is restored: a weapon taken from P into a hand
    // goes back to P.
    if (previousParentBeforeActivateAction) {
        if (weaponTransform->parent() == previousParentBeforeActivateAction)
            previousParentBeforeActivateAction = newParent;
        else
            newParent = previousParentBeforeActivateAction;
    }
    weaponTransform->setParent(newParent);
    // Only the gripping side is pulled in during the move: a right-hand grip gives targets 0 and
    // 1. The other hand joins once the weapon has arrived.
    setHandsAndElbowsTargets(rightGrips ? 0 : 1, rightGrips ? 1 : 0);

    moving = true;
    Transform& weapon = *weaponTransform;
    // Read after the parent change, so start and target are in the same local space.
    const Vec3 startPosition = weapon.localPosition();
    const Quat startRotation = weapon.localRotation();
    float t = 0;
    while (t < 1) {
        // The move takes about 1 / aimMovementSpeed seconds: a speed of 4 takes a quarter of a
        // second. The speed must be above zero, or t never reaches 1 and the loop doesn't end.
        t += Time::delta() * record.aimMovementSpeed;
        weapon.setLocalPose(lerp(startPosition, weaponPositionTarget, t),
                            slerp(startRotation, weaponRotationTarget, clamp01(t)));
        if (t >= 1) break;
        co_await nextFrame();
    }
    moving = false;
    setHandsAndElbowsTargets(1, 1);
}

void IKWeaponSystem::enableOrDisableIKOnHands(bool state) {
    if (!carryingWeapon || isDeactivateIKIfNotAimingActive()) return;
    if (state) {
        // Cleared before the call, which returns early while this flag is set.
        IKPausedOnHandsActive = false;
        enableOrDisableIKOnWeaponsDuringAction(true);
        return;
    }
    enableOrDisableIKOnWeaponsDuringAction(false);
    // Set after the call for the same reason: set earlier, it would block the very request that
    // frees the hands.
    IKPausedOnHandsActive = true;
    if (actionActive && weaponsManager->isPlayerCrouching()) moving = false;
}

// Wield modes

void IKWeaponSystem::setCurrentWeaponAsOneHandWield() {
    IKWeaponInfo& record = *thirdPersonWeaponInfo;
    // Stays false when the left hand draws the weapon, so the left dual record supplies the pose
    // later on.
    bool right = false;
    for (const Shared<IKWeaponsPosition>& hand : record.handsInfo) {
        if (hand->usedToDrawWeapon) {
            hand->transformFollowByHand = hand->position;
            if (hand->limb == IkGoal::RightHand) right = true;
        } else {
            // The other hand lets go and no longer counts as missing.
            hand->ignoreIKWeight = true;
            hand->handInPositionToAim = true;
        }
    }
    usingWeaponAsOneHandWield = true;
    record.usingWeaponAsOneHandWield = true;
    setUsingRightHandDualWeaponState(right);
    // The wield flags are already stored here, so the hands-free mode still records one-hand use
    // but starts no weapon movement.
    if (checkIfDeactivateIKIfNotAimingActive()) return;
    record.usedOnRightHand = right;
    record.dualWeaponActive = true;
    stopWeaponMovement();
    restart(weaponMovement, oneHandWieldRoutine(right));
}

Routine IKWeaponSystem::oneHandWieldRoutine(bool right) {
    IKWeaponInfo& record = *thirdPersonWeaponInfo;
    moving = true;
    // The idle hand's target drops to 0 while the drawing hand keeps 1, and the wait gives it time
    // to release before the weapon gets its new pose.
    setHandsAndElbowsTargets(right ? 0 : 1, right ? 1 : 0);
    co_await seconds(oneHandWieldGripTime);
    currentDrawPositionTransform =
        right ? record.rightHandDualWeaopnInfo.walkPosition : record.leftHandDualWeaponInfo.walkPosition;
    targetPoseOf(*currentDrawPositionTransform);
    stopWeaponMovement();
    activateMoveWeaponToPositionCoroutine(record.changeOneOrTwoHandWieldSpeed);
    // Done at once, while the weapon still moves.
    moving = false;
}

void IKWeaponSystem::setCurrentWeaponAsTwoHandsWield() {
    IKWeaponInfo& record = *thirdPersonWeaponInfo;
    const bool handsFree = checkIfDeactivateIKIfNotAimingActive();
    for (const Shared<IKWeaponsPosition>& hand : record.handsInfo) {
        // The drawing hand never let go, so only the other hand is given back its part in the
        // grip.
        if (hand->usedToDrawWeapon) continue;
        hand->ignoreIKWeight = false;
        // The returning hand counts as out of position until twoHandsWieldRoutine ends. In the
        // hands-free mode that routine doesn't run, so the mark is left alone; clearing it there
        // would leave isWeaponHandsOnPositionToAim false.
        if (!handsFree) hand->handInPositionToAim = false;
        hand->transformFollowByHand = hand->position;
    }
    setUsingRightHandDualWeaponState(false);
    usingWeaponAsOneHandWield = false;
    record.usingWeaponAsOneHandWield = false;
    record.dualWeaponActive = false;
    record.usedOnRightHand = false;
    if (handsFree) return;
    stopWeaponMovement();
    restart(weaponMovement, twoHandsWieldRoutine());
}

Routine IKWeaponSystem::twoHandsWieldRoutine() {
    IKWeaponInfo& record = *thirdPersonWeaponInfo;
    moving = true;
    currentDrawPositionTransform = record.walkPosition;
    targetPoseOf(*currentDrawPositionTransform);
    Transform& weapon = *weaponTransform;
    const Vec3 startPosition = weapon.localPosition();
    const Quat startRotation = weapon.localRotation();
    float t = 0;
    while (true) {
        // The body runs before the first wait, so movement begins in the starting frame. At a
        // speed of 2 and steps of 0.1 seconds, t grows by 0.2 and the fifth step finishes.
        t += Time::delta() * record.changeOneOrTwoHandWieldSpeed;
        weapon.setLocalPose(lerp(startPosition, weaponPositionTarget, t),
                            slerp(startRotation, weaponRotationTarget, clamp01(t)));
        if (t >= 1) break;
        co_await nextFrame();
    }
    // Both hands are drawn in only after the weapon has reached the walk pose, and are then marked
    // in position for aiming.
    setHandsAndElbowsTargets(1, 1);
    for (const Shared<IKWeaponsPosition>& hand : record.handsInfo) hand->handInPositionToAim = true;
    moving = false;
}

// Dual pair state

void IKWeaponSystem::setUsingDualWeaponState(bool state) {
    // The manager holds a copy of this flag, so changes should go through this setter to keep the
    // two equal.
    usingDualWeapon = state;
    weaponSystemManager->setUsingDualWeaponState(state);
}

void IKWeaponSystem::setUsingRightHandDualWeaponState(bool state) {
    usingRightHandDualWeapon = state;
    weaponSystemManager->setUsingRightHandDualWeaponState(state);
}

bool IKWeaponSystem::isQuickDrawKeepDualWeaponActive() {
    return dualRecordOf(*thirdPersonWeaponInfo).useQuickDrawKeepWeapon;
}

void IKWeaponSystem::setWeaponConfiguredAsDualWeaponState(bool state, const std::string& newWeaponName) {
    // The old value is saved before it is overwritten. After true, a first call with false leaves
    // the previous flag true, and a second one clears it, which also affects
    // isDeactivateIKIfNotAimingActive.
    weaponConfiguredAsDualWeaponPreviously = weaponConfiguredAsDualWeapon;
    weaponConfiguredAsDualWeapon = state;
    linkedDualWeaponName = newWeaponName;
}

// Parenting

void IKWeaponSystem::setWeaponParent(bool state) {
    if (!parentWeaponOutsidePlayerBodyWhenNotActive || weaponsManager->ignoreParentWeaponOutsidePlayerBodyWhenNotActive)
        return;
    // A restart replaces a routine that may still be waiting for the hands, so opposite requests
    // don't both move the component.
    restart(setParentCoroutine, setParentRoutine(state));
}

void IKWeaponSystem::stopSetWeaponParentCoroutine() {
    setParentCoroutine.stop();
}

Routine IKWeaponSystem::setParentRoutine(bool state) {
    playerWeaponsManager& manager = *weaponsManager;
    Ref<Transform> newParent = state ? manager.weaponsParent : manager.temporalParentForWeapons;
    if (!newParent) newParent = manager.getPlayerManagersParentGameObject();

    const bool firstPerson = isFirstPersonActive();
    IKWeaponInfo& record = firstPerson ? *firstPersonWeaponInfo : *thirdPersonWeaponInfo;
    const Ref<Transform> keep = usingDualWeapon ? dualRecordOf(record).keepPosition : record.keepPosition;

    // Going back to the body, or any change in first person, happens at once. Leaving the body in
    // third person is put off until the end of the routine.
    if (firstPerson || state) parentAtOrigin(transform(), newParent);
    // An enabled weapon takes its keep pose under its usual parent. A disabled one sits at the new
    // parent's origin, and keep is not read.
    if (weaponEnabled) {
        weaponTransform->setParent(firstPerson ? Ref(transform()) : weaponSystemManager->getWeaponsParent());
        takeLocalPose(*keep);
    } else {
        parentAtOrigin(*weaponTransform, newParent);
    }
    if (firstPerson) {
        co_await nextFrame();
        co_return;
    }
    // The component moves out of the body only once both hands have let go.
    while (handsWithZeroWeight() != 2) co_await nextFrame();
    // With state true the component was already moved above, so only the way out is handled here.
    if (!state) parentAtOrigin(transform(), newParent);
    co_await nextFrame();
}

}  // namespace Velmora
