/*
 * Each physics step casts once, brings the table into line with the result, stores the position
 * for the next cast and then places the marker. The table holds at most one collider, the one hit
 * last. Events are raised only when that collider changes.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Collision/ObjectRaycastPhysics.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Fundamentals {
namespace {

void fill(CollisionData& record, const RayHit& hit) {
    record.Distance = hit.distance;
    record.Normal = hit.normal;
    record.OtherCollider = hit.collider;
    record.Point = hit.point;
}

}  // namespace

void ObjectRaycastPhysics::onEnable() {
    // Starts the travelled path here, so the first cast does not sweep from where the object was
    // when it was last enabled.
    LastPosition = transform().position();
}

void ObjectRaycastPhysics::onDisable() {
    if (HitShot && HitShot->object().active()) HitShot->object().setActive(false);
    lastHit.reset();
    // Emptied directly, so switching the sensor off raises no exit event.
    Collisions.clear();
}

void ObjectRaycastPhysics::onPhysicsStep() {
    lastHit = cast();
    follow(lastHit);
    // Must follow the cast, which still needs the position of the previous step.
    LastPosition = transform().position();
    placeMarker();
}

std::optional<RayHit> ObjectRaycastPhysics::cast() const {
    Vec3 origin = transform().position();
    Vec3 direction = transform().forward();
    float length = MaxDistance;
    // Moving from x = 1 to x = 4 casts 3 metres along x from x = 1, so what lies between two steps
    // is not skipped. `MaxDistance` plays no part here.
    if (Mode == CastMode::TrackDeltaPosition) {
        direction = origin - LastPosition;
        length = direction.length();
        origin = LastPosition;
    }
    if (Thickness > 0) return Physics::castSphere(origin, Thickness, direction, length, Mask, TriggerOption);
    return Physics::castRay(origin, direction, length, Mask, TriggerOption);
}

void ObjectRaycastPhysics::follow(const std::optional<RayHit>& hit) {
    if (hit) {
        const auto tracked = Collisions.find(hit->collider);
        // Still the same collider: its record is refreshed and no event is raised.
        if (tracked != Collisions.end()) return fill(*tracked->second, *hit);
    }
    // The old collider exits before the new one enters, which keeps the table to a single entry.
    if (!Collisions.empty()) untrack(Collisions.begin()->first);
    if (!hit) return;
    const Shared<CollisionData> record = track(hit->collider);
    if (!record) return;
    fill(*record, *hit);
    OnCollisionEnterEvent.Invoke(record);
}

void ObjectRaycastPhysics::placeMarker() {
    if (!HitShot) return;
    SceneObject& marker = HitShot->object();
    if (!lastHit) {
        if (marker.active()) marker.setActive(false);
        return;
    }
    if (!marker.active()) marker.setActive(true);
    const Vec3 forward = transform().forward();
    Vec3 facing = forward;
    if (DirectionMode == HitDirectionMode::AlongsideNormal) facing = lastHit->normal;
    // Forward (0.6, -0.8, 0) on a floor with normal (0, 1, 0) has a dot product of -0.8, which
    // gives (0.6, 0.8, 0).
    if (DirectionMode == HitDirectionMode::Reflect)
        facing = forward - lastHit->normal * (2 * dot(forward, lastHit->normal));
    HitShot->setPose(lastHit->point, Quat::lookRotation(facing));
}

}  // namespace Fundamentals
