#pragma once

#include <string>

#include "engine/Scene/Component.h"

namespace engine {
class Animator;
}

namespace Fundamentals {

/// Feeds the animator on its object with the speed of `RootTransform` along its own axes, damped. Moving together
/// with the parent counts as standing still, so a figure on a moving platform does not walk.
class ObjectMovementAnimator : public engine::Component {
public:
    Ref<Transform> RootTransform;
    std::string VelocityXName = "DX";  ///< Sideways.
    std::string VelocityYName = "DY";  ///< Upwards.
    std::string VelocityZName = "DZ";  ///< Forwards.
    std::string DampTimeName = "MovementDamp";  ///< A float parameter read as the damping time, in seconds.

protected:
    void onStart() override;
    void onPhysicsStep() override;
    void onUpdate() override;

private:
    Ref<engine::Animator> animator;
    Vec3 lastLocalPosition;
    Ref<Transform> lastParent;
    Vec3 velocity;  ///< Metres a second, in the world.
};

}  // namespace Fundamentals
