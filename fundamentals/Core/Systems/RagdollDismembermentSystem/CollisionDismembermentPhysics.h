#pragma once

#include "engine/Scene/Component.h"

namespace Fundamentals {

struct CollisionData;

/// Cuts off the limb that a contact struck. Bind `Dismember` to a collision sensor's enter event.
class CollisionDismembermentPhysics : public engine::Component {
public:
    /// Breaks the joint of the collider hit, when it has a `JointDismemberPhysics`, and frees that collider's part of
    /// the ragdoll above it from the animation.
    void Dismember(Shared<CollisionData> data);
};

}  // namespace Fundamentals
