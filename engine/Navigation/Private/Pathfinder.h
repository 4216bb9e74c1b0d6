#pragma once

#include <DetourNavMeshQuery.h>

#include <optional>
#include <span>
#include <vector>

#include "engine/Navigation/AreaMask.h"
#include "engine/Navigation/NavigationPath.h"

namespace engine {

struct MeshPoint {
    dtPolyRef polygon = 0;
    Vec3 position;
};

/// The polygons that a path crosses.
struct Route {
    std::vector<dtPolyRef> polygons;
    Vec3 end;
    PathStatus status = PathStatus::Invalid;
    bool gaveUp = false;  ///< A longer search might get farther.
};

/// Searches a mesh.
class Pathfinder {
public:
    /// A goal that cannot be reached makes a search visit the whole mesh, which a crowd cannot afford in every frame.
    enum class Effort { Rationed, Full };

    static constexpr int longestRoute = 512;  ///< Polygons.

    explicit Pathfinder(const dtNavMesh& mesh);

    static dtQueryFilter filterFor(AreaMask areas);

    /// Within a box of half the size `reach`.
    std::optional<MeshPoint> nearest(Vec3 point, Vec3 reach, const dtQueryFilter& filter) const;
    /// What the end of a path at `point` stands for.
    std::optional<MeshPoint> nearestEnd(Vec3 point, const dtQueryFilter& filter) const;
    Route findRoute(MeshPoint from, MeshPoint to, const dtQueryFilter& filter, Effort effort);
    List<Vec3> cornersOf(std::span<const dtPolyRef> polygons, Vec3 start, Vec3 end) const;

    /// Call once a frame.
    void renewRation();
    bool hasRation() const { return ration > 0; }
    dtNavMeshQuery& query() { return shortSearch; }

private:
    dtNavMeshQuery shortSearch;
    dtNavMeshQuery longSearch;
    int ration;  ///< Polygons that rationed long searches may still visit.
};

}  // namespace engine
