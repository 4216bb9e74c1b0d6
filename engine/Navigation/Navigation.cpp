/*
 * Answers queries through the world's path finder, and asking for that bakes the mesh first when a
 * bake is due. Without a path finder, or when a place has no mesh near it, the result is empty and
 * no error is raised. In `findPath` a single filter serves both ends and the route, so neither end
 * can be picked on an area that the route must avoid.
 */
#include "engine/Navigation/Navigation.h"

#include "engine/Navigation/Private/NavigationWorld.h"

namespace engine::Navigation {

NavigationPath findPath(Vec3 from, Vec3 to, AreaMask areas) {
    Pathfinder* finder = NavigationWorld::get().pathfinder();
    if (!finder) return {};

    const dtQueryFilter filter = Pathfinder::filterFor(areas);
    const std::optional<MeshPoint> start = finder->nearestEnd(from, filter);
    const std::optional<MeshPoint> end = finder->nearestEnd(to, filter);
    if (!start || !end) return {};

    const Route route = finder->findRoute(*start, *end, filter, Pathfinder::Effort::Full);
    if (route.status == PathStatus::Invalid) return {};
    return {route.status, finder->cornersOf(route.polygons, start->position, route.end)};
}

std::optional<Vec3> nearestPoint(Vec3 point, float radius, AreaMask areas) {
    const Pathfinder* finder = NavigationWorld::get().pathfinder();
    if (!finder) return {};

    // The search walks every tile that its box could hold.
    constexpr float longestReach = 1000;
    const Vec3 reach = Vec3::one * std::min(radius, longestReach);
    const std::optional<MeshPoint> found = finder->nearest(point, reach, Pathfinder::filterFor(areas));
    // The search box reaches beyond the sphere at its corners: with a radius of 2 it could return
    // a point about 3.4 m away, which is dropped here.
    if (!found || distance(found->position, point) > radius) return {};
    return found->position;
}

void rebake(const Bounds& region) {
    NavigationWorld::get().rebake(region);
}

bool isUpdating() {
    return NavigationWorld::get().isUpdating();
}

}  // namespace engine::Navigation
