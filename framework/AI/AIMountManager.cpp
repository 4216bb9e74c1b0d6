/*
 * Brings the assigned mount to the player, by event or by teleport. An assignment takes effect
 * after a short delay, when a routine fills in the mount's references and tells the mount who its
 * player is. callCurrentMount then drops a dead or vanished mount, or chooses by distance between
 * calling it and teleportMount. Calls in the first second after an assignment are ignored.
 */
#include "framework/AI/AIMountManager.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RayHit.h"
#include "engine/Scene/Scene.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Health/health.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr float assignDelay = 0.01f;  ///< Seconds, so that a mount made in the same frame is set up.
constexpr float minTimeToCallAfterAssigning = 1;  ///< Seconds.
constexpr float teleportGroundOffset = 0.1f;  ///< Metres above the ground along its normal.
}  // namespace

void AIMountManager::assignCurrentMountObject(Ref<SceneObject> newMount) {
    if (!mountManagerEnabled) return;
    // The routine waits before it stores anything, so the new mount isn't in place yet when this
    // method returns.
    restart(assigning, assignMountLater(newMount));
}

Routine AIMountManager::assignMountLater(Ref<SceneObject> newMount) {
    co_await seconds(assignDelay);
    // The object may be gone after the wait, so it is tested here and not by the caller.
    if (!newMount) co_return;
    const Ref<playerController> controller = newMount->getComponentInChildren<playerController>(Inactive::Include);
    if (!controller) co_return;

    mountPlayerController = controller;
    // The controller can sit on a child, inactive ones included, and it is the controller's object
    // that becomes the mount, not newMount itself.
    currentMountObject = controller->object();
    currentMountTransform = controller->transform();
    currentRemoteEventSystem = currentMountObject->getComponent<remoteEventSystem>();
    if (currentRemoteEventSystem)
        currentRemoteEventSystem->callRemoteEventWithGameObject(remoteEventToAssignAIMount, playerTransform->object());
    // Set after the references, because callCurrentMount relies on this flag before it uses them.
    currentMountAssigned = true;
    lastTimeAIMountAssigned = Time::now();
    if (showDebugPrint) Log::debug("Mount Assigned {}", currentMountObject->name());
}

void AIMountManager::removeCurrentMountObject() {
    if (!currentMountAssigned) return;
    mountPlayerController = nullptr;
    currentMountObject = nullptr;
    currentMountAssigned = false;
    lastTimeAIMountAssigned = 0;
    if (showDebugPrint) Log::debug("Mount removed ");
}

void AIMountManager::callCurrentMount() {
    if (!mountManagerEnabled || !currentMountAssigned) return;
    // For a mount assigned at 5 s, calls count from 6 s on.
    if (Time::now() < lastTimeAIMountAssigned + minTimeToCallAfterAssigning) return;

    const Ref<health> mountHealth = currentMountObject ? currentMountObject->getComponentInChildren<health>() : nullptr;
    // The reference can be empty while the flag is still set. A mount without a health component
    // is never taken for dead.
    if (!currentMountObject || (mountHealth && mountHealth->isDead())) {
        removeCurrentMountObject();
        if (showDebugPrint) Log::debug("Mount is dead, removing ");
        return;
    }

    const float distance = engine::distance(playerTransform->position(), currentMountTransform->position());
    // With the default distances a mount at 15 m is called, one at 20 m is teleported, and at 100
    // m or more nothing happens.
    if (distance < minDistanceToCallAIMount) {
        if (!currentRemoteEventSystem) return;
        fireOnMount(remoteEventToCallAIMount);
        if (showDebugPrint) Log::debug("Calling mount from distance on navmesh");
        eventOnCallAIMount();
    } else if (distance < minDistanceToTeleportAIMount) {
        teleportMount();
    }
}

void AIMountManager::teleportMount() {
    // Fired before the target's position is read, so a callback that moves the target still has an
    // effect.
    eventOnTeleportAIMountBefore();
    const Transform& target = *teleportAIMountTargetTransform;
    Vec3 place = target.position();
    // Without a hit the target's own position is used. On flat ground at height 2 the mount is put
    // at 2.1, just clear of the surface.
    if (const std::optional<RayHit> hit =
            Physics::castRay(target.position(), Vec3::down, raycastDistance, layerToTeleportRaycast))
        place = hit->point + hit->normal * teleportGroundOffset;
    currentMountTransform->setPose(place, target.rotation());

    // Comes after the new pose, so the mount gets the call at the place where it now stands.
    if (currentRemoteEventSystem) {
        fireOnMount(remoteEventToCallAIMount);
        if (showDebugPrint) Log::debug("teleporting mount");
    }
    eventOnTeleportAIMountAfter();
    eventOnCallAIMount();
}

// Doesn't test currentRemoteEventSystem; both callers do so first.
void AIMountManager::fireOnMount(const std::string& eventName) {
    currentRemoteEventSystem->callRemoteEventWithGameObject(eventName, playerTransform->object());
}

}  // namespace Velmora
