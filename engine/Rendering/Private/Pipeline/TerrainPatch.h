#pragma once

#include "engine/Assets/TerrainData.h"
#include "engine/Rendering/Private/Pipeline/PlacedMesh.h"

namespace engine {

/// A square of a terrain, which is culled and made coarser as a whole.
class TerrainPatch {
public:
    static constexpr int cells = 16;

    PlacedMesh placed;

    /// From that grid point on. `data` must outlive it.
    TerrainPatch(const TerrainData& data, int column, int row, bool faceted);

    const Bounds& bounds() const { return box; }
    /// The coarsest mesh that is nowhere off by more than `allowedError` metres.
    const Mesh& meshWithin(float allowedError);

private:
    /// Each has half as many cells along a side as the one before.
    static constexpr int levelCount = 4;

    struct Level {
        float error = 0;
        Shared<Mesh> mesh;  ///< Made when first needed.
    };

    /// Counted from the patch's corner, and clamped to the terrain.
    Vec3 point(int x, int z) const;
    float errorOf(int step) const;
    Shared<Mesh> makeMesh(int step) const;
    void addGround(Mesh& mesh, const std::array<Vec3, 3>& corners) const;
    void addSkirt(Mesh& mesh, Vec3 from, Vec3 to) const;
    void addCorner(Mesh& mesh, Vec3 position, Vec3 normal) const;

    const TerrainData& data;
    int column;
    int row;
    bool faceted;
    Bounds box;
    std::array<Level, levelCount> levels;
};

}  // namespace engine
