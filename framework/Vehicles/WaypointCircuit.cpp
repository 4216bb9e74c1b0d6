/*
 * Turns an ordered list of waypoints into a closed path that can be asked for a position by
 * distance. `CachePositionsAndDistances` copies positions and running distances, and
 * `GetRoutePosition` works on that copy, so it has to run again after waypoints are moved, added
 * or removed. `getClosestPosition` and `getProgressValue` read the waypoints' present positions
 * instead.
 */
#include "framework/Vehicles/WaypointCircuit.h"

#include <cmath>
#include <string>

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void WaypointCircuit::onCreate() {
    if (waypointList.count() >= 2) CachePositionsAndDistances();
}

void WaypointCircuit::CachePositionsAndDistances() {
    points.clear();
    distances.clear();
    const int count = waypointList.count();
    float accumulated = 0;
    // Runs one step past the last waypoint so that the loop closes. Four corners of a square with
    // sides of 10 give the distances 0, 10, 20, 30 and 40, and the last is `Length`.
    for (int k = 0; k <= count && count > 0; ++k) {
        const Ref<Transform>& a = waypointList[k % count];
        const Ref<Transform>& b = waypointList[(k + 1) % count];
        if (!a || !b) continue;
        points.add(a->position());
        distances.add(accumulated);
        accumulated += distance(a->position(), b->position());
    }
    numPoints = count;
    Length = distances.count() > 0 ? distances.back() : 0;
}

Vec3 WaypointCircuit::GetRoutePosition(float dist) {
    numPoints = waypointList.count();
    // Fewer than two waypoints make no route: the distances would divide by a loop of length 0.
    if (numPoints < 2 || distances.count() != numPoints + 1) return points.count() > 0 ? points[0] : Vec3{};
    if (Length == 0) Length = distances.back();
    if (Length <= 0) return points[0];

    // Wraps any distance into one lap, negative ones too: on a lap of 40, 45 becomes 5 and -5
    // becomes 35. The clamp catches rounding at the ends.
    dist = std::clamp(dist - Length * std::floor(dist / Length), 0.0f, Length);
    int p = 0;
    while (p < distances.count() - 1 && distances[p] < dist) ++p;
    // `p2n` may be the closing entry here, whose distance is the full lap. It is wrapped to a
    // waypoint index only after `span` is taken, or the last leg would end at distance 0.
    p2n = p;
    p1n = (p - 1 + numPoints) % numPoints;
    const float span = distances[p2n] - distances[p1n];
    // At distance 0, `p` is 0 and the leg runs from the last waypoint to the first. On the square,
    // (0 - 30) / (0 - 30) gives 1, which is the first waypoint.
    i = span == 0 ? 0.0f : clamp01((dist - distances[p1n]) / span);

    if (!smoothRoute) return lerp(points[p1n], points[p2n], i);
    p0n = (p - 2 + numPoints) % numPoints;
    p2n = p % numPoints;
    p3n = (p + 1) % numPoints;
    P0 = points[p0n];
    P1 = points[p1n];
    P2 = points[p2n];
    P3 = points[p3n];
    // Catmull-Rom spline: `i` = 0 gives `P1` and `i` = 1 gives `P2`, so the curve passes through
    // the waypoints while `P0` and `P3` only shape the bend.
    return (P1 * 2 + (P2 - P0) * i + (P0 * 2 - P1 * 5 + P2 * 4 - P3) * (i * i) +
            (P1 * 3 - P0 - P2 * 3 + P3) * (i * i * i)) *
           0.5f;
}

WaypointCircuit::RoutePoint WaypointCircuit::GetRoutePoint(float dist) {
    const Vec3 here = GetRoutePosition(dist);
    const Vec3 ahead = GetRoutePosition(dist + 0.1f);
    return {here, (ahead - here).normalized()};
}

Vec3 WaypointCircuit::getClosestPosition(Vec3 position) const {
    Vec3 closest;
    float best = infinity;
    for (const Ref<Transform>& waypoint : waypointList) {
        if (!waypoint) continue;
        const float away = distance(position, waypoint->position());
        if (away < best) {
            best = away;
            closest = waypoint->position();
        }
    }
    return closest;
}

float WaypointCircuit::getProgressValue(Vec3 position) const {
    int nearest = -1;
    float best = infinity;
    for (int index = 0; index < waypointList.count(); ++index) {
        const float away = distance(position, waypointList[index]->position());
        if (away < best) {
            best = away;
            nearest = index;
        }
    }
    if (nearest < 0) return -1;
    // Near the first waypoint the answer is the distance to it; near a later one it is the sum of
    // the legs up to it. With legs of 10 and 15, the third waypoint gives 25.
    if (nearest == 0) return distance(position, waypointList[0]->position());
    float along = 0;
    for (int index = 1; index <= nearest; ++index)
        along += distance(waypointList[index - 1]->position(), waypointList[index]->position());
    return along;
}

// Setting up.

Ref<Transform> WaypointCircuit::makeWaypoint(Vec3 position) {
    SceneObject& made = SceneObject::create(std::to_string(waypointList.count() + 1), Ref(transform()));
    made.transform().setPosition(position);
    return Ref(made.transform());
}

void WaypointCircuit::addNewWayPoint() {
    const Vec3 position = waypointList.count() > 0 && waypointList.back()
                              ? waypointList.back()->position() + waypointList.back()->forward()
                              : transform().position();
    waypointList.add(makeWaypoint(position));
}

// Inserts after `index`, 3 m to the right of that waypoint. The name comes from the list's size,
// not the place, so `renameWaypoints` is needed to make names follow the order again.
void WaypointCircuit::addNewWayPointAtIndex(int index) {
    if (!waypointList.hasIndex(index)) return;
    const Ref<Transform> made = makeWaypoint(waypointList[index]->position() + waypointList[index]->forward());
    made->setPosition(waypointList[index]->position() + waypointList[index]->right() * 3);
    waypointList.insert(waypointList.begin() + index + 1, made);
}

void WaypointCircuit::renameWaypoints() {
    for (int index = 0; index < waypointList.count(); ++index) {
        if (!waypointList[index]) continue;
        waypointList[index]->object().setName(std::to_string(index + 1));
        waypointList[index]->setParent(Ref(transform()));
    }
}

List<Vec3> WaypointCircuit::routeOutline() {
    CachePositionsAndDistances();
    List<Vec3> outline;
    if (!hasRoute()) return outline;
    if (smoothRoute) {
        // At least one step, so that the division below never meets 0. The last step asks for
        // `Length`, which wraps to 0 and closes the line.
        const int steps = std::max(1, static_cast<int>(editorVisualisationSubsteps));
        for (int step = 0; step <= steps; ++step)
            outline.add(GetRoutePosition(Length * static_cast<float>(step) / steps));
    } else {
        for (const Vec3& point : points) outline.add(point);
    }
    return outline;
}

}  // namespace Velmora
