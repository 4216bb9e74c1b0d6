/*
 * Resolves the other side of a contact, so that hits on several colliders of one body lead to one
 * object.
 */
#include "engine/Physics/Collision.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"

namespace engine {

SceneObject& Collision::object() const {
    return body ? body->object() : collider->object();
}

Transform& Collision::transform() const {
    return object().transform();
}

}  // namespace engine
