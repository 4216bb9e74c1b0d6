/*
 * Traces a hit back to its body and transform, answering null for both without a collider.
 */
#include "engine/Physics/RayHit.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"

namespace engine {

Ref<Rigidbody> RayHit::body() const {
    return collider ? collider->body() : nullptr;
}

Ref<Transform> RayHit::transform() const {
    // The body comes first, since its collider may sit on a child object.
    if (const Ref<Rigidbody> owner = body()) return owner->transform();
    return collider ? &collider->transform() : nullptr;
}

}  // namespace engine
