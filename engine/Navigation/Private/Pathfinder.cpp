/*
 * Answers path queries on a navigation mesh through two Detour queries, one with few search nodes
 * and one with many. A caller builds a filter, snaps both ends of a path to polygons, has the
 * chain of polygons between them searched, and turns that chain into corner points. Long searches
 * at rationed effort draw on a budget of visited nodes that is refilled from frame to frame. While
 * it is used up, rationed requests fall back to the small query.
 */
#include "engine/Navigation/Private/Pathfinder.h"

#include <DetourNode.h>

#include "engine/Navigation/Private/Coordinates.h"

namespace engine {
namespace {

constexpr int shortSearchNodes = 256;
constexpr int longSearchNodes = 32768;
constexpr int rationForFrame = 1500;
constexpr int largestRation = 12000;
constexpr Vec3 closeReach{0.5f, 1.5f, 0.5f};
constexpr Vec3 farReach{4, 6, 4};

Route search(const dtNavMeshQuery& query, MeshPoint from, MeshPoint to, const dtQueryFilter& filter) {
    std::array<dtPolyRef, Pathfinder::longestRoute> polygons;
    int count = 0;
    const dtStatus status = query.findPath(from.polygon, to.polygon, floats(from.position), floats(to.position),
                                           &filter, polygons.data(), &count, Pathfinder::longestRoute);
    if (dtStatusFailed(status) || count == 0) return {};

    Route route{{polygons.begin(), polygons.begin() + count}, to.position, PathStatus::Complete};
    // Detour answers an unreachable goal with the way to the polygon nearest to it. Routes cut off
    // at `longestRoute` end up here too, so `gaveUp` is set just where the nodes ran out.
    if (route.polygons.back() != to.polygon) {
        route.status = PathStatus::Partial;
        route.gaveUp = dtStatusDetail(status, DT_OUT_OF_NODES);
        query.closestPointOnPoly(route.polygons.back(), floats(to.position), floats(route.end), nullptr);
    }
    return route;
}

}  // namespace

Pathfinder::Pathfinder(const dtNavMesh& mesh) : ration(largestRation) {
    shortSearch.init(&mesh, shortSearchNodes);
    longSearch.init(&mesh, longSearchNodes);
}

dtQueryFilter Pathfinder::filterFor(AreaMask areas) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areas));
    return filter;
}

std::optional<MeshPoint> Pathfinder::nearest(Vec3 point, Vec3 reach, const dtQueryFilter& filter) const {
    if (!point.isFinite()) return {};

    MeshPoint found;
    shortSearch.findNearestPoly(floats(point), floats(reach), &filter, &found.polygon, floats(found.position));
    // The search takes in every polygon whose box touches the reach, however far its nearest point is.
    const Vec3 gap = absPerAxis(found.position - point);
    if (!found.polygon || gap.x > reach.x || gap.y > reach.y || gap.z > reach.z) return {};
    return found;
}

std::optional<MeshPoint> Pathfinder::nearestEnd(Vec3 point, const dtQueryFilter& filter) const {
    const std::optional<MeshPoint> close = nearest(point, closeReach, filter);
    return close ? close : nearest(point, farReach, filter);
}

Route Pathfinder::findRoute(MeshPoint from, MeshPoint to, const dtQueryFilter& filter, Effort effort) {
    if (effort == Effort::Rationed && !hasRation()) return search(shortSearch, from, to, filter);

    Route route = search(longSearch, from, to, filter);
    route.gaveUp = false;
    // With both ends on one polygon Detour returns before it clears its nodes, so the pool would
    // still count those of an earlier search.
    const int visited = from.polygon == to.polygon ? 0 : longSearch.getNodePool()->getNodeCount();
    // One search may overdraw the budget: from 1 left, 5000 visited nodes leave -4999, and it
    // takes four renewals of 1500 to be positive again.
    if (effort == Effort::Rationed && visited > shortSearchNodes) ration -= visited;
    return route;
}

List<Vec3> Pathfinder::cornersOf(std::span<const dtPolyRef> polygons, Vec3 start, Vec3 end) const {
    // Two more than the polygons need, so that `corners[0]` exists even when there are none.
    List<Vec3> corners(polygons.size() * 2 + 2);
    int count = 0;
    shortSearch.findStraightPath(floats(start), floats(end), polygons.data(), static_cast<int>(polygons.size()),
                                 floats(corners[0]), nullptr, nullptr, &count, corners.count());
    corners.resize(count);
    return corners;
}

void Pathfinder::renewRation() {
    ration = std::min(ration + rationForFrame, largestRation);
}

}  // namespace engine
