#pragma once

#include <optional>

#include "engine/Assets/Image.h"
#include "engine/Assets/Mesh.h"

namespace engine {

/// A patch of ground: a circle round `at`, a box round `at`, or a band along `path`. Points are (x, z) in metres.
struct TerrainArea {
    Vec2 at;
    float radius = 0;  ///< Of the circle; with a box it rounds and widens the corners.
    Vec2 size;  ///< Of the box.
    float angle = 0;  ///< Degrees that the box is turned about y.
    List<Vec2> path;
    float width = 0;  ///< Of the band.
    float blend = 4;  ///< Metres outside the edge over which the effect fades.
    float ragged = 0;  ///< Metres by which noise moves the edge in and out.

    /// 1 inside, fading to 0 at `blend` outside.
    float coverage(Vec2 point) const;
    /// How far along the path the point lies, in [0, 1].
    float progress(Vec2 point) const;
};

/// One step in shaping the ground. Give one of `hill`, `raise`, `level` and `ramp`.
struct TerrainShape : TerrainArea {
    float hill = 0;  ///< Adds a rounded hill of this height, which falls to nothing at `radius`. Negative digs.
    float raise = 0;  ///< Lifts the whole area by this much.
    std::optional<float> level;  ///< Makes the area flat at this height: a plateau, a town square, a sea bed.
    std::optional<Vec2> ramp;  ///< Makes the band slope evenly from the first height to the second.
};

/// Rolling ground, added before the shapes.
struct TerrainNoise {
    float height = 0;  ///< Metres up and down.
    float size = 40;  ///< Metres from one swell to the next.
    int octaves = 3;
    int seed = 0;
};

/// A kind of ground. The first covers everything; each later one is painted over those before it where all its
/// conditions hold.
struct TerrainLayer {
    std::string name;
    Color color = Color::grey;
    Shared<Image> texture;  ///< Not drawn: it names the kind of surface to those who tell surfaces by their texture.
    float mottle = 0.06f;  ///< How much noise lightens and darkens the colour.
    std::optional<Vec2> height;  ///< Only between these heights.
    std::optional<Vec2> slope;  ///< Only between these angles, in degrees.
    float patches = 0;  ///< Above 0: only in irregular patches of about this many metres.
    List<TerrainArea> areas;  ///< If any: only within them.
};

/// Ground as a grid of heights, centred on the origin of its object. Points are (x, z) in that object's space.
/// Each cell is two triangles, split from its corner (+x, -z) to its corner (-x, +z).
class TerrainData : public Asset {
public:
    Vec2 size{100, 100};  ///< Metres along x and z.
    int resolution = 64;  ///< Cells along each side.
    float baseHeight = 0;
    TerrainNoise noise;
    List<TerrainShape> shapes;  ///< Applied in order.
    List<TerrainLayer> layers;

    /// Computes the heights. Call it again after changing a field.
    void onLoaded() override;
    /// Differs after every `onLoaded`.
    std::uint32_t version() const { return revision; }

    int samplesPerSide() const { return resolution + 1; }
    Vec2 cellSize() const { return size / static_cast<float>(resolution); }
    /// Row by row from the lowest z, each from the lowest x.
    std::span<const float> heights() const { return samples; }
    /// The grid point; clamped to the edges.
    Vec3 samplePoint(int column, int row) const;
    const Bounds& bounds() const { return box; }

    /// On the triangles; beyond the edge, that of the edge.
    float heightAt(Vec2 point) const;
    /// Smooth across the triangles.
    Vec3 normalAt(Vec2 point) const;
    /// The share of each layer; they add up to 1.
    List<float> layerWeightsAt(Vec2 point) const;
    /// The index of the layer with the largest share; -1 without layers.
    int dominantLayerAt(Vec2 point) const;
    /// `dominantLayerAt` the centre of the height cell that holds the point (clamped to the grid), the first of equal
    /// shares winning: the layer that a splat map of one weight per cell names there.
    int dominantLayerOfCell(Vec2 point) const;
    /// The layers' colours, blended.
    Color colorAt(Vec2 point) const;

    /// The cells from (`column`, `row`) on, `cells` each way, with normals, colours and uvs that span the terrain.
    Shared<Mesh> makeMesh(int column, int row, int cells) const;
    Shared<Mesh> makeMesh() const { return makeMesh(0, 0, resolution); }
    /// `colorAt` over the whole terrain, for the mesh's uvs: finer than vertex colours, so that roads stay crisp.
    Shared<Image> makeColorMap(int pixelsPerSide) const;

private:
    float shapedHeight(Vec2 point) const;
    float paintedShare(int layer, Vec2 point) const;

    std::vector<float> samples;
    Bounds box;
    std::uint32_t revision = 0;
};

}  // namespace engine
