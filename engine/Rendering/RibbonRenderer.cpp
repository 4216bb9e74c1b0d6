/*
 * Turns the points of `path()` into a flat strip of triangles that faces the camera, with two
 * vertices for each point and two triangles for each stretch between points. Subclasses supply the
 * points; width, colour and texture then run from start to end by the length travelled, not by the
 * number of points.
 */
#include "engine/Rendering/RibbonRenderer.h"

#include "engine/Rendering/ParticleShape.h"
#include "engine/Rendering/Private/Pipeline/RenderQueue.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

// Needs at least one point. The box grows by half the width on every axis, since the band turns
// with the camera and may reach out in any direction.
Bounds boundsAlong(std::span<const Vec3> points, float width) {
    Bounds bounds{points.front()};
    for (const Vec3 point : points) bounds.include(point);
    bounds.extents += Vec3::one * (width / 2);
    return bounds;
}

float lengthOf(std::span<const Vec3> points) {
    float length = 0;
    for (std::size_t index = 1; index < points.size(); ++index) length += distance(points[index - 1], points[index]);
    return length;
}

/// The unit vector across the band at one of its points.
Vec3 acrossAt(std::span<const Vec3> points, std::size_t index, const Viewpoint& eye) {
    const Vec3 point = points[index];
    // Adding the unit directions of both neighbouring stretches aims a corner midway between them,
    // and a long stretch does not outweigh a short one.
    const Vec3 along = (point - points[index > 0 ? index - 1 : 0]).normalized() +
                       (points[std::min(index + 1, points.size() - 1)] - point).normalized();
    // With a weight of 1 this is the vector from the point to the eye; with 0 the eye's position
    // serves as one direction for all points.
    return cross(along, eye.position - point * eye.weight).normalized();
}

}  // namespace

Bounds RibbonRenderer::bounds() const {
    const std::vector<Vec3> points = path();
    return points.empty() ? Bounds{transform().position()} : boundsAlong(points, std::max(startWidth, endWidth));
}

void RibbonRenderer::submit(RenderQueue& queue) {
    std::vector<Vec3> points = path();
    // Equal neighbours would make a stretch without direction. Once they are gone, two remaining
    // points also ensure a length above 0 for the division below.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 2) return;
    const Sighting sighting = queue.sightEffect(*this, boundsAlong(points, std::max(startWidth, endWidth)));
    if (!sighting) return;

    // Without a texture of its own it shows one column of a particle's picture, and so shares their draw call.
    const Appearance look = Appearance::of(*this);
    const Rect shape = atlasRect(soft ? ParticleShape::SoftDisc : ParticleShape::Square);
    const Rect uv = look.surface.texture
                        ? Rect{look.paint.offset.x, look.paint.offset.y, look.paint.tiling.x, look.paint.tiling.y}
                        : Rect{shape.center().x, shape.y, 0, shape.height};
    const float light = look.surface.blend == Blend::Additive ? 1 : glow;

    Triangles& band = queue.scratch();
    const float length = lengthOf(points);
    float travelled = 0;
    for (std::uint32_t index = 0; index < points.size(); ++index) {
        if (index > 0) {
            travelled += distance(points[index - 1], points[index]);
            // For index 1 this is 0, giving the triangles 0, 1, 3 and 0, 3, 2. Vertices 2 and 3
            // are added further down in the same pass.
            const std::uint32_t first = 2 * index - 2;
            band.indices.insert(band.indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
        }
        // Points at 0, 1 and 4 metres along the band get the shares 0, 0.25 and 1.
        const float part = travelled / length;
        const Vec3 side =
            acrossAt(points, index, queue.view().volume().viewpoint()) * (lerp(startWidth, endWidth, part) / 2);
        const PackedColor color = pack(lerp(startColor, endColor, part) * look.paint.color);
        const float u = uv.x + uv.width * part;
        band.vertices.push_back({points[index] - side, {}, {u, uv.y}, color, light});
        band.vertices.push_back({points[index] + side, {}, {u, uv.max().y}, color, light});
    }
    queue.add(band, Surface::sprite(look.surface.texture ? look.surface.texture : particleAtlas(), look.surface.onTop),
              sighting);
}

}  // namespace engine
