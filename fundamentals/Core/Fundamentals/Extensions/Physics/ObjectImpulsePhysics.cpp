/*
 * Overwrites the velocity of a body whose collider enters the trigger; colliders without a body
 * are ignored.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Physics/ObjectImpulsePhysics.h"

#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Fundamentals {

void ObjectImpulsePhysics::onTriggerEnter(Collider& other) {
    const Ref<Rigidbody> body = other.body();
    if (!body) return;
    // Normalizing leaves the speed to Power alone: Direction (0,0,2) with Power 5 gives 5, not 10.
    body->setVelocity(transform().directionToWorld(Direction.normalized()) * Power);
}

}  // namespace Fundamentals
