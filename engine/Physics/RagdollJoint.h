#pragma once

#include "engine/Physics/Joint.h"

namespace engine {

/// A ball joint for limbs: it twists around `axis` and swings within an oval cone. Angles are degrees from the rest
/// pose, positive as in `Quat::angleAxis`. For a knee, make the bend the twist and keep both swings small.
class RagdollJoint : public Joint {
public:
    Vec3 swingAxis = Vec3::up;
    float lowTwistLimit = -20;
    float highTwistLimit = 70;
    float swing1Limit = 40;  ///< Either way around `swingAxis`.
    float swing2Limit = 40;  ///< Either way around the third axis.
    /// The stiffness of flesh, which brings a limp body to rest: newton metres for each kilogram of the limb.
    float friction = 0.15f;

    /// Puts a limb that a violent blow pulls out of its socket back, beyond `projectionDistance` metres. Without it
    /// only the joint's own pull brings the limb back.
    bool enableProjection = true;
    float projectionDistance = 0.08f;

    /// Pulls the limb towards `targetRotation`.
    JointDrive muscle;
    /// The rotation that the object should have relative to the connected body. Unset means the rest pose.
    std::optional<Quat> targetRotation;

protected:
    void constrain(simulation::JointRows& rows) const override;
    float widestTear() const override { return enableProjection ? projectionDistance : infinity; }
    Quat frame() const override { return frameWith(swingAxis); }
};

}  // namespace engine
