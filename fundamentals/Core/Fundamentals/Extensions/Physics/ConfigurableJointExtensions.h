#pragma once

#include "engine/Scene/Transform.h"

namespace engine {
class ConfigurableJoint;
}

namespace Fundamentals {

/// Drives a configurable joint towards a wanted rotation of its body. `start` is the rotation that the body had when
/// the joint was set up: keep it and pass it on every call.
class ConfigurableJointExtensions {
public:
    /// For joints configured in their own space: logs an error otherwise, and goes on all the same.
    static void SetTargetRotationLocal(engine::ConfigurableJoint& joint, Quat targetLocalRotation,
                                       Quat startLocalRotation);
    /// For joints configured in world space: logs an error otherwise, and goes on all the same.
    static void SetTargetRotation(engine::ConfigurableJoint& joint, Quat targetWorldRotation, Quat startWorldRotation);
    static void SetTargetRotationInternal(engine::ConfigurableJoint& joint, Quat targetRotation, Quat startRotation,
                                          engine::Space space);
};

}  // namespace Fundamentals
