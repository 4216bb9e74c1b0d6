/*
 * Keeps a target moving ahead of a vehicle on a circuit and switches the driving AI on and off for
 * it. `setTrackActiveState` finds the circuit, places the target and sets the AI's flags; after
 * that `onUpdate` moves the target each frame in one of two styles. Both styles end in
 * `advanceProgress`, which carries `progressDistance` forward to the vehicle.
 */
#include "framework/Vehicles/WaypointProgressTracker.h"

#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Search.h"
#include "framework/Vehicles/vehicleAINavMesh.h"

namespace Velmora {

using namespace engine;

void WaypointProgressTracker::onStart() {
    if (waypointActive) setTrackActiveState(true);
}

// Writes `waypointActive` only when no circuit is found. Otherwise just the AI's flags change
// here, and `setWaypointActiveState` is the call that sets both.
void WaypointProgressTracker::setTrackActiveState(bool state) {
    if (!circuit) circuit = findComponent<WaypointCircuit>();
    if (!circuit) {
        waypointActive = false;
        if (vehicleAI) vehicleAI->driving = vehicleAI->usingTrackActive = false;
        return;
    }
    if (!state) {
        if (vehicleAI) vehicleAI->driving = vehicleAI->usingTrackActive = false;
        return;
    }
    // A circuit without a route leads nowhere: the target stays where it is and the AI is not sent after it.
    if (circuit->waypointList.count() < 2) return;
    resetTrackerState();
    if (!vehicleTransform) vehicleTransform = Ref(transform());
    if (!vehicleAI) return;
    if (vehicleAI->useNavmeshActive) vehicleAI->follow(target);
    vehicleAI->driving = vehicleAI->usingTrackActive = true;
}

void WaypointProgressTracker::setWaypointActiveState(bool state) {
    waypointActive = state;
    setTrackActiveState(state);
}

void WaypointProgressTracker::activateTrackState() {
    if (!waypointActive) setTrackActiveState(true);
}

void WaypointProgressTracker::stopTrackState() {
    if (waypointActive) setTrackActiveState(false);
}

// Point to point resumes at the waypoint in `progressNum`. The smooth style puts the target on the
// vehicle and restarts the progress from its nearest waypoint.
void WaypointProgressTracker::resetTrackerState() {
    if (!circuit || !target) return;
    const Transform& vehicle = vehicleTransform ? *vehicleTransform : transform();
    if (progressStyle == ProgressStyle::PointToPoint) {
        if (!circuit->waypointList.hasIndex(progressNum)) return;
        const Transform& waypoint = *circuit->waypointList[progressNum];
        target->setPose(waypoint.position(), waypoint.rotation());
        return;
    }
    target->setPose(vehicle.position(), vehicle.rotation());
    progressDistance = circuit->getProgressValue(vehicle.position());
}

void WaypointProgressTracker::onUpdate() {
    if (!waypointActive || !circuit || !target) return;
    // A circuit without a route leaves the target where it is.
    if (circuit->waypointList.count() < 2) return;
    const Vec3 vehicle = (vehicleTransform ? *vehicleTransform : transform()).position();
    currentVehiclePosition = vehicle;
    if (progressStyle == ProgressStyle::SmoothAlongRoute)
        followSmoothly(vehicle);
    else
        followPointToPoint(vehicle);
    // Stored last, because `followSmoothly` measures the speed against the previous frame's
    // position.
    lastPosition = vehicle;
}

void WaypointProgressTracker::followSmoothly(Vec3 vehicle) {
    const float dt = Time::delta();
    // The frame time is also the smoothing weight: from 0, a vehicle at 10 m/s brings `speed` to
    // 0.2 after a frame of 0.02 s. A frame of no length would divide by 0.
    if (dt > 0) speed = lerp(speed, distance(lastPosition, vehicle) / dt, dt);
    // With the default values and a speed of 10, the target goes 5 + 0.1 * 10 = 6 m ahead of the
    // progress and is turned to the route's direction 10 + 0.2 * 10 = 12 m ahead.
    target->setPosition(
        circuit->GetRoutePoint(progressDistance + lookAheadForTargetOffset + lookAheadForTargetFactor * speed)
            .position);
    const Vec3 ahead =
        circuit->GetRoutePoint(progressDistance + lookAheadForSpeedOffset + lookAheadForSpeedFactor * speed).direction;
    if (ahead != Vec3{}) target->setRotation(Quat::lookRotation(ahead));
    advanceProgress(vehicle, 0.5f);
}

void WaypointProgressTracker::followPointToPoint(Vec3 vehicle) {
    const List<Ref<Transform>>& waypoints = circuit->waypointList;
    if (distance(target->position(), vehicle) < pointToPointThreshold)
        progressNum = (progressNum + 1) % waypoints.count();
    // Covers an index that was set beyond the list or left behind by a list that has shrunk.
    if (!waypoints.hasIndex(progressNum)) progressNum = 0;
    currentWaypoint = waypoints[progressNum];
    target->setPose(currentWaypoint->position(), currentWaypoint->rotation());
    advanceProgress(vehicle, 1);
}

void WaypointProgressTracker::advanceProgress(Vec3 vehicle, float share) {
    progressPoint = circuit->GetRoutePoint(progressDistance);
    const Vec3 behind = progressPoint.position - vehicle;
    // A negative dot product means that the vehicle has passed the progress point. Being 2 m past
    // adds 1 m at a share of 0.5; a vehicle still short of the point adds nothing, so progress
    // never runs back. It may exceed a lap, since the circuit wraps it.
    if (dot(behind, progressPoint.direction) < 0) progressDistance += behind.length() * share;
}

}  // namespace Velmora
