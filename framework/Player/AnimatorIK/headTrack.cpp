/*
 * Turns the character's head and body towards a point by filling the animator's look-at during the
 * IK pass. Each pass caches the character's axes, decides whether looking is allowed, and then
 * takes the point from the current target or, failing a visible one, from the camera. Weights and
 * direction are smoothed across passes, so a lost point or a pause fades instead of jumping.
 * Targets arrive through checkHeadTrackTarget, and getClosestTarget picks among them after the
 * current one has been used, so a new choice shows from the following pass.
 */
#include "framework/Player/AnimatorIK/headTrack.h"

#include <cmath>

#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/AnimatorIK/headTrackTarget.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {

/// Walking backward faster than this looks over the shoulder.
constexpr float walkingBackwardInput = -0.5f;
/// Only a mirrored look within this many degrees of straight ahead turns over the shoulder.
constexpr float lookBehindAngle = 30;
/// A look-at weight below this turns nothing that shows.
constexpr float leastShownWeight = 0.001f;

// Treats lengths under 0.00001 as zero, because a direction smoothed towards zero only nears it.
bool isZero(Vec3 vector) {
    return vector.lengthSquared() < 1e-10f;
}

}  // namespace

// Angle in degrees from -180 to 180. It is the full angle between the vectors, not one projected
// onto a plane; the axis only decides the sign. From +z to +x around +y the cross product points
// along +y, giving +90.
float headTrack::signedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const float lengths = std::sqrt(from.lengthSquared() * to.lengthSquared());
    // Keeps a zero-length vector from causing a division by zero.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos would return NaN; the clamp prevents
    // it.
    const float degrees = std::acos(clamp(dot(from, to) / lengths, -1, 1)) * (180 / pi);
    return dot(axis, cross(from, to)) < 0 ? -degrees : degrees;
}

void headTrack::onStart() {
    searchHead();
    // Measured once, in the pose at the start. getLookPosition lays this height along the
    // character's up axis, so the look origin does not bob with the animated head.
    if (head) headHeight = distance(transform().position(), head->position());
    originalCameraBodyWeight = cameraBodyWeightTarget = cameraBodyWeight;
    if (useHeadTrackTarget) {
        originalHeadTrackTargetTransformPosition = headTrackTargeTransform->localPosition();
        headTrackTargetParent = headTrackTargeTransform->parent();
    }
    if (playerCameraManager) cameraPivotTransform = playerCameraManager->pivotCameraTransform;
    originalLookInOppositeDirectionOutOfRangeValue = lookInOppositeDirectionOutOfRange;
}

void headTrack::searchHead() {
    // A head assigned beforehand stays in use when the animator has no such bone.
    if (const Ref<Transform> bone = animator->bone(HumanBone::Head)) head = bone;
    updateComponent();
}

// The pass

void headTrack::updateOnAnimatorIKState() {
    if (!headTrackEnabled) return;
    // Cached first because the helpers below read these members instead of the transform.
    transformForward = transform().forward();
    transformUp = transform().up();
    transformPosition = transform().position();
    if (lookInOppositeDirectionOutOfRange) turnOppositeLookPoint();

    playerCanLookState = playerCanLook();
    IkPass::LookAt& look = animator->ik().lookAt;
    const auto updateLookAt = [&] {
        look = IkPass::LookAt{};
        // The weights are copied before getLookPosition changes them, so the animator gets those
        // smoothed up to this point and the new ones show one pass later.
        look.weight = currentHeadWeight;
        look.bodyWeight = currentbodyWeight;
        currentPositionToLook = look.position = getLookPosition();
    };
    if (playerControllerManager->firstPersonActive || !playerCanLookState || headTrackPaused ||
        externalHeadTrackPauseActive) {
        fadeOutWhilePaused();
        // Only a smooth disabling keeps writing the look-at while paused. fadeOutWhilePaused runs
        // first, so the last write carries weight 0 before the flag is cleared.
        if (useSmoothHeadTrackDisable) {
            updateLookAt();
            if (currentHeadWeight == 0 && currentbodyWeight == 0) useSmoothHeadTrackDisable = false;
        }
        return;
    }
    updateLookAt();
    // With no targets and no camera to follow, IKDirection shrinks towards zero, and the component
    // pauses itself once it gets there. checkHeadTrackTarget lifts this pause when a target
    // arrives.
    if (lookTargetList.count() == 0 && !lookInCameraDirection &&
        (isZero(currentDirectionToLook) || isZero(IKDirection)))
        headTrackPaused = true;
}

// Steers the substitute look point for a camera behind the character, by mirroring the camera's
// angle to the front. With the camera at 150 degrees the point sits at 30, and at -150 it sits at
// -30. The side in use is remembered so that it does not flip back and forth while the camera
// hovers straight behind.
void headTrack::turnOppositeLookPoint() {
    const float angle = signedAngle(transformForward, playerCameraManager->transform().forward(), transformUp);
    currentHorizontalAngle = angle;
    // Within the extra range of straight behind, the side is kept. With a range of 20 the limit is
    // 160: looking right, a camera at -170 stays on the right, while -150 switches to the left.
    const float switchRange = 180 - lookInOppositeDirectionExtraRange;
    const auto mirror = [&] {
        currentHorizontalAngle = angle > 0 ? 180 - angle : -(angle + 180);
        lookingAtRight = true;
    };
    if (checkToLookAtRight) {
        if (angle < 0 && std::abs(angle) < switchRange) {
            checkToLookAtLeft = true;
            checkToLookAtRight = false;
        } else {
            mirror();
        }
    } else if (checkToLookAtLeft && angle > 0 && std::abs(angle) < switchRange) {
        checkToLookAtLeft = false;
        checkToLookAtRight = true;
        mirror();
    }
    // Tested again instead of joined to the chain above, so a switch to the left made in this pass
    // takes effect at once. The angle is still unmirrored here.
    if (checkToLookAtLeft) {
        const float current = currentHorizontalAngle;
        currentHorizontalAngle = current < 0 ? -(current + 180) : 180 - current;
        lookingAtRight = false;
    }

    currentHorizontalAngleABS = std::abs(currentHorizontalAngle);
    // A small mirrored angle means the camera is almost straight behind. Walking backward then
    // turns the head to the limit of the remembered side, except inside the dead zone, where the
    // small angle stays.
    if (lookBehindIfMoving && currentHorizontalAngleABS < lookBehindAngle &&
        playerControllerManager->getVerticalInput() < walkingBackwardInput) {
        if (!useDeadZone || currentHorizontalAngleABS > deadZoneLookBehind)
            currentHorizontalAngle = lookingAtRight ? cameraRangeAngleY.y : cameraRangeAngleY.x;
        currentParentRotationSpeed = lookBehindRotationSpeed;
    } else {
        currentParentRotationSpeed = oppositeCameraParentRotationSpeed;
    }
    // Pitch comes straight from the camera pivot; only the yaw is mirrored.
    currentOppositeCameraParentRotation = {cameraPivotTransform->localEulerAngles().x, currentHorizontalAngle, 0};
    Transform& parent = *oppositeCameraTargetToLookParent;
    parent.setLocalRotation(lerp(parent.localRotation(), Quat::euler(currentOppositeCameraParentRotation),
                                 Time::delta() * currentParentRotationSpeed));
}

// Decides in order: a character that may not track or is driving never looks. Without aiming, zero
// gravity forbids it and a hub head weight of 0 allows it. Whoever is left may look unless free
// fire or the kept weapon claims the view; in that case only an aiming character can still pass,
// through the last line.
bool headTrack::playerCanLook() {
    const playerController& controller = *playerControllerManager;
    if (!controller.headTrackCanBeUsed || controller.driving) return false;
    playerIsAiming = controller.isPlayerAiming();
    isCheckToKeepWeaponAfterAimingWeaponFromShooting = controller.checkToKeepWeaponAfterAimingWeaponFromShooting;
    const float hubHeadWeight = IKManager->currentHeadWeight;
    if (!playerIsAiming) {
        if (controller.zeroGravityModeOn) return false;
        if (hubHeadWeight == 0) return true;
    }
    if (!controller.hasToLookInCameraDirectionOnFreeFire() && !isCheckToKeepWeaponAfterAimingWeaponFromShooting)
        return true;
    if (!playerIsAiming) return false;
    return (hubHeadWeight == 0 && isCheckToKeepWeaponAfterAimingWeaponFromShooting) || headTrackActiveWhileAiming;
}

// Returns a point along the smoothed direction from the head and moves the weights on the way. A
// visible target takes precedence even when it is out of range: the camera is not tried then, and
// the look fades towards straight ahead.
Vec3 headTrack::getLookPosition() {
    headPosition = transformPosition + transformUp * headHeight;
    positionToLookFound = false;
    currentTargetVisible = false;
    const float deltaTime = Time::delta();

    if (currentLookTarget && currentLookTarget->lookTargetVisible(headPosition, obstacleLayer)) {
        positionToLook = currentLookTarget->getLookPositon();
        // The ranges have to be set before isTargetOnHeadRange, which reads them as members.
        currentRangeAngleX = rangeAngleX;
        currentRangeAngleY = rangeAngleY;
        currentHeadWeightValue = headWeight;
        currentBodyWeightValue = bodyWeight;
        targetOnHeadRange = isTargetOnHeadRange(positionToLook - headPosition);
        if (targetOnHeadRange) {
            positionToLookFound = true;
            lookingInCameraDirection = false;
        }
        currentTargetVisible = true;
    } else if (lookInCameraDirection && !playerControllerManager->lockedCameraActive &&
               playerCameraManager->isCurrentCameraStateHeadTrackActive() &&
               (distanceToHead = distance(head->position(), cameraPivotTransform->position())) <
                   maxDistanceToHeadToLookAtCameraTarget) {
        positionToLook = cameraTargetToLook->position();
        currentRangeAngleX = cameraRangeAngleX;
        currentRangeAngleY = cameraRangeAngleY;
        currentHeadWeightValue = cameraHeadWeight;
        currentBodyWeightValue = cameraBodyWeight;
        cameraBodyWeight = lerp(cameraBodyWeight, cameraBodyWeightTarget, cameraBodyWeightSpeed * deltaTime);
        targetOnHeadRange = isTargetOnHeadRange(positionToLook - headPosition);
        // The mirrored point counts as in range without a second check.
        if (!targetOnHeadRange && lookInOppositeDirectionOutOfRange) {
            positionToLook = oppositeCameraTargetToLook->position();
            targetOnHeadRange = true;
        }
        if (targetOnHeadRange) {
            positionToLookFound = true;
            lookingInCameraDirection = true;
        }
    }

    if (!positionToLookFound) {
        // Weights fall while the direction returns to forward, so the head eases back instead of
        // holding its last angle.
        lerpWeights(0, 0);
        getClosestTarget();
        temporalDirectionToLook = transformForward;
        IKTargetDirection = lookInCameraDirection ? transformForward : Vec3::zero;
    } else {
        temporalDirectionToLook = transformForward;
        if ((!useHeadRangeRotation || targetOnHeadRange) &&
            (currentTargetVisible || (lookInCameraDirection && lookingInCameraDirection)))
            temporalDirectionToLook = positionToLook - headPosition;
        if (!useHeadRangeRotation)
            lerpWeights(currentHeadWeightValue, currentBodyWeightValue);
        else if (!targetOnHeadRange)
            lerpWeights(0, 0);
        else if (!useSmoothHeadTrackDisable)
            lerpWeights(currentHeadWeightValue, currentBodyWeightValue);
        getClosestTarget();
        IKTargetDirection = temporalDirectionToLook;
    }

    // Both directions turn by the same fraction. currentDirectionToLook sets the returned point,
    // while IKDirection serves the test for pausing in updateOnAnimatorIKState.
    const float turn = deltaTime * rotationSpeed;
    currentDirectionToLook = lerp(currentDirectionToLook, temporalDirectionToLook, turn);
    IKDirection = lerp(IKDirection, IKTargetDirection, turn);
    return headPosition + currentDirectionToLook;
}

// Reaches an exact 0, which the end of a smooth disabling waits for. If each pass removes 8
// percent, a weight of 1 needs 83 passes to drop below leastShownWeight.
void headTrack::fadeOutWhilePaused() {
    // Either weight fades, not only when both are on: a body weight of 0 would keep the head looking all the pause.
    if (currentHeadWeight == 0 && currentbodyWeight == 0) return;
    lerpWeights(0, 0);
    // The smoothing only ever nears 0; below what the look-at shows, the fade is over.
    if (currentHeadWeight < leastShownWeight) currentHeadWeight = 0;
    if (currentbodyWeight < leastShownWeight) currentbodyWeight = 0;
}

// Closes a fraction of the gap per call: with weightChangeSpeed 4 and 0.02 s, a weight going from
// 0 to 1 becomes 0.08, then about 0.154.
void headTrack::lerpWeights(float headWeightTarget, float bodyWeightTarget) {
    const float fraction = weightChangeSpeed * Time::delta();
    if (currentHeadWeight != headWeightTarget) currentHeadWeight = lerp(currentHeadWeight, headWeightTarget, fraction);
    if (currentbodyWeight != bodyWeightTarget) currentbodyWeight = lerp(currentbodyWeight, bodyWeightTarget, fraction);
}

// In each range x is the lower limit and y the upper. The y limit bounds the magnitude, so it
// holds on the negative side too: a range of -40 to 60 accepts -30 and refuses -50.
bool headTrack::isTargetOnHeadRange(Vec3 direction) {
    temporalHorizontalAngle = signedAngle(transformForward, direction, transformUp);
    temporalVerticalAngle = signedAngle(transformForward, direction, transform().right());
    const float horizontal = temporalHorizontalAngle;
    const float vertical = temporalVerticalAngle;
    return std::abs(vertical) <= currentRangeAngleX.y && vertical >= currentRangeAngleX.x &&
           std::abs(horizontal) <= currentRangeAngleY.y && horizontal >= currentRangeAngleY.x;
}

// Targets

void headTrack::checkHeadTrackTarget(Ref<headTrackTarget> target) {
    // The ignore list matches the target's scene object, not the target component.
    if (useTargetsToIgnoreList && targetsToIgnoreList.contains(Ref<SceneObject>(target->object()))) return;
    if (lookTargetList.contains(target)) return;
    lookTargetList.push_back(target);
    lookTargetListCount = lookTargetList.count();
    // Undoes the pause that sets in when there is nothing to look at; lookTargetLocated lets
    // getClosestTarget search again.
    headTrackPaused = false;
    lookTargetLocated = true;
}

void headTrack::removeHeadTrackTarget(Ref<headTrackTarget> target) {
    if (!lookTargetList.remove(target)) return;
    lookTargetListCount = lookTargetList.count();
    // Once the list is empty, the next getClosestTarget drops the current target. If others
    // remain, the removed one can stay current until the next choice.
    if (lookTargetList.count() == 0) lookTargetLocated = false;
}

// Keeps the current target until the change interval is over, which stops the head from darting
// between targets at similar distances.
void headTrack::getClosestTarget() {
    if (!lookTargetLocated) {
        currentLookTarget = nullptr;
        currentLookTargetLocated = false;
        return;
    }
    const float now = Time::now();
    if (lookTargetList.count() == 0 || (useTimeToChangeTarget && now <= lastTimeTargetChanged + timeToChangeTarget))
        return;
    lastTimeTargetChanged = now;
    // Runs backward because removeAt shifts the later entries down; a forward loop would skip the
    // one after each removal.
    for (int index = lookTargetList.count() - 1; index >= 0; --index)
        if (!lookTargetList[index]) lookTargetList.removeAt(index);
    lookTargetListCount = lookTargetList.count();

    if (lookTargetList.count() == 1) {
        currentLookTarget = lookTargetList[0];
    } else if (lookTargetList.count() > 1) {
        // With several targets, those at longDistance or beyond are not chosen; if none is nearer,
        // the previous choice stands. A single target is taken at whatever distance.
        float nearest = longDistance;
        for (int index = 0; index < lookTargetList.count(); ++index) {
            lookTargetDistance = distance(lookTargetList[index]->getLookPositon(), transformPosition);
            if (lookTargetDistance >= nearest) continue;
            nearest = lookTargetDistance;
            currentLookTarget = lookTargetList[index];
        }
    } else {
        // Every entry was gone, so the next call takes the early branch and clears the current
        // target.
        lookTargetLocated = false;
    }
    currentLookTargetLocated = static_cast<bool>(currentLookTarget);
}

// Setting both flags pauses the tracking while the look-at is still written, so the head eases
// out. The fade clears only the second flag, so the pause lasts until this is called with false.
void headTrack::setHeadTrackSmoothPauseState(bool state) {
    externalHeadTrackPauseActive = state;
    useSmoothHeadTrackDisable = state;
}

void headTrack::setHeadTrackEnabledStateFromEditor(bool state) {
    setHeadTrackEnabledState(state);
    updateComponent();
}

}  // namespace Velmora
