#pragma once

#include <DetourNavMesh.h>

#include <deque>

#include "engine/Navigation/NavigationSurface.h"
#include "engine/Navigation/Private/TileSource.h"

namespace engine {

/// What obstacles and links do to the mesh.
struct MeshEdits {
    std::vector<Hole> holes;
    std::vector<LinkEnds> links;
};

/// The navigation mesh. Each tile keeps its triangles, so that it can be baked again by itself in a few milliseconds.
class TiledMesh {
public:
    /// Empty, until it is given geometry and its tiles are baked.
    TiledMesh(const BakeSettings& settings, const Bounds& bounds);

    const dtNavMesh& polygons() const { return mesh; }
    const BakeSettings& bakeSettings() const { return settings; }
    /// Rises whenever a tile is replaced.
    int version() const { return changes; }

    /// All the space that shapes the tiles touched by `region`.
    Bounds reachOf(const Bounds& region) const;
    /// Replaces the geometry of the tiles touched by `region`. It must cover `reachOf(region)`.
    void setGeometry(const Bounds& region, const BakeGeometry& geometry);
    void markStale(const Bounds& region);
    bool hasStaleTiles() const { return !stale.empty(); }
    /// Bakes up to `most` of them side by side, those that have waited longest first.
    void bakeStaleTiles(const MeshEdits& edits, int most);

private:
    struct Tile {
        BakeGeometry geometry;
        bool isStale = false;
    };
    /// The last column and row are included.
    struct TileRange {
        int firstColumn, lastColumn, firstRow, lastRow;
    };

    TileRange tilesNear(const Bounds& region) const;
    void forEachTile(TileRange range, const std::function<void(int index)>& visit) const;
    Bounds boundsOf(int column, int row) const;
    TileSource sourceOf(int index, const MeshEdits& edits) const;

    BakeSettings settings;
    Bounds bounds;
    float tileSize;
    int columns;
    int rows;
    std::vector<Tile> tiles;
    std::deque<int> stale;
    dtNavMesh mesh;
    int changes = 0;
};

}  // namespace engine
