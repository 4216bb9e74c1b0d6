/*
 * Builds triangle geometry and lists its indices as they are numbered in a `VertexStore`. The
 * store must have set `slot` before either append method is called, because both add its
 * `firstVertex`. Planes are computed at the first facing test and reused until `touch`.
 */
#include "engine/Rendering/Private/Pipeline/Triangles.h"

namespace engine {

// An empty slot has epoch 0, while stores count from 1, so the next `place` uploads the vertices
// again.
void Triangles::touch() {
    slot = {};
    planes.clear();
    timesDrawn = 0;
}

void Triangles::clear() {
    vertices.clear();
    indices.clear();
    touch();
}

// Splits along the diagonal from corner 0 to corner 2. After 4 existing vertices, the indices are
// 4, 5, 6 and 4, 6, 7.
void Triangles::addQuad(const std::array<WorldVertex, 4>& corners) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Triangles::appendAll(std::vector<std::uint32_t>& list) const {
    for (const std::uint32_t index : indices) list.push_back(slot.firstVertex + index);
}

void Triangles::appendFacing(const Viewpoint& viewpoint, std::vector<std::uint32_t>& list) {
    if (planes.empty()) computePlanes();

    // Each triangle is written, and kept by moving on: a branch here would be mispredicted half the time.
    std::size_t end = list.size();
    list.resize(end + indices.size());
    for (std::size_t triangle = 0; triangle < planes.size(); ++triangle) {
        for (std::size_t corner = 0; corner < 3; ++corner)
            list[end + corner] = slot.firstVertex + indices[triangle * 3 + corner];
        const Plane& plane = planes[triangle];
        // With weight 0 the offset drops out and only the direction counts. A triangle seen
        // exactly edge-on is left out, and the next one overwrites it.
        end += dot(plane.normal, viewpoint.position) > plane.offset * viewpoint.weight ? 3 : 0;
    }
    list.resize(end);
}

void Triangles::computePlanes() {
    planes.resize(indices.size() / 3);
    for (std::size_t triangle = 0; triangle < planes.size(); ++triangle) {
        const auto corner = [&](std::size_t number) { return vertices[indices[triangle * 3 + number]].position; };
        // The length does not matter, as only a comparison of sides is made. A triangle without
        // area gets a zero normal and never counts as facing.
        const Vec3 normal = cross(corner(1) - corner(0), corner(2) - corner(0));
        planes[triangle] = {normal, dot(normal, corner(0))};
    }
}

}  // namespace engine
