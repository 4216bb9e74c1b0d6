#pragma once

#include "engine/Rendering/DrawList.h"

namespace engine {

/// A box with round corners, or a band along its edge.
struct BoxShape {
    Rect rect;
    float radius = 0;
    float band = 0;  ///< 0 fills the box.
    float blur = 0;  ///< How far the edge fades to either side.
};

/// Puts shapes, sprites and glyphs into a draw list, through a placement, a tint and any number of straight cuts.
/// Nearly everything comes from the `Atlas`, so that a whole canvas is one batch.
class WidgetPainter {
public:
    /// What the list will be shown on.
    struct Surface {
        float density = 1;  ///< Pixels for each unit of an unscaled widget.
        float pixelsPerUnit = 1;  ///< Pixels for each unit of the list.
        bool isScreen = false;  ///< The list's units are the screen's own pixels.
    };

    /// Undoes the placement, tint and cuts that were added during its life.
    class Scope {
    public:
        explicit Scope(WidgetPainter& painter);
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        WidgetPainter& painter;
        Affine placement;
        Color tint;
        std::size_t cutCount;
    };

    WidgetPainter(DrawList& list, Surface surface) : list(list), surface(surface) {}

    void enter(const Affine& local) { toList = toList * local; }
    const Affine& placement() const { return toList; }
    void tint(Color color) { currentTint = currentTint * color; }
    /// Keeps only the side of the line through `point` that `normal` points to.
    void cut(Vec2 point, Vec2 normal);
    void cutToBox(Rect rect, float radius = 0);
    /// Nothing would show: it has faded out or shrunk to nothing.
    bool isBlank() const;

    /// Texels for each local unit. It follows the scale in large steps, so that a tween does not flood the atlas.
    float density() const;
    /// The size of a pixel in local units, when widgets stand upright and unscaled on the screen.
    std::optional<float> exactPixel() const;
    /// The nearest corner of a pixel. Only meaningful with `exactPixel`.
    Vec2 snap(Vec2 point) const;

    void box(const BoxShape& shape, Color top, Color bottom);
    void box(const BoxShape& shape, Color color) { box(shape, color, color); }
    /// The `uv` part of a texture, stretched over `rect`.
    void sprite(const Shared<Texture>& texture, Rect rect, Color color, Rect uv = {0, 0, 1, 1});
    /// `border` is in texels (left, top, right, bottom), each drawn `borderScale` units large.
    void slicedSprite(const Shared<Texture>& texture, Rect rect, Color color, Vec4 border, float borderScale);
    void quad(const Shared<Texture>& texture, Rect rect, Rect uv, Color top, Color bottom);
    /// Adds triangles that are already in the list's space.
    void append(const DrawList& placed);

private:
    /// The points with dot(normal, point) >= offset, in the list's space.
    struct Cut {
        Vec2 normal;
        float offset = 0;

        float depthOf(const DrawList::Vertex& vertex) const { return dot(normal, vertex.position.xy()) - offset; }
    };
    /// The four lines of a three by three grid along one axis, and their texture coordinates.
    struct Slices {
        float at[4] = {};
        float uv[4] = {};
    };

    void grid(const Shared<Texture>& texture, const Slices& columns, const Slices& rows, Color top, Color bottom,
              bool hollow);
    /// Makes a large soft shape the list's underlay, if it lies under everything and may be one.
    bool tryUnderlay(const SoftBox& shape);
    /// Tints, cuts and adds `polygon`.
    void emit(const Shared<Texture>& texture);
    void applyCut(const Cut& cut);

    DrawList& list;
    Surface surface;
    Affine toList;
    Color currentTint = Color::white;
    std::vector<Cut> cuts;
    std::vector<DrawList::Vertex> polygon;
    std::vector<DrawList::Vertex> remainder;
};

/// The largest rectangle of that shape in the middle of `room`.
Rect fitInside(Rect room, Vec2 shape);
bool isInsideRoundBox(Vec2 point, Rect rect, float radius);

}  // namespace engine
