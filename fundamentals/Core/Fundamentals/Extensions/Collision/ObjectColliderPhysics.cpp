/*
 * Turns the engine's collision callbacks into tracked records and events. Entering makes and fills
 * a record before the event is raised, staying refreshes that record silently, and exiting drops
 * it. The physics step sweeps out colliders that vanished while touching.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Collision/ObjectColliderPhysics.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Collision.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Fundamentals {

void ObjectColliderPhysics::onCollisionEnter(const Collision& collision) {
    const Shared<CollisionData> record = track(collision.collider);
    // Already tracked, so a second enter raises no second event.
    if (!record) return;
    fill(*record, collision);
    OnCollisionEnterEvent.Invoke(record);
}

void ObjectColliderPhysics::onCollisionStay(const Collision& collision) {
    const auto entry = Collisions.find(collision.collider);
    if (entry != Collisions.end()) fill(*entry->second, collision);
}

void ObjectColliderPhysics::onCollisionExit(const Collision& collision) {
    untrack(collision.collider);
}

void ObjectColliderPhysics::onPhysicsStep() {
    // Otherwise it would go on touching them for ever.
    leaving.clear();
    // Collected first and dropped afterwards, because `untrack` erases from the table that this
    // loop walks.
    for (const auto& [collider, record] : Collisions)
        if (hasVanished(collider)) leaving.add(collider);
    for (const Ref<Collider>& collider : leaving) untrack(collider);
}

void ObjectColliderPhysics::fill(CollisionData& record, const Collision& collision) const {
    record.OtherCollider = collision.collider;
    // Without contact points the record keeps its earlier point, normal and distance.
    if (collision.contacts.empty()) return;
    // Only the first contact is recorded, however many there are.
    const Contact& first = collision.contacts[0];
    record.Normal = first.normal;
    record.Point = first.point;
    record.Distance = distance(transform().position(), first.point);
}

}  // namespace Fundamentals
