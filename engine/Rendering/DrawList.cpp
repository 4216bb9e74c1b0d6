/*
 * Gathers triangles in painting order into one vertex array and one index array, divided into runs
 * of equal texture. Clipping happens on the way in, so the stored geometry is already cut and a
 * change of clip affects only later additions. Shapes that cross the clip are cut as convex
 * polygons and stored as fans.
 */
#include "engine/Rendering/DrawList.h"

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

Vertex between(const Vertex& from, const Vertex& to, float t) {
    return {lerp(from.position, to.position, t), lerp(from.uv, to.uv, t), lerp(from.color, to.color, t),
            lerp(from.glow, to.glow, t)};
}

/// The part of a convex shape in front of `edge`.
std::vector<Vertex> cut(const std::vector<Vertex>& corners, const Plane& edge) {
    std::vector<Vertex> kept;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vertex& from = corners[index];
        const Vertex& to = corners[(index + 1) % corners.size()];
        const float fromInside = edge.signedDistance(from.position);
        const float toInside = edge.signedDistance(to.position);
        if (fromInside >= 0) kept.push_back(from);
        // A corner exactly on the edge is kept above and gives a product of 0, so it is not added
        // twice. For distances 3 and -1 the crossing lies at 3 / 4 of the way.
        if (fromInside * toInside < 0) kept.push_back(between(from, to, fromInside / (fromInside - toInside)));
    }
    return kept;
}

bool holdsAll(const Rect& rect, std::span<const Vertex> vertices) {
    return std::ranges::all_of(vertices, [&](const Vertex& vertex) { return rect.contains(vertex.position.xy()); });
}

}  // namespace

void DrawList::addTriangles(const Shared<Texture>& texture, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
    // Drops an incomplete last triangle: 8 indices become 6.
    indices = indices.first(indices.size() / 3 * 3);
    if (indices.empty()) return;
    // Checked before anything is stored, so a throw leaves the list as it was.
    for (const int index : indices)
        if (index < 0 || index >= std::ssize(vertices)) throwOutOfRange(index, std::ssize(vertices));

    if (clip && !holdsAll(*clip, vertices)) {
        const auto corner = [&](std::size_t index) { return vertices[static_cast<std::size_t>(indices[index])]; };
        // Each triangle is cut by itself and gets its own corners, so vertices are no longer
        // shared.
        for (std::size_t first = 0; first < indices.size(); first += 3)
            addPolygon(texture, std::array{corner(first), corner(first + 1), corner(first + 2)});
        return;
    }
    extendBatch(texture, static_cast<int>(indices.size()));
    // The caller counts from 0, so with 10 points stored, index 2 becomes 12. This has to precede
    // the insertion of the points, which changes the offset.
    for (const int index : indices) order.push_back(static_cast<int>(points.size()) + index);
    points.insert(points.end(), vertices.begin(), vertices.end());
}

void DrawList::addPolygon(const Shared<Texture>& texture, std::span<const Vertex> corners) {
    if (!clip || holdsAll(*clip, corners)) return addFan(texture, corners);

    std::vector<Vertex> kept(corners.begin(), corners.end());
    // The upper limits use reversed normals and negated distances, so that the inside is in front
    // of each of the four edges. Each cut works on what the last one left.
    for (const Plane& edge : {Plane{Vec3::right, clip->x}, Plane{Vec3::left, -clip->max().x}, Plane{Vec3::up, clip->y},
                              Plane{Vec3::down, -clip->max().y}})
        kept = cut(kept, edge);
    addFan(texture, kept);
}

void DrawList::addRect(const Shared<Texture>& texture, Rect rect, Color color, Rect uv) {
    const auto corner = [&](Vec2 at) {
        return Vertex{Vec3(rect.min() + rect.size() * at), uv.min() + uv.size() * at, color};
    };
    // The corners go round the rectangle, as a fan needs.
    addPolygon(texture, std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void DrawList::clear() {
    clip.reset();
    under.reset();
    points.clear();
    order.clear();
    runs.clear();
}

void DrawList::addFan(const Shared<Texture>& texture, std::span<const Vertex> corners) {
    const int count = static_cast<int>(corners.size());
    // Also ends here when clipping has left nothing.
    if (count < 3) return;

    extendBatch(texture, 3 * (count - 2));
    const int first = static_cast<int>(points.size());
    // Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4, which cover the shape only if it is
    // convex.
    for (int corner = 2; corner < count; ++corner)
        order.insert(order.end(), {first, first + corner - 1, first + corner});
    points.insert(points.end(), corners.begin(), corners.end());
}

void DrawList::extendBatch(const Shared<Texture>& texture, int indexCount) {
    // Call this before adding indices, as a new run starts at the present end of `order`. Only the
    // last run is compared: textures A, B, A make three runs, which preserves the painting order.
    if (runs.empty() || runs.back().texture != texture) runs.push_back({texture, static_cast<int>(order.size())});
    runs.back().indexCount += indexCount;
}

}  // namespace engine
