#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerController.h"

// Keeping the camera out of walls and the pivot under low ceilings. Triggers are no walls: a hazard's volume or a
// zone's edge would pull the camera in front of the player's face.

namespace Velmora {

using namespace engine;

namespace {

/// The pivot stays this far below a ceiling that the pivot cast found.
constexpr float pivotCeilingGap = 0.05f;
/// Metres from the pivot within which the camera cast looks past a character: coming in before one at the player's
/// back, or one flung over his head, would put the camera in the player's own head. One further off, between the
/// camera and the player, still brings the camera in before him, and so does one whose body reaches over where the
/// camera would stand, as when it stands near while aiming: looked past, the camera would sit inside him.
constexpr float nearestCharacterInTheWay = 1;

/// What the camera cast meets first, as `castSphere` finds it, past a character too near the pivot.
std::optional<RayHit> firstInTheWay(Vec3 from, float radius, Vec3 direction, float length, LayerMask layers) {
    std::optional<RayHit> first = Physics::castSphere(from, radius, direction, length, layers, Triggers::Ignore);
    if (!first) return first;
    List<Ref<Collider>> atTheEnd;
    bool endChecked = false;
    const auto isLookedPast = [&](const RayHit& hit) {
        const Ref<Rigidbody> body = hit.body();
        if (hit.distance >= nearestCharacterInTheWay || !body || !body->getComponent<playerController>()) return false;
        if (!endChecked) {
            atTheEnd = Physics::overlapSphere(from + direction.normalized() * length, radius, layers, Triggers::Ignore);
            endChecked = true;
        }
        return !atTheEnd.contains(hit.collider);
    };
    if (!isLookedPast(*first)) return first;
    // All the hits, in which those that the sphere starts in come at distance 0: the single cast skips them.
    for (const RayHit& hit : Physics::castSphereAll(from, radius, direction, length, layers, Triggers::Ignore))
        if (hit.distance > 0 && !isLookedPast(hit)) return hit;
    return std::nullopt;
}

}  // namespace

void playerCamera::checkCameraPosition() {
    collisionSurfaceFound = false;
    if (!pivotCameraTransform || !mainCameraTransform) return;

    pivotCameraPosition = pivotCameraTransform->position();
    currentCamPositionOffset = currentState.camPositionOffset;
    // Toward where the state wants the camera, which pulling it in never turns. Aimed at where the camera is now, a
    // camera pulled in to the pivot under a low roof kept only its height offset, so the cast pointed straight up
    // into the roof and held it inside the character's head until the roof was left behind.
    directionFromPivotToCamera = pivotCameraTransform->pointToWorld(currentCamPositionOffset) - pivotCameraPosition;
    distanceToCamPositionOffset = currentCamPositionOffset.length();

    if (cameraCollisionAlwaysActive || currentState.cameraCollisionActive) {
        const std::optional<RayHit> found =
            firstInTheWay(pivotCameraPosition, maxCheckDist, directionFromPivotToCamera,
                          distanceToCamPositionOffset + extraCameraCollisionDistance, settings.layer);
        if (found) {
            hit = *found;
            collisionDistance = hit.distance;
            targetCameraPosition = pivotCameraPosition + directionFromPivotToCamera.normalized() * collisionDistance;
            cameraNewPosition = pivotCameraTransform->pointToLocal(targetCameraPosition);
            cameraNewPosition.y = currentCamPositionOffset.y;
            mainCameraTransform->setLocalPosition(cameraNewPosition);
            collisionSurfaceFound = true;
            return;
        }
    }

    mainCameraTransform->setLocalPosition(lerp(mainCameraTransform->localPosition(), currentCamPositionOffset,
                                               clamp01(getCurrentDeltaTime() * movementLerpSpeed)));
}

void playerCamera::updatePivotTransformPosition() {
    if (!pivotCameraTransform) return;

    if (usePivotCameraCollisionEnabled) {
        pivotCollisionSurfaceFound = false;
        if (!ignorePivotCameraCollisionActive) {
            const float heightOffset = std::max(pivotCameraCollisionHeightOffset, 0.0f);
            const Vec3 height = playerCameraTransform->up() * heightOffset;
            const Vec3 origin = playerCameraTransform->position() + height;
            currentPivotPositionOffset = currentState.pivotPositionOffset;
            directionFromMainPositionToPivot = pivotCameraTransform->position() - origin;
            distanceToPivotPositionOffset = distance(currentPivotPositionOffset, height) + extraCameraCollisionDistance;
            if (cameraCollisionAlwaysActive || currentState.cameraCollisionActive) {
                const std::optional<RayHit> found =
                    Physics::castSphere(origin, maxCheckDist, directionFromMainPositionToPivot,
                                        distanceToPivotPositionOffset, settings.layer, Triggers::Ignore);
                // Moving bodies, such as a crate overhead, are no ceiling.
                if (found) pivotHit = *found;
                if (found && !found->body()) {
                    pivotCollisionDistance = found->distance - pivotCeilingGap;
                    // The cast starts above the rig, so the pivot's height is counted from there too; from the
                    // rig's feet it would drop below the cast's origin and the next cast would look down.
                    pivotCameraTransform->setLocalPosition({currentPivotPositionOffset.x,
                                                            heightOffset + pivotCollisionDistance,
                                                            currentPivotPositionOffset.z});
                    pivotCollisionSurfaceFound = true;
                }
            }
        }
    } else {
        currentPivotPositionOffset = currentState.pivotPositionOffset;
    }

    if (!pivotCollisionSurfaceFound) {
        pivotCameraTransform->setLocalPosition(lerp(pivotCameraTransform->localPosition(), currentPivotPositionOffset,
                                                    clamp01(currentUpdateDeltaTime * movementLerpSpeed)));
    }
}

}  // namespace Velmora
