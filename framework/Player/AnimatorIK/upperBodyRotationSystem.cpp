/*
 * Bends the spine and chest toward a followed object, on top of the animated pose. The physics
 * step measures the horizontal and vertical angles to the object in the space of the spine's
 * parent, shapes and smooths them, and stores half of the resulting rotation for each bone; the
 * late update applies both. Coroutines fade the bend in or out through its angle limit and shake
 * an extra chest rotation. The physics step also turns the weapon's rotation points with the aim
 * and brings them back to rest when the bend is off.
 */
#include "framework/Player/AnimatorIK/upperBodyRotationSystem.h"

#include <cmath>
#include <limits>

#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {

/// How fast the bend's up direction follows, fraction of the gap a second.
constexpr float upDirectionSpeed = 5;
constexpr float floatEpsilon = std::numeric_limits<float>::epsilon();

// Zero counts as positive, so a product with this sign never loses its size.
float signOf(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

// The axis need not be a unit vector. One of nearly zero length gives a zero vector instead of a
// division by zero.
Vec3 projectOnAxis(Vec3 vector, Vec3 axis) {
    const float length = axis.lengthSquared();
    return length < floatEpsilon ? Vec3::zero : axis * (dot(vector, axis) / length);
}

/// `normal` becomes a unit vector, and `tangent` a unit vector at right angles to it in their plane.
void orthoNormalize(Vec3& normal, Vec3& tangent) {
    // The normal must be made a unit vector first, since the next line uses it to remove the
    // tangent's share along it.
    normal = normal.normalized();
    tangent = (tangent - normal * dot(tangent, normal)).normalized();
}

}  // namespace

// Signed angle in degrees from dirA to dirB, seen along the axis: the parts along the axis are
// removed first. From (0,0,1) to (1,0,0) about (0,1,0) the cross product is (0,1,0), so the result
// is +90; swapping the two gives -90.
float upperBodyRotationSystem::AngleAroundAxis(Vec3 dirA, Vec3 dirB, Vec3 axis) {
    dirA = dirA - projectOnAxis(dirA, axis);
    dirB = dirB - projectOnAxis(dirB, axis);
    const float lengths = std::sqrt(dirA.lengthSquared() * dirB.lengthSquared());
    // A direction parallel to the axis has nothing left after the projection and so no angle; 0
    // avoids dividing by zero.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine slightly past 1, where acos gives NaN, hence the clamp.
    const float degrees = std::acos(clamp(dot(dirA, dirB) / lengths, -1, 1)) * (180 / pi);
    return dot(axis, cross(dirA, dirB)) < 0 ? -degrees : degrees;
}

void upperBodyRotationSystem::onStart() {
    parentRot = spineTransform->parent()->rotation();
    parentRotInv = parentRot.inverse();
    // The rest directions are kept in the space of the spine's parent, so later angles are
    // measured against the body as it then stands, not against the world.
    referenceLookDir = parentRotInv * transform().rotation() * headLookVector.normalized();
    referenceUpDir = parentRotInv * transform().rotation() * headUpVector.normalized();
    dirUp = referenceUpDir;
    // Kept because the fade moves maxBendingAngle itself and needs the configured limit to return
    // to.
    originalAngleDifference = maxBendingAngle;
    weaponRotationPointToFollowLocated = static_cast<bool>(weaponRotationPointToFollow);
    originalHorizontalBendingMultiplier = horizontalBendingMultiplier;
    originalVerticalBendingMultiplier = verticalBendingMultiplier;
    originalHorizontalMaxAngleDifference = horizontalMaxAngleDifference;
    originalVerticalMaxAngleDifference = verticalMaxAngleDifference;
}

// Each physics step: how far to bend.

void upperBodyRotationSystem::onPhysicsStep() {
    if (IKUpperBodyActive) {
        isPlayerDead = playerControllerManager->isDead;
        // Death also skips the weapon point update below while the bend is active.
        if (isPlayerDead) return;
        bendTowardTarget();
    }
    // Runs with the bend off too, so that the points can ease back to rest.
    if (usingWeaponRotationPoint) updateWeaponRotationPoint();
}

// Turns a measured angle into the bend to apply. With threshold 10, multiplier 0.5 and
// maxDifference 90, an angle of 30 gives (30 - 10) * 0.5 = 10. With maxDifference 15 it gives 30 -
// 15 = 15, because the body may not lag farther than that behind the target.
float upperBodyRotationSystem::shapeAngle(float angle, float threshold, float multiplier, float maxDifference) const {
    const float beyondDeadZone = signOf(angle) * std::max(0.0f, std::abs(angle) - threshold);
    float shaped = signOf(angle) * std::max(std::abs(beyondDeadZone * multiplier), std::abs(angle) - maxDifference);
    // The size was taken without its sign, so a negative multiplier has to be applied again here
    // to bend away from the target.
    if (multiplier < 0) shaped = -shaped;
    // This limit comes last, so fading maxBendingAngle to 0 takes the whole bend to 0 whatever the
    // other settings are.
    return clamp(shaped, -maxBendingAngle, maxBendingAngle);
}

void upperBodyRotationSystem::bendTowardTarget() {
    const float deltaTime = Time::physicsStep();
    parentRot = spineTransform->parent()->rotation();
    parentRotInv = parentRot.inverse();

    const Transform& target = usingTemporalObjectToFollow ? *temporalObjectToFollow : *objectToFollow;
    const Vec3 lookDirWorld = (target.position() - chestTransform->position()).normalized();
    Vec3 lookDirGoal = parentRotInv * lookDirWorld;

    const float h = AngleAroundAxis(referenceLookDir, lookDirGoal, referenceUpDir);
    const Vec3 rightOfTarget = cross(referenceUpDir, lookDirGoal);
    const Vec3 lookDirGoalinHPlane = lookDirGoal - projectOnAxis(lookDirGoal, referenceUpDir);
    // Measured from the goal flattened into the horizontal plane up to the goal itself, so it
    // holds only the vertical part. About this axis a target above gives a negative angle.
    const float v = AngleAroundAxis(lookDirGoalinHPlane, lookDirGoal, rightOfTarget);

    const float hAngle =
        shapeAngle(h, horizontalThresholdAngleDifference, horizontalBendingMultiplier, horizontalMaxAngleDifference);
    const float vAngle =
        shapeAngle(v, verticalThresholdAngleDifference, verticalBendingMultiplier, verticalMaxAngleDifference);
    // An axis that is switched off drops to 0 at once instead of easing; the rotation smoothing
    // further down can still soften the change.
    angleH = horizontalRotationEnabled ? lerp(angleH, hAngle, deltaTime * horizontalResponsiveness) : 0;
    angleV = verticalRotationEnabled ? lerp(angleV, vAngle, deltaTime * verticalResponsiveness) : 0;

    const Vec3 referenceRightDir = cross(referenceUpDir, referenceLookDir);
    // The rightmost rotation acts first: the look direction is pitched about the reference right,
    // then turned about the reference up. The other order would pitch about an axis that no longer
    // lies across the view.
    lookDirGoal =
        Quat::angleAxis(angleH, referenceUpDir) * Quat::angleAxis(angleV, referenceRightDir) * referenceLookDir;
    Vec3 upDirGoal = referenceUpDir;
    orthoNormalize(lookDirGoal, upDirGoal);
    Vec3 lookDir = lookDirGoal;
    dirUp = slerp(dirUp, upDirGoal, deltaTime * upDirectionSpeed);
    // Smoothing leaves dirUp slightly off the right angle to the look direction, so the pair is
    // squared up again before building a rotation.
    orthoNormalize(lookDir, dirUp);

    // The world rotation that carries the rest look onto the wanted one. When both are equal the
    // product is the identity, and the animated pose stays untouched.
    const Quat lookRot = (parentRot * Quat::lookRotation(lookDir, dirUp)) *
                         (parentRot * Quat::lookRotation(referenceLookDir, referenceUpDir)).inverse();
    // A speed of 0 or less takes the new rotation at once, without smoothing.
    finalLookRotation =
        upperBodyRotationSpeed > 0 ? slerp(finalLookRotation, lookRot, deltaTime * upperBodyRotationSpeed) : lookRot;
    // Half for each bone: a bend of 40 degrees gives 20 to the spine and 20 to the chest, which
    // add up when the chest hangs below the spine.
    const Quat dividedRotation = slerp(Quat::identity, finalLookRotation, 0.5f);
    chestRotation = spineRotation = dividedRotation;
}

// After the animation: the bend on top of the animated pose.

void upperBodyRotationSystem::onLateUpdate() {
    if (!IKUpperBodyActive || isPlayerDead) return;
    // Multiplying from the left turns the bone in world space. It builds on the rotation found
    // here, so it needs a pose freshly written by the animation; on an unchanged pose the bend
    // would pile up.
    if (chestRotationEnabled) chestTransform->setRotation(chestRotation * chestTransform->rotation());
    if (spineRotationEnabled) spineTransform->setRotation(spineRotation * spineTransform->rotation());
    if (!extraHorizontalRotationEnabled || currentExtraRotation == 0) return;
    // chestUpVector picks the local Euler angles that receive the extra degrees: (0,1,0) with 15
    // adds 15 to y.
    chestTransform->setLocalEulerAngles(chestTransform->localEulerAngles() + chestUpVector * currentExtraRotation);
}

// Switching and shaking

void upperBodyRotationSystem::enableOrDisableIKUpperBody(bool value) {
    // Switching on takes effect at once, while switching off waits for the fade to finish;
    // otherwise the body would snap upright.
    if (value) IKUpperBodyActive = true;
    restart(changeExtraRotation, changeExtraRotationTo(value));
}

// Fades the bend by moving its limit, in about 1 / rotationSpeed seconds, so the speed must be
// above 0. Each frame blends from the value already reached, which speeds up the approach: from 80
// toward 0, t of 0.1 and then 0.2 gives 72 and then 57.6.
Routine upperBodyRotationSystem::changeExtraRotationTo(bool active) {
    const float goal = active ? originalAngleDifference : 0;
    float t = 0;
    while (t < 1) {
        t += Time::delta() * rotationSpeed;
        maxBendingAngle = lerp(maxBendingAngle, goal, t);
        co_await nextFrame();
    }
    if (!active) IKUpperBodyActive = false;
}

void upperBodyRotationSystem::setCurrentBodyRotation(float bodyRotation) {
    // The second value is the rest position that a shake returns to, so both must be set together.
    currentExtraRotation = auxCurrentExtraRotation = bodyRotation;
}

void upperBodyRotationSystem::checkShakeUpperBodyRotationCoroutine(float extraAngleValue, float speedValue) {
    if (!shakeUpperBodyEnabled || !IKUpperBodyActive) return;
    // A shake cut short leaves currentExtraRotation where it was. The next one starts there but
    // still aims from the stored rest value, so repeated shakes do not drift.
    stopShakeUpperBodyRotation();
    restart(shakeRoutine, shakeExtraRotation(extraAngleValue, speedValue));
}

void upperBodyRotationSystem::stopShakeUpperBodyRotation() {
    shakeRoutine.stop();
}

Routine upperBodyRotationSystem::shakeExtraRotation(float extraAngleValue, float speedValue) {
    // Out and back: with a rest value of 5 and an extra angle of 10 the goals are 15 and then 5.
    // Each leg lasts about 1 / speedValue seconds.
    const float goals[] = {auxCurrentExtraRotation + extraAngleValue, auxCurrentExtraRotation};
    for (const float goal : goals) {
        float t = 0;
        while (t < 1) {
            t += Time::delta() * speedValue;
            currentExtraRotation = lerp(currentExtraRotation, goal, t);
            co_await nextFrame();
        }
    }
}

// The weapon's rotation point

void upperBodyRotationSystem::setCurrentWeaponRotationPoint(Ref<Transform> newWeaponRotationPoint,
                                                            const weaponRotationPointInfo& newRotationPointInfo,
                                                            int newRotationDirection) {
    currentWeaponRotationPoint = newWeaponRotationPoint;
    rotationPointInfo = newRotationPointInfo;
    currentRotationDirection = newRotationDirection;
}

void upperBodyRotationSystem::setCurrentRightWeaponRotationPoint(Ref<Transform> newWeaponRotationPoint,
                                                                 const weaponRotationPointInfo& newRotationPointInfo,
                                                                 int newRotationDirection) {
    currentRightWeaponRotationPoint = newWeaponRotationPoint;
    rightRotationPointInfo = newRotationPointInfo;
    currentRightRotationDirection = newRotationDirection;
}

void upperBodyRotationSystem::setCurrentLeftWeaponRotationPoint(Ref<Transform> newWeaponRotationPoint,
                                                                const weaponRotationPointInfo& newRotationPointInfo,
                                                                int newRotationDirection) {
    currentLeftWeaponRotationPoint = newWeaponRotationPoint;
    leftRotationPointInfo = newRotationPointInfo;
    currentLeftRotationDirection = newRotationDirection;
}

void upperBodyRotationSystem::setTemporalObjectToFollow(Ref<Transform> newObject) {
    temporalObjectToFollow = newObject;
    // An empty reference ends the override, and the bend goes back to objectToFollow.
    usingTemporalObjectToFollow = static_cast<bool>(newObject);
}

void upperBodyRotationSystem::setNewChestUpVectorValue(Vec3 newValue) {
    chestUpVector = newValue;
    updateComponent();
}

// Works in two phases: while the bend is active the points follow the aim, and afterward they ease
// back to no local rotation, after which the updates switch themselves off.
void upperBodyRotationSystem::updateWeaponRotationPoint() {
    struct PointInUse {
        Ref<Transform> point;
        const weaponRotationPointInfo* info;
        int direction;
    };
    List<PointInUse> points;
    if (usingDualWeapon) {
        points.push_back({currentRightWeaponRotationPoint, &rightRotationPointInfo, currentRightRotationDirection});
        points.push_back({currentLeftWeaponRotationPoint, &leftRotationPointInfo, currentLeftRotationDirection});
    } else {
        points.push_back({currentWeaponRotationPoint, &rotationPointInfo, currentRotationDirection});
    }

    if (IKUpperBodyActive && weaponRotationPointToFollowLocated) {
        // Read once for all points; followAimPitch takes it as an angle from 0 to 360.
        currentRotation = weaponRotationPointToFollow->localEulerAngles().x;
        for (const PointInUse& used : points) {
            if (!used.point) continue;
            if (followFullRotationPointDirection)
                updateFullRotationPoint(*weaponRotationPointToFollow, *used.point, used.info->rotationPointSpeed);
            else
                followAimPitch(*used.point, *used.info, used.direction);
        }
        return;
    }

    const float deltaTime = Time::physicsStep();
    bool allAtRest = true;
    for (const PointInUse& used : points) {
        if (!used.point) {
            // A single weapon without a point never comes to rest; dual points may be missing.
            if (!usingDualWeapon) allAtRest = false;
            continue;
        }
        if (used.point->localRotation() == Quat::identity) continue;
        used.point->setLocalRotation(
            lerp(used.point->localRotation(), Quat::identity, deltaTime * used.info->rotationPointSpeed));
        allAtRest = false;
    }
    // With both dual points missing nothing clears the flag, so the updates end on the first such
    // step.
    if (allAtRest) usingWeaponRotationPoint = false;
}

// Angles above 180 stand for the other way round: 340 becomes 20, and with a multiplier of 2 and
// direction 1 the point turns to -10. An angle of 30 turns it to 15. A larger multiplier means a
// smaller turn, and it must not be 0.
void upperBodyRotationSystem::followAimPitch(Transform& point, const weaponRotationPointInfo& info, int direction) {
    float pitch = currentRotation;
    float sign = 1;
    if (pitch > 180) {
        pitch = (360 - pitch) / info.rotationUpPointAmountMultiplier;
        if (info.useRotationUpClamp) pitch = clamp(pitch, 0, info.rotationUpClampAmount);
        sign = static_cast<float>(-direction);
    } else {
        pitch = pitch / info.rotationDownPointAmountMultiplier;
        if (info.useRotationDownClamp) pitch = clamp(pitch, 0, info.rotationDownClamp);
        sign = static_cast<float>(direction);
    }
    rotationXValue = pitch * sign;
    point.setLocalRotation(
        lerp(point.localRotation(), Quat::euler(rotationXValue, 0, 0), Time::physicsStep() * info.rotationPointSpeed));
}

void upperBodyRotationSystem::updateFullRotationPoint(Transform& rotationPointToFollow, Transform& currentRotationPoint,
                                                      float rotationPointSpeed) {
    const Quat parent = currentRotationPoint.parent() ? currentRotationPoint.parent()->rotation() : Quat::identity;
    // Only the forward direction is taken over, so roll of the followed transform is left out.
    // Removing the parent's rotation makes the angles local to the point.
    Vec3 angles = (parent.inverse() * Quat::lookRotation(rotationPointToFollow.forward())).eulerAngles();
    // Without the clamp the multipliers and the direction are not applied either, and the angles
    // are used as they are.
    if (useFollowFullRotationClamp) {
        const Vec2 bounds[] = {followFullRotationClampX, followFullRotationClampY, followFullRotationClampZ};
        const float direction = static_cast<float>(currentRotationDirection);
        for (int axis = 0; axis < 3; ++axis) {
            float& angle = axis == 0 ? angles.x : axis == 1 ? angles.y : angles.z;
            const float multiplier = followFullRotationPointMultipliers[axis];
            // The bound's x limits angles above 180 and its y the others. With multiplier 1,
            // bounds (30, 40) and direction 1, 350 becomes -10 and 60 becomes 40.
            if (angle > 180)
                angle = clamp((360 - angle) / multiplier, 0, bounds[axis].x) * -direction;
            else
                angle = clamp(angle / multiplier, 0, bounds[axis].y) * direction;
        }
    }
    currentRotationPoint.setLocalRotation(
        lerp(currentRotationPoint.localRotation(), Quat::euler(angles), Time::physicsStep() * rotationPointSpeed));
}

}  // namespace Velmora
