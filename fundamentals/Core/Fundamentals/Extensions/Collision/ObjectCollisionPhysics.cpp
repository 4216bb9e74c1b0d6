/*
 * Keeps the table that the sensors share. `track` adds an empty record, which the sensor fills
 * before it raises the enter event itself, whereas `untrack` raises the exit event on its own.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Collision/ObjectCollisionPhysics.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"

namespace Fundamentals {

void ObjectCollisionPhysics::onCreate() {
    Collisions.clear();
}

Shared<CollisionData> ObjectCollisionPhysics::track(const Ref<engine::Collider>& collider) {
    if (Collisions.contains(collider)) return nullptr;
    return Collisions[collider] = engine::makeShared<CollisionData>();
}

void ObjectCollisionPhysics::untrack(const Ref<engine::Collider>& collider) {
    const auto entry = Collisions.find(collider);
    if (entry == Collisions.end()) return;
    // Holds the record while listeners run. The collider is still in the table then, so
    // `IsColliding` remains true during the exit event.
    const Shared<CollisionData> record = entry->second;
    OnCollisionExitEvent.Invoke(record);
    Collisions.erase(collider);
}

bool ObjectCollisionPhysics::hasVanished(const Ref<engine::Collider>& collider) {
    return !collider || !collider->isActiveAndEnabled();
}

}  // namespace Fundamentals
