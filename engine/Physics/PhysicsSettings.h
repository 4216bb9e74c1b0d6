#pragma once

#include "engine/Scene/Vocabulary.h"

namespace engine {

/// Gravity and the layer matrix, as a data asset. A `PhysicsSetup` in the scene puts it in force.
class PhysicsSettings : public Asset {
public:
    /// Each of `layers` passes through each of `passThrough`.
    struct Exception {
        LayerMask layers;
        LayerMask passThrough;
    };

    Vec3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;
    LayerMask unqueried;  ///< As `Physics::unqueriedLayers`.
    List<Exception> exceptions;  ///< All other pairs of layers collide.

    void apply() const;
};

}  // namespace engine
