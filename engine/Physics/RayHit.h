#pragma once

#include "engine/Scene/Vocabulary.h"

namespace engine {

class Collider;
class Rigidbody;

/// Where a ray or a cast shape met a collider.
struct RayHit {
    Ref<Collider> collider;
    Vec3 point;  ///< On the collider's surface.
    Vec3 normal;
    float distance = 0;  ///< How far the ray or the shape travelled.
    int triangle = -1;  ///< Which triangle of a mesh or terrain collider.

    /// The body that the collider belongs to, if any.
    Ref<Rigidbody> body() const;
    /// That of the body where there is one, else that of the collider; unset without a collider.
    Ref<Transform> transform() const;
};

}  // namespace engine
