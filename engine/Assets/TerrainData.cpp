/*
 * Turns a terrain's settings into a grid of heights and answers questions about the ground from
 * that grid. onLoaded checks the settings, runs noise and shapes for each grid point and stores
 * the results; heightAt reads those samples, so a changed shape shows only after the next
 * onLoaded. The shares of the layers are not stored: they are worked out afresh for each point
 * from areas, height, slope and noise. colorAt blends them, and makeMesh and makeColorMap call it
 * for each vertex or pixel.
 */
#include "engine/Assets/TerrainData.h"

#include <fmt/core.h>

#include "engine/Assets/Private/Revision.h"
#include "engine/Core/Random.h"
#include "engine/Core/Workers.h"

namespace engine {
namespace {

constexpr int finestResolution = 1024;
constexpr float raggedSize = 9;  ///< Metres between the bays of a ragged edge.
constexpr float heightBlend = 0.5f;  ///< Metres over which a layer fades at the ends of its range of heights.
constexpr float slopeBlend = 3;  ///< The same in degrees.

/// In about [-1, 1].
float noiseAt(Vec2 point, float size, int seed) {
    // Each seed reads another stretch of the same noise. The fractions keep the origin off the
    // whole-number lattice, where Perlin noise has no variation.
    return perlinNoise(point.x / size + 100.37f + seed * 17.13f, point.y / size + 100.71f + seed * 7.77f) * 2 - 1;
}

float smoothed(float t) {
    return smoothStep(0, 1, t);
}

float within(Vec2 range, float value, float blend) {
    // The fade straddles each end of the range. For 2 to 10 with a blend of 0.5, the value 1.5
    // gives 0, 2 gives 0.5 and 2.5 gives 1.
    return smoothed(std::min(value - range.x, range.y - value) / (2 * blend) + 0.5f);
}

struct PlaceOnPath {
    float distance = infinity;
    float progress = 0;
};

PlaceOnPath nearestOnPath(const List<Vec2>& path, Vec2 point) {
    float nearestSquared = infinity, nearestAlong = 0, total = 0;
    for (int leg = 0; leg < path.count(); ++leg) {
        const Vec2 start = path[leg], span = path[std::min(leg + 1, path.count() - 1)] - start;
        // The foot of the perpendicular from the point, held between the two ends of the leg.
        const float t = clamp01(dot(point - start, span) / span.lengthSquared());
        const float squared = (start + span * t - point).lengthSquared(), length = span.length();
        if (squared < nearestSquared) {
            nearestSquared = squared;
            nearestAlong = total + length * t;
        }
        total += length;
    }
    // Progress goes by length, not by number of points: halfway along the second of two legs of 30
    // m and 10 m it is 35 / 40 = 0.875.
    return {std::sqrt(nearestSquared), clamp01(nearestAlong / total)};
}

/// To the circle's centre, the box or the band.
float distanceToCore(const TerrainArea& area, Vec2 point) {
    // A path takes precedence over `at` and `size`. The result is negative inside the band.
    if (!area.path.empty()) return nearestOnPath(area.path, point).distance - area.width / 2;

    Vec2 local = point - area.at;
    if (area.angle != 0) {
        const float cosine = std::cos(area.angle * degreesToRadians), sine = std::sin(area.angle * degreesToRadians);
        local = {local.x * cosine - local.y * sine, local.x * sine + local.y * cosine};
    }
    // Positive outside the box, negative inside, where the nearest side counts. For a box of 10 by
    // 4, an offset of (8, 5) gives (3, 3) and so 4.24, while (4, 0) gives (-1, -2) and so -1. With
    // a size of 0 this is the plain distance to the centre.
    const Vec2 outside = Vec2(std::abs(local.x), std::abs(local.y)) - area.size / 2;
    return Vec2(std::max(outside.x, 0.0f), std::max(outside.y, 0.0f)).length() +
           std::min(std::max(outside.x, outside.y), 0.0f);
}

float raggedDistance(const TerrainArea& area, Vec2 point) {
    const float distance = distanceToCore(area, point);
    // Farther out the noise could not bring the point back within the blend, so its cost is
    // spared.
    const bool nearEdge = area.ragged != 0 && distance < area.radius + area.blend + area.ragged;
    return nearEdge ? distance + area.ragged * noiseAt(point, std::max(raggedSize, area.ragged * 3), 3) : distance;
}

float applyShape(const TerrainShape& shape, Vec2 point, float height) {
    // A hill uses `radius` as its whole slope and ignores `blend`: one of 10 m with a radius of 20
    // m adds 5 m at 10 m from its centre.
    if (shape.hill != 0) return height + shape.hill * smoothed(1 - raggedDistance(shape, point) / shape.radius);

    const float coverage = shape.coverage(point);
    // Level and ramp replace the height that earlier shapes left, whereas raise adds to it and
    // keeps its relief. The order of the shapes therefore matters.
    if (shape.level) return lerp(height, *shape.level, coverage);
    if (shape.ramp) return lerp(height, lerp(shape.ramp->x, shape.ramp->y, shape.progress(point)), coverage);
    return height + shape.raise * coverage;
}

void checkShape(const TerrainShape& shape, int number) {
    const auto require = [&](bool holds, std::string_view what) {
        if (!holds) throw Error(fmt::format("Terrain shape {} needs {}.", number, what));
    };
    // Each condition counts as 0 or 1. A level of 0 counts as given because it is optional, but a
    // hill or raise of 0 means none.
    require((shape.hill != 0) + (shape.raise != 0) + shape.level.has_value() + shape.ramp.has_value() == 1,
            "exactly one of hill, raise, level and ramp");
    // applyShape divides by the radius of a hill.
    require(shape.hill == 0 || shape.radius > 0, "a radius");
    require(!shape.ramp || shape.path.count() >= 2, "a path of two points or more");
}

}  // namespace

float TerrainArea::coverage(Vec2 point) const {
    const float outside = raggedDistance(*this, point) - radius;
    // The order of the tests lets a blend of 0 make a hard edge without dividing by it. With a
    // blend of 4, a point 2 m outside gets 0.5.
    return outside <= 0 ? 1 : outside >= blend ? 0 : smoothed(1 - outside / blend);
}

float TerrainArea::progress(Vec2 point) const {
    return nearestOnPath(path, point).progress;
}

void TerrainData::onLoaded() {
    // Written as a negated "above 0" so that NaN fails too. These checks come before any sample is
    // touched, so a throw leaves the earlier heights and revision as they were.
    if (resolution < 1 || resolution > finestResolution || !(size.x > 0 && size.y > 0 && noise.size > 0))
        throw Error(fmt::format("A terrain needs sizes above 0 and a resolution from 1 to {}.", finestResolution));
    for (int index = 0; index < shapes.count(); ++index) checkShape(shapes[index], index + 1);

    const int side = samplesPerSide();
    samples.resize(static_cast<std::size_t>(side) * side);
    // Each row writes only its own stretch of `samples`, so the workers need no lock.
    Workers::forEach(side, [&](int row) {
        for (int column = 0; column < side; ++column)
            samples[row * side + column] = shapedHeight(Vec2(column, row) * cellSize() - size / 2);
    });
    const auto [lowest, highest] = std::ranges::minmax(samples);
    box = Bounds::between({-size.x / 2, lowest, -size.y / 2}, {size.x / 2, highest, size.y / 2});
    revision = nextRevision();
}

float TerrainData::shapedHeight(Vec2 point) const {
    float height = baseHeight, scale = 1;
    // Each octave halves both the swell and its height: a height of 8 over three octaves adds up
    // to about 8 + 4 + 2 = 14 m.
    for (int octave = 0; octave < noise.octaves && noise.height != 0; ++octave, scale /= 2)
        height += noise.height * scale * noiseAt(point, noise.size * scale, noise.seed + octave);
    for (const TerrainShape& shape : shapes) height = applyShape(shape, point, height);
    return height;
}

Vec3 TerrainData::samplePoint(int column, int row) const {
    column = clampInt(column, 0, resolution);
    row = clampInt(row, 0, resolution);
    const Vec2 point = Vec2(column, row) * cellSize() - size / 2;
    const std::size_t index = static_cast<std::size_t>(row) * samplesPerSide() + column;
    // Until onLoaded has filled the samples, the ground counts as flat at `baseHeight`.
    return {point.x, index < samples.size() ? samples[index] : baseHeight, point.y};
}

float TerrainData::heightAt(Vec2 point) const {
    const Vec2 grid = (point + size / 2) / cellSize();
    // The last cell is the highest allowed, so a point on the far edge lies at the end of that
    // cell, not in one beyond it.
    const int column = clampInt(floorToInt(grid.x), 0, resolution - 1);
    const int row = clampInt(floorToInt(grid.y), 0, resolution - 1);
    const float u = clamp01(grid.x - column), v = clamp01(grid.y - row);
    const float alongX = samplePoint(column + 1, row).y, alongZ = samplePoint(column, row + 1).y;
    // The weights of the triangle's three corners add up to 1: u = 0.25 and v = 0.5 give 0.25,
    // 0.25 and 0.5. On the diagonal both formulas agree, so the ground has no step there.
    if (u + v <= 1) return samplePoint(column, row).y * (1 - u - v) + alongX * u + alongZ * v;
    return samplePoint(column + 1, row + 1).y * (u + v - 1) + alongX * (1 - v) + alongZ * (1 - u);
}

Vec3 TerrainData::normalAt(Vec2 point) const {
    const auto gradient = [&](int axis) {
        Vec2 low = point, high = point;
        // The clamps keep both points on the terrain and at least one cell apart, so the division
        // below holds even at or beyond an edge.
        low[axis] = clamp(point[axis] - cellSize()[axis], -size[axis] / 2, size[axis] / 2 - cellSize()[axis]);
        high[axis] = clamp(point[axis] + cellSize()[axis], cellSize()[axis] - size[axis] / 2, size[axis] / 2);
        return (heightAt(high) - heightAt(low)) / (high[axis] - low[axis]);
    };
    return Vec3(-gradient(0), 1, -gradient(1)).normalized();
}

float TerrainData::paintedShare(int index, Vec2 point) const {
    constexpr float patchSharpness = 6;
    // The first layer ignores its own conditions, which is what lets the weights add up to 1.
    if (index == 0) return 1;

    const TerrainLayer& layer = layers[index];
    float share = layer.areas.empty() ? 1 : 0;
    // Overlapping areas do not add up; the strongest counts.
    for (const TerrainArea& area : layer.areas) share = std::max(share, area.coverage(point));
    if (share > 0 && layer.height) share *= within(*layer.height, heightAt(point), heightBlend);
    if (share > 0 && layer.slope) {
        // Level ground lies wholly within a range that starts at 0.
        const Vec2 range{layer.slope->x > 0 ? layer.slope->x : -slopeBlend, layer.slope->y};
        share *= within(range, angle(normalAt(point), Vec3::up), slopeBlend);
    }
    if (share > 0 && layer.patches > 0) {
        const float blotch = noiseAt(point, layer.patches, index) + noiseAt(point, layer.patches / 3, index) / 3;
        // Where the blotch is negative the layer is absent, and from about 1/6 up it is full,
        // which gives patches with short soft edges.
        share *= smoothed(blotch * patchSharpness);
    }
    return share;
}

List<float> TerrainData::layerWeightsAt(Vec2 point) const {
    List<float> weights(layers.size());
    float uncovered = 1;
    // From the top layer down, each takes its share of what is still uncovered. Shares of 0.5 and
    // 0.4 over a first layer give weights of 0.5, 0.2 and 0.3.
    for (int index = layers.count() - 1; index >= 0 && uncovered > 0; --index) {
        weights[index] = uncovered * paintedShare(index, point);
        uncovered -= weights[index];
    }
    return weights;
}

int TerrainData::dominantLayerAt(Vec2 point) const {
    const List<float> weights = layerWeightsAt(point);
    return weights.empty() ? -1 : static_cast<int>(std::ranges::max_element(weights) - weights.begin());
}

int TerrainData::dominantLayerOfCell(Vec2 point) const {
    const Vec2 corner = point + size * 0.5f;
    const int column = std::clamp(static_cast<int>(corner.x / size.x * resolution), 0, resolution - 1);
    const int row = std::clamp(static_cast<int>(corner.y / size.y * resolution), 0, resolution - 1);
    // With a size of 100 and a resolution of 50, x = 3.3 falls in column 26, whose centre is 26.5
    // * 2 - 50 = 3.
    return dominantLayerAt(Vec2{(column + 0.5f) * cellSize().x, (row + 0.5f) * cellSize().y} - size * 0.5f);
}

Color TerrainData::colorAt(Vec2 point) const {
    constexpr float broadMottle = 11, fineMottle = 2.3f;
    if (layers.empty()) return Color::grey;

    const List<float> weights = layerWeightsAt(point);
    const float mottle = noiseAt(point, broadMottle, 1) + noiseAt(point, fineMottle, 2) * 0.6f;
    Color color;
    for (int index = 0; index < layers.count(); ++index)
        color = color + layers[index].color * (weights[index] * (1 + mottle * layers[index].mottle));
    // Mottling can push a channel past 1, and makeColorMap needs the range [0, 1] to fill bytes.
    return {clamp01(color.r), clamp01(color.g), clamp01(color.b)};
}

Shared<Mesh> TerrainData::makeMesh(int column, int row, int cells) const {
    // Blocks at the far edges are cut short: at resolution 64, 20 cells from column 48 become 16.
    const int columns = std::min(cells, resolution - column), rows = std::min(cells, resolution - row);
    const Shared<Mesh> mesh = makeShared<Mesh>();
    mesh->name = "terrain";
    for (int z = 0; z <= rows; ++z) {
        for (int x = 0; x <= columns; ++x) {
            const Vec3 position = samplePoint(column + x, row + z);
            const Vec2 point{position.x, position.z};
            mesh->positions.push_back(position);
            mesh->normals.push_back(normalAt(point));
            mesh->colors.push_back(colorAt(point));
            mesh->uvs.push_back(point / size + Vec2(0.5f, 0.5f));
            // The last vertex of each row, and the whole last row, begin no cell.
            if (x == columns || z == rows) continue;

            const std::uint32_t near = z * (columns + 1) + x, far = near + columns + 1;
            // The two triangles share the edge from near + 1 to far, the same diagonal that
            // heightAt uses, so heights match the drawn ground.
            mesh->indices.insert(mesh->indices.end(), {near, far, near + 1, near + 1, far, far + 1});
        }
    }
    mesh->commit();
    return mesh;
}

Shared<Image> TerrainData::makeColorMap(int pixelsPerSide) const {
    const Shared<Image> map = makeShared<Image>(pixelsPerSide, pixelsPerSide);
    map->repeats = false;
    const std::span<std::uint8_t> bytes = map->editBytes();
    Workers::forEach(pixelsPerSide, [&](int y) {
        std::size_t next = static_cast<std::size_t>(y) * pixelsPerSide * Image::bytesPerPixel;
        for (int x = 0; x < pixelsPerSide; ++x) {
            // Samples at pixel centres: with 4 pixels over 100 m the first lies at -37.5.
            const Color color = colorAt(Vec2(x + 0.5f, y + 0.5f) / pixelsPerSide * size - size / 2);
            for (const float channel : {color.r, color.g, color.b, color.a})
                bytes[next++] = static_cast<std::uint8_t>(channel * 255 + 0.5f);
        }
    });
    return map;
}

}  // namespace engine
