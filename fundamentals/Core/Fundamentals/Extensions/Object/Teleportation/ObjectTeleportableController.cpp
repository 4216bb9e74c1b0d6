/*
 * Records the object's world pose at creation and the zone entered last, and Teleport picks one
 * destination from these or from the list. The start pose is the default that a found target
 * overrides.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Object/Teleportation/ObjectTeleportableController.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Extensions/Object/Teleportation/ObjectTeleportController.h"
#include "fundamentals/Core/Fundamentals/Extensions/Physics/RigidbodyInterpolationPhysics.h"

using namespace engine;

namespace Fundamentals {

void ObjectTeleportableController::onCreate() {
    InitialPosition = transform().position();
    InitialRotation = transform().rotation();
}

void ObjectTeleportableController::onTriggerEnter(Collider& other) {
    // Nothing clears this on leaving, so the zone stays the destination until another is entered.
    if (other.getComponent<ObjectTeleportController>()) activeTeleport = other.transform();
}

void ObjectTeleportableController::Teleport() {
    Vec3 position = InitialPosition;
    Quat rotation = InitialRotation;
    Ref<Transform> target;
    // The check for an empty list keeps the draw from indexing nothing; the target then stays
    // unset.
    if (Mode == TeleportMode::Random && !Teleports.empty()) target = Teleports[Random::range(0, Teleports.count())];
    if (Mode == TeleportMode::ActiveTeleport) target = activeTeleport;
    if (target) {
        position = target->position();
        rotation = target->rotation();
    }
    transform().setPose(position, rotation);
    // Has to follow setPose, because ResetTransform takes the present pose as both ends of the
    // blend.
    if (const Ref<RigidbodyInterpolationPhysics> interpolation = getComponent<RigidbodyInterpolationPhysics>())
        interpolation->ResetTransform();
    OnTeleport();
}

}  // namespace Fundamentals
