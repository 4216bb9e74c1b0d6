#pragma once

#include "engine/Scene/Vocabulary.h"

namespace engine {

class Collider;
class Rigidbody;

struct Contact {
    Vec3 point;
    Vec3 normal;  ///< Points away from the other collider, towards the own one.
    float separation = 0;  ///< Negative where they overlap.
    Ref<Collider> ownCollider;
    Ref<Collider> otherCollider;
};

/// Two solid colliders touching, as one of them sees it. At least one belongs to a dynamic body.
struct Collision {
    Ref<Collider> collider;  ///< The other one.
    Ref<Rigidbody> body;  ///< The other one's body, if any.
    Ref<Collider> ownCollider;
    Vec3 relativeVelocity;  ///< The other's velocity less the own, before the impact.
    Vec3 impulse;  ///< What the own side received in this step, in newton seconds.
    List<Contact> contacts;  ///< At least one on enter and stay, none on exit.

    /// The object of the other body where there is one, else that of the other collider.
    SceneObject& object() const;
    Transform& transform() const;
};

}  // namespace engine
