#pragma once

#include "framework/Vehicles/WaypointCircuit.h"

namespace Velmora {

class vehicleAINavMesh;

/// Leads an AI-driven vehicle round a `WaypointCircuit`: every frame it moves `target` a little ahead of how far the
/// vehicle has come along the route, or from waypoint to waypoint, and the vehicle's driving AI steers for it. Place
/// it on the vehicle beside its `vehicleAINavMesh`, whose `m_Target` is this `target`.
class WaypointProgressTracker : public engine::Component {
public:
    enum class ProgressStyle { SmoothAlongRoute = 0, PointToPoint = 1 };

    bool waypointActive = false;  ///< Leads the vehicle; set, the track starts with the scene.
    float lookAheadForTargetOffset = 5;  ///< Metres ahead of the progress where the target goes.
    float lookAheadForTargetFactor = 0.1f;  ///< ...and this many more for each metre a second.
    float lookAheadForSpeedOffset = 10;  ///< Where the target looks along the route.
    float lookAheadForSpeedFactor = 0.2f;
    ProgressStyle progressStyle = ProgressStyle::SmoothAlongRoute;
    float pointToPointThreshold = 4;  ///< Metres from a waypoint at which the target moves on to the next.
    bool showGizmo = false;
    Ref<vehicleAINavMesh> vehicleAI;
    Ref<Transform> target;
    Ref<WaypointCircuit> circuit;  ///< The first in the scene when not set.
    Ref<Transform> vehicleTransform;  ///< Its own when not set.

    // Progress
    float progressDistance = 0;
    int progressNum = 0;
    Vec3 lastPosition;
    float speed = 0;  ///< Smoothed, metres a second.
    Ref<Transform> currentWaypoint;
    Vec3 currentVehiclePosition;
    WaypointCircuit::RoutePoint targetPoint;
    WaypointCircuit::RoutePoint speedPoint;
    WaypointCircuit::RoutePoint progressPoint;

    void setTrackActiveState(bool state);
    void setWaypointActiveState(bool state);
    void activateTrackState();
    void stopTrackState();
    void resetTrackerState();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void followSmoothly(Vec3 vehicle);
    void followPointToPoint(Vec3 vehicle);
    void advanceProgress(Vec3 vehicle, float share);
};

}  // namespace Velmora
