#pragma once

#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Component.h"

namespace Fundamentals {

/// Sets the velocity of the body on its object in every physics step.
class StepPusher : public engine::Component {
public:
    Vec3 velocity{1, 0, 0};

protected:
    void onPhysicsStep() override { getComponent<engine::Rigidbody>()->setVelocity(velocity); }
};

}  // namespace Fundamentals
