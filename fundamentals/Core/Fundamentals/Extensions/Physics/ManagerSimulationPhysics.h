#pragma once

#include "engine/Scene/Component.h"

namespace Fundamentals {

class RigidbodyInterpolationPhysics;

/// Takes the stepping of the physics world over: the world advances one step each physics step, and the
/// interpolation components show their objects between their last two physics poses in every frame.
/// The engine steps the world by itself again once no manager is left.
class ManagerSimulationPhysics : public engine::Component {
public:
    /// The manager created last.
    static Ref<ManagerSimulationPhysics> Instance;

    List<Ref<RigidbodyInterpolationPhysics>> Interpolators;  ///< Filled by the interpolation components.

    /// After the others, so that the world steps with what they did in the same physics step, as it does by itself.
    int executionOrder() const override { return 1000; }

protected:
    void onCreate() override;
    void onPhysicsStep() override;
    void onUpdate() override;
    void onDestroy() override;
};

}  // namespace Fundamentals
