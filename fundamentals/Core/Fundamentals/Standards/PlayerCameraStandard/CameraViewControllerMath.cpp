/*
 * Does the view controller's arithmetic in static methods that keep no state: rotations are
 * changed in place through references, and distances come from casts into the physics scene. Yaw
 * and pitch share the limit helpers, and GetRaycastPoint builds on GetRaycastDistance.
 */
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Standards/PlayerCameraStandard/CameraViewController.h"

using namespace engine;

namespace Fundamentals {

namespace {

// Both ends have to be open; a range from -180 to 90 still clamps.
bool isUnlimited(Vec2 limit) {
    return limit.x <= -180 && limit.y >= 180;
}

float nextAngle(float angle, Vec2 limit) {
    // An unlimited angle wraps, so 370 becomes 10; with limits of -70 and 70, 80 becomes 70.
    return isUnlimited(limit) ? std::fmod(angle, 360.0f) : std::clamp(angle, limit.x, limit.y);
}

}  // namespace

void CameraViewController::UpdateOriginRotation(Quat& rotation, Vec3 forward, Vec3 up, float slerp) {
    if (up == Vec3()) return;

    // A forward along up would be flattened to nothing and give no heading, so a direction halfway
    // between up and its opposite replaces it.
    if (forward == up || forward == -up) forward = engine::slerp(up, -up, 0.5f);
    const Quat target = Quat::lookRotation(projectOnPlane(forward, up), up);
    rotation = engine::slerp(rotation, target, slerp);
}

void CameraViewController::UpdateViewAngles(Quat& viewAngles, Vec2 input, bool isLimited, Vec2 XLimit, Vec2 YLimit) {
    if (!isLimited || (isUnlimited(XLimit) && isUnlimited(YLimit))) {
        // Multiplying on the right turns about the view's own axes, so the view can go over the
        // top and pick up roll.
        viewAngles = viewAngles * Quat::euler(input.y, input.x, 0);
        return;
    }

    const Vec3 view = viewAngles * Vec3::forward;
    // Measured from straight up: 90 degrees away is level and gives 0, 120 gives 30, which looks
    // down. A view with no length counts as an angle of 0 and gives -90.
    const float pitch = view.length() * Vec3::up.length() < 1e-15f ? -90 : angle(view, Vec3::up) - 90;
    const float yaw = std::atan2(view.x, view.z) * radiansToDegrees;
    // Building the rotation anew with a roll of 0 keeps the horizon level. The limit applies to
    // the sum: a pitch of 60 plus an input of 20 stops at 70 under the default limit.
    viewAngles = Quat::euler(nextAngle(input.y + pitch, YLimit), nextAngle(input.x + yaw, XLimit), 0);
}

float CameraViewController::GetRaycastDistance(Vec3 origin, Vec3 direction, float maxDistance, float radius,
                                               const List<Ref<Collider>>& ignoreColliders) {
    if (maxDistance == 0) return 0;

    List<RayHit> hits =
        radius > 0
            ? Physics::castSphereAll(origin, radius, direction, maxDistance, Physics::defaultLayers, Triggers::Ignore)
            : Physics::castRayAll(origin, direction, maxDistance, Physics::defaultLayers, Triggers::Ignore);
    // The loop returns the first hit that is not ignored, so the nearest has to come first. With
    // the avatar's collider at 0.2, a wall at 3 and a radius of 0.1, the result is 2.9.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    for (const RayHit& hit : hits)
        if (!ignoreColliders.contains(hit.collider)) return hit.distance - radius;
    return maxDistance;
}

Vec3 CameraViewController::GetRaycastPoint(Vec3 origin, Vec3 direction, float maxDistance, float radius,
                                           const List<Ref<Collider>>& ignoreColliders) {
    return origin + direction * GetRaycastDistance(origin, direction, maxDistance, radius, ignoreColliders);
}

void CameraViewController::UpdateFOV(const List<Ref<Camera>>& cameras, float fov, float lerp) {
    // A share above 1 would overshoot the target; with 0.5, a field of view of 70 goes to 65 on
    // its way to 60.
    lerp = clamp01(lerp);
    for (const Ref<Camera>& camera : cameras) camera->fieldOfView += lerp * (fov - camera->fieldOfView);
}

}  // namespace Fundamentals
