#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A closed route through its waypoints, in order and back from the last to the first: the position and direction
/// at any distance along it, on a smooth spline through the waypoints or straight between them. A circuit needs at
/// least two waypoints; with fewer it answers nothing and a tracker on it stays put.
class WaypointCircuit : public engine::Component {
public:
    /// A point of the route and the way the route runs there.
    struct RoutePoint {
        Vec3 position;
        Vec3 direction;
    };

    List<Ref<Transform>> waypointList;  ///< In route order.
    bool smoothRoute = true;
    float editorVisualisationSubsteps = 100;
    bool showGizmo = true;
    Color gizmoLabelColor = Color::white;
    bool useHandleForVertex = false;
    Color handleGizmoColor = Color::white;
    float gizmoRadius = 0.1f;
    float handleRadius = 0.1f;

    // Cached from the waypoints
    int numPoints = 0;
    List<Vec3> points;  ///< One more than the waypoints: the last repeats the first.
    List<float> distances;  ///< Along the route from the first waypoint; the last is the length of the loop.
    float Length = 0;

    /// The route's point at `dist` metres from the first waypoint, round the loop as often as it takes.
    Vec3 GetRoutePosition(float dist);
    RoutePoint GetRoutePoint(float dist);
    /// The nearest waypoint's position; zero without waypoints.
    Vec3 getClosestPosition(Vec3 position) const;
    /// How far along the route a vehicle at `position` is, by its nearest waypoint; -1 without waypoints.
    float getProgressValue(Vec3 position) const;
    bool hasRoute() const { return numPoints >= 2 && Length > 0; }

    // Setting up
    void CachePositionsAndDistances();
    void addNewWayPoint();
    void addNewWayPointAtIndex(int index);
    void renameWaypoints();
    /// The route as line points, for drawing it: smoothed in `editorVisualisationSubsteps` steps or straight.
    List<Vec3> routeOutline();

protected:
    void onCreate() override;

private:
    Ref<Transform> makeWaypoint(Vec3 position);

    // The last query
    int p0n = 0;
    int p1n = 0;
    int p2n = 0;
    int p3n = 0;
    float i = 0;
    Vec3 P0, P1, P2, P3;
};

}  // namespace Velmora
