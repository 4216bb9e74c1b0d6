#pragma once

#include "engine/Scene/Component.h"

namespace engine {

/// Pushes the body of its object in every physics step.
class ConstantForce : public Component {
public:
    Vec3 force;  ///< Newtons, along the axes of the world.
    Vec3 localForce;
    Vec3 torque;
    Vec3 localTorque;

protected:
    void onPhysicsStep() override;
};

}  // namespace engine
