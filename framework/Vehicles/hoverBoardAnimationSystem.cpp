/*
 * Poses a hoverboard rider in two passes over state kept between them. changeVehicleState finds
 * the rider below the board and switches the work on or off. While riding in third person,
 * onUpdate measures the board's tilt against the surface normal and eases the balance centre and
 * extra turns; onLateUpdate then applies angleZ and the spine turn to the pivot and arms, and
 * turns the head. The late pass comes second because it adds to bone angles that the animation has
 * already set.
 */
#include "framework/Vehicles/hoverBoardAnimationSystem.h"

#include <cmath>

#include "engine/Animation/Animator.h"
#include "engine/Animation/Humanoid.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/Player/AnimatorIK/upperBodyRotationSystem.h"
#include "framework/Vehicles/hoverBoardController.h"

namespace Velmora {

using namespace engine;

namespace {

// Rounding can push a component slightly past 1, where asin would return NaN and spoil each angle
// blended from it.
float asinDegrees(float value) {
    return std::asin(std::clamp(value, -1.0f, 1.0f)) * radiansToDegrees;
}

}  // namespace

void hoverBoardAnimationSystem::onStart() {
    // Starts from the forward-riding pose, so the first ride does not ease in from zero.
    currentExtraBodyRotation = extraBodyRotation;
    currentExtraSpineRotation = extraSpineRotation;
}

void hoverBoardAnimationSystem::changeVehicleState(bool state) {
    driving = animationActive = state;
    if (state) {
        // Looked up on each mount, so the references belong to whoever sits below the board now.
        animator = hoverBoardTransform->object().getComponentInChildren<Animator>();
        mainUpperBodyRotationSystem = hoverBoardTransform->object().getComponentInChildren<upperBodyRotationSystem>();
        if (addMovementToBody && mainUpperBodyRotationSystem) {
            mainUpperBodyRotationSystem->enableOrDisableIKUpperBody(true);
            mainUpperBodyRotationSystem->setTemporalObjectToFollow(bodyLookCenter);
        }
        if (bodyLookPivot) bodyLookPivot->setLocalEulerAngles(Vec3::zero);
        if (animator) {
            rightArm = animator->bone(HumanBone::RightUpperArm);
            leftArm = animator->bone(HumanBone::LeftUpperArm);
        }
        return;
    }
    // Uses the reference found on mounting to hand the upper body back to the rider.
    if (addMovementToBody && mainUpperBodyRotationSystem) {
        mainUpperBodyRotationSystem->enableOrDisableIKUpperBody(false);
        mainUpperBodyRotationSystem->setTemporalObjectToFollow(nullptr);
    }
}

void hoverBoardAnimationSystem::onUpdate() {
    if (!driving) return;
    firstPersonActive = mainHoverBoardController->firstPersonActive;
    if (firstPersonActive || !animationActive) return;

    const Transform& board = *hoverBoardTransform;
    currentNormal = mainHoverBoardController->getNormal().normalized();
    // The cross product's length is the sine of the tilt and its local parts split that between
    // the axes. A board rolled 30 degrees about its own z gives 0.5 there, hence an angleZ of 30.
    const Vec3 side = board.directionToLocal(cross(currentNormal, board.up()));
    angleZ = asinDegrees(side.z);
    const float angleX = asinDegrees(side.x);

    const float lean = followRate * Time::delta();
    // Leans against the tilt: 30 degrees leads towards -30, while up to 1 degree leads to 0, so
    // small jitter does not move the rider. The clamp acts on the stored value, so no excess
    // builds up beyond the limit.
    gravityCenterAngleX = clamp(lerp(gravityCenterAngleX, std::abs(angleX) > minTilt ? -angleX : 0, lean),
                                -limitBodyRotationX, limitBodyRotationX);
    gravityCenterAngleZ = clamp(lerp(gravityCenterAngleZ, std::abs(angleZ) > minTilt ? -angleZ : 0, lean),
                                -limitBodyRotationZ, limitBodyRotationZ);
    if (playerGravityCenter)
        playerGravityCenter->setLocalEulerAngles({gravityCenterAngleX, currentExtraBodyRotation, gravityCenterAngleZ});

    const float forwardSpeed = board.directionToLocal(mainRigidbody->velocity()).z;
    // The speed has to drop below about -0.67 metres a second, so a slight roll back does not flip
    // the rider's stance.
    const bool backwards = forwardSpeed * 3 < backwardsSpeed;
    currentExtraBodyRotation = lerp(currentExtraBodyRotation, backwards ? -extraBodyRotation : extraBodyRotation, lean);
    currentExtraSpineRotation =
        lerp(currentExtraSpineRotation, backwards ? -extraSpineRotation : extraSpineRotation, lean);
}

void hoverBoardAnimationSystem::onLateUpdate() {
    if (!adjusting()) return;
    const Transform& board = *hoverBoardTransform;

    if (addExtraMovementToBody && bodyLookPivot) {
        Transform& pivot = *bodyLookPivot;
        const Quat turn = Quat::fromTo(pivot.directionToLocal(board.right()), pivot.directionToLocal(board.forward()));
        float x = turn.eulerAngles().x;
        // Euler angles run from 0 to 360, so a small negative angle shows up near 360 and each
        // half needs its own clamp. With the defaults 50 becomes 20, 300 becomes 330 and 350
        // stays.
        x = x > 180 ? clamp(x, maxSpineRotationX, 360) : clamp(x, 0, minSpineRotationX);
        pivot.setLocalEulerAngles({x - angleZ, pivot.localEulerAngles().y, -currentExtraSpineRotation});
    }

    if (addMovementToArms && rightArm && leftArm) {
        // Added to one arm and taken from the other, so they swing in opposite senses; a tilt of
        // 40 counts as 25. This relies on the animator rewriting the arms each frame, or the swing
        // would pile up.
        const float swing = clamp(angleZ, -maxArmsRotation, maxArmsRotation);
        const Vec3 right = rightArm->localEulerAngles();
        rightArm->setLocalEulerAngles(right.withX(right.x - swing));
        const Vec3 left = leftArm->localEulerAngles();
        leftArm->setLocalEulerAngles(left.withX(left.x + swing));
    }

    if (addMovementToHead && headLookCenter) {
        const hoverBoardController& boardController = *mainHoverBoardController;
        const float motor = boardController.motorInput;
        // Hard reverse, such as -0.9, turns the head at once; a gentler -0.5 does so when the
        // speed also exceeds the threshold.
        const bool lookBack = motor < 0 && (motor < fullReverseInput ||
                                            std::abs(boardController.currentSpeed) > minBackwardVelocityToHeadRotation);
        headLookCenterCurrentRotation = lerp(headLookCenterCurrentRotation, lookBack ? maxHeadRotationBackward : 0,
                                             Time::delta() * headRotationSpeed);
        headLookCenter->setLocalEulerAngles({0, headLookCenterCurrentRotation, 0});
    }
}

}  // namespace Velmora
