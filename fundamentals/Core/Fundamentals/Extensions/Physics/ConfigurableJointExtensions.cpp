/*
 * Turns a wanted body rotation into the target rotation that a configurable joint expects, which
 * is relative to the start rotation and expressed in the joint's axes. Both public entry points
 * check the joint's configuration and share one calculation.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Physics/ConfigurableJointExtensions.h"

#include "engine/Physics/ConfigurableJoint.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Fundamentals {

void ConfigurableJointExtensions::SetTargetRotationLocal(ConfigurableJoint& joint, Quat targetLocalRotation,
                                                         Quat startLocalRotation) {
    if (joint.configuredInWorldSpace)
        Log::error(
            "SetTargetRotationLocal should not be used with joints that are configured in world space. For world "
            "space joints, use SetTargetRotation. ({})",
            joint.describe());
    SetTargetRotationInternal(joint, targetLocalRotation, startLocalRotation, Space::Local);
}

void ConfigurableJointExtensions::SetTargetRotation(ConfigurableJoint& joint, Quat targetWorldRotation,
                                                    Quat startWorldRotation) {
    if (!joint.configuredInWorldSpace)
        Log::error(
            "SetTargetRotation must be used with joints that are configured in world space. For local space joints, "
            "use SetTargetRotationLocal. ({})",
            joint.describe());
    SetTargetRotationInternal(joint, targetWorldRotation, startWorldRotation, Space::World);
}

void ConfigurableJointExtensions::SetTargetRotationInternal(ConfigurableJoint& joint, Quat targetRotation,
                                                            Quat startRotation, Space space) {
    // The joint's own axes, as a rotation from the world into them.
    const Vec3 right = joint.axis;
    // The second cross product makes `up` perpendicular to both others, so the secondary axis
    // needn't be at a right angle to the first, only not parallel to it. Axes (1,0,0) and (0,1,0)
    // give forward (0,0,1) and up (0,1,0).
    const Vec3 forward = cross(right, joint.secondaryAxis).normalized();
    const Vec3 up = cross(forward, right).normalized();
    const Quat worldToJoint = Quat::lookRotation(forward, up);

    // Runs from target to start, the inverse of the wanted turn. If both are equal, it is the
    // identity, and so is the result.
    const Quat change =
        space == Space::World ? startRotation * targetRotation.inverse() : targetRotation.inverse() * startRotation;
    joint.setTargetRotation(worldToJoint.inverse() * change * worldToJoint);
}

}  // namespace Fundamentals
