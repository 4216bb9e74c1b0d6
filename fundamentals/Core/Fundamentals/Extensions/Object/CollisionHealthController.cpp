/*
 * Adds `HealthDelta` to the health found on or above a touched collider, either once per call or
 * in each physics step while the collider is listed in `touching`. The one-off path remembers the
 * last collider and its health, so repeated hits on it skip the search; the lasting path searches
 * once, when the contact is added.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Object/CollisionHealthController.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Extensions/Collision/CollisionData.h"
#include "fundamentals/Core/Fundamentals/Extensions/Object/ObjectHealthController.h"

using namespace engine;

namespace Fundamentals {

void CollisionHealthController::onCreate() {
    touching.clear();
    lastCollider = nullptr;
    lastHealth = nullptr;
}

void CollisionHealthController::SetHealth(Shared<CollisionData> collision) {
    const Ref<Collider> collider = collision->OtherCollider;
    if (collider != lastCollider) {
        const Ref<ObjectHealthController> found =
            collider ? collider->getComponentInParent<ObjectHealthController>() : nullptr;
        // A collider without health leaves the remembered pair as it was.
        if (!found) return;
        lastCollider = collider;
        lastHealth = found;
    }
    if (lastHealth) lastHealth->SetHealth(lastHealth->Health() + HealthDelta);
}

void CollisionHealthController::AddCollision(Shared<CollisionData> collision) {
    const Ref<Collider> collider = collision->OtherCollider;
    // One entry per collider: two colliders below the same health make two entries, which change
    // it twice a step.
    if (!collider || touching.contains(collider)) return;
    if (const Ref<ObjectHealthController> found = collider->getComponentInParent<ObjectHealthController>())
        touching[collider] = found;
}

void CollisionHealthController::RemoveCollision(Shared<CollisionData> collision) {
    touching.erase(collision->OtherCollider);
}

void CollisionHealthController::onPhysicsStep() {
    // A snapshot: the health events may end contacts.
    List<Ref<ObjectHealthController>> healths;
    for (const auto& [collider, health] : touching) healths.add(health);
    for (const Ref<ObjectHealthController>& health : healths)
        if (health) health->SetHealth(health->Health() + HealthDelta * Time::scale());
}

}  // namespace Fundamentals
