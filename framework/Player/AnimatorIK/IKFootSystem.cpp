/*
 * Fits a biped's feet to the ground under them and lowers the hips to match. onStart measures the
 * legs in the start pose, which the later height arithmetic depends on. In the IK pass findContact
 * casts rays from knee height and works out how far the hips must drop, then placeFoot blends each
 * foot goal towards its contact. onLateUpdate applies the hips position that the pass left in
 * hipsPosition and decides whether the next pass may run, so the two alternate and share their
 * state through the fields.
 */
#include "framework/Player/AnimatorIK/IKFootSystem.h"

#include <cmath>
#include <limits>

#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {

// Marks a leg whose rays found nothing; placeFoot tests for exactly this value.
constexpr float noContact = std::numeric_limits<float>::max();
/// Two feet on flat ground within this height of each other need no IK, metres.
constexpr float levelFeetTolerance = 0.02f;

// The limit is on the squared length, so unit vectors may differ by about 0.00001 and still match.
bool sameDirection(Vec3 a, Vec3 b) {
    return (a - b).lengthSquared() < 1e-10f;
}

}  // namespace

void IKFootSystem::onStart() {
    for (int index = 0; index < 2 && index < legInfoList.count(); ++index) {
        legInfo& leg = legInfoList[index];
        // Heights are local to the character's root, so they hold for any position and orientation
        // of the character.
        leg.offset = playerTransform->pointToLocal(leg.foot->position()).y;
        leg.maxLegLength = playerTransform->pointToLocal(leg.lowerLeg->position()).y;
    }
}

// Works in local space so that "up" is the character's own. With the foot at local height 0.1 and
// the knee at 0.5, newDistance is 0.4 and the result lies straight above the foot at 0.5.
Vec3 IKFootSystem::getNewRaycastPosition(Vec3 targetTransformPosition, Vec3 lowerLegPosition, float& newDistance) {
    Vec3 raycastPosition = playerTransform->pointToLocal(targetTransformPosition);
    const Vec3 lowerLeg = playerTransform->pointToLocal(lowerLegPosition);
    newDistance = lowerLeg.y - raycastPosition.y;
    raycastPosition.y = lowerLeg.y;
    return playerTransform->pointToWorld(raycastPosition);
}

// After the animation and the IK pass: the hips go where the pass chose.

void IKFootSystem::onLateUpdate() {
    if (!IKFootSystemEnabled) return;
    const playerController& controller = *playerControllerManager;
    canUseIkFoot = !controller.isDead && !controller.driving && !controller.firstPersonActive &&
                   !(controller.isPlayerOnFFOrZeroGravityModeOn() && !controller.playerOnGround) &&
                   !controller.usingJetpack && !controller.flyModeActive && !controller.swimModeActive;
    if (canUseIkFoot != usingIKFootPreviously) {
        // No pass ran while the feet were unused, so hipsPosition is stale; taking the current
        // pose keeps the hips from jumping on this frame.
        if (!usingIKFootPreviously) hipsPosition = playerTransform->pointToLocal(hips->position());
        usingIKFootPreviously = canUseIkFoot;
    }
    if (!usingIKFootPreviously) return;
    hips->setPosition(playerTransform->pointToWorld(hipsPosition));
    initialPositionAssigned = true;
}

// The pass

void IKFootSystem::updateOnAnimatorIKState() {
    if (!IKFootSystemEnabled || !canUseIkFoot) return;
    // Starts from 0 in each pass because findContact can only raise it.
    newHipsOffset = 0;
    playerOnGround = playerControllerManager->playerOnGround;
    currentTransfrormUp = playerTransform->up();
    if (playerOnGround)
        for (int index = 0; index < 2; ++index) findContact(legInfoList[index]);

    playerIsMoving = playerControllerManager->isPlayerMoving(0);
    newHipsOffset = playerIsMoving
                        ? clamp(newHipsOffset, hipsPositionDownMovingClampAmount, hipsPositionUpMovingClampAmount)
                        : clamp(newHipsOffset, hipsPositionDownClampAmount, hipsPositionUpClampAmount);
    if (IKFootPaused) newHipsOffset = 0;
    // Until onLateUpdate has placed the hips once, the offset is taken over at once; after that it
    // eases, by 0.024 of the gap at a step of 0.02 s and speed 1.2.
    currentHipsOffset = initialPositionAssigned
                            ? lerp(currentHipsOffset, newHipsOffset, hipsMovementSpeed * Time::physicsStep())
                            : newHipsOffset;
    hipsPosition = playerTransform->pointToLocal(hips->position());
    hipsPosition.y -= currentHipsOffset;
    currentGravityNormal = playerControllerManager->getCurrentNormal();

    for (int index = 0; index < 2; ++index) placeFoot(legInfoList[index]);
}

void IKFootSystem::findContact(legInfo& leg) {
    const Vec3 down = -currentTransfrormUp;
    const auto castFrom = [&](const Transform& bone, float& kneeHeight) -> std::optional<RayHit> {
        const Vec3 origin = getNewRaycastPosition(bone.position(), leg.lowerLeg->position(), kneeHeight);
        // A bone pose that is not a number gives no ray, which counts as no contact.
        if (std::isnan(origin.x) && std::isnan(origin.y) && std::isnan(origin.z)) return std::nullopt;
        // The ray goes on past the foot. Knee 0.4 above the foot, offset 0.1, leg length 0.5 and
        // foot gap 0.005 give 0.99.
        const float length = kneeHeight + leg.offset + leg.maxLegLength - 2 * extraFootOffset;
        return Physics::castRay(origin, down, length, layerMask);
    };

    // Forgets the last pass's hit, so a foot that has lost the ground is not held to an old point.
    leg.surfaceDistance = noContact;
    float heelHeight = 0;
    if (const std::optional<RayHit> heel = castFrom(*leg.foot, heelHeight)) {
        leg.raycastDistance = heelHeight;
        leg.surfaceDistance = heel->distance;
        leg.surfacePoint = heel->point;
        leg.surfaceNormal = heel->normal;
    }
    float toeHeight = 0;
    const std::optional<RayHit> toe = leg.toes ? castFrom(*leg.toes, toeHeight) : std::nullopt;
    // Toes only help on level ground: on a slope they would tip the foot onto its point.
    if (toe && toe->distance < leg.surfaceDistance && sameDirection(toe->normal, currentTransfrormUp)) {
        leg.raycastDistance = toeHeight;
        leg.surfaceDistance = toe->distance;
        leg.surfacePoint = toe->point;
        leg.surfaceNormal = toe->normal;
    }
    if (leg.surfaceDistance == noContact) return;

    const float footHeight = playerTransform->pointToLocal(leg.foot->position()).y;
    // This is the ground's depth below the character's origin: a heel hit at 0.6, less 0.4 from
    // knee to foot, less the foot's height of 0.1, leaves 0.1. Taking the maximum lets the lower
    // contact decide the hips.
    newHipsOffset = std::max(newHipsOffset, leg.surfaceDistance - leg.raycastDistance - footHeight);
    (leg.IKGoal == IkGoal::RightFoot ? rightFootHitPoint : leftFootHitPoint) = leg.surfacePoint;
}

void IKFootSystem::placeFoot(legInfo& leg) {
    IkPass::Goal& goal = mainAnimator->ik().goal(leg.IKGoal);
    Vec3 footPosition = goal.position;
    Quat footRotation = goal.rotation;
    // A target one below the current weight makes the fade-out linear: at speed 2 and a step of
    // 0.02 s the weight loses 0.04 a pass until the clamp stops it at 0.
    float targetWeight = leg.IKWeight - 1;
    float adjustmentSpeed = IKWeightDisabledSpeed;

    if (playerOnGround && leg.surfaceDistance != noContact) {
        const float height = playerTransform->directionToLocal(footPosition - leg.surfacePoint).y;
        // Only a foot that would end up too low is planted; a higher one keeps its animated swing.
        // With offset 0.1, gap 0.005 and hips offset 0.05, a foot 0.12 above the contact gives
        // -0.035 and is planted, while one at 0.3 is left alone.
        if (height - leg.offset - extraFootOffset - currentHipsOffset < 0) {
            Vec3 local = playerTransform->pointToLocal(footPosition);
            local.y = playerTransform->pointToLocal(leg.surfacePoint).y;
            // The current hips offset is added because onLateUpdate lowers the hips afterwards and
            // takes the legs down with them.
            footPosition = playerTransform->pointToWorld(local) +
                           currentTransfrormUp * (leg.offset + currentHipsOffset - extraFootOffset);
            const Vec3 left = footRotation * Vec3::left;
            // The forward direction is perpendicular to both the surface normal and the foot's
            // left, so the foot tilts with the slope but keeps its heading.
            footRotation = Quat::lookRotation(cross(leg.surfaceNormal, left), currentTransfrormUp);
            targetWeight = leg.IKWeight + 1;
            adjustmentSpeed = IKWeightEnabledSpeed;
        }
    }

    removeIKValue = IKFootPaused;
    if (!playerIsMoving && sameDirection(leg.surfaceNormal, currentGravityNormal)) {
        const float leftHeight = std::abs(playerTransform->pointToLocal(leftFootHitPoint).y);
        const float rightHeight = std::abs(playerTransform->pointToLocal(rightFootHitPoint).y);
        // Contacts at heights 0.00 and 0.01 count as level, so a standing character fades back to
        // the plain animation.
        if (std::abs(leftHeight - rightHeight) < levelFeetTolerance) {
            removeIKValue = true;
            targetWeight = 0;
        } else if (IKFootPaused) {
            targetWeight = 0;
        }
    } else if (IKFootPaused) {
        targetWeight = 0;
    }

    leg.IKWeight = initialPositionAssigned
                       ? clamp01(lerp(leg.IKWeight, targetWeight, adjustmentSpeed * Time::physicsStep()))
                       : clamp01(targetWeight);
    // Below this weight the goal is not written and keeps what it already had.
    if (leg.IKWeight < minIKValue) return;
    goal.reach(footPosition, footRotation, leg.IKWeight);
}

void IKFootSystem::setIKFootSystemEnabledStateFromEditor(bool state) {
    setIKFootSystemEnabledState(state);
    updateComponent();
}

void IKFootSystem::setLegsInfo(Ref<Transform> newHips, Ref<Transform> rightLowerLeg, Ref<Transform> leftLowerLeg,
                               Ref<Transform> rightFoot, Ref<Transform> leftFoot, Ref<Transform> rightToes,
                               Ref<Transform> leftToes) {
    hips = newHips;
    for (legInfo& leg : legInfoList) {
        // Bones are matched by goal, not by list order, so the two entries may come in either
        // order. Toes may be null, which just skips the toe ray.
        const bool right = leg.IKGoal == IkGoal::RightFoot;
        leg.lowerLeg = right ? rightLowerLeg : leftLowerLeg;
        leg.foot = right ? rightFoot : leftFoot;
        leg.toes = right ? rightToes : leftToes;
    }
    updateComponent();
}

}  // namespace Velmora
