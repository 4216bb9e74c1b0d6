/*
 * Adds a world push and one turned by the body's present rotation, creating the body if there is
 * none.
 */
#include "engine/Physics/ConstantForce.h"

#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"

namespace engine {

void ConstantForce::onPhysicsStep() {
    Rigidbody& body = object().getOrAddComponent<Rigidbody>();
    body.addForce(force + body.rotation() * localForce);
    body.addTorque(torque + body.rotation() * localTorque);
}

}  // namespace engine
