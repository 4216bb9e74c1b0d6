/*
 * Reparents touching bodies to this object and remembers them by collider, so that Detach can find
 * what Attach moved.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Physics/ObjectSnapPhysics.h"

#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Extensions/Collision/CollisionData.h"

using namespace engine;

namespace Fundamentals {

void ObjectSnapPhysics::onCreate() {
    attached.clear();
}

void ObjectSnapPhysics::Attach(Shared<CollisionData> data) {
    const Ref<Collider> collider = data->OtherCollider;
    // A repeated enter of the same collider changes nothing.
    if (!collider || attached.contains(collider)) return;
    const List<Ref<Rigidbody>> bodies = collider->getComponentsInParent<Rigidbody>();
    if (bodies.empty()) return;
    // The last body found is the outermost, so a jointed or nested figure moves as a whole.
    Transform& carried = bodies.back()->transform();
    attached[collider] = carried;
    carried.setParent(transform(), Keep::WorldPose);
}

void ObjectSnapPhysics::Detach(Shared<CollisionData> data) {
    const auto entry = attached.find(data->OtherCollider);
    if (entry == attached.end()) return;
    const Ref<Transform> carried = entry->second;
    // A body that something else has reparented meanwhile is left there. Otherwise it goes to this
    // object's own parent, not to the one it had before Attach.
    if (carried && carried->parent() == transform()) carried->setParent(transform().parent(), Keep::WorldPose);
    attached.erase(entry);
}

}  // namespace Fundamentals
