#pragma once

#include "engine/Physics/Joint.h"

namespace engine {

/// Pulls the two anchors together, like a rubber band.
class SpringJoint : public Joint {
public:
    float spring = 10;  ///< Newtons for each metre beyond the slack.
    float damper = 0.2f;
    /// Between these two distances the spring is slack.
    float minDistance = 0;
    float maxDistance = 0;

protected:
    void constrain(simulation::JointRows& rows) const override;
};

}  // namespace engine
