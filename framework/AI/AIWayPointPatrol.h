#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

/// The routes that patrolling AI characters walk: one or more patrols, each a closed loop of waypoint objects below a
/// patrol object of its own. Place it on an object in the scene and point each walker (`AIPatrolSystem`) at it. The
/// editing operations build the objects for you: a patrol, its waypoints one offset after the other, and a drop of
/// every waypoint onto the ground below it.
class AIWayPointPatrol : public engine::Component {
public:
    /// One patrol: its waypoints in walking order; after the last comes the first again.
    struct patrolElementInfo {
        std::string name;  ///< "Patrol " and its number, when made by `addNewPatrol`.
        Ref<Transform> patrolTransform;  ///< The parent of the waypoints.
        List<Ref<Transform>> wayPoints;
    };

    List<patrolElementInfo> patrolList;
    float waitTimeBetweenPoints = 0;  ///< Seconds a walker waits at each waypoint unless it has its own wait.

    // Editing
    LayerMask layerMask;  ///< The surfaces that `adjustWayPoints` drops waypoints onto.
    Vec3 newWaypointOffset;  ///< A new element's place from the one before, along its right, up and forward axes.
    float surfaceAdjusmentOffset = 0.1f;  ///< Metres that a dropped waypoint stays above the surface.

    // Drawing in a scene view, kept for the scenes that set them; this program has no scene view to draw in.
    bool showGizmo = true;
    Color gizmoLabelColor = Color::black;
    float gizmoRadius = 0.3f;  ///< Metres.
    bool useHandleForVertex = false;
    float handleRadius = 0.5f;  ///< Metres.
    Color handleGizmoColor = Color::red;

    /// A new patrol object after the last one (at this object for the first), with its record.
    void addNewPatrol();
    /// A new waypoint at the end of that patrol, after its last one (at the patrol object for the first).
    void addNewWayPoint(int index);
    void removeWaypoint(int patrolIndex, int waypointIndex);
    /// Destroys that patrol's object with its waypoints, and forgets the patrol.
    void clearWayPoint(int index);
    void clearPatrolList();
    /// Drops every waypoint onto the surface below it, along its own down axis, and lifts it off by the offset.
    void adjustWayPoints();
    /// Kept for the scenes that bind it: the walking order stays as it is.
    void invertPath() {}

private:
    Vec3 placeAfter(const Transform& previous) const;
};

}  // namespace Velmora
