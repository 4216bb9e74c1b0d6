#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/Rendering/Texture.h"

namespace engine {

/// A box with round corners, or a band along its edge, whose edge fades over `blur` to either side; in the units of a
/// draw list. `color` is not premultiplied.
struct SoftBox {
    Rect rect;
    float radius = 0;
    float band = 0;  ///< 0 fills the box.
    float blur = 0;
    Color color = Color::white;
};

/// Unlit, see-through, two-sided triangles in painting order: what a canvas or a text consists of.
/// Neighbours with the same texture are drawn together; clipping and glow do not part them.
class DrawList {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color color = Color::white;  ///< Multiplies the texture.
        float glow = 0;  ///< 0 covers what lies behind, 1 adds its light to it.
    };
    /// A run of `indices()`.
    struct Batch {
        Shared<Texture> texture;
        int firstIndex = 0;
        int indexCount = 0;
    };

    /// What is added from now on is cut to this rectangle in x and y.
    void setClip(std::optional<Rect> rect) { clip = rect; }
    /// Three indices into `vertices` make a triangle. An unset texture is white.
    void addTriangles(const Shared<Texture>& texture, std::span<const Vertex> vertices, std::span<const int> indices);
    /// Three or more corners of a convex shape, in order round it.
    void addPolygon(const Shared<Texture>& texture, std::span<const Vertex> corners);
    void addRect(const Shared<Texture>& texture, Rect rect, Color color = Color::white, Rect uv = {0, 0, 1, 1});
    /// Lies under all the triangles of a list for the screen, and is worked out for each pixel as the scene is copied
    /// there: so a glow round the whole screen costs no pass of its own over it. Set it only on an empty list.
    void setUnderlay(const SoftBox& box) { under = box; }
    const std::optional<SoftBox>& underlay() const { return under; }
    /// Also ends the clipping.
    void clear();

    bool empty() const { return runs.empty() && !under; }
    std::span<const Vertex> vertices() const { return points; }
    std::span<const int> indices() const { return order; }
    std::span<const Batch> batches() const { return runs; }

private:
    void addFan(const Shared<Texture>& texture, std::span<const Vertex> corners);
    void extendBatch(const Shared<Texture>& texture, int indexCount);

    std::optional<Rect> clip;
    std::optional<SoftBox> under;
    std::vector<Vertex> points;
    std::vector<int> order;
    std::vector<Batch> runs;
};

}  // namespace engine
