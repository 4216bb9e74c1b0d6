/*
 * Tracks the colliders inside a trigger. Entering fills a record before raising its event, and
 * leaving drops it. As the trigger callbacks bring no contact points, `fill` works out a point
 * itself, and the physics step repeats this for every collider that is still present.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Collision/ObjectTriggerPhysics.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Fundamentals {

void ObjectTriggerPhysics::onTriggerEnter(Collider& other) {
    const Shared<CollisionData> record = track(other);
    if (!record) return;
    fill(*record, other);
    OnCollisionEnterEvent.Invoke(record);
}

void ObjectTriggerPhysics::onTriggerExit(Collider& other) {
    untrack(other);
}

void ObjectTriggerPhysics::onPhysicsStep() {
    leaving.clear();
    // Vanished colliders are only noted here, since `untrack` erases from the table being walked.
    for (const auto& [collider, record] : Collisions) {
        if (hasVanished(collider))
            leaving.add(collider);
        else
            fill(*record, *collider);
    }
    for (const Ref<Collider>& collider : leaving) untrack(collider);
}

void ObjectTriggerPhysics::fill(CollisionData& record, Collider& other) const {
    record.OtherCollider = other;
    const Vec3 origin = transform().position();
    // The ray is tested against this collider alone, so others in front of it do not block it. A
    // miss falls through to the closest point.
    if (RaycastDistance > 0)
        if (const std::optional<RayHit> hit = other.castRay({origin, transform().forward()}, RaycastDistance)) {
            record.Normal = hit->normal;
            record.Point = hit->point;
            record.Distance = hit->distance;
            return;
        }
    // No surface was hit, so the normal simply points back against the sensor's forward direction.
    record.Normal = -transform().forward();
    record.Point = other.closestPoint(origin);
    record.Distance = distance(origin, record.Point);
}

}  // namespace Fundamentals
