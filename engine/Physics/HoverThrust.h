#pragma once

#include <optional>

#include "engine/Physics/RayHit.h"
#include "engine/Scene/Layers.h"

namespace engine {

class Rigidbody;

/// A ray-cast hover spring: a point of a body is pushed away from the ground below it, the harder the closer the
/// ground, and the push is damped along its own direction. Hover boards and craft carry one under each engine.
struct HoverThrust {
    float maxHeight = 2;  ///< Metres of ray; the push fades to nothing at this distance.
    float force = 300;  ///< Newtons with the ground right at the point.
    /// Newtons for each (metre a second)² of speed along the direction: the damping grows with the square of the speed.
    float damping = 10;
    float exponent = 2;  ///< Shapes the rise of the push as the ground comes closer.
    LayerMask layers = LayerMask::all;

    /// What one push found.
    struct Result {
        std::optional<RayHit> hit;
        float power = 0;  ///< From 0 at `maxHeight` to 1 at the point itself.
        float push = 0;  ///< Newtons along the direction, damping included.
    };

    /// ((maxHeight - distance) / maxHeight) ^ exponent, for a distance within the ray.
    float powerAt(float distance) const;
    /// Casts from `point` against `direction`, the way that the push goes, and adds the push to `body` at `point`
    /// for the coming step. Nothing is pushed when the ray misses.
    Result apply(Rigidbody& body, Vec3 point, Vec3 direction) const;
};

}  // namespace engine
