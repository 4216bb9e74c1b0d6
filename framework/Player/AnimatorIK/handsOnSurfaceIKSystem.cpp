/*
 * Rests a character's hands on nearby surfaces, with the work split between the physics step and
 * the IK pass. onPhysicsStep copies the character's state, casts each hand's rays, picks a surface
 * pose or the resting pose and smooths the current pose and weight towards it.
 * updateOnAnimatorIKState casts nothing: it bounds the smoothed pose and passes it to the
 * animator. The records in handsToSurfaceInfoList carry the result from one to the other. A busy
 * character drops its hands at once, unless smoothBusyDisableActive lets them fade first.
 */
#include "framework/Player/AnimatorIK/handsOnSurfaceIKSystem.h"

#include <cmath>

#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {

/// Below this weight a hand is back at rest and snaps there.
constexpr float restingWeight = 0.01f;
/// The elbow of a hand on a surface hangs this far below the middle of the arm, metres.
constexpr float elbowDrop = 0.1f;

}  // namespace

void handsOnSurfaceIKSystem::onStart() {
    // Kept so that setOriginalWeightLerpSpeed can undo setWeightLerpSpeedValue; a speed set before
    // the start counts as the original.
    originalWeightLerpSpeed = weightLerpSpeed;
    rightHandTransform = animator->bone(HumanBone::RightHand);
    leftHandTransform = animator->bone(HumanBone::LeftHand);
    handsToSurfaceInfoListCount = handsToSurfaceInfoList.count();
}

// adjustHandsPaused counts as busy too, so a pause set from outside takes the same route as a
// jetpack or a swim: snap to rest, or fade while smoothBusyDisableActive is set.
bool handsOnSurfaceIKSystem::playerIsBusy() {
    const playerController& controller = *playerControllerManager;
    return IKManager->usingHands || controller.firstPersonActive || controller.isPlayerOnFFOrZeroGravityModeOn() ||
           controller.usingCloseCombatActive || adjustHandsPaused || controller.usingJetpack ||
           controller.flyModeActive || controller.swimModeActive;
}

// Compares without a tolerance and needs exactly two matching records. The test against 0 in
// findSurface can succeed because onPhysicsStep writes a true 0 once a fading hand drops below
// restingWeight.
bool handsOnSurfaceIKSystem::currentWeightInBothHandsEqualTo(float weightValue) {
    int equal = 0;
    for (const handsToSurfaceInfo& hand : handsToSurfaceInfoList)
        if (hand.currentHandWeight == weightValue) ++equal;
    return equal == 2;
}

// Each physics step: where the hands want to be.

void handsOnSurfaceIKSystem::onPhysicsStep() {
    if (!adjustHandsToSurfacesEnabled) return;
    copyCharacterState();
    // The smaller count leaves out records added after the start and also keeps the index valid if
    // the list has shrunk.
    const int hands = std::min(handsToSurfaceInfoListCount, handsToSurfaceInfoList.count());
    if (isBusy && !smoothBusyDisableActive) {
        for (int index = 0; index < hands; ++index) {
            handsToSurfaceInfo& hand = handsToSurfaceInfoList[index];
            hand.surfaceFound = false;
            // restHand has to come before snapToRest, which copies the pose it writes. With the
            // weight at 0 as well, the hands fade in from nothing once the character is free
            // again.
            restHand(hand);
            hand.currentHandWeight = 0;
            snapToRest(hand);
        }
        return;
    }
    for (int index = 0; index < hands; ++index) {
        handsToSurfaceInfo& hand = handsToSurfaceInfoList[index];
        // findSurface proposes a pose with weight 1, mustRest may overrule it, and only then does
        // glide move towards the outcome. Gliding earlier would chase a target that is about to be
        // replaced.
        findSurface(hand);
        if (mustRest(hand)) restHand(hand);
        glide(hand);
        if (hand.currentHandWeight < restingWeight) {
            // Read before restHand clears handWeight. A hand that fades in keeps its small weight
            // so it can grow: with a step of 0.001 s and weightLerpSpeed 6 it reaches 0.006, is
            // kept, and passes 0.01 on the next step at about 0.012.
            const bool fadingIn = hand.handWeight > 0;
            restHand(hand);
            snapToRest(hand);
            // A hand that fades out rests at no weight: the smoothing alone would only ever near 0, and the end of a
            // smooth disabling waits for both hands to be at 0.
            if (!fadingIn) hand.currentHandWeight = 0;
        }
    }
}

void handsOnSurfaceIKSystem::copyCharacterState() {
    const playerController& controller = *playerControllerManager;
    isThirdPersonView = !controller.firstPersonActive;
    usingHands = IKManager->usingHands;
    onGround = controller.playerOnGround;
    movingOnPlatformActive = controller.movingOnPlatformActive;
    isBusy = playerIsBusy();
    crouching = controller.crouching;
    dead = controller.isDead;
    // Only the change to grounded stamps the time, so standing still does not restart the wait.
    // groundChecked begins false, so a character that starts on the ground counts as just landed.
    if (onGround != groundChecked) {
        groundChecked = onGround;
        if (onGround) lastTimeOnGround = Time::now();
    }
    // Stamps the moment the crouch ends; during the crouch itself mustRest goes by the flag.
    if (crouching != crouchingChecked) {
        crouchingChecked = crouching;
        if (!crouching) lastTimeCrouch = Time::now();
    }
}

// Sets targets only: the current pose still glides there unless snapToRest follows. elbowPosition
// is left at its last surface value.
void handsOnSurfaceIKSystem::restHand(handsToSurfaceInfo& hand) {
    hand.handPosition = hand.noSurfaceHandPosition->position();
    hand.handRotation = animator->handGoalRotation(hand.IKGoal, Quat::lookRotation(playerTransform->forward()));
    hand.handWeight = 0;
}

void handsOnSurfaceIKSystem::snapToRest(handsToSurfaceInfo& hand) {
    hand.currentHandPosition = hand.handPosition;
    hand.currentHandRotation = hand.handRotation;
    hand.currentElbowPosition = hand.elbowPosition;
}

// Averages the hits of the enabled rays into one target pose. Without a hit the old target stays
// in place, and mustRest then sees surfaceFound false and has restHand replace it.
void handsOnSurfaceIKSystem::findSurface(handsToSurfaceInfo& hand) {
    hand.surfaceFound = false;
    hand.multipleRaycastDirection = hand.multipleRaycastHitNormal = hand.multipleRaycastHitPoint = Vec3::zero;
    hand.numberOfSurfacesFound = 0;
    for (multipleRayInfo& ray : hand.raycastTransformList) {
        if (!ray.raycastEnabled) continue;
        const Vec3 direction = ray.raycastTransform->forward();
        const std::optional<RayHit> hit = Physics::castRay(ray.raycastTransform->position(), direction,
                                                           ray.rayCastDistance, layerToAdjustHandsToSurfaces);
        if (!hit) continue;
        ray.hitPoint = hit->point;
        ray.hitNormal = hit->normal;
        hand.surfaceFound = true;
        hand.multipleRaycastHitNormal += hit->normal;
        hand.multipleRaycastHitPoint += hit->point;
        hand.multipleRaycastDirection += direction;
        ++hand.numberOfSurfacesFound;
    }
    if (smoothBusyDisableActive) {
        // During a smooth disabling hits are discarded, so both hands head for rest. Once both
        // weights are 0 the flag clears, and a character that is still busy takes the snapping
        // branch from the next step on.
        hand.surfaceFound = false;
        if (currentWeightInBothHandsEqualTo(0)) smoothBusyDisableActive = false;
    }
    if (!hand.surfaceFound) return;

    const float count = static_cast<float>(hand.numberOfSurfacesFound);
    const Vec3 up = playerTransform->up();
    const Vec3 point = hand.multipleRaycastHitPoint / count;
    // The offset follows the mean ray direction: with one ray along +x, a hit at x = 2 and an
    // offset of -0.05, the hand goes to x = 1.95.
    hand.handPosition = point + hand.multipleRaycastDirection * hand.handSurfaceOffset / count;
    // The hand lies along the rays with its back out of the surface; the animator turns that into its skeleton's terms.
    hand.handRotation =
        animator->handGoalRotation(hand.IKGoal, Quat::fromTo(up, hand.multipleRaycastHitNormal / count) *
                                                    Quat::lookRotation(hand.multipleRaycastDirection / count));
    hand.elbowPosition = (point + hand.raycastTransform->position()) * 0.5f - up * elbowDrop;
    hand.handWeight = 1;
    if (!hand.useMinDistance) return;
    hand.currentDistance = distance(hand.raycastTransform->position(), hand.handPosition);
    // The distance includes the surface offset. The pose and weight written above do not survive
    // this, since mustRest turns true and restHand overwrites them in the same step.
    if (hand.currentDistance < hand.minDistance) hand.surfaceFound = false;
}

bool handsOnSurfaceIKSystem::mustRest(const handsToSurfaceInfo& hand) const {
    const float now = Time::now();
    // Both waits run from the stamps of copyCharacterState: after landing at 10 s with a wait of
    // 1.5 s, the hands rest until 11.5 s.
    return handsCheckPausedWithDelayActive || !hand.surfaceFound || movingOnPlatformActive || !onGround ||
           now < lastTimeOnGround + waitTimeAfterGroundToCheckSurface || crouching ||
           now < lastTimeCrouch + waitTimeAfterCrouchToCheckSurface || dead;
}

// Moves the current pose a fraction of the remaining gap, so it starts fast and slows near the
// target. At a step of 0.02 s and a speed of 5, a tenth of the gap closes per step.
// currentMovementSpeed is one value for all hands and is itself eased, which softens the change
// between walking and standing speeds.
void handsOnSurfaceIKSystem::glide(handsToSurfaceInfo& hand) {
    const float deltaTime = Time::delta();
    const bool walking = playerControllerManager->isPlayerMoving(minMovingInputToUseWalkSpeed) && hand.surfaceFound &&
                         hand.currentHandWeight > minIKWeightToUseWalkSpeed;
    const float targetSpeed = walking ? hand.walkingMovementSpeed : hand.movementSpeed;
    currentMovementSpeed = lerp(currentMovementSpeed, targetSpeed, deltaTime * movementSpeedLerpSpeed);

    const float travel = deltaTime * currentMovementSpeed;
    hand.currentHandPosition = lerp(hand.currentHandPosition, hand.handPosition, travel);
    hand.currentElbowPosition = lerp(hand.currentElbowPosition, hand.elbowPosition, travel);
    const float turn = deltaTime * hand.rotationSpeed;
    if (turn > 0) hand.currentHandRotation = lerp(hand.currentHandRotation, hand.handRotation, turn);
    hand.currentHandWeight = lerp(hand.currentHandWeight, hand.handWeight, deltaTime * weightLerpSpeed);
}

// The pass

void handsOnSurfaceIKSystem::updateOnAnimatorIKState() {
    // Leaves the animator's goals untouched in the same cases in which onPhysicsStep does no
    // smoothing.
    if (!adjustHandsToSurfacesEnabled || (isBusy && !smoothBusyDisableActive)) return;
    const Vec3 center = playerTransform->position() + playerTransform->up();
    IkPass& ik = animator->ik();
    const int hands = std::min(handsToSurfaceInfoListCount, handsToSurfaceInfoList.count());
    for (int index = 0; index < hands; ++index) {
        handsToSurfaceInfo& hand = handsToSurfaceInfoList[index];
        const Vec3 bone = (hand.isRightHand ? rightHandTransform : leftHandTransform)->position();
        Vec3 place = hand.currentHandPosition;
        for (int axis = 0; axis < 3; ++axis) {
            float& coordinate = axis == 0 ? place.x : axis == 1 ? place.y : place.z;
            // NaN has to go before the clamp and the write-back, because a lerp that starts from
            // NaN stays NaN; the hand bone's own coordinate gives the glide a valid start.
            if (std::isnan(coordinate)) coordinate = bone[axis];
            // Bounds each world axis on its own, giving a box, not a sphere: with the centre at x
            // = 10 and maxHandsDistance 3, x stays within 7 to 13.
            coordinate = clamp(coordinate, center[axis] - maxHandsDistance, center[axis] + maxHandsDistance);
        }
        hand.currentHandPosition = place;
        if (hand.currentHandWeight <= minIKValue) continue;
        ik.goal(hand.IKGoal).reach(hand.currentHandPosition, hand.currentHandRotation, hand.currentHandWeight);
        ik.hint(hand.IKHint) = {hand.currentElbowPosition, hand.currentHandWeight};
    }
}

// Pauses

void handsOnSurfaceIKSystem::enableHandsCheckPausedWithDelayActive(float duration) {
    // Stops a pause that is still running; otherwise its end would clear the flag in the middle of
    // the new one.
    disableHandsCheckPausedWithDelayActive();
    restart(handsCheckPauseRoutine, pauseChecksFor(duration));
}

void handsOnSurfaceIKSystem::disableHandsCheckPausedWithDelayActive() {
    handsCheckPauseRoutine.stop();
    // A stopped routine does not reach its own last line, so the flag is cleared here.
    handsCheckPausedWithDelayActive = false;
}

Routine handsOnSurfaceIKSystem::pauseChecksFor(float duration) {
    handsCheckPausedWithDelayActive = true;
    co_await engine::seconds(duration);
    handsCheckPausedWithDelayActive = false;
}

void handsOnSurfaceIKSystem::setAdjustHandsToSurfacesEnabledStateFromEditor(bool state) {
    setAdjustHandsToSurfacesEnabledState(state);
    updateComponent();
}

}  // namespace Velmora
