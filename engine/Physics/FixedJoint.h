#pragma once

#include "engine/Physics/Joint.h"

namespace engine {

/// Welds two bodies together.
class FixedJoint : public Joint {
protected:
    void constrain(simulation::JointRows& rows) const override;
};

}  // namespace engine
