#pragma once

#include <map>

#include "engine/Scene/Component.h"
#include "fundamentals/Core/Fundamentals/Extensions/BaseEvent.h"
#include "fundamentals/Core/Fundamentals/Extensions/Collision/CollisionData.h"

namespace Fundamentals {

using CollisionEvent = BaseEvent<Shared<CollisionData>>;

/// The base of the contact sensors: the colliders touched right now, each with its record, and an event as one starts
/// and as one ends being touched. Bind reactions to the two events.
class ObjectCollisionPhysics : public engine::Component {
public:
    CollisionEvent OnCollisionEnterEvent;
    CollisionEvent OnCollisionExitEvent;  ///< Raised before the record is dropped.
    std::map<Ref<engine::Collider>, Shared<CollisionData>> Collisions;

    bool IsColliding() const { return !Collisions.empty(); }

protected:
    /// A copy of a live sensor starts with an empty table too.
    void onCreate() override;

    /// A new record for a collider that is not tracked yet; unset when it is.
    Shared<CollisionData> track(const Ref<engine::Collider>& collider);
    /// Raises the exit event and drops the record; does nothing for a collider that is not tracked.
    void untrack(const Ref<engine::Collider>& collider);
    /// Destroyed or switched off: the engine raises no exit for such a collider, so the sensor has to let it go.
    static bool hasVanished(const Ref<engine::Collider>& collider);
};

}  // namespace Fundamentals
