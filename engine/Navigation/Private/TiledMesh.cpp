/*
 * Keeps a Detour mesh as a grid of square tiles that can be baked again one by one. New geometry
 * is shared out to the tiles it touches, and these join a queue of stale tiles. Baking takes a
 * batch from the front of the queue, gathers the holes and links near each tile, bakes on worker
 * threads, and then swaps the results into the mesh on the calling thread. Holes and links are not
 * stored here, so whoever changes them must mark the region stale.
 */
#include "engine/Navigation/Private/TiledMesh.h"

#include "engine/Core/Log.h"
#include "engine/Core/Workers.h"
#include "engine/Navigation/Private/Coordinates.h"
#include "engine/Navigation/Private/TileBaker.h"

namespace engine {
namespace {

// Polygon references hold tile and polygon numbers in one integer, so a higher limit here leaves
// room for fewer tiles.
constexpr int mostPolygonsInTile = 1024;

Bounds boundsOfTriangle(const AreaTriangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    return Bounds::between(minPerAxis(a, minPerAxis(b, c)), maxPerAxis(a, maxPerAxis(b, c)));
}

Bounds widened(const Bounds& bounds, float margin) {
    // The border lies beside a tile, not above or below it, so the height stays as it is.
    return {bounds.center, bounds.extents + Vec3{margin, 0, margin}};
}

}  // namespace

// Sizes are rounded up to whole tiles, with at least one each way: cells of 0.2 metres make tiles
// of 12.8, so a width of 30 metres takes 3 columns. `tileSize` must be declared before the counts
// that divide by it.
TiledMesh::TiledMesh(const BakeSettings& settings, const Bounds& bounds)
    : settings(settings),
      bounds(bounds),
      tileSize(cellsPerTile * settings.cellSize),
      columns(std::max(ceilToInt(bounds.size().x / tileSize), 1)),
      rows(std::max(ceilToInt(bounds.size().z / tileSize), 1)) {
    dtNavMeshParams layout{};
    std::copy_n(floats(bounds.min()), 3, layout.orig);
    layout.tileWidth = layout.tileHeight = tileSize;
    layout.maxTiles = columns * rows;
    layout.maxPolys = mostPolygonsInTile;
    if (dtStatusFailed(mesh.init(&layout)))
        throw Error(fmt::format("a navigation mesh of {} by {} tiles is too large", columns, rows));

    tiles.resize(columns * rows);
}

Bounds TiledMesh::reachOf(const Bounds& region) const {
    const TileRange range = tilesNear(region);
    Bounds reach = boundsOf(range.firstColumn, range.firstRow);
    reach.include(boundsOf(range.lastColumn, range.lastRow));
    return widened(reach, tileBorder(settings));
}

void TiledMesh::setGeometry(const Bounds& region, const BakeGeometry& geometry) {
    const TileRange replaced = tilesNear(region);
    // Limits a piece to the tiles that were just emptied. A long triangle may also touch tiles
    // outside the region, which still hold it and would get it twice.
    const auto replacedNear = [&](const Bounds& piece) {
        const TileRange near = tilesNear(piece);
        return TileRange{std::max(near.firstColumn, replaced.firstColumn),
                         std::min(near.lastColumn, replaced.lastColumn), std::max(near.firstRow, replaced.firstRow),
                         std::min(near.lastRow, replaced.lastRow)};
    };

    forEachTile(replaced, [&](int index) { tiles[index].geometry = {}; });
    // Tiles are shaped by geometry in their borders too, so a triangle near an edge is given to
    // several of them.
    for (const AreaTriangle& triangle : geometry.triangles)
        forEachTile(replacedNear(boundsOfTriangle(triangle)),
                    [&](int index) { tiles[index].geometry.triangles.push_back(triangle); });
    for (const auto& solid : geometry.solids)
        forEachTile(replacedNear(solid->bounds), [&](int index) { tiles[index].geometry.solids.push_back(solid); });
    markStale(region);
}

void TiledMesh::markStale(const Bounds& region) {
    forEachTile(tilesNear(region), [&](int index) {
        // The flag keeps a tile from being queued twice, however often its region changes before
        // it is baked.
        if (!std::exchange(tiles[index].isStale, true)) stale.push_back(index);
    });
}

void TiledMesh::bakeStaleTiles(const MeshEdits& edits, int most) {
    std::vector<TileSource> sources;
    for (; !stale.empty() && std::ssize(sources) < most; stale.pop_front()) {
        // Cleared as the tile leaves the queue, so that a later change can queue it again.
        tiles[stale.front()].isStale = false;
        sources.push_back(sourceOf(stale.front(), edits));
    }

    std::vector<BakedTile> baked(sources.size());
    // Each job writes just its own element and the mesh is not touched until all are done, so no
    // locks are needed.
    Workers::forEach(static_cast<int>(sources.size()), [&](int job) { baked[job] = bakeTile(sources[job], settings); });

    for (std::size_t job = 0; job < sources.size(); ++job) {
        // The old tile goes even when the new one is empty, or floor that no longer exists would
        // stay walkable. Detour also refuses a tile where one is already in place.
        if (const dtTileRef old = mesh.getTileRefAt(sources[job].column, sources[job].row, 0))
            mesh.removeTile(old, nullptr, nullptr);
        if (!baked[job].data) continue;

        // With this flag the mesh frees the data itself, but only once it has accepted the tile.
        // Until then the pointer keeps it, so a refused tile is freed here.
        if (dtStatusSucceed(mesh.addTile(baked[job].data.get(), baked[job].size, DT_TILE_FREE_DATA, 0, nullptr)))
            baked[job].data.release();
        else
            Log::warning("The navigation mesh has no room for tile {}, {}", sources[job].column, sources[job].row);
    }
    ++changes;
}

TiledMesh::TileRange TiledMesh::tilesNear(const Bounds& region) const {
    const Bounds reach = widened(region, tileBorder(settings));
    const Vec3 low = (reach.min() - bounds.min()) / tileSize;
    const Vec3 high = (reach.max() - bounds.min()) / tileSize;
    // The limits reach one past the grid on purpose, so that a region beside it gives an empty
    // range. With 3 columns, -5 to -2 becomes 0 to -1, and 4 to 5 becomes 3 to 2.
    return {clampInt(floorToInt(low.x), 0, columns), clampInt(floorToInt(high.x), -1, columns - 1),
            clampInt(floorToInt(low.z), 0, rows), clampInt(floorToInt(high.z), -1, rows - 1)};
}

void TiledMesh::forEachTile(TileRange range, const std::function<void(int)>& visit) const {
    for (int row = range.firstRow; row <= range.lastRow; ++row)
        for (int column = range.firstColumn; column <= range.lastColumn; ++column) visit(row * columns + column);
}

Bounds TiledMesh::boundsOf(int column, int row) const {
    const Vec3 corner = bounds.min() + Vec3{column * tileSize, 0, row * tileSize};
    return Bounds::between(corner, corner + Vec3{tileSize, bounds.size().y, tileSize});
}

TileSource TiledMesh::sourceOf(int index, const MeshEdits& edits) const {
    // Undoes the row by row numbering of `forEachTile`: with 3 columns, index 7 is column 1, row
    // 2.
    TileSource source{.column = index % columns, .row = index / columns, .geometry = &tiles[index].geometry};
    source.bounds = boundsOf(source.column, source.row);

    Bounds reach = widened(source.bounds, tileBorder(settings));
    // A hole up to an agent's height above the tile can still take the headroom of its floors.
    reach.extents.y += settings.agentHeight;
    for (const Hole& hole : edits.holes)
        if (reach.intersects(hole.bounds)) source.holes.push_back(hole);
    // A link that crosses from one tile to another is handed to both.
    for (const LinkEnds& link : edits.links)
        if (reach.contains(link.from) || reach.contains(link.to)) source.links.push_back(link);
    return source;
}

}  // namespace engine
