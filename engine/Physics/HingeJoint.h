#pragma once

#include "engine/Physics/Joint.h"

namespace engine {

/// Lets a body turn around `axis` alone: a door, a flap, a mill wheel. Angles are degrees from the rest pose.
class HingeJoint : public Joint {
public:
    bool useLimits = false;
    float minAngle = 0;
    float maxAngle = 0;

    JointDrive spring;
    float targetAngle = 0;  ///< Where the spring pulls.

    float motorSpeed = 0;  ///< Degrees a second.
    float motorTorque = 0;  ///< The most that the motor gives, in newton metres; 0 switches it off.

    float angle() const;

protected:
    void constrain(simulation::JointRows& rows) const override;
};

}  // namespace engine
