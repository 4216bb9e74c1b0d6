/*
 * Turns a square of terrain into meshes of four densities, with steps of 1, 2, 4 and 8 grid
 * points. The constructor measures the box and the error of each density; `meshWithin` uses those
 * errors to choose one, and builds its mesh at the first request. Measurements and meshes are then
 * kept, so a patch does not follow later changes to the heights.
 */
#include "engine/Rendering/Private/Pipeline/TerrainPatch.h"

namespace engine {

TerrainPatch::TerrainPatch(const TerrainData& data, int column, int row, bool faceted)
    : data(data), column(column), row(row), faceted(faceted), box{point(0, 0)} {
    // The upper limit is included: 16 cells have 17 points along a side.
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) box.include(point(x, z));
    // Level 0 uses every point and keeps error 0. Taking the larger of neighbouring levels makes
    // the errors never fall as grids get coarser, which lets `meshWithin` stop at the first that
    // fits.
    for (std::size_t level = 1; level < levels.size(); ++level)
        levels[level].error = std::max(levels[level - 1].error, errorOf(1 << level));
}

Vec3 TerrainPatch::point(int x, int z) const {
    return data.samplePoint(column + x, row + z);
}

float TerrainPatch::errorOf(int step) const {
    float worst = 0;
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            // Rounds down to the start of the coarse cell. With step 8, x = 11 gives 8; x = 16
            // would start a cell outside the patch, so it is held at 8.
            const int left = std::min(x / step * step, cells - step);
            const int back = std::min(z / step * step, cells - step);
            const Vec3 low = point(left, back);
            const Vec3 high = point(left + step, back + step);
            const float right = point(left + step, back).y;
            const float front = point(left, back + step).y;
            const Vec3 exact = point(x, z);
            const float u = inverseLerp(low.x, high.x, exact.x);
            const float v = inverseLerp(low.z, high.z, exact.z);
            // The height on whichever of the cell's two triangles holds the point, split along the
            // same diagonal as in `makeMesh`. With low 0, right 2, front 4, u = 0.25 and v = 0.5,
            // it is 0.5 + 2 = 2.5.
            const float coarse = u + v <= 1 ? low.y + (right - low.y) * u + (front - low.y) * v
                                            : high.y + (front - high.y) * (1 - u) + (right - high.y) * (1 - v);
            worst = std::max(worst, std::abs(coarse - exact.y));
        }
    }
    return worst;
}

// Searches from the coarsest level down. Errors of 0, 0.1, 0.3 and 0.9 with 0.5 allowed give level
// 2, a step of 4. Level 0 is taken if nothing else fits.
const Mesh& TerrainPatch::meshWithin(float allowedError) {
    std::size_t level = levels.size() - 1;
    while (level > 0 && levels[level].error > allowedError) --level;
    if (!levels[level].mesh) levels[level].mesh = makeMesh(1 << level);
    return *levels[level].mesh;
}

Shared<Mesh> TerrainPatch::makeMesh(int step) const {
    Shared<Mesh> mesh = makeShared<Mesh>();
    for (int z = 0; z < cells && row + z < data.resolution; z += step) {
        for (int x = 0; x < cells && column + x < data.resolution; x += step) {
            addGround(*mesh, {point(x, z), point(x, z + step), point(x + step, z)});
            addGround(*mesh, {point(x + step, z), point(x, z + step), point(x + step, z + step)});
        }
    }
    // Neighbours may be drawn with another grid; a skirt hides the gaps between them.
    for (int along = 0; along < cells && levels.back().error > 0; along += step) {
        // The ends are ordered so that each wall faces out of the patch; swapping them would turn
        // its front inwards.
        addSkirt(*mesh, point(along, 0), point(along + step, 0));
        addSkirt(*mesh, point(cells, along), point(cells, along + step));
        addSkirt(*mesh, point(along + step, cells), point(along, cells));
        addSkirt(*mesh, point(0, along + step), point(0, along));
    }
    mesh->commit();
    return mesh;
}

void TerrainPatch::addGround(Mesh& mesh, const std::array<Vec3, 3>& corners) const {
    const Vec3 faceNormal = cross(corners[1] - corners[0], corners[2] - corners[0]).normalized();
    for (const Vec3 corner : corners)
        addCorner(mesh, corner, faceted ? faceNormal : data.normalAt({corner.x, corner.z}));
}

void TerrainPatch::addSkirt(Mesh& mesh, Vec3 from, Vec3 to) const {
    const Vec3 drop = Vec3::down * (2 * levels.back().error);
    for (const Vec3 corner : {from, to, to + drop, from, to + drop, from + drop})
        addCorner(mesh, corner, data.normalAt({corner.x, corner.z}));
}

// Corners are never shared between triangles, which lets faceted ones have their own normals. The
// texture spans the whole terrain, with 0.5 at the world's origin.
void TerrainPatch::addCorner(Mesh& mesh, Vec3 position, Vec3 normal) const {
    mesh.indices.push_back(static_cast<std::uint32_t>(mesh.positions.size()));
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(Vec2(position.x, position.z) / data.size + Vec2::one / 2);
}

}  // namespace engine
