/*
 * Turns each particle hit on another object into a fresh record and an enter event, leaving the
 * shared table untouched.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Collision/ObjectParticlePhysics.h"

#include "engine/Physics/Collider.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Fundamentals {

void ObjectParticlePhysics::onStart() {
    particles = getComponent<ParticleSystem>();
}

void ObjectParticlePhysics::onParticleCollision(SceneObject& other) {
    if (!particles) return;
    for (const ParticleHit& hit : particles->collisionsWith(other)) {
        // One record per hit, so a record that a listener keeps is not overwritten by the next.
        // Normal and distance are not filled in.
        const Shared<CollisionData> record = makeShared<CollisionData>();
        record->OtherCollider = hit.collider.as<Collider>();
        record->Point = hit.point;
        OnCollisionEnterEvent.Invoke(record);
    }
}

}  // namespace Fundamentals
