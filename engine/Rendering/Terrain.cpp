/*
 * Draws height data as a grid of patches, each tested for visibility and coarsened by its own
 * distance. The patches and a painted colour map are built at the first `submit` and kept until
 * the data or the faceting changes.
 */
#include "engine/Rendering/Terrain.h"

#include <bit>

#include "engine/Rendering/Private/Pipeline/TerrainPatch.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

// Limits for the side of the colour map, in pixels. Both are powers of two, so rounding up after
// clamping cannot pass the larger one.
constexpr int smallestColorMap = 64;
constexpr int largestColorMap = 1024;

void addGrain(Image& image, float grain) {
    RandomStream random;
    const std::span<std::uint8_t> bytes = image.editBytes();
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += Image::bytesPerPixel) {
        // One factor serves three channels of a pixel, so it grows lighter or darker with little
        // change of hue. At a grain of 0.025 a channel of 200 ends between 195 and 205.
        const float factor = 1 + random.range(-grain, grain);
        for (std::uint8_t& channel : bytes.subspan(pixel, 3))
            channel = static_cast<std::uint8_t>(clamp(channel * factor + 0.5f, 0, 255));
    }
}

}  // namespace

struct Terrain::Patches {
    // Must stay declared before `version`, which is initialised through it.
    Shared<TerrainData> data;
    std::uint32_t version;
    bool faceted;
    Shared<Texture> colorMap;
    std::deque<TerrainPatch> all;

    explicit Patches(const Terrain& terrain) : data(terrain.data), version(data->version()), faceted(terrain.faceted) {
        // The longer side counts: 100 by 60 metres at 4 colours a metre wants 400 pixels, which
        // becomes 512.
        const int wanted = ceilToInt(std::max(data->size.x, data->size.y) * terrain.colorsPerMetre);
        const auto side = std::bit_ceil(static_cast<unsigned>(clampInt(wanted, smallestColorMap, largestColorMap)));
        const Shared<Image> colors = data->makeColorMap(static_cast<int>(side));
        addGrain(*colors, terrain.grain);
        colorMap = makeShared<Texture>(colors);

        for (int row = 0; row < data->resolution; row += TerrainPatch::cells)
            for (int column = 0; column < data->resolution; column += TerrainPatch::cells)
                all.emplace_back(*data, column, row, faceted);
    }

    bool fit(const Terrain& terrain) const {
        return data == terrain.data && version == data->version() && faceted == terrain.faceted;
    }
};

Terrain::Terrain() {
    castsShadows = false;
}

Terrain::~Terrain() = default;

float Terrain::heightAt(Vec3 point) const {
    // Only the local height is replaced, so the object's position, turn and scale all count. Needs
    // `data`.
    const Vec3 local = transform().pointToLocal(point);
    return transform().pointToWorld(local.withY(data->heightAt({local.x, local.z}))).y;
}

Bounds Terrain::bounds() const {
    return transform().localToWorld().bounds(data ? data->bounds() : Bounds());
}

void Terrain::submit(RenderQueue& queue) {
    if (!data) return;
    if (!patches || !patches->fit(*this)) patches = std::make_unique<Patches>(*this);

    Appearance appearance = Appearance::of(*this);
    // A texture from the appearance takes precedence over the painted map.
    if (!appearance.surface.texture) appearance.surface.texture = patches->colorMap;
    const Affine& placement = transform().localToWorld();
    for (TerrainPatch& patch : patches->all) {
        const Sighting sighting = queue.sight(*this, placement.bounds(patch.bounds()));
        if (!sighting) continue;
        // At 200 metres and a tolerance of 0.005 the grid may be off by 1 metre.
        const Mesh& mesh = patch.meshWithin(sighting.distance * tolerance);
        patch.placed.submitRigid(
            queue, sighting, mesh, [&](int) { return appearance; }, transform());
    }
}

}  // namespace engine
