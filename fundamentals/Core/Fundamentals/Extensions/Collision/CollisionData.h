#pragma once

#include "engine/Scene/Vocabulary.h"

namespace engine {
class Collider;
}

namespace Fundamentals {

/// One contact as a sensor sees it. The record of a collider is made when tracking starts and refreshed while it lasts,
/// so a listener that keeps it sees the latest values.
struct CollisionData {
    Vec3 Point;  ///< In the world.
    float Distance = 0;  ///< From the sensor's position to `Point`; for a cast, the cast's distance.
    Vec3 Normal;
    Ref<engine::Collider> OtherCollider;
};

}  // namespace Fundamentals
