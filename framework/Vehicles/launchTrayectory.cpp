/*
 * Finds the aimed point with a ray and draws a raised arc to it from the launch point. While the
 * arc is switched on, a routine repeats the work after each physics step: it casts the ray,
 * samples the arc into the line renderer and lays the marker on the surface. The launch point and
 * the aim transform have to be set for an update to do anything. Switching off stops the routine
 * and hides the line and the marker.
 */
#include "framework/Vehicles/launchTrayectory.h"

#include <cmath>

#include "engine/Physics/Physics.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"

namespace Velmora {

using namespace engine;

namespace {
/// The arc rises distance / 65 times the strength of gravity at its middle.
constexpr float arcHeightDivisor = 65;
/// Ends closer in height than this are level, metres.
constexpr float levelEnds = 0.1f;
/// The shooter's own collider is looked through from this far beyond its surface, metres.
constexpr float pastShooterOffset = 0.2f;
/// The marker floats this far off the surface, metres.
constexpr float iconLift = 0.08f;
constexpr float shortestVector = 1e-5f;
}  // namespace

// Starts hidden, so an arc switched on before this runs is switched off again.
void launchTrayectory::onStart() {
    changeParableState(false);
}

void launchTrayectory::changeParableState(bool state) {
    parableEnabled = state;
    if (lineRenderer) lineRenderer->setEnabled(state);
    if (state) {
        // Switched on again while on, the arc keeps the routine that already follows it.
        if (!mainCoroutine.isRunning()) mainCoroutine = start(updateCoroutine());
        return;
    }
    stopUpdateCoroutine();
    if (showTargetPositionIcon && targetPositionIcon && targetPositionIcon->active())
        targetPositionIcon->setActive(false);
}

void launchTrayectory::stopUpdateCoroutine() {
    mainCoroutine.stop();
}

Routine launchTrayectory::updateCoroutine() {
    while (true) {
        updateTrayectoryState();
        co_await afterPhysicsStep();
    }
}

void launchTrayectory::updateTrayectoryState() {
    // Without a launch point or an aim, the line and the marker stay as the last update left them.
    if (!parableEnabled || !shootPosition || !mainCameraTransform) return;
    startPosition = shootPosition->position();
    currentRaycastDistance = raycastCheckingEnabled ? infinity : maxDistanceWhenNoSurfaceFound;

    raycastOrigin = mainCameraTransform->position();
    raycastDirection = mainCameraTransform->forward();
    if (checkIfLockedCameraActive && mainPlayerCamera && !mainPlayerCamera->isCameraTypeFree()) {
        const Ray ray = mainPlayerCamera->getCameraRaycastDirection();
        raycastOrigin = ray.origin;
        raycastDirection = ray.direction;
    }

    if (const std::optional<RayHit> found =
            Physics::castRay(raycastOrigin, raycastDirection, currentRaycastDistance, layer)) {
        std::optional<RayHit> accepted = found;
        // The second ray starts just beyond the shooter's surface, so `hitDistance` then counts
        // from there and not from the camera. If it finds nothing, `rayPoint` and `rayColliding`
        // keep their values from the update before.
        if (checkForPlayerCollider && playerCollider && found->collider == playerCollider) {
            raycastOrigin = found->point + raycastDirection * pastShooterOffset;
            accepted = Physics::castRay(raycastOrigin, raycastDirection, currentRaycastDistance, layer);
        }
        if (accepted) {
            hit = *accepted;
            hitDistance = hit.distance;
            rayPoint = hit.point;
            rayColliding = true;
            if (lineRenderer) lineRenderer->setEnabled(true);
        }
    } else if (useMaxDistanceWhenNoSurfaceFound) {
        hitDistance = maxDistanceWhenNoSurfaceFound;
        rayPoint = raycastOrigin + raycastDirection * maxDistanceWhenNoSurfaceFound;
        rayColliding = true;
        if (lineRenderer) lineRenderer->setEnabled(true);
    } else {
        rayColliding = false;
        if (lineRenderer) lineRenderer->setEnabled(false);
    }

    if (rayColliding) {
        endPosition = rayPoint;
        // A fractional count is dropped once, and the line always has at least one segment, so that the points are
        // spread from 0 to exactly 1 and none falls past the end.
        const int segments = std::max(1, int(numberOfPoints));
        if (lineRenderer) {
            List<Vec3> points;
            for (int i = 0; i <= segments; i++)
                points.add(getParablePoint(startPosition, endPosition, float(i) / float(segments)));
            lineRenderer->points = points;
            lineRenderer->setWidth(width);
        }
        if (animateTexture && lineRenderer) {
            // Scroll and tiling both grow with the distance, so their ratio stays the same for
            // near and far targets. With both settings at 1 and a distance of 10, the texture
            // repeats twice and scrolls half a repeat a second.
            currentAnimationOffset -= animationSpeed * Time::delta() * hitDistance * 0.05f;
            const Shared<Material> material = lineRenderer->ownMaterial();
            material->tiling = Vec2(tillingOffset * hitDistance * 0.2f, 1);
            material->offset.x = currentAnimationOffset;
            if (material->hasProperty("_Color")) material->setColor("_Color", textureColor);
        }
    }
    if (showTargetPositionIcon) updateShowTargetPositionIcon(rayColliding);
}

Vec3 launchTrayectory::characterUp() const {
    return character ? character->transform().up() : transform().up();
}

Vec3 launchTrayectory::getParablePoint(Vec3 start, Vec3 end, float t) {
    // Over 13 metres with gravity 9.81 the middle rises 13 / 65 * 9.81 = 1.96 metres. The sine
    // below is zero at both ends, so the arc still meets them.
    const float height = (end - start).length() / arcHeightDivisor * Physics::gravity().length();
    const float startHeight = transform().directionToLocal(start).y;
    const float endHeight = transform().directionToLocal(end).y;
    const Vec3 up = characterUp();
    const float lift = std::sin(t * float(M_PI)) * height;
    if (std::abs(startHeight - endHeight) < levelEnds) return start + (end - start) * t + up * lift;

    const Vec3 travel = end - start;
    // The travel without its climb. Crossing it twice gives a direction square to it in the plane
    // of the travel: with up along y, a travel of (0, 3, 4) has the level part (0, 0, 4) and the
    // bend (0, 48, 0). A descent of 3 gives -48, which is why the sign is checked next.
    const Vec3 level = end - (start - up * startHeight + up * endHeight);
    const Vec3 right = cross(travel, level);
    Vec3 bend = cross(level, right);
    // The arc bulges to the character's up side whichever end is higher, as it does between level ends.
    if (dot(bend, up) < 0) bend = -bend;
    // A shot straight up or down has no level part, so the bend is zero; it must not be divided by
    // its length, and the arc becomes a straight line.
    const float length = bend.length();
    bend = length > shortestVector ? bend / length : Vec3::zero;
    return start + travel * t + bend * lift;
}

void launchTrayectory::updateShowTargetPositionIcon(bool surfaceLocated) {
    if (!targetPositionIcon) return;
    if (!surfaceLocated) {
        if (targetPositionIcon->active()) targetPositionIcon->setActive(false);
        return;
    }
    if (!targetPositionIcon->active()) targetPositionIcon->setActive(true);
    Transform& icon = targetPositionIcon->transform();
    icon.setPosition(hit.point + hit.normal * iconLift);
    // Builds the new forward from the marker's present right, so it lies flat on the surface yet
    // keeps its heading. The spin added below therefore adds up from update to update.
    icon.setRotation(Quat::lookRotation(cross(icon.right(), hit.normal), hit.normal));
    if (rotateTargetPositionIcon)
        icon.setRotation(icon.rotation() * Quat::euler(0, rotateTargetPositionIconSpeed * Time::delta(), 0));
}

}  // namespace Velmora
