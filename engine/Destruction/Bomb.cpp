/*
 * Finds the colliders within the bomb's radius and shatters the `Breakable` at or above each, with
 * pieces slower further out; several colliders may lead to the same one, which breaks once.
 */
#include "engine/Destruction/Bomb.h"

#include "engine/Destruction/Breakable.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"

namespace engine {

void Bomb::explode() {
    const Vec3 center = transform().position();
    for (const Ref<Collider> collider : Physics::overlapSphere(center, radius, layers, Triggers::Ignore)) {
        const Ref<Breakable> breakable = collider ? collider->getComponentInParent<Breakable>() : nullptr;
        if (!breakable || !breakable->enabled()) continue;

        // With radius 5, a closest point 2.5 m away gives 0.5, so a speed of 9 becomes 6.75.
        const float remoteness = distance(center, collider->closestPoint(center)) / radius;
        breakable->shatter(center, lerp(pieceSpeed, pieceSpeed / 2, remoteness));
    }
}

}  // namespace engine
