/*
 * Turns the triangles of a mesh or a terrain, at one scale, into bounds, a convex hull and a
 * Bullet tree that finds the triangles near an area. Both `of` functions ask a cache for living
 * geometry before they build any, so that colliders can share it. The constructor settles
 * positions, indices and box; hull and tree are made from these when first needed, then kept.
 * Visitors receive a triangle's number, which `triangle` turns into corners.
 */
#include "engine/Physics/Private/MeshGeometry.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/Assets/TerrainData.h"
#include "engine/Core/StateReset.h"
#include "engine/Physics/Private/BulletMaths.h"
#include "engine/Physics/Private/Shape.h"

namespace engine::simulation {
namespace {

// `Shape::support` goes through a hull's corners one by one, so their number sets its cost.
constexpr int mostHullCorners = 96;
constexpr float flatHullThickness = 0.01f;

/// The asset, its version and the scale.
using CacheKey = std::tuple<const void*, std::uint32_t, float, float, float>;
std::map<CacheKey, std::weak_ptr<MeshGeometry>> cache;
// Entries left by the last sweep. With 10 left, the next sweep comes when the map holds 21, so its
// cost stays small for each entry added.
std::size_t sizeAfterSweep = 0;

// Both are reset together: an old count would put off sweeping until the emptied map had outgrown
// it.
const StateReset reset([] {
    cache.clear();
    sizeAfterSweep = 0;
});

// The map holds weak pointers and keeps nothing alive. An expired entry and a new, empty one both
// fail to lock, and are filled the same way.
template <class Make>
std::shared_ptr<MeshGeometry> cached(const void* asset, std::uint32_t version, Vec3 scale, Make make) {
    if (version == 0) return make();  // Never committed, so nothing tells it from another.
    if (cache.size() > 2 * sizeAfterSweep) {
        std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
        sizeAfterSweep = cache.size();
    }
    // Taken after the sweep, which could erase the entry this refers to.
    std::weak_ptr<MeshGeometry>& entry = cache[{asset, version, scale.x, scale.y, scale.z}];
    std::shared_ptr<MeshGeometry> geometry = entry.lock();
    if (!geometry) entry = geometry = make();
    return geometry;
}

struct TriangleForwarder : btTriangleCallback {
    explicit TriangleForwarder(const MeshGeometry::TriangleVisitor& visit) : visit(visit) {}
    void processTriangle(btVector3*, int, int index) override { visit(index); }

    const MeshGeometry::TriangleVisitor& visit;
};

// Needs at least one point, as it passes on the address of the first. The two zeros ask Bullet not
// to shrink the hull.
MeshGeometry::Hull wrap(const std::vector<Vec3>& points) {
    btConvexHullComputer computer;
    computer.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);

    MeshGeometry::Hull hull;
    for (int index = 0; index < computer.vertices.size(); ++index)
        hull.corners.push_back(fromBullet(computer.vertices[index]));
    for (int face = 0; face < computer.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &computer.edges[computer.faces[face]];
        const Vec3 a = hull.corners[first->getSourceVertex()];
        Vec3 area;
        // Fans out from the face's first corner: a face a, b, c, d gives (a, b, c) and (a, c, d).
        for (auto* edge = first->getNextEdgeOfFace(); edge->getNextEdgeOfFace() != first;
             edge = edge->getNextEdgeOfFace()) {
            const Vec3 b = hull.corners[edge->getSourceVertex()];
            const Vec3 c = hull.corners[edge->getTargetVertex()];
            hull.triangles.insert(hull.triangles.end(), {a, b, c});
            area += cross(b - a, c - a);
        }
        // The summed cross products weigh each triangle by its area, so slivers hardly tilt the
        // plane. A face without a usable normal gets no plane, though its triangles stay.
        if (unit(area) != Vec3::zero) hull.faces.push_back(Plane::through(a, unit(area)));
    }
    return hull;
}

// Keeps the outermost points along a fixed set of directions. The margin is zero so that these are
// not pushed outwards; if Bullet fails, all corners stay.
std::vector<Vec3> fewerCorners(const std::vector<Vec3>& corners) {
    btConvexHullShape full(&corners[0].x, static_cast<int>(corners.size()), sizeof(Vec3));
    full.setMargin(0);
    btShapeHull reduced(&full);
    if (!reduced.buildHull(0)) return corners;

    std::vector<Vec3> fewer;
    for (int index = 0; index < reduced.numVertices(); ++index)
        fewer.push_back(fromBullet(reduced.getVertexPointer()[index]));
    return fewer;
}

// Puts six points around each corner, 0.005 away along each axis, so that a flat outline encloses
// some volume.
std::vector<Vec3> thickened(const std::vector<Vec3>& corners) {
    std::vector<Vec3> thick;
    for (const Vec3 corner : corners)
        for (const Vec3 axis : {Vec3::right, Vec3::up, Vec3::forward})
            thick.insert(thick.end(),
                         {corner + axis * (flatHullThickness / 2), corner - axis * (flatHullThickness / 2)});
    return thick;
}

}  // namespace

std::shared_ptr<MeshGeometry> MeshGeometry::of(const Mesh& mesh, Vec3 scale) {
    if (mesh.triangleCount() == 0) return nullptr;
    return cached(&mesh, mesh.version(), scale, [&] { return std::make_shared<MeshGeometry>(mesh, scale); });
}

std::shared_ptr<MeshGeometry> MeshGeometry::of(const TerrainData& terrain, Vec3 scale) {
    if (terrain.heights().empty()) return nullptr;
    return cached(&terrain, terrain.version(), scale, [&] {
        Mesh grid;
        const auto side = static_cast<std::uint32_t>(terrain.samplesPerSide());
        for (std::uint32_t index = 0; index < side * side; ++index) {
            const std::uint32_t column = index % side, row = index / side;
            grid.positions.push_back(terrain.samplePoint(static_cast<int>(column), static_cast<int>(row)));
            // The last column and row start no cell, but their samples are already stored, so
            // positions keep their numbering. With 3 samples a side, index 4 gives (4, 7, 5) and
            // (5, 7, 8).
            if (column + 1 == side || row + 1 == side) continue;
            grid.indices.insert(grid.indices.end(),
                                {index, index + side, index + 1, index + 1, index + side, index + side + 1});
        }
        const auto ground = std::make_shared<MeshGeometry>(grid, scale);
        ground->solidBehind = true;
        return ground;
    });
}

MeshGeometry::MeshGeometry(const Mesh& mesh, Vec3 scale) {
    // A position that is not finite becomes zero instead of being dropped, since the indices count
    // on its place.
    for (const Vec3 position : mesh.positions) positions.push_back(position.isFinite() ? position * scale : Vec3::zero);

    // An odd number of negative scales turns triangles inside out. Swapping two corners turns them
    // back: at scale (-1, 1, 1), corners 0, 1, 2 are stored as 0, 2, 1.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const std::uint32_t* corner = &mesh.indices[first];
        // Later lookups rely on this check. A skipped triangle shifts the numbers of those after
        // it, so they can differ from the mesh's own.
        if (std::max({corner[0], corner[1], corner[2]}) >= positions.size()) continue;
        indices.insert(indices.end(), {static_cast<int>(corner[0]), static_cast<int>(corner[mirrored ? 2 : 1]),
                                       static_cast<int>(corner[mirrored ? 1 : 2])});
    }
    if (indices.empty()) return;

    Vec3 low = positions[0], high = low;
    for (const Vec3 position : positions) {
        low = minPerAxis(low, position);
        high = maxPerAxis(high, position);
    }
    box = Bounds::between(low, high);
}

// Defined here because the header only declares the Bullet types that the unique pointers delete.
MeshGeometry::~MeshGeometry() = default;

std::array<Vec3, 3> MeshGeometry::triangle(int index) const {
    const int* corner = &indices[static_cast<std::size_t>(index) * 3];
    return {positions[corner[0]], positions[corner[1]], positions[corner[2]]};
}

// Corners mark the hull as built. Flatness is judged last, on the corners that are left: a solid
// has at least four faces, as a tetrahedron does.
const MeshGeometry::Hull& MeshGeometry::hull() {
    if (!convexHull.corners.empty()) return convexHull;

    constexpr std::size_t fewestFacesOfASolid = 4;
    convexHull = wrap(positions);
    if (convexHull.corners.size() > mostHullCorners) convexHull = wrap(fewerCorners(convexHull.corners));
    if (convexHull.faces.size() < fewestFacesOfASolid) convexHull = wrap(thickened(convexHull.corners));
    return convexHull;
}

void MeshGeometry::visitWithin(const Bounds& area, const TriangleVisitor& visit) {
    TriangleForwarder forwarder(visit);
    tree().processAllTriangles(&forwarder, toBullet(area.min()), toBullet(area.max()));
}

void MeshGeometry::visitAlong(const Bounds& area, Vec3 motion, const TriangleVisitor& visit) {
    constexpr float shortestMotion = 1e-3f;  // The tree cannot normalise anything much shorter.
    const Bounds padded = grown(area, shortestMotion);
    // The padding is longer than such a motion, so standing still misses nothing.
    if (motion.length() < shortestMotion) return visitWithin(padded, visit);

    TriangleForwarder forwarder(visit);
    // The box is given relative to the centre that moves, hence plus and minus its extents.
    tree().performConvexcast(&forwarder, toBullet(area.center), toBullet(area.center + motion),
                             toBullet(-padded.extents), toBullet(padded.extents));
}

// The view points into `positions` and `indices` without copying, so neither may change once the
// tree exists.
btBvhTriangleMeshShape& MeshGeometry::tree() {
    if (triangleTree) return *triangleTree;

    // Bullet's quantized nodes have 21 bits for a triangle's number; larger meshes take the
    // unquantized tree.
    constexpr int mostQuantizedTriangles = 1 << 21;
    triangleView =
        std::make_unique<btTriangleIndexVertexArray>(triangleCount(), indices.data(), 3 * sizeof(int),
                                                     static_cast<int>(positions.size()), &positions[0].x, sizeof(Vec3));
    triangleTree =
        std::make_unique<btBvhTriangleMeshShape>(triangleView.get(), triangleCount() < mostQuantizedTriangles);
    return *triangleTree;
}

}  // namespace engine::simulation
