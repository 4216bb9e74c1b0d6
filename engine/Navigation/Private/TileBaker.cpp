/*
 * Bakes one tile of the navigation mesh with Recast and packs it for Detour. Triangles become
 * voxels, the voxels become walkable floors, and floors that are blocked, inside solids or under
 * holes are taken out before the rest is traced into polygons. The steps hand their results on
 * through shared members and change them in place, so their order is fixed and a baker serves for
 * one bake. A step that fails, or leaves nothing to walk on, ends in an empty tile.
 */
#include "engine/Navigation/Private/TileBaker.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/Navigation/AreaMask.h"
#include "engine/Navigation/Private/Coordinates.h"

namespace engine {
namespace {

constexpr float cellHeight = 0.05f;
/// The highest area wins where floors merge, so what is blocked stays a floor until they have.
constexpr unsigned char blockedFloor = RC_WALKABLE_AREA;
// Recast drops a region smaller than this, here a patch of 4 by 4 cells, unless it connects to
// larger ones or to the tile's border, beyond which it may go on.
constexpr int smallestIslandCells = 16;
constexpr int mergedRegionCells = 400;
constexpr float outlineErrorCells = 1.3f;
constexpr float heightSampleCells = 8;
constexpr float heightError = 0.06f;  ///< Metres that the mesh may lie off uneven ground.
constexpr float linkReach = 1;  ///< Metres that the end of a link may lie beside the mesh.

template <auto release>
struct Releaser {
    void operator()(auto* pointer) const { release(pointer); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

int radiusInCells(const BakeSettings& settings) {
    // The small deduction keeps a division that lands just above a whole number from costing one
    // more cell: 0.6 over 0.2 stays 3, while 0.5 over 0.2 still rounds up from 2.5 to 3.
    return ceilToInt(settings.agentRadius / settings.cellSize - 0.001f);
}

int borderInCells(const BakeSettings& settings) {
    // Erosion also eats inwards from the edge of the grid, so the border must be wider than the
    // radius, or the tile itself would lose floor along its sides.
    return radiusInCells(settings) + 3;
}

/// The baker keeps 0 for what cannot be walked on.
unsigned char bakedArea(int area) {
    if (area == NavigationAreas::blocked) return blockedFloor;
    // The mask works because the count of areas is a power of two. `pack` takes the added 1 off
    // again.
    return static_cast<unsigned char>((area & (NavigationAreas::count - 1)) + 1);
}

/// The outline of a hole seen from above, anticlockwise in x and z.
std::vector<Vec3> outlineOf(const Hole& hole) {
    std::array<Vec3, 8> points = hole.corners;
    // Sorted by x and then z, the points can be swept once for each half of a convex hull.
    std::ranges::sort(points, {}, [](Vec3 point) { return std::pair(point.x, point.z); });

    std::vector<Vec3> outline;
    for (int side = 0; side < 2; ++side) {
        const std::size_t first = outline.size();
        // A point stays only while the outline turns anticlockwise there. Straight runs and
        // repeated points are popped as well, so the eight corners of an upright box come down to
        // four. Counting from `first` keeps the second sweep from popping points of the first.
        for (const Vec3 point : points) {
            while (outline.size() >= first + 2 &&
                   cross(outline.back() - outline.end()[-2], point - outline.back()).y > -1e-6f)
                outline.pop_back();
            outline.push_back(point);
        }
        // The last point of one sweep is the first of the other. Points that all lie on one line
        // leave an outline of two.
        outline.pop_back();
        std::ranges::reverse(points);
    }
    return outline;
}

class TileBaker {
public:
    TileBaker(const TileSource& source, const BakeSettings& settings) : source(source), settings(settings) {}

    BakedTile bake() {
        if (source.geometry->triangles.empty() || !findFloors()) return {};

        // Everything that takes floor away comes before `makePolygons`, whose erosion then keeps
        // the agent's radius clear of it.
        std::replace(floors->areas, floors->areas + floors->spanCount, blockedFloor, RC_NULL_AREA);
        for (const auto& solid : source.geometry->solids) removeFloorInside(*solid);
        for (const Hole& hole : source.holes) cut(hole);
        if (!makePolygons() || polygons->npolys == 0) return {};

        lowerOntoGround();
        return pack();
    }

private:
    Bounds voxelBounds() const {
        // The grid starts one and a half cells below a round height: for a lowest point of 0 it
        // starts at -0.075, so the second cell runs from -0.025 to 0.025 with 0 in its middle.
        float low = infinity;
        float high = -infinity;
        for (const AreaTriangle& triangle : source.geometry->triangles) {
            for (const Vec3 corner : triangle.corners) {
                low = std::min(low, corner.y);
                high = std::max(high, corner.y);
            }
        }
        // All tiles share one vertical grid, on which floors at round heights lie in the middle of a cell.
        low = (std::floor(std::max(low, source.bounds.min().y) / cellHeight) - 1.5f) * cellHeight;
        // The extra height lets a ceiling just above the tile's bounds still take headroom from
        // the floors below it.
        high = std::min(high, source.bounds.max().y) + settings.agentHeight;
        const Vec3 margin = Vec3::one * tileBorder(settings);
        return Bounds::between((source.bounds.min() - margin).withY(low), (source.bounds.max() + margin).withY(high));
    }

    bool findFloors() {
        const Bounds bounds = voxelBounds();
        // With a border of 6 cells, for example, the grid is 64 + 12 = 76 cells wide.
        const int cells = cellsPerTile + 2 * border;
        const Owned<rcHeightfield, rcFreeHeightField> voxels(rcAllocHeightfield());
        if (!rcCreateHeightfield(&context, *voxels, cells, cells, floats(bounds.min()), floats(bounds.max()),
                                 settings.cellSize, cellHeight))
            return false;

        const float leastUpness = std::cos(settings.maxSlope * degreesToRadians);
        for (const auto& [corners, area] : source.geometry->triangles) {
            const auto& [a, b, c] = corners;
            const Vec3 normal = cross(b - a, c - a);
            // Multiplying by the length instead of dividing by it copes with triangles without
            // area: 0 is not greater than 0, so they are no floor. At a slope limit of 45 degrees
            // the normal must point up by more than about 0.71 of its length.
            const bool isFloor = normal.y > leastUpness * normal.length();
            // Steep and downward faces go in too, as they form the walls and ceilings that limit
            // the floors.
            rcRasterizeTriangle(&context, floats(a), floats(b), floats(c), isFloor ? bakedArea(area) : RC_NULL_AREA,
                                *voxels, climb);
        }
        // This one makes low steps walkable again and must run first, since after the other two it
        // could bring back spans that they had removed.
        rcFilterLowHangingWalkableObstacles(&context, climb, *voxels);
        rcFilterLedgeSpans(&context, headroom, climb, *voxels);
        rcFilterWalkableLowHeightSpans(&context, headroom, *voxels);
        return rcBuildCompactHeightfield(&context, headroom, climb, *voxels, *floors);
    }

    void removeFloorInside(const SolidVolume& solid) {
        const Vec3 origin = toVec3(floors->bmin);
        const Vec3 low = (solid.bounds.min() - origin) / settings.cellSize;
        const Vec3 high = (solid.bounds.max() - origin) / settings.cellSize;
        // The solid may reach beyond the grid, so the range is cut to the cells that exist.
        for (int z = std::max(toInt(low.z), 0); z <= std::min(toInt(high.z), floors->height - 1); ++z) {
            for (int x = std::max(toInt(low.x), 0); x <= std::min(toInt(high.x), floors->width - 1); ++x) {
                const rcCompactCell& cell = floors->cells[x + z * floors->width];
                for (int span = cell.index; span < cell.index + cell.count; ++span) {
                    // Testing at half the agent's height tells the floor inside from the one on
                    // top. For an agent of 2 metres and a box from 0 to 3, the floor at 0 is
                    // tested at 1 and goes, while the top is tested at 4 and stays.
                    const Vec3 waist = origin + Vec3{(x + 0.5f) * settings.cellSize,
                                                     floors->spans[span].y * cellHeight + settings.agentHeight / 2,
                                                     (z + 0.5f) * settings.cellSize};
                    const auto isBehind = [&](const Plane& face) { return face.signedDistance(waist) < 0; };
                    // The box is a quick first test, and it alone decides when a solid has no
                    // faces, as `all_of` is true for none.
                    if (solid.bounds.contains(waist) && std::ranges::all_of(solid.faces, isBehind))
                        floors->areas[span] = RC_NULL_AREA;
                }
            }
        }
    }

    void cut(const Hole& hole) {
        // Lower floors leave room to pass beneath and higher ones let the agent step over. With a
        // height of 2 and a step of 0.4, a hole from 1 to 3 metres cuts the floors between -1 and
        // 2.6.
        const float lowestFloor = hole.bounds.min().y - settings.agentHeight;
        const float highestFloor = hole.bounds.max().y - settings.stepHeight;
        const std::vector<Vec3> outline = outlineOf(hole);
        if (outline.size() < 3) return;

        rcMarkConvexPolyArea(&context, floats(outline[0]), static_cast<int>(outline.size()), lowestFloor, highestFloor,
                             RC_NULL_AREA, *floors);
    }

    bool makePolygons() {
        const Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
        // Each call reads what the one before it wrote, and the chain stops at the first failure.
        // The border shapes the regions but is left out of them, so the polygons end at the tile's
        // edge.
        return rcErodeWalkableArea(&context, radiusInCells(settings), *floors) &&
               rcBuildDistanceField(&context, *floors) &&
               rcBuildRegions(&context, *floors, border, smallestIslandCells, mergedRegionCells) &&
               rcBuildContours(&context, *floors, outlineErrorCells, 0, *contours) &&
               rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) &&
               rcBuildPolyMeshDetail(&context, *polygons, *floors, heightSampleCells * settings.cellSize, heightError,
                                     *heights);
    }

    /// Voxels round heights up by half a cell on average, and the height mesh adds another: feet would hover.
    void lowerOntoGround() {
        // Polygon vertices are counted in cells from `bmin`, so moving that moves them all, while
        // the height mesh is in metres and is moved vertex by vertex. This must follow the
        // building of the height mesh, which reads `bmin`, and precede `pack`, which copies it.
        polygons->bmin[1] -= cellHeight / 2;
        for (int vertex = 0; vertex < heights->nverts; ++vertex) heights->verts[vertex * 3 + 1] -= 1.5f * cellHeight;
    }

    /// The links in the parallel arrays that the tile builder reads.
    struct LinkArrays {
        std::vector<Vec3> ends;
        std::vector<float> reaches;
        std::vector<unsigned short> flags;
        std::vector<unsigned char> areas;
        std::vector<unsigned char> directions;

        void add(const LinkEnds& link) {
            // Two ends go in for each link against one entry in the other arrays, which is why the
            // count is taken from `reaches`.
            ends.insert(ends.end(), {link.from, link.to});
            reaches.push_back(linkReach);
            flags.push_back(static_cast<unsigned short>(areaBit(link.area)));
            areas.push_back(bakedArea(link.area));
            directions.push_back(link.bothWays ? DT_OFFMESH_CON_BIDIR : 0);
        }

        void describeIn(dtNavMeshCreateParams& tile) const {
            if (ends.empty()) return;

            tile.offMeshConVerts = floats(ends[0]);
            tile.offMeshConRad = reaches.data();
            tile.offMeshConFlags = flags.data();
            tile.offMeshConAreas = areas.data();
            tile.offMeshConDir = directions.data();
            tile.offMeshConCount = static_cast<int>(reaches.size());
        }
    };

    BakedTile pack() {
        // Recast leaves the flags at zero, and a filter lets a polygon through only if they share
        // a bit, so without this no path could cross the tile. Area 2, baked as 3, gets the bit of
        // area 2.
        for (int polygon = 0; polygon < polygons->npolys; ++polygon)
            polygons->flags[polygon] = static_cast<unsigned short>(areaBit(polygons->areas[polygon] - 1));

        dtNavMeshCreateParams tile{};
        tile.verts = polygons->verts;
        tile.vertCount = polygons->nverts;
        tile.polys = polygons->polys;
        tile.polyAreas = polygons->areas;
        tile.polyFlags = polygons->flags;
        tile.polyCount = polygons->npolys;
        tile.nvp = polygons->nvp;
        tile.detailMeshes = heights->meshes;
        tile.detailVerts = heights->verts;
        tile.detailVertsCount = heights->nverts;
        tile.detailTris = heights->tris;
        tile.detailTriCount = heights->ntris;
        tile.walkableHeight = settings.agentHeight;
        tile.walkableRadius = settings.agentRadius;
        tile.walkableClimb = settings.stepHeight;
        tile.tileX = source.column;
        tile.tileY = source.row;
        rcVcopy(tile.bmin, polygons->bmin);
        rcVcopy(tile.bmax, polygons->bmax);
        tile.cs = settings.cellSize;
        tile.ch = cellHeight;
        tile.buildBvTree = true;

        // The tile description points into these arrays, so they must outlive the call that
        // creates the data and must not grow once described.
        LinkArrays links;
        for (const LinkEnds& link : source.links) links.add(link);
        links.describeIn(tile);

        unsigned char* data = nullptr;
        BakedTile baked;
        // On failure the data stays null, which callers take as an empty tile.
        if (dtCreateNavMeshData(&tile, &data, &baked.size)) baked.data.reset(data);
        return baked;
    }

    // Members are initialised in the order they are declared, and the cell counts below are
    // computed from `settings`, so it has to stay above them.
    const TileSource& source;
    const BakeSettings& settings;
    const int border = borderInCells(settings);
    // Headroom is rounded up so that the agent never gets less than its height, while the step
    // goes to the nearest cell: 0.4 metres is 8 cells.
    const int headroom = ceilToInt(settings.agentHeight / cellHeight);
    const int climb = roundToInt(settings.stepHeight / cellHeight);

    rcContext context{false};
    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> floors{rcAllocCompactHeightfield()};
    Owned<rcPolyMesh, rcFreePolyMesh> polygons{rcAllocPolyMesh()};
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> heights{rcAllocPolyMeshDetail()};
};

}  // namespace

float tileBorder(const BakeSettings& settings) {
    return static_cast<float>(borderInCells(settings)) * settings.cellSize;
}

BakedTile bakeTile(const TileSource& source, const BakeSettings& settings) {
    return TileBaker(source, settings).bake();
}

}  // namespace engine
