/*
 * Measures velocity in physics steps and feeds it to the animator in frame updates, with
 * `velocity` as the link between the two.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Object/ObjectMovementAnimator.h"

#include "engine/Animation/Animator.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Fundamentals {

void ObjectMovementAnimator::onStart() {
    animator = getComponent<Animator>();
    lastParent = RootTransform->parent();
    lastLocalPosition = RootTransform->localPosition();
}

void ObjectMovementAnimator::onPhysicsStep() {
    // The old local position is placed through the old parent's present pose, so the parent's
    // motion cancels out: a platform that carries the figure 2 along gives a difference of 0.
    const Vec3 previous = lastParent ? lastParent->pointToWorld(lastLocalPosition) : lastLocalPosition;
    const float step = Time::physicsStep();
    // A step of 0 would divide by zero, so it counts as standing still.
    velocity = step > 0 ? (RootTransform->position() - previous) / step : Vec3::zero;
    lastParent = RootTransform->parent();
    lastLocalPosition = RootTransform->localPosition();
}

void ObjectMovementAnimator::onUpdate() {
    const Vec3 local = RootTransform->directionToLocal(velocity);
    const float damping = animator->getFloat(DampTimeName);
    animator->setFloat(VelocityXName, local.x, damping, Time::delta());
    animator->setFloat(VelocityYName, local.y, damping, Time::delta());
    animator->setFloat(VelocityZName, local.z, damping, Time::delta());
}

}  // namespace Fundamentals
