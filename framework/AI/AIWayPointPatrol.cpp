/*
 * Builds and edits patrol routes as scene objects, changing patrolList and the objects it refers
 * to together. Each patrol object is created under this component's transform and each waypoint
 * under its patrol. Every edit ends by handing the component to VLM_Utils::updateComponent.
 * Indices are used as given, so callers must keep them within the lists.
 */
#include "framework/AI/AIWayPointPatrol.h"

#include <fmt/format.h>

#include "engine/Physics/Physics.h"
#include "engine/Physics/RayHit.h"
#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

// Turning the previous element turns the offset too: with (0, 0, 2) and that element facing world
// +x, the new place is 2 further along x.
Vec3 AIWayPointPatrol::placeAfter(const Transform& previous) const {
    return previous.position() + previous.right() * newWaypointOffset.x + previous.up() * newWaypointOffset.y +
           previous.forward() * newWaypointOffset.z;
}

void AIWayPointPatrol::addNewPatrol() {
    // Counted from the current list, so a number can recur: with patrol 1 of 3 removed, the next
    // is 3 again.
    const int number = patrolList.count() + 1;
    const Vec3 place = patrolList.empty() || !patrolList.back().patrolTransform
                           ? transform().position()
                           : placeAfter(*patrolList.back().patrolTransform);
    SceneObject& patrol = SceneObject::create(fmt::format("Patrol_{}", number), Ref(transform()));
    patrol.transform().setPosition(place);
    patrol.transform().setRotation(Quat::identity);
    patrolList.add({fmt::format("Patrol {}", number), Ref(patrol.transform()), {}});
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

void AIWayPointPatrol::addNewWayPoint(int index) {
    patrolElementInfo& patrol = patrolList[index];
    // A null last reference counts as no waypoint, and the place falls back to the patrol object,
    // which must then exist.
    const Ref<Transform> last = patrol.wayPoints.empty() ? nullptr : patrol.wayPoints.back();
    const Vec3 place = last ? placeAfter(*last) : patrol.patrolTransform->position();
    SceneObject& waypoint = SceneObject::create(std::to_string(patrol.wayPoints.count() + 1), patrol.patrolTransform);
    waypoint.transform().setPosition(place);
    waypoint.transform().setRotation(Quat::identity);
    patrol.wayPoints.add(Ref(waypoint.transform()));
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

void AIWayPointPatrol::removeWaypoint(int patrolIndex, int waypointIndex) {
    List<Ref<Transform>>& waypoints = patrolList[patrolIndex].wayPoints;
    if (const Ref<Transform> waypoint = waypoints[waypointIndex]) destroy(Ref(waypoint->object()));
    waypoints.removeAt(waypointIndex);
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

void AIWayPointPatrol::clearWayPoint(int index) {
    const patrolElementInfo& patrol = patrolList[index];
    for (const Ref<Transform>& waypoint : patrol.wayPoints)
        if (waypoint) destroy(Ref(waypoint->object()));
    if (patrol.patrolTransform) destroy(Ref(patrol.patrolTransform->object()));
    // Comes last because patrol refers into patrolList and must not be used after the removal.
    patrolList.removeAt(index);
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

// Working from the end, no remaining patrol changes its index.
void AIWayPointPatrol::clearPatrolList() {
    while (!patrolList.empty()) clearWayPoint(patrolList.count() - 1);
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

void AIWayPointPatrol::adjustWayPoints() {
    for (const patrolElementInfo& patrol : patrolList) {
        for (const Ref<Transform>& waypoint : patrol.wayPoints) {
            if (!waypoint) continue;
            const std::optional<RayHit> hit =
                Physics::castRay(waypoint->position(), -waypoint->up(), infinity, layerMask);
            // An upright waypoint over ground at height 2 ends at 2.1 with an offset of 0.1;
            // without a hit it stays put.
            if (hit) waypoint->setPosition(hit->point + waypoint->up() * surfaceAdjusmentOffset);
        }
    }
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

}  // namespace Velmora
