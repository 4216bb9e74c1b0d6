#pragma once

#include <map>

#include "engine/Scene/Component.h"

namespace Fundamentals {

struct CollisionData;
class ObjectHealthController;

/// Changes the health of what a sensor touches: once (`SetHealth`) or in every physics step of the contact
/// (`AddCollision` and `RemoveCollision`). Colliders with no health on or above them are ignored.
class CollisionHealthController : public engine::Component {
public:
    float HealthDelta = 0;  ///< For each application; in each physics step for a lasting contact.

    void SetHealth(Shared<CollisionData> collision);
    void AddCollision(Shared<CollisionData> collision);
    void RemoveCollision(Shared<CollisionData> collision);

protected:
    /// A copy of a live one starts without contacts.
    void onCreate() override;
    void onPhysicsStep() override;

private:
    Ref<engine::Collider> lastCollider;
    Ref<ObjectHealthController> lastHealth;  ///< Of `lastCollider`.
    std::map<Ref<engine::Collider>, Ref<ObjectHealthController>> touching;
};

}  // namespace Fundamentals
